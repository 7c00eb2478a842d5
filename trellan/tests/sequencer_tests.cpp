// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "fake_media_player.h"
#include "trellan/sequencer/preview_length.h"
#include "trellan/sequencer/sequencer.h"

#include <QTest>

#include <cmath>
#include <deque>
#include <limits>

using namespace trellan;

namespace {

// Stands in for the window: tests write entry to act as the list's selection, and the sequencer's
// calls are counted or kept for the checks.
class RecordedEvents : public SequencerEvents
{
public:
    // The sequencer reads the selection from here, so setting entry before a call decides which
    // entry is "chosen".
    int currentListEntry() const override { return entry; }
    // Written back when the sequencer moves on, so entry follows the playing entry.
    void setCurrentListEntry(int index) override { entry = index; }
    // Every message is kept, so tests can tell one end of a pass from repeated ones.
    void passFinished(const QString& message) override { messages.append(message); }
    void videoWindowNeeded() override { ++videoWindowShown; }
    void trayTipChanged(const QString& text) override { tip = text; }
    void lengthChanged(const QString& text) override { length = text; }
    void sleepTimerStopped() override { ++sleepStops; }

    // -1 stands for no selected entry.
    int entry = -1;
    QStringList messages;
    int videoWindowShown = 0;
    QString tip;
    QString length;
    int sleepStops = 0;
};

// A sequencer over a list of files, each `length` seconds long, with scripted random fractions
// and a clock the test sets.
struct Rig
{
    // Every file is named under "/m/" and has the same length in both fake players, so a file can
    // move between them and keep its duration.
    explicit Rig(const QStringList& names, double length = 200)
    {
        for (const QString& name : names) {
            state.playList.append(QStringLiteral("/m/") + name);
            main.lengths.insert(state.playList.last(), length);
            video.lengths.insert(state.playList.last(), length);
        }
        // Marks every entry unplayed.
        ClearPlayedFlags(state);
        // Built from the finished playlist, after the loop.
        completed.rebuild(state.playList);
        // Without a resume, pickNextEntry ignores the saved index and position; the resume tests
        // set this back to true.
        state.justLoaded = false;
    }
    // "0.mp3", "1.mp3" and so on, so the index can be read off each file name.
    static QStringList Numbered(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("%1.mp3").arg(i));
        return names;
    }
    // Nonzero means played. The tables write -1 for played and 0 for unplayed, and entries beyond
    // the list given keep their flags.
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
    // Each random draw takes the front fraction, so a test can count draws by what is left.
    std::deque<double> fractions;
    // Wall-clock time given to the sequencer, which the preview tests measure against.
    double now = 0;
    /// The monotonic clock, which the test moves on.
    double steady = 1000;
    // Declared last: members are built in order, so the state, players, list and events it
    // receives are already constructed.
    Sequencer sequencer {state,
                         main,
                         video,
                         completed,
                         events,
                         {[this] {
                              const double r = fractions.front();
                              fractions.pop_front();
                              return r;
                          },
                          [this] { return now; }, [this] { return steady; }}};
};

} // namespace

class SequencerTests : public QObject
{
    Q_OBJECT

private slots:
    void longFilesGoOnWhereTheyWereLeft_data()
    {
        // How the book is reached again after another file: each way starts it at its place
        // less the rewind seconds.
        QTest::addColumn<QString>("way");
        QTest::newRow("double-click") << QStringLiteral("chosen");
        QTest::newRow("the sequence") << QStringLiteral("sequence");
    }
    // A file that is left part-way must start again where it stood, less the rewind seconds,
    // whichever way it is reached again.
    void longFilesGoOnWhereTheyWereLeft()
    {
        QFETCH(QString, way);
        // 1800-second files, long enough to keep a place, unlike
        // shortFilesAndPreviewsKeepNoPlace's LongFileSeconds - 1.
        Rig rig(Rig::Numbered(3), 1800);
        FilePlaces places;
        rig.sequencer.setFilePlaces(&places);
        rig.sequencer.setRewindSeconds(10);
        rig.events.entry = 0;
        rig.sequencer.playChosenEntry();
        const QString book = rig.state.playList[0];
        rig.main.setCurrentPosition(700.4);
        // Another file: the book's place is kept.
        rig.events.entry = 1;
        rig.sequencer.playChosenEntry();
        // 700.4 s is kept as the whole second 700.
        QCOMPARE(places.placeOf(book), 700);
        // The other file starts at its beginning and takes nothing from the book's place.
        QCOMPARE(rig.main.currentPosition(), 0.0);
        if (way == u"chosen") {
            rig.events.entry = 0;
            rig.sequencer.playChosenEntry();
        } else {
            // Entry 0 unplayed, entries 1 and 2 played: when entry 1 ends, the serial pick passes
            // over 2 and wraps to 0.
            rig.setFlags({0, -1, -1});
            rig.main.playToEnd();
            rig.sequencer.tick();
        }
        QCOMPARE(rig.main.fileName(), book);
        // 700 - 10 rewind seconds = 690.
        QCOMPARE(rig.main.currentPosition(), 690.0);

        // Heard to its end, it starts at 0 next time.
        rig.main.playToEnd();
        rig.events.entry = 2;
        rig.sequencer.playChosenEntry();
        // Heard to its end and then left, the book has no place any more.
        QCOMPARE(places.placeOf(book), std::nullopt);
        rig.events.entry = 0;
        rig.sequencer.playChosenEntry();
        QCOMPARE(rig.main.currentPosition(), 0.0);
    }

    void shortFilesAndPreviewsKeepNoPlace()
    {
        // One second below LongFileSeconds keeps no place.
        Rig rig(Rig::Numbered(2), LongFileSeconds - 1);
        FilePlaces places;
        rig.sequencer.setFilePlaces(&places);
        rig.events.entry = 0;
        rig.sequencer.playChosenEntry();
        rig.main.setCurrentPosition(300);
        rig.events.entry = 1;
        rig.sequencer.playChosenEntry();
        QCOMPARE(places.size(), 0);

        Rig preview(Rig::Numbered(2), 1800);
        preview.sequencer.setFilePlaces(&places);
        // Previews keep no place even for long files.
        preview.state.previewOn = true;
        preview.events.entry = 0;
        preview.sequencer.playChosenEntry();
        preview.events.entry = 1;
        preview.sequencer.playChosenEntry();
        QCOMPARE(places.size(), 0);
    }

    void serialPick_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("picked");
        // Current 3 is played, so the pick is the next unplayed entry, 4.
        QTest::newRow("skips played entries") << QList<int> {-1, 0, 0, -1, 0} << 3 << 4;
        // Entries 3 and 4 are played, so the search wraps to 0.
        QTest::newRow("wraps past the end") << QList<int> {0, 0, 0, -1, -1} << 3 << 0;
        // An unplayed current entry is picked itself.
        QTest::newRow("unplayed current entry is taken") << QList<int> {0, 0, 0, 0, 0} << 2 << 2;
        // With no current entry, the search starts at 0, which is played, and picks 1.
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
        // A saved position set without a resume must not be used: the picked entry starts at 0.
        rig.state.startPosition = 33;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.currentIndex, picked);
        QCOMPARE(rig.events.entry, picked);
        // The pick marks its entry as played.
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
        // The index is the fraction times (entries - 1), rounded, so a single entry gives 0.9 * 0
        // = 0 and uses one draw.
        QTest::newRow("one entry always draws 0") << 1 << QList<double> {0.9} << 0 << 0;
        // 0.375 * 4 = 1.5 and 0.625 * 4 = 2.5 both round to the even 2, which is played.
        QTest::newRow("halves to even, drawn until unplayed")
            << 5 << QList<double> {0.375, 0.625, 0.1, 0.7} << 0 << 1;
        // 0.95 * 4 = 3.8 rounds to 4, the last index.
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
        // The middle entry is current and played, which makes it the one the second row's first
        // two draws land on.
        rig.events.entry = entries / 2;
        rig.state.playedFlags[size_t(entries / 2)] = true;
        // A single entry must be unplayed and not current to be the pick.
        if (entries == 1)
            rig.state.playedFlags[0] = false, rig.events.entry = -1;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.state.currentIndex, picked);
        // How many scripted fractions the pick left unused.
        QCOMPARE(int(rig.fractions.size()), drawsLeft);
    }

    void endOfPassWithoutReplayStopsOnce()
    {
        Rig rig(Rig::Numbered(2));
        rig.events.entry = 1;
        rig.state.currentIndex = 1;
        rig.sequencer.pickNextEntry(); // entry 1 plays
        // Both entries count as played, so the end of entry 1 ends the pass.
        rig.setFlags({-1, -1});
        rig.main.playToEnd();
        // Loads from here on would mean the sequencer started another file.
        const int loads = rig.main.loads;
        // Five ticks at the end: one message and no new load, not one per tick.
        for (int tick = 0; tick < 5; ++tick)
            rig.sequencer.tick();
        QCOMPARE(rig.events.messages, QStringList {PassFinishedMessage()});
        QCOMPARE(PassFinishedMessage(),
                 QStringLiteral("Αναπαράχθηκαν Όλα Τα αρχεία\r\nEvery file has been reproduced"));
        QCOMPARE(rig.main.loads, loads);
        // After the pass, no entry is current.
        QCOMPARE(rig.state.currentIndex, -1);
        // The entry that played last counts as played in the new pass.
        QCOMPARE(rig.state.playedFlags, (std::vector<bool> {false, true}));

        // Next starts the new pass, and its end is detected again.
        rig.events.entry = 1;
        // Next starts the new pass: entry 1 counts as played, so the serial pick gives 0.
        rig.sequencer.next();
        QCOMPARE(rig.state.currentIndex, 0);
        rig.main.playToEnd();
        rig.sequencer.tick();
        // Entry 0 ends, both are played again, and the new pass's end brings a second message.
        QCOMPARE(rig.events.messages.size(), 2);
    }

    void aPreviewPassEndsWithTheLastFileStopped()
    {
        // The preview time is over while the last file still plays: it must not play on while
        // the player says it stopped.
        Rig rig(Rig::Numbered(2));
        rig.state.previewOn = true;
        rig.events.entry = 1;
        rig.state.currentIndex = 1;
        rig.sequencer.pickNextEntry();
        rig.setFlags({-1, -1});
        QVERIFY(rig.main.isPlaying());
        // The position reaches previewStart + previewSeconds, the end of the preview span, while
        // the file is still playing.
        rig.main.setCurrentPosition(rig.state.previewStart + rig.state.previewSeconds);
        rig.sequencer.tick();
        // The pass ends even though the file itself has not reached its end.
        QVERIFY(rig.sequencer.passEnded());
        QVERIFY(!rig.main.isPlaying());
        QCOMPARE(rig.events.messages, QStringList {PassFinishedMessage()});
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
        // Its end reloads the same file, one load more.
        QCOMPARE(rig.main.loads, loads + 1);
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        // Next repeats the entry too under ReplayOne.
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
        // Entry 2, the last, ends with every entry played.
        rig.sequencer.tick();
        // Replay All begins the pass again without the end-of-pass message.
        QVERIFY(rig.events.messages.isEmpty());
        QCOMPARE(rig.state.currentIndex, 0);
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/0.mp3"));
        QVERIFY(rig.main.isPlaying());
        // Entry 2, heard last, counts as played in the new pass, and entry 0 is marked on its
        // pick.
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
        // No rewind seconds are set here, so the resume lands on second 7.
        QCOMPARE(rig.main.currentPosition(), 7.0);
        rig.main.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        // The replay starts at 0 and does not reuse the resume's second.
        QCOMPARE(rig.main.currentPosition(), 0.0);
        QVERIFY(rig.main.isPlaying());

        // Moved over to the video window at second 20, it replays there from its start too.
        rig.main.setCurrentPosition(20);
        // The file moves to the video player at the second it had reached.
        rig.sequencer.chooseVideoMode(ShowVideo);
        QCOMPARE(rig.video.currentPosition(), 20.0);
        rig.video.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.video.fileName(), QStringLiteral("/m/1.mp3"));
        // The replay on the video player also starts at 0.
        QCOMPARE(rig.video.currentPosition(), 0.0);
    }

    // Four files; each row lists the entries that cannot play, how the broken one is reached, and
    // the entry expected to play, -1 when the pass ends.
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
        // 2 and 3 cannot play, so next from 1 wraps to 0.
        QTest::newRow("several in a row, wrapping")
            << QList<int> {2, 3} << int(NoReplay) << QStringLiteral("next") << 0;
        // Replay One passes over 2 and then repeats 3, as the last check of the test shows.
        QTest::newRow("replay one passes over and repeats the next")
            << QList<int> {2} << int(ReplayOne) << QStringLiteral("double-click") << 3;
        // Only entry 1, which has just played, is left, so the pass ends with one message.
        QTest::newRow("the rest cannot play: the pass ends")
            << QList<int> {0, 2, 3} << int(NoReplay) << QStringLiteral("next") << -1;
        // Replay All begins a new pass in which entry 1, the only playable one, plays again.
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
        // The fake main player fails to load these paths.
        for (const int entry : broken)
            rig.main.broken.insert(rig.state.playList[entry]);
        rig.state.replayMode = replayMode;
        if (reachedBy == QLatin1String("resume")) {
            rig.state.justLoaded = true;
            rig.state.currentIndex = 2;
            // The resume's second 30 belongs to broken entry 2; the entry passed on to starts at
            // 0.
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
        // A message only when the pass ends.
        QCOMPARE(rig.events.messages.size(), plays < 0 ? 1 : 0);
        if (plays < 0)
            return;
        QCOMPARE(rig.main.fileName(), rig.state.playList[plays]);
        QCOMPARE(rig.main.currentPosition(), 0.0);
        QVERIFY(rig.main.isPlaying());
        // A repeat lands on the entry that played, not on the broken one reached first.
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
        // Every entry is broken, so any way of going on would load forever if it did not stop.
        for (const QString& path : std::as_const(rig.state.playList))
            rig.main.broken.insert(path);
        rig.state.replayMode = replayMode;
        rig.state.shuffleOn = shuffle;
        // 90 fractions, so shuffled picks never run out of draws.
        for (int draw = 0; draw < 30; ++draw)
            rig.fractions.insert(rig.fractions.end(), {0.0, 0.5, 0.9});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.events.messages, QStringList {PassFinishedMessage()});
        // At most six loads for three files before the pass is given up.
        QVERIFY(rig.main.loads <= 6);
        const int loads = rig.main.loads;
        for (int tick = 0; tick < 5; ++tick)
            rig.sequencer.tick();
        // Later ticks load nothing more.
        QCOMPARE(rig.main.loads, loads);
        QCOMPARE(rig.events.messages.size(), 1);
        QVERIFY(!rig.main.isPlaying());
    }

    // Rows give whether previews are on, the position, the wall clock at the tick, and whether the
    // tick moves on to entry 1.
    void finishedRules_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("movesOn");
        // Preview of a 200-second file starts at 50 and lasts 10 seconds.
        QTest::newRow("playing") << false << 120.0 << 1000.0 << false;
        QTest::newRow("ended") << false << 200.0 << 0.0 << true;
        // 55 lies inside 50 to 60, and 9 s is under the 10-second preview time.
        QTest::newRow("preview running") << true << 55.0 << 9.0 << false;
        // Ten seconds of preview time have passed, so it moves on although the position is inside
        // the span.
        QTest::newRow("preview time over") << true << 55.0 << 10.0 << true;
        // The position has reached 50 + 10 after one second.
        QTest::newRow("preview span passed") << true << 60.0 << 1.0 << true;
        // The file's end ends a preview too.
        QTest::newRow("ended in preview") << true << 200.0 << 0.0 << true;
    }

    void previewTimeCountsFromEachStart_data()
    {
        QTest::addColumn<double>("startedAt");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("movesOn");
        // The clock starts at 40000 when the file starts, so preview time is measured from the
        // file's start, not from 0.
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
        // Set before the pick, which is when the preview's time starts.
        rig.now = startedAt;
        rig.sequencer.pickNextEntry();
        // Inside the span 50 to 60, so only the time can end it.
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
        // A preview of a 200-second file starts at 200 / 4 = 50.
        QCOMPARE(rig.main.currentPosition(), preview ? 50.0 : 0.0);
        // A volume set on the player itself.
        rig.main.setVolume(-800);
        rig.main.setCurrentPosition(position);
        rig.now = now;
        rig.sequencer.tick();
        QCOMPARE(rig.state.currentIndex, movesOn ? 1 : 0);
        // The state takes the player's -800 only when the tick moves on to another file, and keeps
        // 0 otherwise.
        QCOMPARE(rig.state.volumeLevel, movesOn ? -800 : 0);
    }

    void previewStartsAtAQuarter_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("lengthText");
        // 200 / 4 = 50.
        QTest::newRow("200") << 200.0 << 50 << QStringLiteral("00:03:20");
        // 201 / 4 = 50.25 rounds to 50.
        QTest::newRow("201, 50.25") << 201.0 << 50 << QStringLiteral("00:03:21");
        // 202 / 4 = 50.5 goes to the even 50.
        QTest::newRow("202, half to even") << 202.0 << 50 << QStringLiteral("00:03:22");
        // 206 / 4 = 51.5 goes to the even 52.
        QTest::newRow("206, half to even") << 206.0 << 52 << QStringLiteral("00:03:26");
        // 3725 / 4 = 931.25 gives 931, and 3725 s is 1 h 2 min 5 s.
        QTest::newRow("3725") << 3725.0 << 931 << QStringLiteral("01:02:05");
        // 59 / 4 = 14.75 rounds up to 15.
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
        // Told through lengthChanged, as hours:minutes:seconds.
        QCOMPARE(rig.events.length, lengthText);
    }

    void autoVideoByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inVideoWindow");
        // .avi goes to the video window.
        QTest::newRow("avi") << QStringLiteral("clip.avi") << true;
        QTest::newRow("mpeg") << QStringLiteral("film.mpeg") << true;
        // The extension matches regardless of case.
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
        // The video player plays the file, and the window is asked for once.
        QCOMPARE(&rig.sequencer.playingPlayer(), inVideoWindow ? &rig.video : &rig.main);
        QVERIFY(rig.sequencer.playingPlayer().isPlaying());
        // The main player is disabled while the video player has the file, and enabled otherwise.
        QCOMPARE(rig.main.isEnabled(), !inVideoWindow);
    }

    void showMovesThePlayingFileOverAtItsSecond()
    {
        Rig rig({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
        rig.state.videoMode = HideVideo;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(75);
        // Switching to ShowVideo while playing moves the file over at second 75.
        rig.sequencer.chooseVideoMode(ShowVideo);
        QCOMPARE(rig.video.fileName(), QStringLiteral("/m/a.mp3"));
        QCOMPARE(rig.video.currentPosition(), 75.0);
        QVERIFY(rig.video.isPlaying());
        QVERIFY(!rig.main.isPlaying());
        // The main player is paused and disabled while the video player has the file.
        QVERIFY(!rig.main.isEnabled());

        // The next file starts at its beginning, not where the paused main player stands.
        rig.video.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.video.fileName(), QStringLiteral("/m/b.mp3"));
        // The next file on the video player starts at 0, not at 75.
        QCOMPARE(rig.video.currentPosition(), 0.0);
    }

    void closingTheVideoWindowHandsBack()
    {
        Rig rig({QStringLiteral("clip.avi"), QStringLiteral("song.mp3")});
        // The listener's volume, which the main player must take back.
        rig.state.volumeLevel = -400;
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.video.setCurrentPosition(120);
        // The window is closed while the clip plays at second 120.
        rig.sequencer.videoWindowClosed();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/clip.avi"));
        QCOMPARE(rig.main.currentPosition(), 120.0);
        QVERIFY(rig.main.isPlaying());
        QVERIFY(rig.main.isEnabled());
        // The main player is given the state's volume, -400.
        QCOMPARE(rig.main.volume(), -400);
        QVERIFY(!rig.video.isPlaying());
        // Closing the window also sets the mode to HideVideo.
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
        // No rewind is set, so the saved 90 is the exact resume point in either window.
        rig.state.startPosition = 90;
        rig.sequencer.pickNextEntry();
        // Cleared, so only this first pick resumes.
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
        // 7 is past the end of a two-entry list.
        rig.state.currentIndex = 7;
        rig.sequencer.pickNextEntry();
        // An index outside the list falls back to the next entry, 0.
        QCOMPARE(rig.state.currentIndex, 0);
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/0.mp3"));
    }

    void chosenEntryPlaysFromItsStart()
    {
        Rig rig(Rig::Numbered(4));
        // Shuffle and a saved position, neither of which a chosen entry uses.
        rig.state.shuffleOn = true;
        rig.state.startPosition = 90;
        rig.events.entry = 3;
        rig.sequencer.playChosenEntry();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/3.mp3"));
        QCOMPARE(rig.main.currentPosition(), 0.0);
        // Cleared by the time playChosenEntry returns.
        QVERIFY(!rig.state.userPick);
    }

    void tickTexts_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("remaining");
        // At second 0 no remaining time is shown.
        QTest::newRow("start") << false << 0.0 << QStringLiteral("00:00:00") << QString();
        // 3725.4 s shows as 01:02:05, and the remaining 4000 - 3725.4 = 274.6 as 00:04:35.
        QTest::newRow("playing") << false << 3725.4 << QStringLiteral("01:02:05")
                                 << QStringLiteral("00:04:35");
        // The preview starts at 4000 / 4 = 1000. 1003 is 00:16:43, [10] is the preview length, and
        // 1000 + 10 - 1003 = 7 s remain.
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
        // 80 λ plus ".mp3" makes a tip longer than 63 characters.
        Rig rig({QString(80, u'λ') + QStringLiteral(".mp3"), QStringLiteral("b.mp3")});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        // The tip, name and " =>0", is cut to its first 63 characters, all λ.
        QCOMPARE(rig.events.tip, QString(63, u'λ'));
        rig.events.entry = 1;
        rig.sequencer.playChosenEntry();
        // A short tip shows the name and the entry's index after "=>".
        QCOMPARE(rig.events.tip, QStringLiteral("b.mp3 =>1"));
        rig.main.setCurrentPosition(30);
        rig.sequencer.tick();
        // At second 30 of 200, the remaining 170 s, 00:02:50, comes first.
        QCOMPARE(rig.events.tip, QStringLiteral("00:02:50 - b.mp3 =>1"));
        // At a file's very start nothing is known to remain: no dash before the entry.
        rig.events.entry = 0;
        rig.sequencer.playChosenEntry();
        // Chosen, the entry starts at 0, and a tick at second 0 shows no remaining time.
        rig.sequencer.tick();
        QCOMPARE(rig.events.tip, QString(63, u'λ'));
    }

    void trayTipNamesATaggedFileByTitleAndArtist()
    {
        Rig rig({QStringLiteral("c.flac"), QStringLiteral("a.flac"), QStringLiteral("b.flac")});
        // The first two fields are the title and the artist, as the tips below show.
        rig.main.fileTags.insert(QStringLiteral("/m/a.flac"),
                                 {QStringLiteral("Ο λόγος"), QStringLiteral("Χορωδία"), {}, 0, {}});
        rig.main.fileTags.insert(QStringLiteral("/m/b.flac"),
                                 {QStringLiteral("Μόνο τίτλος"), {}, {}, 0, {}});
        // An artist without a title names nothing: the entry is shown.
        rig.main.fileTags.insert(QStringLiteral("/m/c.flac"),
                                 {{}, QStringLiteral("Χορωδία"), {}, 0, {}});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        // An artist without a title: the name and index are shown, as for an untagged file.
        QCOMPARE(rig.events.tip, QStringLiteral("c.flac =>0"));
        rig.events.entry = 1;
        rig.sequencer.playChosenEntry();
        // Title and artist joined by " - ", without the index.
        QCOMPARE(rig.events.tip, QStringLiteral("Ο λόγος - Χορωδία"));
        rig.main.setCurrentPosition(30);
        rig.sequencer.tick();
        QCOMPARE(rig.events.tip, QStringLiteral("00:02:50 - Ο λόγος - Χορωδία"));
        rig.events.entry = 2;
        rig.sequencer.playChosenEntry();
        // A title alone is shown by itself.
        QCOMPARE(rig.events.tip, QStringLiteral("Μόνο τίτλος"));
    }

    void pauseResumesWhereItStood()
    {
        Rig rig({QStringLiteral("a.mp3")});
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(30);
        // togglePause returns true when it paused and false when it plays on.
        QVERIFY(rig.sequencer.togglePause());
        QVERIFY(!rig.main.isPlaying());
        QVERIFY(!rig.sequencer.togglePause());
        QVERIFY(rig.main.isPlaying());
        // Play goes on at the second where the pause stood.
        QCOMPARE(rig.main.currentPosition(), 30.0);
    }

    void volumeReachesTheVideoPlayerOnlyInShowMode()
    {
        Rig rig({QStringLiteral("a.mp3")});
        // AutoVideo keeps the volume from the video player.
        rig.state.videoMode = AutoVideo;
        rig.sequencer.setVolume(-4000);
        QCOMPARE(rig.main.volume(), -4000);
        // The video player keeps its 0.
        QCOMPARE(rig.video.volume(), 0);
        rig.state.videoMode = ShowVideo;
        rig.sequencer.setVolume(-25);
        // ShowVideo lets the volume reach the video player.
        QCOMPARE(rig.video.volume(), -25);
    }

    void resumeAtStartGoesBackAFewSeconds_data()
    {
        QTest::addColumn<int>("rewind");
        QTest::addColumn<int>("saved");
        QTest::addColumn<double>("resumed");
        // 90 - 5 = 85.
        QTest::newRow("5 s, the first start's") << 5 << 90 << 85.0;
        // 90 - 30 = 60.
        QTest::newRow("30 s") << 30 << 90 << 60.0;
        QTest::newRow("none") << 0 << 90 << 90.0;
        // 12 - 30 would be below zero, so the resume starts at 0.
        QTest::newRow("never before the start") << 30 << 12 << 0.0;
        // 10 - 10 lands exactly at 0.
        QTest::newRow("right to the start") << 10 << 10 << 0.0;
    }

    void resumeAtStartGoesBackAFewSeconds()
    {
        QFETCH(int, rewind);
        QFETCH(int, saved);
        QFETCH(double, resumed);
        Rig rig(Rig::Numbered(3));
        rig.sequencer.setRewindSeconds(rewind);
        rig.state.justLoaded = true;
        rig.state.currentIndex = 1;
        rig.state.startPosition = saved;
        rig.sequencer.pickNextEntry();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        QCOMPARE(rig.main.currentPosition(), resumed);

        // Only the resume goes back: the next file starts at its beginning, a chosen one too.
        rig.main.playToEnd();
        // The file after the resumed one starts at 0.
        rig.sequencer.tick();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/2.mp3"));
        QCOMPARE(rig.main.currentPosition(), 0.0);
    }

    void playAfterALongPauseGoesBackAFewSeconds_data()
    {
        QTest::addColumn<int>("rewind");
        QTest::addColumn<double>("pausedAt");
        QTest::addColumn<double>("pauseSeconds");
        QTest::addColumn<double>("movedTo"); // < 0: not moved while paused
        QTest::addColumn<double>("resumed");
        // 181 s of pause is over three minutes: 130 - 5 = 125.
        QTest::newRow("long pause") << 5 << 130.0 << 181.0 << -1.0 << 125.0;
        // Eight hours go back 10 s as well: 130 - 10 = 120.
        QTest::newRow("a night") << 10 << 130.0 << 8.0 * 3600 << -1.0 << 120.0;
        QTest::newRow("short pause, no going back") << 5 << 130.0 << 60.0 << -1.0 << 130.0;
        // Exactly 180 s is not more than three minutes, so playback goes on at 130.
        QTest::newRow("three minutes are not more than three")
            << 5 << 130.0 << 180.0 << -1.0 << 130.0;
        // 12 - 30 is held at 0.
        QTest::newRow("never before the start") << 30 << 12.0 << 600.0 << -1.0 << 0.0;
        QTest::newRow("setting 0") << 0 << 130.0 << 600.0 << -1.0 << 130.0;
        // A position moved during the pause is where playback goes on, without going back.
        QTest::newRow("moved while paused: goes on there") << 5 << 130.0 << 600.0 << 40.0 << 40.0;
    }

    void playAfterALongPauseGoesBackAFewSeconds()
    {
        QFETCH(int, rewind);
        QFETCH(double, pausedAt);
        QFETCH(double, pauseSeconds);
        QFETCH(double, movedTo);
        QFETCH(double, resumed);
        Rig rig({QStringLiteral("talk.mp3")}, 3600);
        rig.sequencer.setRewindSeconds(rewind);
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(pausedAt);
        QVERIFY(rig.sequencer.togglePause());
        // Only the monotonic clock moves; the wall clock stays where it was.
        rig.steady += pauseSeconds;
        if (movedTo >= 0)
            rig.main.setCurrentPosition(movedTo);
        QVERIFY(!rig.sequencer.togglePause());
        QVERIFY(rig.main.isPlaying());
        QCOMPARE(rig.main.currentPosition(), resumed);
    }

    void pauseBeforeAnotherFileDoesNotMoveIt()
    {
        // A long pause, then Next: the new file starts at its beginning, and a pause and Play
        // right after it do not go back because of the earlier pause.
        Rig rig(Rig::Numbered(2));
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.main.setCurrentPosition(50);
        rig.sequencer.togglePause();
        // An hour of pause before Next.
        rig.steady += 3600;
        rig.sequencer.next();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        rig.main.setCurrentPosition(20);
        rig.sequencer.togglePause();
        rig.sequencer.togglePause();
        // A short pause on the new file does not go back for the hour spent before Next.
        QCOMPARE(rig.main.currentPosition(), 20.0);
    }

    void speedsAreWholeStepsWithinTheRange_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("speed");
        QTest::newRow("as written") << 1.0 << 0 << 1.0;
        // 1.26 goes to the nearest tenth, 1.3.
        QTest::newRow("nearest tenth") << 1.26 << 0 << 1.3;
        // Held within 0.5 to 3.0.
        QTest::newRow("below the slowest") << 0.2 << 0 << 0.5;
        QTest::newRow("above the fastest") << 7.0 << 0 << 3.0;
        // NaN gives the normal speed 1.0.
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 0 << 1.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0 << 3.0;
        // A step is 0.1.
        QTest::newRow("a step up") << 1.0 << 1 << 1.1;
        QTest::newRow("a step down") << 1.0 << -1 << 0.9;
        // Steps stop at the limits.
        QTest::newRow("held at the fastest") << 3.0 << 1 << 3.0;
        QTest::newRow("held at the slowest") << 0.5 << -1 << 0.5;
        // 1.04 becomes 1.0 first, then five steps give 1.5.
        QTest::newRow("steps from an odd speed") << 1.04 << 5 << 1.5;
    }

    void speedsAreWholeStepsWithinTheRange()
    {
        QFETCH(double, asked);
        QFETCH(int, steps);
        QFETCH(double, speed);
        // QCOMPARE compares doubles fuzzily, so 1.1 built from steps matches the literal.
        QCOMPARE(SteppedSpeed(asked, steps), speed);

        Rig rig({QStringLiteral("a.mp3")});
        rig.sequencer.setSpeed(SteppedSpeed(asked, steps));
        QCOMPARE(rig.sequencer.speed(), speed);
        // setSpeed reaches both players, whichever one is playing.
        QCOMPARE(rig.main.speed(), speed);
        QCOMPARE(rig.video.speed(), speed);
    }

    void sleepTimerCountsOnlyWhilePlaying()
    {
        Rig rig(Rig::Numbered(3), 600);
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        // No timer is set, so there is no value.
        QVERIFY(!rig.sequencer.sleepSecondsLeft());
        rig.sequencer.setSleepMinutes(15);
        // The first tick after setting starts the count; 15 minutes are 900 s.
        rig.sequencer.tick();
        rig.steady += 500;
        rig.main.setCurrentPosition(500);
        rig.sequencer.tick();
        // 900 - 500 = 400.
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 400.0);

        // The time runs on from file to file.
        rig.main.playToEnd();
        // The file has ended and file 1 plays.
        rig.sequencer.tick();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        rig.sequencer.tick();
        rig.steady += 100;
        rig.sequencer.tick();
        // The count goes on across files: 400 - 100 = 300.
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 300.0);

        // Paused, by the player's own button as by the window's: nothing counts, also not a
        // tick that finds it paused.
        rig.main.pause();
        rig.steady += 50;
        rig.sequencer.tick();
        rig.steady += 7200;
        // Neither the 50 s seen by the tick that found it paused nor the 7200 s after counts.
        rig.sequencer.tick();
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 300.0);
        QCOMPARE(rig.events.sleepStops, 0);
        QCOMPARE(SleepLeftText(*rig.sequencer.sleepSecondsLeft()), QStringLiteral("05:00"));
        // 299.2 shows as 05:00, so part of a second counts as a whole one.
        QCOMPARE(SleepLeftText(299.2), QStringLiteral("05:00"));
        QCOMPARE(SleepLeftText(0.0), QStringLiteral("00:00"));
    }

    void sleepTimerFadesOutThenHolds()
    {
        Rig rig({QStringLiteral("a.mp3")}, 3600);
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.sequencer.setVolume(-600);
        rig.sequencer.setSleepMinutes(15);
        // Starts the count of 900 s.
        rig.sequencer.tick();
        rig.steady += 15 * 60 - 12;
        // 888 s later, 12 s are left and the fade has not begun.
        rig.sequencer.tick();
        QCOMPARE(rig.main.fade, 1.0);
        rig.steady += 4.5;
        rig.sequencer.tick();
        // With 7.5 s left, the fade factor is 0.75.
        QCOMPARE(rig.main.fade, 0.75);
        QCOMPARE(rig.video.fade, 0.75);
        // The fade leaves the volume as the listener set it.
        QCOMPARE(rig.main.volume(), -600);
        rig.steady += 7.5;
        // 7.5 s more reaches 0: the sequencer stops, resets the fade to 1.0 and reports one stop.
        rig.sequencer.tick();
        QVERIFY(!rig.main.isPlaying());
        QCOMPARE(rig.main.fade, 1.0);
        QCOMPARE(rig.main.volume(), -600);
        QCOMPARE(rig.state.volumeLevel, -600);
        QCOMPARE(rig.events.sleepStops, 1);
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 0.0);
        // Held, not moved on nor started again by later ticks.
        rig.steady += 60;
        rig.sequencer.tick();
        QCOMPARE(rig.events.sleepStops, 1);
        QVERIFY(!rig.main.isPlaying());
        // The single load is the first file; the stop loaded nothing else.
        QCOMPARE(rig.main.loads, 1);
    }

    void playRestartsTheSleepTimer()
    {
        Rig rig(Rig::Numbered(2), 3600);
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        rig.sequencer.setSleepMinutes(30);
        // Starts the count of 1800 s.
        rig.sequencer.tick();
        rig.steady += 20 * 60;
        rig.sequencer.tick();
        // 1800 - 1200 = 600.
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 600.0);
        // Pause and Play: the full time again.
        rig.sequencer.togglePause();
        rig.sequencer.togglePause();
        // Play gives the full 1800 s again.
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 1800.0);
        rig.sequencer.tick();
        rig.steady += 1800;
        // The whole time passes and the sequencer stops.
        rig.sequencer.tick();
        QVERIFY(!rig.main.isPlaying());
        QCOMPARE(rig.events.sleepStops, 1);

        // It stays set: Play after the stop gives its time again, and so does Next.
        QVERIFY(!rig.sequencer.togglePause());
        // The timer stays set after a stop; Play gives the full time again.
        QVERIFY(rig.main.isPlaying());
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 1800.0);
        rig.sequencer.tick();
        rig.steady += 1800;
        rig.sequencer.tick();
        // It stops a second time after another full run.
        QCOMPARE(rig.events.sleepStops, 2);
        rig.sequencer.next();
        QVERIFY(rig.main.isPlaying());
        // Next restarts the full time too.
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 1800.0);

        // Turned off, it neither counts nor stops.
        rig.sequencer.turnSleepOff();
        // Off: the count stops and later time is not seen.
        rig.sequencer.tick();
        rig.steady += 7200;
        rig.sequencer.tick();
        QVERIFY(rig.main.isPlaying());
        // No value while it is off.
        QVERIFY(!rig.sequencer.sleepSecondsLeft());
    }

    void sleepAtTheEndOfTheFileHoldsThere()
    {
        Rig rig(Rig::Numbered(3), 200);
        rig.events.entry = 0;
        rig.sequencer.pickNextEntry();
        // At speed 2 the time left is halved.
        rig.sequencer.setSpeed(2.0);
        // The timer is set to the end of the playing file, not to a number of minutes.
        rig.sequencer.setSleepAtEndOfFile();
        rig.main.setCurrentPosition(100);
        rig.sequencer.tick();
        // What is left of the file, at the speed it plays.
        QCOMPARE(*rig.sequencer.sleepSecondsLeft(), 50.0);
        QCOMPARE(rig.main.fade, 1.0);
        rig.main.setCurrentPosition(185);
        rig.sequencer.tick();
        // (200 - 185) / 2 = 7.5 s left gives 0.75, as in the minute timer.
        QCOMPARE(rig.main.fade, 0.75);

        rig.main.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.events.sleepStops, 1);
        // Held on the ended file, not moved on to the next.
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/0.mp3"));
        QCOMPARE(rig.main.fade, 1.0);
        rig.sequencer.tick();
        // A later tick does not move on either.
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/0.mp3"));

        // Play goes on with the next file, and the timer holds at its end again.
        rig.sequencer.togglePause();
        // Play after the stop goes on with the next file.
        rig.sequencer.tick();
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
        QVERIFY(rig.main.isPlaying());
        // Starts the timer's count on the new file.
        rig.sequencer.tick();
        rig.main.playToEnd();
        rig.sequencer.tick();
        QCOMPARE(rig.events.sleepStops, 2);
        // Held at the end of file 1 as well.
        QCOMPARE(rig.main.fileName(), QStringLiteral("/m/1.mp3"));
    }

    void previewLengthAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("seconds");
        // Answers from 2 to 60 are accepted.
        QTest::newRow("in range") << QStringLiteral("60") << int(PreviewLengthAnswer::Accepted)
                                  << 60;
        // Spaces around the number are dropped, and 2.5 goes to the even 2.
        QTest::newRow("half to even")
            << QStringLiteral(" 2.5 ") << int(PreviewLengthAnswer::Accepted) << 2;
        // 3.5 goes to the even 4.
        QTest::newRow("other half to even")
            << QStringLiteral("3.5") << int(PreviewLengthAnswer::Accepted) << 4;
        QTest::newRow("too long") << QStringLiteral("61") << int(PreviewLengthAnswer::AskAgain)
                                  << 0;
        // 1.9 is refused although it would round to 2, so the range is checked on the value as
        // typed.
        QTest::newRow("too short")
            << QStringLiteral("1.9") << int(PreviewLengthAnswer::AskAgain) << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << int(PreviewLengthAnswer::NotANumber)
                                 << 0;
        // A null answer is not a number.
        QTest::newRow("cancelled") << QString() << int(PreviewLengthAnswer::NotANumber) << 0;
    }

    void previewLengthAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, kind);
        QFETCH(int, seconds);
        const PreviewLengthAnswer checked = CheckPreviewLength(answer);
        QCOMPARE(int(checked.kind), kind);
        // seconds is 0 for every refused answer.
        QCOMPARE(checked.seconds, seconds);
    }
};

QTEST_GUILESS_MAIN(SequencerTests)
#include "sequencer_tests.moc"
