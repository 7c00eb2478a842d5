// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The sequencer driving real players: three generated files played through in preview mode, the
// way the window's timer drives them.
#include "trellan/playback/mpv_player.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/tests/test_media.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace trellan;

namespace {

/// Records what the sequencer tells the windows, with the play list's current entry.
class RecordingEvents : public SequencerEvents
{
public:
    int current = -1;
    QStringList finishedMessages;
    /// The file of every start, in order.
    QStringList starts;
    const PlayerState* state = nullptr;

    int currentListEntry() const override { return current; }
    void setCurrentListEntry(int index) override { current = index; }
    void passFinished(const QString& message) override { finishedMessages << message; }
    void lengthChanged(const QString&) override { starts << state->currentFile; }
};

} // namespace

class PlaybackSequenceTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (const char* name : {"πρώτο.wav", "second.wav", "third.wav"}) {
            const QString path = m_folder.filePath(QString::fromUtf8(name));
            QVERIFY(testing::WriteToneWav(path, 2.0));
            m_files << path;
        }
    }

    void previewPassEndsByReplayMode_data()
    {
        QTest::addColumn<int>("replayMode");
        QTest::addColumn<QStringList>("starts");
        // None stops after the three; All begins a new pass; One plays the same file again.
        QTest::newRow("none") << int(NoReplay) << m_files;
        QTest::newRow("all") << int(ReplayAll) << m_files + QStringList {m_files[0]};
        QTest::newRow("one") << int(ReplayOne) << QStringList {m_files[0], m_files[0]};
    }
    void previewPassEndsByReplayMode()
    {
        QFETCH(int, replayMode);
        QFETCH(QStringList, starts);
        PlayerState state;
        state.playList = m_files;
        ClearPlayedFlags(state);
        state.previewOn = true;
        state.previewSeconds = 2;
        state.replayMode = replayMode;
        state.videoMode = HideVideo;
        MpvPlayer mainPlayer(MpvPlayerOptions::silent());
        MpvPlayer videoPlayer(MpvPlayerOptions::silent());
        CompletedList completed;
        completed.rebuild(state.playList);
        RecordingEvents events;
        Sequencer sequencer(state, mainPlayer, videoPlayer, completed, events);

        events.state = &state;
        sequencer.pickNextEntry();
        QElapsedTimer clock;
        clock.start();
        // The window's 60 ms tick, until the pass ends or one start more than a pass has.
        const auto done = [&] {
            return !events.finishedMessages.isEmpty() ||
                (replayMode != NoReplay && events.starts.size() >= starts.size());
        };
        while (!done() && clock.elapsed() < 30000) {
            QTest::qWait(60);
            const TickTexts texts = sequencer.tick();
            QVERIFY(!texts.elapsed.isEmpty());
        }
        QCOMPARE(events.starts, starts);
        QCOMPARE(events.finishedMessages.size(), replayMode == NoReplay ? 1 : 0);
        // The last preview may end a moment before its file does; the player then plays it out.
        if (replayMode == NoReplay)
            QTRY_VERIFY_WITH_TIMEOUT(!mainPlayer.isPlaying(), 5000);
        else
            QVERIFY(mainPlayer.isPlaying());
    }

    void aFileThatCannotPlayIsPassedOver()
    {
        // Random bytes named like a song, between two that play: its end is reached at once
        // and the list goes on to the third file, to the end of the pass.
        const QString noise = m_folder.filePath(QStringLiteral("x.mp3"));
        QFile file(noise);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        file.write(bytes);
        file.close();

        PlayerState state;
        state.playList = {m_files[1], noise, m_files[2]};
        ClearPlayedFlags(state);
        state.videoMode = HideVideo;
        MpvPlayer mainPlayer(MpvPlayerOptions::silent());
        MpvPlayer videoPlayer(MpvPlayerOptions::silent());
        QSignalSpy messages(&mainPlayer, &MpvPlayer::statusMessage);
        CompletedList completed;
        completed.rebuild(state.playList);
        RecordingEvents events;
        events.state = &state;
        Sequencer sequencer(state, mainPlayer, videoPlayer, completed, events);

        sequencer.pickNextEntry();
        QElapsedTimer clock;
        clock.start();
        while (events.finishedMessages.isEmpty() && clock.elapsed() < 30000) {
            QTest::qWait(60);
            sequencer.tick();
        }
        QCOMPARE(events.starts, (QStringList {m_files[1], noise, m_files[2]}));
        QCOMPARE(events.finishedMessages.size(), 1);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().first().toString().endsWith(QStringLiteral("x.mp3")));
    }

private:
    QTemporaryDir m_folder;
    QStringList m_files;
};

QTEST_GUILESS_MAIN(PlaybackSequenceTests)
#include "playback_sequence_tests.moc"
