// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "fake_media_player.h"
#include "trellan/sequencer/preview_length.h"
#include "trellan/sequencer/sequencer.h"

#include <QTest>

#include <deque>

using namespace trellan;

namespace {

class RecordedEvents : public SequencerEvents
{
public:
    int currentListEntry() const override { return entry; }
    void setCurrentListEntry(int index) override { entry = index; }
    void passFinished(const QString& message) override { messages.append(message); }
    void videoWindowNeeded() override { ++videoWindowShown; }
    void trayTipChanged(const QString& text) override { tip = text; }
    void lengthChanged(const QString& text) override { length = text; }

    int entry = -1;
    QStringList messages;
    int videoWindowShown = 0;
    QString tip;
    QString length;
};

// A sequencer over a list of files, each `length` seconds long, with scripted random fractions
// and a clock the test sets.
struct Rig
{
    explicit Rig(const QStringList& names, double length = 200)
    {
        for (const QString& name : names) {
            state.playList.append(QStringLiteral("/m/") + name);
            main.lengths.insert(state.playList.last(), length);
            video.lengths.insert(state.playList.last(), length);
        }
        ClearPlayedFlags(state);
        completed.rebuild(state.playList);
        state.justLoaded = false;
    }
    static QStringList Numbered(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("%1.mp3").arg(i));
        return names;
    }
    void setFlags(const QList<int>& flags)
    {
        for (int i = 0; i < flags.size(); ++i)
            state.playedFlags[size_t(i)] = flags[i] != 0;
    }

    PlayerState state;
    FakeMediaPlayer main;
    FakeMediaPlayer video;
    CompletedList completed;
    RecordedEvents events;
    std::deque<double> fractions;
    double now = 0;
    Sequencer sequencer {state,
                         main,
                         video,
                         completed,
                         events,
                         [this] {
                             const double r = fractions.front();
                             fractions.pop_front();
                             return r;
                         },
                         [this] { return now; }};
};

} // namespace

class SequencerTests : public QObject
{
    Q_OBJECT

private slots:
    void serialPick_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("picked");
        QTest::newRow("skips played entries") << QList<int> {-1, 0, 0, -1, 0} << 3 << 4;
        QTest::newRow("wraps past the end") << QList<int> {0, 0, 0, -1, -1} << 3 << 0;
        QTest::newRow("unplayed current entry is taken") << QList<int> {0, 0, 0, 0, 0} << 2 << 2;
        QTest::newRow("no current entry starts at the top")
            << QList<int> {-1, 0, 0, 0, 0} << -1 << 1;
    }

    void serialPick()
    {
        QFETCH(QList<int>, flags);
        QFETCH(int, current);
        QFETCH(int, picked);
        Rig rig(Rig::Numbered(5));
        rig.setFlags(flags);
        rig.events.entry = current;
        rig.state.startPosition = 33;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.currentIndex, picked);
        QCOMPARE(rig.events.entry, picked);
        QVERIFY(rig.state.playedFlags[size_t(picked)]);
        QCOMPARE(rig.main.fileName(), rig.state.playList[picked]);
        QCOMPARE(rig.main.currentPosition(), 0.0);
        QVERIFY(rig.main.isPlaying());
    }

    void shufflePick_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QList<double>>("fractions");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("drawsLeft");
        QTest::newRow("one entry always draws 0") << 1 << QList<double> {0.9} << 0 << 0;
        // 0.375 * 4 = 1.5 and 0.625 * 4 = 2.5 both round to the even 2, which is played.
        QTest::newRow("halves to even, drawn until unplayed")
            << 5 << QList<double> {0.375, 0.625, 0.1, 0.7} << 0 << 1;
        QTest::newRow("last index") << 5 << QList<double> {0.95} << 4 << 0;
    }

    void shufflePick()
    {
        QFETCH(int, entries);
        QFETCH(QList<double>, fractions);
        QFETCH(int, picked);
        QFETCH(int, drawsLeft);
        Rig rig(Rig::Numbered(entries));
        rig.state.shuffleOn = true;
        rig.fractions.assign(fractions.begin(), fractions.end());
        rig.events.entry = entries / 2;
        rig.state.playedFlags[size_t(entries / 2)] = true;
        if (entries == 1)
            rig.state.playedFlags[0] = false, rig.events.entry = -1;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.currentIndex, picked);
        QCOMPARE(int(rig.fractions.size()), drawsLeft);
    }

    void endOfPassWithoutReplayStopsOnce()
    {
        Rig rig(Rig::Numbered(2));
        rig.events.entry = 1;
        rig.state.currentIndex = 1;
        rig.sequencer.pickNextEntry(); // entry 1 plays
        rig.setFlags({-1, -1});
        rig.main.playToEnd();
        const int loads = rig.main.loads;
        for (int tick = 0; tick < 5; ++tick)
            rig.sequencer.tick();
        QCOMPARE(rig.events.messages, QStringList {PassFinishedMessage()});
        QCOMPARE(PassFinishedMessage(),
                 QStringLiteral("Αναπαράχθηκαν Όλα Τα αρχεία\r\nEvery file has been reproduced"));
        QCOMPARE(rig.main.loads, loads);
        QCOMPARE(rig.state.currentIndex, -1);
        // The entry that played last counts as played in the new pass.
        QCOMPARE(rig.state.playedFlags, (std::vector<bool> {false, true}));

        // Next starts the new pass, and its end is detected again.
        rig.events.entry = 1;
        rig.sequencer.next();
        QCOMPARE(rig.state.currentIndex, 0);
        rig.main.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.events.messages.size(), 2);
    }

    void replayOneRepeatsTheEntry()
    {
        Rig rig(Rig::Numbered(3));
        rig.state.replayMode = ReplayOne;
        rig.events.entry = 1;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.currentIndex, 1);
        rig.main.playToEnd();
        const int loads = rig.main.loads;
        rig.sequencer.tick();
        QCOMPARE(rig.main.loads, loads + 1);
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        rig.sequencer.next();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        QCOMPARE(rig.main.loads, loads + 2);
    }

    void replayAllStartsANewPass()
    {
        Rig rig(Rig::Numbered(3));
        rig.state.replayMode = ReplayAll;
        rig.events.entry = 2;
        rig.sequencer.pickNextEntry();
        rig.setFlags({-1, -1, -1});
        rig.main.playToEnd();
        rig.sequencer.tick();
        QVERIFY(rig.events.messages.isEmpty());
        QCOMPARE(rig.state.currentIndex, 0);
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/0.mp3"));
        QVERIFY(rig.main.isPlaying());
        QCOMPARE(rig.state.playedFlags, (std::vector<bool> {true, false, true}));
    }

    void replayOneStartsTheFileAgainFromItsBeginning()
    {
        // Resumed at second 7 with Replay One: the resume keeps its second, the replay does not.
        Rig rig(Rig::Numbered(3));
        rig.state.replayMode = ReplayOne;
        rig.state.justLoaded = true;
        rig.state.currentIndex = 1;
        rig.state.startPosition = 7;
        rig.events.entry = 1;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.main.currentPosition(), 7.0);
        rig.main.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        QCOMPARE(rig.main.currentPosition(), 0.0);
        QVERIFY(rig.main.isPlaying());

        // Moved over to the video window at second 20, it replays there from its start too.
        rig.main.setCurrentPosition(20);
        rig.sequencer.chooseVideoMode(ShowVideo);
        QCOMPARE(rig.video.currentPosition(), 20.0);
        rig.video.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.video.fileName(), QStringLiteral("/m/1.mp3"));
        QCOMPARE(rig.video.currentPosition(), 0.0);
    }

    void passesOverFilesThatCannotPlay_data()
    {
        QTest::addColumn<QList<int>>("broken");
        QTest::addColumn<int>("replayMode");
        QTest::addColumn<QString>("reachedBy");
        QTest::addColumn<int>("plays");
        // Entry 1 plays first; entry 2 cannot be played.
        for (const char* way : {"its predecessor's end", "next", "double-click", "resume"})
            QTest::addRow("reached by %s", way)
                << QList<int> {2} << int(NoReplay) << QString::fromLatin1(way) << 3;
        QTest::newRow("several in a row, wrapping")
            << QList<int> {2, 3} << int(NoReplay) << QStringLiteral("next") << 0;
        QTest::newRow("replay one passes over and repeats the next")
            << QList<int> {2} << int(ReplayOne) << QStringLiteral("double-click") << 3;
        QTest::newRow("the rest cannot play: the pass ends")
            << QList<int> {0, 2, 3} << int(NoReplay) << QStringLiteral("next") << -1;
        QTest::newRow("the rest cannot play: replay all begins again")
            << QList<int> {0, 2, 3} << int(ReplayAll) << QStringLiteral("next") << 1;
    }

    void passesOverFilesThatCannotPlay()
    {
        QFETCH(QList<int>, broken);
        QFETCH(int, replayMode);
        QFETCH(QString, reachedBy);
        QFETCH(int, plays);
        Rig rig(Rig::Numbered(4));
        for (const int entry : broken)
            rig.main.broken.insert(rig.state.playList[entry]);
        rig.state.replayMode = replayMode;
        if (reachedBy == QLatin1String("resume")) {
            rig.state.justLoaded = true;
            rig.state.currentIndex = 2;
            rig.state.startPosition = 30;
            rig.sequencer.pickNextEntry();
        } else {
            rig.events.entry = 1;
            rig.sequencer.pickNextEntry();
            QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
            if (reachedBy == QLatin1String("next")) {
                rig.sequencer.next();
            } else if (reachedBy == QLatin1String("double-click")) {
                rig.events.entry = 2;
                rig.sequencer.playChosenEntry();
            } else {
                rig.main.playToEnd();
                rig.sequencer.tick();
            }
        }
        QCOMPARE(rig.state.currentIndex, plays);
        QCOMPARE(rig.events.messages.size(), plays < 0 ? 1 : 0);
        if (plays < 0)
            return;
        QCOMPARE(rig.main.fileName(), rig.state.playList[plays]);
        QCOMPARE(rig.main.currentPosition(), 0.0);
        QVERIFY(rig.main.isPlaying());
        if (replayMode == ReplayOne) {
            rig.main.playToEnd();
            rig.sequencer.tick();
            QCOMPARE(rig.state.currentIndex, plays);
        }
    }

    void aListWhereNothingPlaysEndsThePassOnce_data()
    {
        QTest::addColumn<int>("replayMode");
        QTest::addColumn<bool>("shuffle");
        QTest::newRow("none") << int(NoReplay) << false;
        QTest::newRow("one") << int(ReplayOne) << false;
        QTest::newRow("all") << int(ReplayAll) << false;
        QTest::newRow("all, shuffled") << int(ReplayAll) << true;
    }

    void aListWhereNothingPlaysEndsThePassOnce()
    {
        QFETCH(int, replayMode);
        QFETCH(bool, shuffle);
        Rig rig(Rig::Numbered(3));
        for (const QString& path : std::as_const(rig.state.playList))
            rig.main.broken.insert(path);
        rig.state.replayMode = replayMode;
        rig.state.shuffleOn = shuffle;
        for (int draw = 0; draw < 30; ++draw)
            rig.fractions.insert(rig.fractions.end(), {0.0, 0.5, 0.9});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.events.messages, QStringList {PassFinishedMessage()});
        QVERIFY(rig.main.loads <= 6);
        const int loads = rig.main.loads;
        for (int tick = 0; tick < 5; ++tick)
            rig.sequencer.tick();
        QCOMPARE(rig.main.loads, loads);
        QCOMPARE(rig.events.messages.size(), 1);
        QVERIFY(!rig.main.isPlaying());
    }

    void finishedRules_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("movesOn");
        // Preview of a 200-second file starts at 50 and lasts 10 seconds.
        QTest::newRow("playing") << false << 120.0 << 1000.0 << false;
        QTest::newRow("ended") << false << 200.0 << 0.0 << true;
        QTest::newRow("preview running") << true << 55.0 << 9.0 << false;
        QTest::newRow("preview time over") << true << 55.0 << 10.0 << true;
        QTest::newRow("preview span passed") << true << 60.0 << 1.0 << true;
        QTest::newRow("ended in preview") << true << 200.0 << 0.0 << true;
    }

    void previewTimeCountsFromEachStart_data()
    {
        QTest::addColumn<double>("startedAt");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("first file after start-up, 9 s in") << 40000.0 << 40009.0 << false;
        QTest::newRow("first file after start-up, 10 s in") << 40000.0 << 40010.0 << true;
    }

    void previewTimeCountsFromEachStart()
    {
        QFETCH(double, startedAt);
        QFETCH(double, now);
        QFETCH(bool, movesOn);
        Rig rig(Rig::Numbered(3));
        rig.state.previewOn = true;
        rig.events.entry = 0;
        rig.now = startedAt;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(55.0);
        rig.now = now;
        rig.sequencer.tick();
        QCOMPARE(rig.state.currentIndex, movesOn ? 1 : 0);
    }

    void finishedRules()
    {
        QFETCH(bool, preview);
        QFETCH(double, position);
        QFETCH(double, now);
        QFETCH(bool, movesOn);
        Rig rig(Rig::Numbered(3));
        rig.state.previewOn = preview;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.main.currentPosition(), preview ? 50.0 : 0.0);
        rig.main.setVolume(-800);
        rig.main.setCurrentPosition(position);
        rig.now = now;
        rig.sequencer.tick();
        QCOMPARE(rig.state.currentIndex, movesOn ? 1 : 0);
        QCOMPARE(rig.state.volumeLevel, movesOn ? -800 : 0);
    }

    void previewStartsAtAQuarter_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("lengthText");
        QTest::newRow("200") << 200.0 << 50 << QStringLiteral("00:03:20");
        QTest::newRow("201, 50.25") << 201.0 << 50 << QStringLiteral("00:03:21");
        QTest::newRow("202, half to even") << 202.0 << 50 << QStringLiteral("00:03:22");
        QTest::newRow("206, half to even") << 206.0 << 52 << QStringLiteral("00:03:26");
        QTest::newRow("3725") << 3725.0 << 931 << QStringLiteral("01:02:05");
        QTest::newRow("59") << 59.0 << 15 << QStringLiteral("00:00:59");
    }

    void previewStartsAtAQuarter()
    {
        QFETCH(double, length);
        QFETCH(int, start);
        QFETCH(QString, lengthText);
        Rig rig({QStringLiteral("a.mp3")}, length);
        rig.state.previewOn = true;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.previewStart, start);
        QCOMPARE(rig.main.currentPosition(), double(start));
        QCOMPARE(rig.events.length, lengthText);
    }

    void autoVideoByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inVideoWindow");
        QTest::newRow("avi") << QStringLiteral("clip.avi") << true;
        QTest::newRow("mpeg") << QStringLiteral("film.mpeg") << true;
        QTest::newRow("upper-case avi") << QStringLiteral("CLIP.AVI") << true;
        QTest::newRow("mp3") << QStringLiteral("song.mp3") << false;
    }

    void autoVideoByExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, inVideoWindow);
        Rig rig({name});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.events.videoWindowShown, inVideoWindow ? 1 : 0);
        QCOMPARE(&rig.sequencer.playingPlayer(), inVideoWindow ? &rig.video : &rig.main);
        QVERIFY(rig.sequencer.playingPlayer().isPlaying());
        QCOMPARE(rig.main.isEnabled(), !inVideoWindow);
    }

    void showMovesThePlayingFileOverAtItsSecond()
    {
        Rig rig({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
        rig.state.videoMode = HideVideo;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(75);
        rig.sequencer.chooseVideoMode(ShowVideo);
        QCOMPARE(rig.video.fileName(), QStringLiteral("/m/a.mp3"));
        QCOMPARE(rig.video.currentPosition(), 75.0);
        QVERIFY(rig.video.isPlaying());
        QVERIFY(!rig.main.isPlaying());
        QVERIFY(!rig.main.isEnabled());

        // The next file starts at its beginning, not where the paused main player stands.
        rig.video.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.video.fileName(), QStringLiteral("/m/b.mp3"));
        QCOMPARE(rig.video.currentPosition(), 0.0);
    }

    void closingTheVideoWindowHandsBack()
    {
        Rig rig({QStringLiteral("clip.avi"), QStringLiteral("song.mp3")});
        rig.state.volumeLevel = -400;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.video.setCurrentPosition(120);
        rig.sequencer.videoWindowClosed();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/clip.avi"));
        QCOMPARE(rig.main.currentPosition(), 120.0);
        QVERIFY(rig.main.isPlaying());
        QVERIFY(rig.main.isEnabled());
        QCOMPARE(rig.main.volume(), -400);
        QVERIFY(!rig.video.isPlaying());
        QCOMPARE(rig.state.videoMode, int(HideVideo));
        QCOMPARE(&rig.sequencer.playingPlayer(), &rig.main);
    }

    void resumeAfterLoad_data()
    {
        QTest::addColumn<int>("videoMode");
        QTest::newRow("main window") << int(HideVideo);
        QTest::newRow("video window") << int(ShowVideo);
    }

    void resumeAfterLoad()
    {
        QFETCH(int, videoMode);
        Rig rig(Rig::Numbered(4));
        rig.state.videoMode = videoMode;
        rig.state.justLoaded = true;
        rig.state.currentIndex = 2;
        rig.state.startPosition = 90;
        rig.sequencer.pickNextEntry();
        QVERIFY(!rig.state.justLoaded);
        QCOMPARE(rig.events.entry, 2);
        QVERIFY(rig.state.playedFlags[2]);
        QCOMPARE(rig.sequencer.playingPlayer().fileName(), QStringLiteral("/m/2.mp3"));
        QCOMPARE(rig.sequencer.playingPlayer().currentPosition(), 90.0);
    }

    void resumeOfAnIndexOutsideTheListPlaysTheNextEntry()
    {
        Rig rig(Rig::Numbered(2));
        rig.state.justLoaded = true;
        rig.state.currentIndex = 7;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.currentIndex, 0);
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/0.mp3"));
    }

    void chosenEntryPlaysFromItsStart()
    {
        Rig rig(Rig::Numbered(4));
        rig.state.shuffleOn = true;
        rig.state.startPosition = 90;
        rig.events.entry = 3;
        rig.sequencer.playChosenEntry();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/3.mp3"));
        QCOMPARE(rig.main.currentPosition(), 0.0);
        QVERIFY(!rig.state.userPick);
    }

    void tickTexts_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("start") << false << 0.0 << QStringLiteral("00:00:00") << QString();
        QTest::newRow("playing") << false << 3725.4 << QStringLiteral("01:02:05")
                                 << QStringLiteral("00:04:35");
        QTest::newRow("preview") << true << 1003.0 << QStringLiteral("00:16:43     [10] -07")
                                 << QStringLiteral("07");
    }

    void tickTexts()
    {
        QFETCH(bool, preview);
        QFETCH(double, position);
        QFETCH(QString, elapsed);
        QFETCH(QString, remaining);
        Rig rig({QStringLiteral("a.mp3")}, 4000);
        rig.state.previewOn = preview;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry(); // a preview starts at 1000
        rig.main.setCurrentPosition(position);
        const TickTexts texts = rig.sequencer.tick();
        QCOMPARE(texts.elapsed, elapsed);
        QCOMPARE(texts.remaining, remaining);
    }

    void trayTipHoldsAtMost63Characters()
    {
        Rig rig({QString(80, u'λ') + QStringLiteral(".mp3"), QStringLiteral("b.mp3")});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.events.tip, QString(63, u'λ'));
        rig.events.entry = 1;
        rig.sequencer.playChosenEntry();
        QCOMPARE(rig.events.tip, QStringLiteral("b.mp3 =>1"));
        rig.main.setCurrentPosition(30);
        rig.sequencer.tick();
        QCOMPARE(rig.events.tip, QStringLiteral("00:02:50 - b.mp3 =>1"));
        // At a file's very start nothing is known to remain: no dash before the entry.
        rig.events.entry = 0;
        rig.sequencer.playChosenEntry();
        rig.sequencer.tick();
        QCOMPARE(rig.events.tip, QString(63, u'λ'));
    }

    void trayTipNamesATaggedFileByTitleAndArtist()
    {
        Rig rig({QStringLiteral("c.flac"), QStringLiteral("a.flac"), QStringLiteral("b.flac")});
        rig.main.fileTags.insert(QStringLiteral("/m/a.flac"),
                                 {QStringLiteral("Ο λόγος"), QStringLiteral("Χορωδία"), {}, 0, {}});
        rig.main.fileTags.insert(QStringLiteral("/m/b.flac"),
                                 {QStringLiteral("Μόνο τίτλος"), {}, {}, 0, {}});
        // An artist without a title names nothing: the entry is shown.
        rig.main.fileTags.insert(QStringLiteral("/m/c.flac"),
                                 {{}, QStringLiteral("Χορωδία"), {}, 0, {}});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.events.tip, QStringLiteral("c.flac =>0"));
        rig.events.entry = 1;
        rig.sequencer.playChosenEntry();
        QCOMPARE(rig.events.tip, QStringLiteral("Ο λόγος - Χορωδία"));
        rig.main.setCurrentPosition(30);
        rig.sequencer.tick();
        QCOMPARE(rig.events.tip, QStringLiteral("00:02:50 - Ο λόγος - Χορωδία"));
        rig.events.entry = 2;
        rig.sequencer.playChosenEntry();
        QCOMPARE(rig.events.tip, QStringLiteral("Μόνο τίτλος"));
    }

    void pauseResumesWhereItStood()
    {
        Rig rig({QStringLiteral("a.mp3")});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(30);
        QVERIFY(rig.sequencer.togglePause());
        QVERIFY(!rig.main.isPlaying());
        QVERIFY(!rig.sequencer.togglePause());
        QVERIFY(rig.main.isPlaying());
        QCOMPARE(rig.main.currentPosition(), 30.0);
    }

    void volumeReachesTheVideoPlayerOnlyInShowMode()
    {
        Rig rig({QStringLiteral("a.mp3")});
        rig.state.videoMode = AutoVideo;
        rig.sequencer.setVolume(-4000);
        QCOMPARE(rig.main.volume(), -4000);
        QCOMPARE(rig.video.volume(), 0);
        rig.state.videoMode = ShowVideo;
        rig.sequencer.setVolume(-25);
        QCOMPARE(rig.video.volume(), -25);
    }

    void previewLengthAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("seconds");
        QTest::newRow("in range") << QStringLiteral("60") << int(PreviewLengthAnswer::Accepted)
                                  << 60;
        QTest::newRow("half to even")
            << QStringLiteral(" 2.5 ") << int(PreviewLengthAnswer::Accepted) << 2;
        QTest::newRow("other half to even")
            << QStringLiteral("3.5") << int(PreviewLengthAnswer::Accepted) << 4;
        QTest::newRow("too long") << QStringLiteral("61") << int(PreviewLengthAnswer::AskAgain)
                                  << 0;
        QTest::newRow("too short")
            << QStringLiteral("1.9") << int(PreviewLengthAnswer::AskAgain) << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << int(PreviewLengthAnswer::NotANumber)
                                 << 0;
        QTest::newRow("cancelled") << QString() << int(PreviewLengthAnswer::NotANumber) << 0;
    }

    void previewLengthAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, kind);
        QFETCH(int, seconds);
        const PreviewLengthAnswer checked = CheckPreviewLength(answer);
        QCOMPARE(int(checked.kind), kind);
        QCOMPARE(checked.seconds, seconds);
    }
};

QTEST_GUILESS_MAIN(SequencerTests)
#include "sequencer_tests.moc"
