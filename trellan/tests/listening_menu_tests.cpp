// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/find_child.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/state/player_settings.h"
#include "trellan/tests/fake_media_player.h"
#include "trellan/windows/listening_menu.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace trellan;
using common::FindChild;

namespace {

// These hooks give the sequencer no window to work with: the current list entry always reads 0,
// and setting it is ignored.
class NoWindowEvents : public SequencerEvents
{
public:
    int currentListEntry() const override { return 0; }
    void setCurrentListEntry(int) override { }
};

/// The controls in a window of their own, over a sequencer with fake players and a settings
/// file in a folder of the test's.
struct Fixture
{
    // When settings are given they are written as the settings file before the ListeningMenu is
    // made, so the menu reads them at construction.
    explicit Fixture(const QByteArray& settings = {})
    {
        // The list holds one file of an hour. ClearPlayedFlags and rebuild bring the state and the
        // completed list in line with this list before the sequencer uses them.
        state.playList = {QStringLiteral("/m/talk.mp3")};
        main.lengths.insert(state.playList[0], 3600);
        ClearPlayedFlags(state);
        completed.rebuild(state.playList);
        if (!settings.isEmpty()) {
            QFile file(settingsPath());
            // If the open fails, no settings file exists, which behaves like a first start.
            if (file.open(QIODevice::WriteOnly))
                file.write(settings);
        }
        // The window owns the menu as its parent. The window is declared after the sequencer, so
        // it and the menu are destroyed first and the menu never outlives the sequencer it was
        // given.
        controls = new ListeningMenu(sequencer, settingsPath(), &window);
        // The menu goes into the menu bar and the bar becomes the central widget, so key presses
        // and the find calls reach both through the window.
        window.menuBar()->addMenu(controls->menu());
        window.setCentralWidget(controls->bar());
        window.show();
    }
    QString settingsPath() const { return PlayerSettingsPath(folder.path()); }
    template<typename T>
    T* find(const QString& name) const
    {
        return FindChild<T>(&window, name);
    }

    // Declared first so the folder exists when the constructor body calls settingsPath.
    QTemporaryDir folder;
    PlayerState state;
    FakeMediaPlayer main;
    FakeMediaPlayer video;
    CompletedList completed;
    NoWindowEvents events;
    // The steady clock's reading in seconds. Tests raise it by hand to move time forward for the
    // sleep timer.
    double steady = 0;
    // The last of the three callbacks returns steady, so raising steady is how a test moves the
    // sequencer's clock.
    Sequencer sequencer {state,  main,
                         video,  completed,
                         events, {UnseededRandom(), [] { return 0.0; }, [this] {
                                                    return steady; }}};
    QMainWindow window;
    ListeningMenu* controls = nullptr;
};

} // namespace

class ListeningMenuTests : public QObject
{
    Q_OBJECT

private slots:
    void keptSettingsApplyFromTheStart()
    {
        // Speed and rewind come from the file's [listening] group; the sleep timer still starts
        // off.
        Fixture f("[listening]\nspeed=1.5\nrewindSeconds=30\n");
        QCOMPARE(f.sequencer.speed(), 1.5);
        QCOMPARE(f.main.speed(), 1.5);
        // The box shows the speed followed by the multiplication sign, as in 1.5×.
        QCOMPARE(f.find<QComboBox>(QStringLiteral("speedBox"))->currentText(),
                 QStringLiteral("1.5×"));
        QCOMPARE(f.sequencer.rewindSeconds(), 30);
        QVERIFY(f.find<QAction>(QStringLiteral("rewind30Action"))->isChecked());
        QVERIFY(f.find<QAction>(QStringLiteral("sleepOffAction"))->isChecked());
        QVERIFY(!f.find<QLabel>(QStringLiteral("sleepLeftLabel"))->isVisible());
    }

    void aFirstStartGoesBackFiveSeconds()
    {
        // With no settings file the defaults apply: normal speed and a 5-second rewind.
        Fixture f;
        QCOMPARE(f.sequencer.speed(), 1.0);
        QCOMPARE(f.sequencer.rewindSeconds(), 5);
        QVERIFY(f.find<QAction>(QStringLiteral("rewind5Action"))->isChecked());
    }

    void keysStepTheSpeedAndItIsKept_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("speed");
        // Each ] press adds 0.1 to the speed and each [ press takes 0.1 away, so two presses down
        // from 1.0 give 0.8; Ctrl+0 goes back to 1.0.
        QTest::newRow("faster") << QList<int> {Qt::Key_BracketRight} << 1.1;
        QTest::newRow("slower twice")
            << QList<int> {Qt::Key_BracketLeft, Qt::Key_BracketLeft} << 0.8;
        QTest::newRow("back to normal")
            << QList<int> {Qt::Key_BracketRight, (Qt::CTRL | Qt::Key_0).toCombined()} << 1.0;
    }

    void keysStepTheSpeedAndItIsKept()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, speed);
        Fixture f;
        QSignalSpy changes(f.controls, &ListeningMenu::speedChanged);
        // Key shortcuts only fire in the active window, so the test waits until it is active.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        for (const int key : keys)
            QTest::keyClick(&f.window, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(f.sequencer.speed(), speed);
        QCOMPARE(f.main.speed(), speed);
        QCOMPARE(f.video.speed(), speed);
        QCOMPARE(f.find<QComboBox>(QStringLiteral("speedBox"))->currentText(), SpeedText(speed));
        // Each key press emits one speedChanged, including the reset to normal.
        QCOMPARE(changes.count(), keys.size());
        // Each change is written to the settings file at once.
        QCOMPARE(LoadPlayerSettings(f.settingsPath()).speed, speed);
    }

    void speedBoxOffersEverySpeed()
    {
        Fixture f;
        auto* box = f.find<QComboBox>(QStringLiteral("speedBox"));
        // Speeds run from 0.5× to 3× in steps of 0.1, which gives 26 entries, with 1× at index 5.
        QCOMPARE(box->count(), 26);
        QCOMPARE(box->itemText(0), QStringLiteral("0.5×"));
        QCOMPARE(box->itemText(5), QStringLiteral("1×"));
        QCOMPARE(box->itemText(25), QStringLiteral("3×"));
        // Chosen with the keyboard, as with the mouse.
        box->setFocus();
        // End picks the last entry, 3×. That sets the sequencer's and the player's speed and
        // disables the faster action, since no step lies above it.
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(f.sequencer.speed(), 3.0);
        QCOMPARE(f.main.speed(), 3.0);
        QVERIFY(!f.find<QAction>(QStringLiteral("fasterAction"))->isEnabled());
        // From outside (the desktop's Rate), also beyond the range.
        f.controls->setSpeed(0.2);
        QCOMPARE(box->currentText(), QStringLiteral("0.5×"));
        QVERIFY(!f.find<QAction>(QStringLiteral("slowerAction"))->isEnabled());
        QVERIFY(f.find<QAction>(QStringLiteral("fasterAction"))->isEnabled());
        QCOMPARE(LoadPlayerSettings(f.settingsPath()).speed, 0.5);
    }

    void rewindChoiceIsKept()
    {
        Fixture f;
        f.find<QAction>(QStringLiteral("rewind10Action"))->trigger();
        QCOMPARE(f.sequencer.rewindSeconds(), 10);
        QCOMPARE(LoadPlayerSettings(f.settingsPath()).rewindSeconds, 10);
    }

    void sleepTimerShowsTheTimeLeft()
    {
        Fixture f;
        // Starts the one file, so the end-of-file choice below has a file to count down.
        f.sequencer.pickNextEntry();
        auto* label = f.find<QLabel>(QStringLiteral("sleepLeftLabel"));
        auto* menu = f.find<QMenu>(QStringLiteral("sleepMenu"));
        f.find<QAction>(QStringLiteral("sleep30Action"))->trigger();
        QVERIFY(label->isVisible());
        // Thirty minutes are shown as minutes:seconds, and the menu title carries the same time in
        // brackets.
        QCOMPARE(label->text(), QStringLiteral("☾ 30:00"));
        QCOMPARE(menu->title(), QStringLiteral("Χρονοδιακόπτης ύπνου - Sleep Timer (30:00)"));
        // The first tick takes the clock's reading. After 61 more seconds the second tick counts
        // them, leaving 30:00 − 1:01 = 28:59.
        f.sequencer.tick();
        f.steady += 61;
        f.sequencer.tick();
        // The label changes only when refreshSleepLeft is called, not on tick.
        f.controls->refreshSleepLeft();
        QCOMPARE(label->text(), QStringLiteral("☾ 28:59"));

        f.find<QAction>(QStringLiteral("sleepEndOfFileAction"))->trigger();
        // At second 3000 of the 3600-second file, 600 seconds are left, shown as 10:00. The
        // end-of-file timer follows the file's position rather than the clock.
        f.main.setCurrentPosition(3000);
        f.controls->refreshSleepLeft();
        QCOMPARE(label->text(), QStringLiteral("☾ 10:00"));

        f.find<QAction>(QStringLiteral("sleepOffAction"))->trigger();
        QVERIFY(!label->isVisible());
        QCOMPARE(menu->title(), QStringLiteral("Χρονοδιακόπτης ύπνου - Sleep Timer"));
        // Turning the timer off clears the sequencer's timer, hides the label and takes the time
        // out of the menu title.
        QVERIFY(!f.sequencer.sleepTimer().isSet());
    }

    void aSettingsFileThatCannotBeWrittenIsSaidOnce()
    {
        QTemporaryDir folder;
        // A plain file stands where the settings folder would be, so the settings path under it
        // can never be written.
        QFile blocker(folder.filePath(QStringLiteral("a file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The fixture's own settings file lives in a different temporary folder; only the second
        // ListeningMenu gets the blocked path.
        Fixture f;
        ListeningMenu controls(f.sequencer, blocker.fileName() + QStringLiteral("/trellan.ini"),
                               &f.window);
        QSignalSpy messages(&controls, &ListeningMenu::statusMessage);
        controls.setSpeed(1.5);
        controls.setSpeed(2.0);
        // Two failed saves give one status message, not one per save.
        QCOMPARE(messages.count(), 1);
        // A failed save does not stop the speed change itself.
        QCOMPARE(f.sequencer.speed(), 2.0);
    }
};

QTEST_MAIN(ListeningMenuTests)
#include "listening_menu_tests.moc"
