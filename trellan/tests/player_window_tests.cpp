// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/regular_file.h"
#include "common/testing/find_child.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/test_files.h"
#include "common/testing/window_checks.h"
#include "common/widgets/about_window.h"
#include "trellan/desktop/session_autostart.h"
#include "trellan/playlist/file_types.h"
#include "trellan/playlist/folder_files.h"
#include "trellan/state/player_settings.h"
#include "trellan/state/state_file.h"
#include "trellan/tags/id3_tag.h"
#include "trellan/tests/fake_media_player.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/folder_files_model.h"
#include "trellan/windows/folder_tree_model.h"
#include "trellan/windows/listening_controls.h"
#include "trellan/windows/player_window.h"
#include "trellan/windows/text_list_model.h"
#include "trellan/windows/tray_icon.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace trellan;

namespace {

/// Start with the session without touching the user's desktop.
class FakeAutostart : public SessionAutostart
{
public:
    // Read by isEnabled(); a test sets it to true before calling open() again, so the newly built
    // window starts with its autostart item already checked.
    bool enabled = false;
    // Returned by startFolder(); the autostart action's tooltip is expected to end with exactly
    // this path, Greek letters included.
    QString folder = QStringLiteral("/home/user/μουσική");
    // When set, setEnabled() returns this text and leaves enabled as it was, so the window must
    // show the text as an error and keep its item unchecked.
    std::optional<QString> failure;
    // Every value passed to setEnabled(), in call order, including calls that failed; tests
    // compare the whole list to see which requests the window made and how many.
    QList<bool> requests;

    bool isEnabled() const override { return enabled; }
    QString startFolder() const override { return folder; }
    // Records the request before anything else, so a failing call is still counted; then it either
    // returns the scripted failure or stores the wanted value and returns nullopt to signal
    // success.
    std::optional<QString> setEnabled(bool wanted) override
    {
        requests << wanted;
        if (failure)
            return failure;
        enabled = wanted;
        return std::nullopt;
    }
};

struct Fixture
{
    // Queues the inputs and answers the window's dialogs take in order, and records each dialog
    // shown, so tests check captions, icons, buttons and texts without any real box appearing.
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    FakeAutostart autostart;
    // The audio player; tests read its file name, position, volume, speed and playing flag to see
    // what the window asked of it.
    FakeMediaPlayer mainPlayer;
    // Receives the file and position when video is shown; threeFiles() gives it the same lengths
    // as mainPlayer so either can report the file's duration.
    FakeMediaPlayer videoPlayer;
    // Its contents are removed when the fixture is destroyed; the settings file, the state file
    // and the media paths of threeFiles() all live here.
    QTemporaryDir stateFolder;
    // Replaced by each open(); the new window is constructed before the assignment destroys the
    // previous one.
    std::unique_ptr<PlayerWindow> window;

    // Runs before init() calls open(), so even the very first window of every test reads this
    // settings file.
    Fixture()
    {
        // The resume comes back at the saved second itself; going back a few seconds before it
        // is tested on its own.
        common::WriteFileBytes(PlayerSettingsPath(stateFolder.path()),
                               "[listening]\nrewindSeconds=0\n");
    }

    // Only builds the window; start() is not called, so tests that need the saved list and
    // position call start() afterwards, as startWith() does.
    void open()
    {
        window = std::make_unique<PlayerWindow>(PlayerWindowServices {
            dialogs, shell, autostart, mainPlayer, videoPlayer, stateFolder.path()});
    }
    // Looks the child up by object name anywhere under the window; the default type lets
    // find("…Action") return a QAction directly.
    template<typename T = QAction>
    T* find(const char* name) const
    {
        return common::FindChild<T>(window.get(), QLatin1String(name));
    }
    // Setting the tree's current index is what makes the window show that folder's files and
    // enables scans of it; the path has to be one the tree model can index.
    void chooseFolder(const QString& path) const
    {
        auto* tree = find<QTreeView>("folderTree");
        tree->setCurrentIndex(static_cast<FolderTreeModel*>(tree->model())->index(path));
    }
    /// The file list's entries as it shows them.
    QStringList fileListNames() const
    {
        // Rows are read under the view's root index because the file list's entries sit beneath
        // the shown folder, not at the model's top level.
        const auto* list = find<QListView>("fileList");
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        return names;
    }
    /// Writes the state file the next start reads.
    void saveStateFile(const StateFileContent& content) const
    {
        // A failed open is recorded as a test failure and returns from this helper only; otherwise
        // the encoded content replaces any earlier state file.
        QFile file(StateFilePath(stateFolder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeStateFile(content));
    }
    /// Starts the player on this state file.
    void startWith(const StateFileContent& content)
    {
        // Written before open() because the window reads the state file when start() runs.
        saveStateFile(content);
        open();
        window->start();
    }
    StateFileContent savedState() const
    {
        QFile file(StateFilePath(stateFolder.path()));
        // A missing or unreadable file gives a default StateFileContent, so checks on it fail by
        // value instead of crashing.
        return file.open(QIODevice::ReadOnly) ? DecodeStateFile(file.readAll())
                                              : StateFileContent {};
    }
    /// A state with three files of 100 seconds, the second one current at second 42.
    StateFileContent threeFiles()
    {
        // Only paths and lengths are set; the media files themselves are not created here, which
        // is why tests that need bytes on disk use startWithUntaggedFiles().
        StateFileContent content;
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
            const QString path = stateFolder.filePath(QLatin1String(name));
            content.playList << path;
            // Both players report 100 seconds, which shows as 00:01:40 in the length box and as
            // the position bar's maximum of 100.
            mainPlayer.lengths[path] = 100;
            videoPlayer.lengths[path] = 100;
        }
        // Entries 0 and 1 count as played and entry 2 does not: when b.mp3 ends the window moves
        // to c.mp3, and when c.mp3 ends the pass is finished.
        content.playedFlags = {true, true, false};
        content.currentIndex = 1;
        content.currentEntry = content.playList[1];
        content.startPosition = 42;
        // HideVideo makes start() play through mainPlayer without asking for the video window.
        content.videoMode = HideVideo;
        return content;
    }
    /// Starts on threeFiles(), each a file of 300 bytes without a tag.
    StateFileContent startWithUntaggedFiles()
    {
        // 300 bytes of 'x' hold no tag, so ReadTag on these files finds nothing until the window
        // writes one.
        const StateFileContent content = threeFiles();
        for (const QString& path : content.playList)
            common::WriteFileBytes(path, QByteArray(300, 'x'));
        startWith(content);
        return content;
    }
    /// Starts on startWithUntaggedFiles(), shows the window and gives the control the focus;
    /// nothing when the window does not become active.
    QWidget* showWithFocusOn(const QString& name)
    {
        // Key clicks and focus only take effect in an active window, so this helper returns null
        // when activation never comes and callers QVERIFY the result.
        startWithUntaggedFiles();
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        auto* control = find<QWidget>(qPrintable(name));
        control->setFocus();
        return control;
    }
    void trigger(const char* action) const
    {
        QAction* found = find(action);
        // Stops the helper with the action's name as the failure text when no child has that name,
        // instead of dereferencing null.
        QVERIFY2(found, action);
        found->trigger();
    }
};

// Flattens a menu into one line per visible action: "text | shortcut" for a plain action, where a
// separator reads " | ", and "text >" for a submenu followed by the submenu's own entries. Hidden
// actions are skipped, which is how the chapter menu drops out for files without chapters.
QStringList MenuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // What a file without chapters does not show.
        if (!action->isVisible())
            continue;
        if (action->menu())
            entries << action->text() + QStringLiteral(" >") << MenuEntries(action->menu());
        else
            entries << action->text() + QStringLiteral(" | ") + action->shortcut().toString();
    }
    return entries;
}

} // namespace

// init() gives every slot a fresh Fixture and window and cleanup() destroys them; a slot with a
// _data twin runs once for each of its rows.
class PlayerWindowTests : public QObject
{
    Q_OBJECT

private slots:
    // Opens the window without start(), so a slot first sees it before any state is read; slots
    // that need a saved state call startWith(), which replaces this window.
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_fixture->open();
    }
    void cleanup() { m_fixture.reset(); }

    // Only visible top-level menus are walked, so the chapter menu, hidden while the file has no
    // chapters, is absent from both lists.
    void menusInTheirOrderWithTheirShortcuts()
    {
        QStringList bar;
        QStringList entries;
        for (const QAction* menu : m_fixture->window->menuBar()->actions()) {
            if (!menu->isVisible())
                continue;
            bar << menu->text();
            entries << MenuEntries(menu->menu());
        }
        QCOMPARE(bar,
                 (QStringList {"Άλλα - More", "Βίντεο - Video", "Επανάληψη - Replay",
                               "Ακρόαση - Listening", "?"}));
        QCOMPARE(entries,
                 (QStringList {
                     "Τυχαία Εκτέλεση - Shuffle Play | Ctrl+R",
                     "Υποφάκελοι - Subdirectories | Ctrl+U",
                     "Αναπαραγμένα - Reproduced | Ctrl+C",
                     "Προεπισκόπιση - Preview | Ctrl+P",
                     "Διάρκεια - Duration | Ctrl+D",
                     "Αποθήκευση - Save Tags | Ctrl+S",
                     "Επανεκκίνηση - Reset | Ctrl+E",
                     "Εκκίνηση με το σύστημα - Run at System Start | ",
                     "Δείξε - Show | Ctrl+V",
                     "Κρύψε - Hide | Ctrl+H",
                     "Αυτόματο - Auto | Ctrl+T",
                     "Κανένα - None | Ctrl+N",
                     "Ενός - One | Ctrl+O",
                     "Όλων - All | Ctrl+A",
                     "Προηγούμενο - Previous | Ctrl+Left",
                     "Επόμενο - Next | Ctrl+Right",
                     " | ",
                     "Πιο αργά - Slower | [",
                     "Πιο γρήγορα - Faster | ]",
                     "Κανονική ταχύτητα - Normal Speed | Ctrl+0",
                     " | ",
                     "Χρονοδιακόπτης ύπνου - Sleep Timer >",
                     "Όχι - Off | ",
                     "15 λεπτά - 15 minutes | ",
                     "30 λεπτά - 30 minutes | ",
                     "45 λεπτά - 45 minutes | ",
                     "60 λεπτά - 60 minutes | ",
                     "Στο τέλος του αρχείου - End of File | ",
                     "Συνέχιση λίγο πιο πίσω - Resume Earlier >",
                     "0 δευτερόλεπτα - 0 seconds | ",
                     "5 δευτερόλεπτα - 5 seconds | ",
                     "10 δευτερόλεπτα - 10 seconds | ",
                     "30 δευτερόλεπτα - 30 seconds | ",
                     "Πληροφορίες - Information >",
                     "Ελληνικά | ",
                     "English | ",
                     "Προγραμματισμός - Programming | ",
                 }));
        // Tray entries are expected without shortcut text; the tray menu carries the same sleep
        // timer submenu as the Listening menu.
        QCOMPARE(
            MenuEntries(m_fixture->window->trayMenu()),
            (QStringList {"Προηγούμενο - Previous | ", "Αναπαραγωγή / Παύση - Play / Pause | ",
                          "Επόμενο - Next | ", "Τυχαία - Shuffle | ",
                          "Χρονοδιακόπτης ύπνου - Sleep Timer >", "Όχι - Off | ",
                          "15 λεπτά - 15 minutes | ", "30 λεπτά - 30 minutes | ",
                          "45 λεπτά - 45 minutes | ", "60 λεπτά - 60 minutes | ",
                          "Στο τέλος του αρχείου - End of File | ", " | ", "Έξοδος - Quit | "}));
        // Duration is enabled only while preview is on; with no state read yet, the video Show
        // item starts checked.
        QVERIFY(!m_fixture->find("durationAction")->isEnabled());
        QVERIFY(m_fixture->find("videoShowAction")->isChecked());
    }

    void opensToFitWithTheFocusOnWhatPlays_data()
    {
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<QString>("focused");
        QTest::newRow("serial play: the list") << false << QStringLiteral("playList");
        QTest::newRow("shuffle play: the next button") << true << QStringLiteral("nextButton");
    }
    // A row's focus object name is passed to the shared fit check; then each visible control is
    // compared with its own minimumSizeHint.
    void opensToFitWithTheFocusOnWhatPlays()
    {
        QFETCH(bool, shuffle);
        QFETCH(QString, focused);
        Fixture& f = *m_fixture;
        StateFileContent saved = f.threeFiles();
        saved.shuffleOn = shuffle;
        f.startWith(saved);
        VERIFY_NO_FAULT(common::CheckOpensToFitWithFocusIn(*f.window, focused));
        // Every control has its room: none is squeezed below what it needs to show its caption.
        for (const QWidget* control : f.window->findChildren<QWidget*>()) {
            // An editable list's box is laid out by the list, inside its frame.
            if (!control->isVisible() || control->minimumSizeHint().isEmpty() ||
                qobject_cast<const QComboBox*>(control->parentWidget()))
                continue;
            // The failure text names the class, the object name, the parent and both sizes, so a
            // squeezed control can be found at once.
            QVERIFY2(control->width() >= control->minimumSizeHint().width() &&
                         control->height() >= control->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1 %2 (in %3): %4x%5, needs %6x%7")
                                    .arg(control->metaObject()->className(), control->objectName(),
                                         control->parentWidget()->objectName())
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(control->minimumSizeHint().width())
                                    .arg(control->minimumSizeHint().height())));
        }
        // The completed list is a window of its own; it has to fit inside the screen's available
        // area in both width and height.
        const QRect available = f.window->screen()->availableGeometry();
        const QRect completed = f.window->completedListWindow()->geometry();
        QVERIFY(completed.width() <= available.width() && completed.height() <= available.height());
    }

    void theMessageLineHoldsAWholeMessage()
    {
        QWidget& window = *m_fixture->window;
        // At 1310 pixels wide, the longest message, the removed-files count at 1000, must fit in
        // the line with room to spare.
        window.resize(1310, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* line = m_fixture->find<QLineEdit>("messageLine");
        const QString longest =
            QStringLiteral("Αριθμός αρχείων που Αφαιρέθηκαν - Number of Subtracted files : 1000");
        QVERIFY2(line->fontMetrics().horizontalAdvance(longest) < line->width(),
                 qPrintable(QString::number(line->width())));
    }

    void shuffleFromTheMenuOrTheTray()
    {
        // The menu item and the tray item drive one shuffle state: whichever is triggered, both
        // check marks, the mode label and the play list's enabled state must follow.
        Fixture& f = *m_fixture;
        auto* playList = f.find<QListView>("playList");
        f.trigger("shuffleAction");
        QVERIFY(f.window->shuffleOn());
        QVERIFY(f.find("shuffleAction")->isChecked());
        QVERIFY(f.find("trayShuffleAction")->isChecked());
        // While shuffle is on, the play list is disabled.
        QVERIFY(!playList->isEnabled());
        QCOMPARE(f.find<QLabel>("modeLabel")->text(),
                 QStringLiteral("Τυχαία Αναπαραγωγή - Shuffle Play"));

        f.trigger("trayShuffleAction");
        QVERIFY(!f.window->shuffleOn());
        QVERIFY(!f.find("shuffleAction")->isChecked());
        QVERIFY(!f.find("trayShuffleAction")->isChecked());
        QVERIFY(playList->isEnabled());
        QCOMPARE(f.find<QLabel>("modeLabel")->text(),
                 QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play"));
    }

    void previewEnablesItsDuration()
    {
        // Preview is toggled twice to show Duration is enabled only for as long as preview stays
        // on.
        m_fixture->trigger("previewAction");
        QVERIFY(m_fixture->window->previewOn());
        QVERIFY(m_fixture->find("durationAction")->isEnabled());
        m_fixture->trigger("previewAction");
        QVERIFY(!m_fixture->find("durationAction")->isEnabled());
    }

    void previewDurationIsAsked_data()
    {
        // Each row lists the texts fed to successive input prompts, the answers to the Repeat
        // question, the seconds expected at the end and the count of invalid-input messages. When
        // no valid number arrives, the starting 10 is kept.
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<common::Answer>>("answers");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("invalidMessages");
        using common::Answer;
        QTest::newRow("in range") << QStringList {"30"} << QList<Answer> {} << 30 << 0;
        // 2.5 becomes 2, not 3: a tie goes to the even number.
        QTest::newRow("halves to even") << QStringList {"2.5"} << QList<Answer> {} << 2 << 0;
        // 61 and then 1 are each refused without any message and the prompt comes back; 60 is then
        // accepted.
        QTest::newRow("out of range asks again silently")
            << QStringList {"61", "1", "60"} << QList<Answer> {} << 60 << 0;
        // A text that is not a number brings the Repeat question; Yes asks again and 5 is taken.
        QTest::newRow("not a number, repeat")
            << QStringList {"abc", "5"} << QList<Answer> {Answer::Yes} << 5 << 1;
        // No after a non-number keeps the starting 10.
        QTest::newRow("not a number, give up")
            << QStringList {"abc"} << QList<Answer> {Answer::No} << 10 << 1;
        // No scripted input is given at all; this still brings one Repeat question, and No keeps
        // 10.
        QTest::newRow("cancelled, give up")
            << QStringList {} << QList<Answer> {Answer::No} << 10 << 1;
    }
    void previewDurationIsAsked()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QList<common::Answer>, answers);
        QFETCH(int, seconds);
        QFETCH(int, invalidMessages);
        Fixture& f = *m_fixture;
        // Inputs and answers are appended before the trigger so the prompts find them in order.
        f.dialogs.inputs.append(inputs);
        f.dialogs.answers.append(answers);
        f.trigger("previewAction");
        f.trigger("durationAction");
        QCOMPARE(f.window->previewSeconds(), seconds);
        const QStringList messages = f.dialogs.messageTexts();
        QCOMPARE(
            messages.count(QStringLiteral("Άκυρη είσοδος. Επανάληψη; - Invalid input. Repeat")),
            invalidMessages);
        // The first dialog recorded must be the input prompt, offering the current 10 seconds as
        // its starting text.
        const common::ShownDialog& firstInput = f.dialogs.shown.first();
        QCOMPARE(firstInput.kind, common::ShownDialog::Kind::Input);
        QCOMPARE(firstInput.caption, QStringLiteral("Ορισμός - Declaring"));
        QCOMPARE(firstInput.extra, QStringLiteral("10"));
    }

    void completedListShowAndHideRules()
    {
        // The Reproduced item and the completed window keep separate states: the item says whether
        // shuffle should show the window, while the hide button, shuffle and the item itself can
        // each change what is shown.
        Fixture& f = *m_fixture;
        CompletedListWindow* completed = f.window->completedListWindow();
        QAction* item = f.find("completedAction");
        QVERIFY(!completed->isVisible());

        f.trigger("completedAction");
        QVERIFY(item->isChecked());
        QVERIFY(completed->isVisible());

        // The window's own hide button also unchecks the menu item.
        QTest::mouseClick(completed->findChild<QPushButton*>("hideButton"), Qt::LeftButton);
        QVERIFY(!item->isChecked());
        QVERIFY(!completed->isVisible());

        // Shuffle shows it when the item is checked; serial hides it, the item stays checked.
        f.trigger("completedAction");
        f.trigger("shuffleAction");
        QVERIFY(completed->isVisible());
        f.trigger("shuffleAction");
        QVERIFY(!completed->isVisible());
        QVERIFY(item->isChecked());
        // Choosing it then unchecks it and shows the window.
        f.trigger("completedAction");
        QVERIFY(!item->isChecked());
        QVERIFY(completed->isVisible());
    }

    void shuffleLeavesAnUncheckedCompletedListHidden()
    {
        // With its item unchecked, shuffle does not show the completed list.
        m_fixture->trigger("shuffleAction");
        QVERIFY(!m_fixture->window->completedListWindow()->isVisible());
    }

    void subfolderModeEnablesItsControls()
    {
        Fixture& f = *m_fixture;
        // Before any scan these three are disabled, Cancel is off and Subtract is on.
        const QList<QWidget*> subfolderControls = {f.find<QWidget>("addButton"),
                                                   f.find<QWidget>("allNoneButton"),
                                                   f.find<QWidget>("subfolderList")};
        for (QWidget* control : subfolderControls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!f.find<QWidget>("cancelSearchButton")->isEnabled());
        QVERIFY(f.find<QWidget>("subtractButton")->isEnabled());

        QTemporaryDir music;
        // mkpath makes both a and a/b, so the scan finds three folders: the chosen one and the two
        // beneath it.
        QVERIFY(QDir(music.path()).mkpath(QStringLiteral("a/b")));
        f.chooseFolder(music.path());
        f.trigger("subfoldersAction");
        QVERIFY(f.find("subfoldersAction")->isChecked());
        // The scan runs off the window's thread; only its cancel is available meanwhile.
        QVERIFY(f.window->isSearching());
        QVERIFY(f.find<QWidget>("cancelSearchButton")->isEnabled());
        QVERIFY(!f.find<QWidget>("addButton")->isEnabled());
        // QTRY_VERIFY spins the event loop until the background scan reports it is done.
        QTRY_VERIFY(!f.window->isSearching());
        for (QWidget* control : subfolderControls)
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!f.find<QWidget>("cancelSearchButton")->isEnabled());
        QVERIFY(f.find<QWidget>("subtractButton")->isEnabled());
        // The chosen folder, a and a/b.
        QCOMPARE(f.find<QListWidget>("subfolderList")->count(), 3);
        QCOMPARE(f.find<QLineEdit>("messageLine")->text(), ScanReadyText());
    }

    void fileListShowsTheChosenFoldersMatchingFiles()
    {
        Fixture& f = *m_fixture;
        QTemporaryDir music;
        const QDir folder(music.path());
        QVERIFY(folder.mkpath(QStringLiteral("deeper/still")));
        // two.MP3 is expected in the list too: the *.mp3 pattern is matched without regard to
        // case.
        for (const char* name : {"one.mp3", "two.MP3", "notes.txt"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto* types = f.find<QComboBox>("fileTypeBox");
        QCOMPARE(types->currentText(), QStringLiteral("*.mp3"));
        // A subfolder is shown first and the root second, so the list must be replaced rather than
        // added to.
        f.chooseFolder(folder.filePath(QStringLiteral("deeper")));
        f.chooseFolder(music.path());

        // Only the folder's files that match the pattern: no subfolder, and never the root.
        QTRY_COMPARE(f.fileListNames(), QStringList({"one.mp3", "two.MP3"}));
    }

    void fileListIsInTheFileManagersOrder()
    {
        Fixture& f = *m_fixture;
        QTemporaryDir music;
        // Case is ignored and digit runs compare by value, so "track 2" comes before "track 10",
        // and Latin names come before Greek ones.
        const QStringList ordered {"Alpha.mp3", "beta.mp3", "track 2.mp3", "track 10.mp3",
                                   "Δύο.mp3",   "ένα.mp3",  "Ένας.mp3"};
        for (const QString& name : ordered) {
            QFile file(QDir(music.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        f.chooseFolder(music.path());
        // QTRY because the folder's files are listed after the event loop runs.
        QTRY_COMPARE(f.fileListNames(), ordered);
    }

    void allNoneInvertsTheSubfolderSelection()
    {
        Fixture& f = *m_fixture;
        f.trigger("subfoldersAction");
        auto* folders = f.find<QListWidget>("subfolderList");
        // The items are added by hand, so no scan is needed; only item 1 starts selected.
        folders->addItems({"/m/", "/m/a/", "/m/b/"});
        folders->item(1)->setSelected(true);
        auto* allNone = f.find<QPushButton>("allNoneButton");
        // The first click inverts the selection, leaving items 0 and 2 selected, and the caption
        // changes to offer None.
        allNone->click();
        QCOMPARE(allNone->text(), QStringLiteral("Κανένας - None"));
        QVERIFY(folders->item(0)->isSelected());
        QVERIFY(!folders->item(1)->isSelected());
        QVERIFY(folders->item(2)->isSelected());
        // The second click inverts again, back to item 1 alone, and the caption offers All.
        allNone->click();
        QCOMPARE(allNone->text(), QStringLiteral("Όλοι - All"));
        QCOMPARE(folders->selectedItems().size(), 1);
    }

    void fileTypesSetThePatternAndTheTagItem_data()
    {
        // type is the combo row, filters the expected patterns split on ';', saveTags whether Save
        // Tags stays enabled after the choice.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("saveTags");
        QTest::newRow("mp3") << int(trellan::Mp3FileType) << QStringList {"*.mp3"} << true;
        QTest::newRow("wave") << int(trellan::WaveFileTypes)
                              << QStringList {"*.wav", "*.snd", "*.au", "*.aif", "*.aifc", "*.aiff"}
                              << false;
    }
    void fileTypesSetThePatternAndTheTagItem()
    {
        QFETCH(int, type);
        QFETCH(QStringList, filters);
        QFETCH(bool, saveTags);
        Fixture& f = *m_fixture;
        auto* types = f.find<QComboBox>("fileTypeBox");
        // The combo holds every row of the file type table and starts on the mp3 row.
        QCOMPARE(types->count(), int(trellan::FileTypeRowCount));
        QCOMPARE(types->currentIndex(), int(trellan::StartingFileType));
        QCOMPARE(types->currentText(), QStringLiteral("*.mp3"));
        types->setCurrentIndex(type);
        // QComboBox emits activated only for user choices, not for setCurrentIndex, and the window
        // acts on activated, so the signal is emitted by hand.
        emit types->activated(type);
        auto* files =
            qobject_cast<trellan::FolderFilesModel*>(f.find<QListView>("fileList")->model());
        QCOMPARE(files->pattern().split(u';'), filters);
        QCOMPARE(f.find("saveTagsAction")->isEnabled(), saveTags);
    }

    void allFileTypesJoinsEveryPatternAndKeepsTheTagItem()
    {
        Fixture& f = *m_fixture;
        auto* types = f.find<QComboBox>("fileTypeBox");
        // Wave is chosen first so Save Tags is already disabled when All is chosen, showing that
        // All leaves the item as it found it.
        types->setCurrentIndex(trellan::WaveFileTypes);
        emit types->activated(trellan::WaveFileTypes);
        types->setCurrentIndex(trellan::AllFileTypes);
        emit types->activated(trellan::AllFileTypes);
        const QStringList filters =
            qobject_cast<trellan::FolderFilesModel*>(f.find<QListView>("fileList")->model())
                ->pattern()
                .split(u';');
        // Sums the pattern counts of every row after AllFileTypes; the joined pattern must have
        // exactly that many parts, from the first such row's first pattern to the last row's last.
        int patterns = 0;
        for (int row = trellan::AllFileTypes + 1; row < trellan::FileTypeRowCount; ++row)
            patterns += int(trellan::FileTypeTable()[size_t(row)].patterns.size());
        QCOMPARE(filters.size(), patterns);
        QCOMPARE(filters.first(), QStringLiteral("*.basx"));
        QCOMPARE(filters.last(), QStringLiteral("*.ogv"));
        QVERIFY(!f.find("saveTagsAction")->isEnabled()); // as the wave type left it
    }

    void informationTexts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("paragraphEnd");
        // The opening and the end of the first paragraph are quoted exactly as the window shows
        // them, spelling included.
        QTest::newRow("Greek") << "greekInformationAction"
                               << "Το πρόγραμμα αυτό παρουσιάζει μια απλή ιδιατερότητα."
                               << "όχι ολόκληρο.";
        QTest::newRow("English") << "englishInformationAction"
                                 << "This program has a simply usefull function as utility."
                                 << "it can reproduce in Preview Mode just some seconds of every "
                                    "file and not all of it.";
    }
    void informationTexts()
    {
        QFETCH(QString, action);
        QFETCH(QString, opening);
        QFETCH(QString, paragraphEnd);
        Fixture& f = *m_fixture;
        // The row holds the action name as a QString; it is converted back to Latin-1 for find().
        f.trigger(action.toLatin1().constData());
        QCOMPARE(f.dialogs.shown.size(), 1);
        const common::ShownDialog& shown = f.dialogs.shown.first();
        QCOMPARE(shown.caption, QStringLiteral("Trellan"));
        QCOMPARE(shown.icon, common::Icon::Information);
        QCOMPARE(shown.buttons, common::Buttons::Ok);
        QVERIFY(shown.text.startsWith(opening));
        // The text must hold exactly two paragraphs split by one blank CRLF line, and the second
        // must be a single line with no line break.
        const QStringList parts = shown.text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts.first().endsWith(paragraphEnd));
        QVERIFY(!parts.last().isEmpty());
        QVERIFY(!parts.last().contains(u'\n'));
    }

    void programmingOpensTheAboutWindow()
    {
        m_fixture->trigger("programmingAction");
        auto* about = m_fixture->window->findChild<common::AboutWindow*>();
        // The about window is a child of the player window, shown and not modal.
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
    }

    void autostartCheckMarkFollowsTheEntry()
    {
        Fixture& f = *m_fixture;
        // The window reads isEnabled() while it is being built, so setting enabled and reopening
        // is what makes the check mark appear.
        QVERIFY(!f.find("autostartAction")->isChecked());
        f.autostart.enabled = true;
        f.open();
        QVERIFY(f.find("autostartAction")->isChecked());

        f.trigger("autostartAction");
        // Triggering a checked item asks for false first; the second trigger then asks for true.
        QCOMPARE(f.autostart.requests, QList<bool> {false});
        QVERIFY(!f.find("autostartAction")->isChecked());
        f.trigger("autostartAction");
        QCOMPARE(f.autostart.requests, (QList<bool> {false, true}));
        QVERIFY(f.find("autostartAction")->isChecked());
        // Successful requests show no dialog at all.
        QVERIFY(f.dialogs.shown.isEmpty());
        QCOMPARE(f.find("autostartAction")->toolTip(),
                 QStringLiteral("Ξεκινά στον φάκελο - Starts in the folder: /home/user/μουσική"));
    }

    void autostartFailureIsReportedAndNotChecked()
    {
        Fixture& f = *m_fixture;
        // With a failure scripted, exactly one message appears, its text is the returned failure,
        // its icon is Critical, and the item stays unchecked.
        f.autostart.failure =
            QStringLiteral("Λάθος κατά την δημιουργία του /x\r\nPermission denied");
        f.trigger("autostartAction");
        QCOMPARE(f.dialogs.messageTexts(), QStringList {*f.autostart.failure});
        QCOMPARE(f.dialogs.shown.first().icon, common::Icon::Critical);
        QVERIFY(!f.find("autostartAction")->isChecked());
    }

    void everyEndSavesOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close";
        QTest::newRow("tray quit") << "tray";
        QTest::newRow("desktop quit") << "remote";
        QTest::newRow("session end") << "session";
    }
    // All four ways out take one path: programEnding fires once, the completed list hides and
    // isEnding is set; any later close or end emits nothing more.
    void everyEndSavesOnce()
    {
        QFETCH(QString, how);
        Fixture& f = *m_fixture;
        f.window->show();
        // The completed list is shown first so the ending can be seen to hide it.
        f.window->completedListWindow()->show();
        QSignalSpy ending(f.window.get(), &PlayerWindow::programEnding);
        if (how == "close")
            f.window->close();
        else if (how == "tray")
            f.trigger("trayQuitAction");
        else if (how == "remote")
            f.window->quitProgram();
        else
            f.window->endProgram();
        QCOMPARE(ending.size(), 1);
        QVERIFY(f.window->isEnding());
        QVERIFY(!f.window->completedListWindow()->isVisible());
        // Whatever asks again (the close that follows, the application's last signal) saves
        // nothing more.
        f.window->close();
        f.window->endProgram();
        QCOMPARE(ending.size(), 1);
    }

    void aRequestToEndWhileTheStartReportIsOpenEndsAtOnce()
    {
        // An entry stored empty is not restored: the list changed, and the start reports it.
        Fixture& f = *m_fixture;
        // The start reports a changed list because the empty entry is dropped. The scripted box
        // runs this callback while its message is up: it asks to quit, then spins a local event
        // loop capped at 3 seconds. The box counts as closed only if that loop returns within 1
        // second, well before its timer.
        StateFileContent content = f.threeFiles();
        // Appended at the end, so current index 1 still names b.mp3.
        content.playList.append(QString());
        content.playedFlags.push_back(false);
        // The request comes while the box waits in an event loop of its own, which must end.
        bool boxClosed = false;
        f.dialogs.whileMessageShown = [&f, &boxClosed] {
            f.window->quitProgram();
            QEventLoop box;
            // The timer only bounds the wait in case nothing else ends the loop.
            QTimer::singleShot(3000, &box, &QEventLoop::quit);
            QElapsedTimer open;
            open.start();
            box.exec();
            boxClosed = open.elapsed() < 1000;
        };
        f.startWith(content);
        // Only the one report is shown; nothing follows it once the window is ending.
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(boxClosed);
        QVERIFY(f.window->isEnding());
        // Nothing started playing, and the saved place is the one that was read.
        QVERIFY(f.mainPlayer.fileName().isEmpty());
        // What is saved on quitting is the place that was read, b.mp3 at second 42, since nothing
        // played.
        const StateFileContent saved = f.savedState();
        QCOMPARE(saved.currentEntry, content.playList[1]);
        QCOMPARE(saved.startPosition, 42);
    }

    void aFailedSaveAtTheEndHoldsNothing()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        const QString path = StateFilePath(f.stateFolder.path());
        // Replacing the state file with a folder of the same name makes the save at the end fail;
        // the window must still end without any dialog, and the folder is left where it was.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        f.window->quitProgram();
        QVERIFY(f.window->isEnding());
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
    }

    void trayClickHidesAndShowsTheWindow()
    {
        // toggleShown hides a shown window and shows a hidden or minimized one, clearing the
        // minimized flag.
        PlayerWindow& window = *m_fixture->window;
        window.show();
        window.toggleShown();
        QVERIFY(!window.isVisible());
        window.setWindowState(Qt::WindowMinimized);
        window.toggleShown();
        QVERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    }

    void trayTipIsCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // Tips are cut to at most 63 UTF-16 units.
        const QString sixtyThree(63, u'α');
        QTest::newRow("short") << "00:01:02 - song.mp3 =>4"
                               << "00:01:02 - song.mp3 =>4";
        QTest::newRow("exactly 63") << sixtyThree << sixtyThree;
        QTest::newRow("longer") << sixtyThree + "βγ" << sixtyThree;
        // A character outside the basic plane is never cut in half.
        QTest::newRow("surrogate pair at the cut")
            << QString(62, u'x') + QStringLiteral("\U0001D11E") << QString(62, u'x');
    }
    // 62 'x' plus U+1D11E is 64 units; cutting at 63 would split the surrogate pair, so the whole
    // pair goes and 62 units remain.
    void trayTipIsCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        // TrayTip and the icon's setTip must give the same cut, and the icon keeps the tip even
        // though no tray exists to show it.
        QCOMPARE(TrayTip(text), tip);
        TrayIcon icon(QIcon(), nullptr);
        QVERIFY(!icon.isShown()); // the offscreen desktop has no tray: nothing to show
        icon.setTip(text);
        QCOMPARE(icon.tip(), tip);
    }

    void startResumesTheSavedFileAtItsSecond_data()
    {
        // listChanged puts an empty entry in front of the list; reported says whether the start
        // shows a message about it, which happens only in serial play.
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("listChanged");
        QTest::addColumn<bool>("reported");
        QTest::newRow("serial, same list") << false << false << false;
        QTest::newRow("serial, list changed") << false << true << true;
        QTest::newRow("shuffle, list changed") << true << true << false;
    }
    void startResumesTheSavedFileAtItsSecond()
    {
        QFETCH(bool, shuffle);
        QFETCH(bool, listChanged);
        QFETCH(bool, reported);
        Fixture& f = *m_fixture;
        StateFileContent content = f.threeFiles();
        content.shuffleOn = shuffle;
        // A level of -1200 is expected to show as 70 on the percent slider.
        content.volumeLevel = -1200;
        content.replayMode = ReplayAll;
        const QString resumed = content.playList[1];
        if (listChanged) {
            // An entry stored empty is left out: the same file is found again one earlier.
            content.playList.insert(0, QString());
            content.playedFlags.insert(content.playedFlags.begin(), false);
            // currentIndex is moved with the shift so it still names b.mp3 while the empty entry
            // is in the list.
            content.currentIndex = 2;
        }
        f.startWith(content);

        // The fixture's rewind of 0 resumes at exactly second 42.
        QCOMPARE(f.mainPlayer.fileName(), resumed);
        QCOMPARE(f.mainPlayer.currentPosition(), 42.0);
        QVERIFY(f.mainPlayer.isPlaying());
        QCOMPARE(f.mainPlayer.volume(), -1200);
        QCOMPARE(f.find<QSlider>("volumeBar")->value(), 70);
        QVERIFY(f.window->isTicking());
        // The report is an exclamation box captioned Trellan, and only in serial play.
        QCOMPARE(f.dialogs.shown.size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(f.dialogs.shown.first().icon, common::Icon::Exclamation);
            QCOMPARE(f.dialogs.shown.first().caption, QStringLiteral("Trellan"));
        }
        QCOMPARE(f.find("shuffleAction")->isChecked(), shuffle);
        QVERIFY(f.find("replayAllAction")->isChecked());
        QVERIFY(f.find("videoHideAction")->isChecked());
        // The play list's current row must be the resumed file, checked through the full path held
        // in its tooltip.
        QCOMPARE(f.find<QListView>("playList")->currentIndex().data(Qt::ToolTipRole).toString(),
                 resumed);
        // 100 seconds shows as 00:01:40.
        QCOMPARE(f.find<QLineEdit>("lengthBox")->text(), QStringLiteral("00:01:40"));
    }

    void closingSavesTheFileAndSecondThatPlay()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        // Positions are saved in whole seconds, so 77.4 comes back as 77.
        f.mainPlayer.setCurrentPosition(77.4);
        f.window->close();
        const StateFileContent saved = f.savedState();
        QCOMPARE(saved.currentIndex, 1);
        QCOMPARE(saved.startPosition, 77);
        QCOMPARE(saved.playList.size(), 3);
        QCOMPARE(saved.videoMode, int(HideVideo));
    }

    void startShowsTheSavedFolderInTheTree()
    {
        Fixture& f = *m_fixture;
        const QDir root(f.stateFolder.path());
        const QString deep = root.filePath(QStringLiteral("music/Μουσική/άλμπουμ"));
        QVERIFY(QDir().mkpath(deep));
        // arg(i, 3, 10, '0') names them 000 to 059, giving the tree many rows to scroll past.
        for (int i = 0; i < 60; ++i) // enough folders above it that it starts out of sight
            QVERIFY(root.mkpath(QStringLiteral("music/%1").arg(i, 3, 10, QLatin1Char('0'))));
        StateFileContent content = f.threeFiles();
        content.drive = QStringLiteral("/");
        content.folder = deep;
        f.startWith(content);

        auto* tree = f.find<QTreeView>("folderTree");
        // True only when the deep folder is the current index and its whole rectangle lies inside
        // the viewport.
        const auto folderShown = [tree, &deep] {
            const QModelIndex index = static_cast<FolderTreeModel*>(tree->model())->index(deep);
            return tree->currentIndex() == index &&
                tree->viewport()->rect().contains(tree->visualRect(index));
        };
        // The tree may load its folders step by step, so the wait is extended to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(folderShown(), 10000);
    }

    void firstStartShowsTheFolderItWasStartedIn()
    {
        // No state file exists yet, so the tree is expected to start on the state folder passed in
        // the services.
        Fixture& f = *m_fixture;
        f.open();
        f.window->start();
        auto* tree = f.find<QTreeView>("folderTree");
        const auto* folders = static_cast<FolderTreeModel*>(tree->model());
        QCOMPARE(folders->filePath(tree->currentIndex()), f.stateFolder.path());
    }

    void tickRunsOnlyWhileAFilePlays()
    {
        // The window's timer runs only while something plays: a pause stops it, the end of a file
        // seen on a tick moves to the next unplayed entry, and the end of the pass shows an
        // information message and stops it.
        Fixture& f = *m_fixture;
        f.open();
        f.window->start();
        QVERIFY(!f.window->isTicking()); // nothing to play
        // startWith() replaces the first window with one started on threeFiles().
        f.startWith(f.threeFiles());
        QVERIFY(f.window->isTicking());

        f.trigger("trayPauseAction");
        QVERIFY(f.find("trayPauseAction")->isChecked());
        QVERIFY(!f.mainPlayer.isPlaying());
        // QTRY because the timer stops on a later turn of the event loop.
        QTRY_VERIFY(!f.window->isTicking());
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Paused);

        f.trigger("trayPauseAction");
        QVERIFY(!f.find("trayPauseAction")->isChecked());
        QVERIFY(f.window->isTicking());

        // The end of the file is seen by the tick, which moves on to the unplayed entry.
        f.mainPlayer.playToEnd();
        // Entry 2 is the only one not yet played.
        QTRY_COMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[2]);
        QVERIFY(f.window->isTicking());
        // Then the pass ends: the message, and the timer stops.
        f.mainPlayer.playToEnd();
        QTRY_VERIFY(!f.window->isTicking());
        QCOMPARE(f.dialogs.messageTexts(), QStringList {PassFinishedMessage()});
        QCOMPARE(f.dialogs.shown.first().icon, common::Icon::Information);
        QCOMPARE(f.dialogs.shown.first().caption, QStringLiteral("Trellan"));
        // The message stands without holding the clock, the desktop's calls or the close.
        QVERIFY(!f.dialogs.shown.first().waited);
        // Nothing is held after the last file: stopped, and Play begins the next pass.
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Stopped);
        QVERIFY(!f.find<QSlider>("positionBar")->isEnabled());
        // The Play button stays enabled after the pass, and play() starts the next pass with the
        // timer running.
        QVERIFY(f.find<QToolButton>("playPauseButton")->isEnabled());
        f.window->play();
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);
        QVERIFY(f.window->isTicking());
    }

    void aFileThatCannotPlayIsPassedOverAndTheTickGoesOn()
    {
        Fixture& f = *m_fixture;
        // Nothing is marked played and playback starts at entry 0; entry 1 is registered as
        // unplayable with the media player.
        StateFileContent content = f.threeFiles();
        content.playedFlags = {false, false, false};
        content.currentIndex = 0;
        content.currentEntry = content.playList[0];
        f.mainPlayer.broken.insert(content.playList[1]);
        f.startWith(content);
        // After entry 0 ends, entry 1 fails to play and is passed over with no dialog; entry 2
        // plays and the timer keeps running.
        f.mainPlayer.playToEnd();
        QTRY_COMPARE(f.mainPlayer.fileName(), content.playList[2]);
        QVERIFY(f.mainPlayer.isPlaying());
        QVERIFY(f.window->isTicking());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void playerBarPausesAndMovesThePlayingFile()
    {
        Fixture& f = *m_fixture;
        f.open();
        // Started with no state file, so there is nothing to play and both controls are disabled.
        f.window->start();
        auto* button = f.find<QToolButton>("playPauseButton");
        auto* bar = f.find<QSlider>("positionBar");
        QVERIFY(!button->isEnabled()); // nothing to play
        QVERIFY(!bar->isEnabled());

        f.startWith(f.threeFiles());
        // Looked up again because startWith() built a new window with new controls.
        button = f.find<QToolButton>("playPauseButton");
        bar = f.find<QSlider>("positionBar");
        QVERIFY(button->isEnabled());
        // The bar's range spans the file's 100 seconds, and the bar follows the resumed position
        // to 42.
        QCOMPARE(bar->maximum(), 100);
        QTRY_COMPARE(bar->value(), 42);

        button->click();
        QVERIFY(!f.mainPlayer.isPlaying());
        QVERIFY(f.find("trayPauseAction")->isChecked());
        // Setting the bar's value seeks even while paused, and the pause holds.
        bar->setValue(90);
        QCOMPARE(f.mainPlayer.currentPosition(), 90.0);
        QVERIFY(!f.mainPlayer.isPlaying()); // moving does not end the pause
        button->click();
        QVERIFY(f.mainPlayer.isPlaying());
        QVERIFY(!f.find("trayPauseAction")->isChecked());

        // The desktop's player widgets move it through the same path.
        f.window->seekTo(30'500'000);
        // seekTo takes microseconds: 30'500'000 is 30.5 seconds, and the bar shows whole seconds,
        // so 30.
        QCOMPARE(f.mainPlayer.currentPosition(), 30.5);
        QCOMPARE(bar->value(), 30);

        // Moved to its end, the file is finished and the next one starts.
        bar->setValue(100);
        QTRY_COMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[2]);
        QTRY_COMPARE(bar->value(), 0);
    }

    void nextFromTheButtonAndTheTray()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        // Next from b.mp3 goes to c.mp3, the only unplayed entry, from second 0.
        f.find<QPushButton>("nextButton")->click();
        QCOMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[2]);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        // After Reset, the tray's Next is expected to go to a.mp3.
        f.trigger("resetAction");
        f.trigger("trayNextAction");
        QCOMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[0]);
    }

    void entrySelectedShowsTheTag_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("player stopped empties the times") << false;
        QTest::newRow("player playing keeps the times") << true;
    }
    void entrySelectedShowsTheTag()
    {
        QFETCH(bool, playing);
        Fixture& f = *m_fixture;
        // Only the state file is written here; c.mp3 is then written as 500 filler bytes followed
        // by a tag, so selecting it fills the boxes.
        StateFileContent content = f.threeFiles();
        f.saveStateFile(content);
        QFile tagged(content.playList[2]);
        QVERIFY(tagged.open(QIODevice::WriteOnly));
        tagged.write(QByteArray(500, 'x'));
        // Genre 17 is expected to show as Rock in the genre box.
        tagged.write(EncodeTag({QStringLiteral("Song"),
                                QStringLiteral("Σωκράτης"),
                                {},
                                QStringLiteral("2007"),
                                {},
                                17},
                               0));
        tagged.close();
        f.open();
        f.window->start();
        // The rows differ only here: when paused, selecting an entry must empty the length box;
        // while playing, the box keeps its times.
        if (!playing)
            f.mainPlayer.pause();
        // Text typed by hand must be replaced by the selected entry's tag.
        f.find<QLineEdit>("titleBox")->setText(QStringLiteral("typed"));
        f.find<QListView>("playList")
            ->setCurrentIndex(f.find<QListView>("playList")->model()->index(2, 0));
        QCOMPARE(f.find<QLineEdit>("titleBox")->text(), QStringLiteral("Song"));
        QCOMPARE(f.find<QLineEdit>("artistBox")->text(), QStringLiteral("Σωκράτης"));
        QCOMPARE(f.find<QLineEdit>("yearBox")->text(), QStringLiteral("2007"));
        QCOMPARE(f.find<QComboBox>("genreBox")->currentText(), QStringLiteral("Rock"));
        QCOMPARE(f.find<QLineEdit>("lengthBox")->text().isEmpty(), !playing);
        // Selecting an entry also makes it the state's current file.
        QCOMPARE(f.window->state().currentFile, content.playList[2]);

        // An entry without a tag empties the boxes.
        f.find<QListView>("playList")
            ->setCurrentIndex(f.find<QListView>("playList")->model()->index(0, 0));
        QVERIFY(f.find<QLineEdit>("titleBox")->text().isEmpty());
        // With no tag, the genre box has no current row at all.
        QCOMPARE(f.find<QComboBox>("genreBox")->currentIndex(), -1);
    }

    void saveTagsRefusesTheOpenFileAndWritesAnother()
    {
        Fixture& f = *m_fixture;
        const StateFileContent content = f.startWithUntaggedFiles();
        auto* playList = f.find<QListView>("playList");
        f.find<QLineEdit>("titleBox")->setText(QStringLiteral("Νέος τίτλος"));
        // Saving the tag of the file that plays is refused with an error dialog and nothing
        // written.
        f.trigger("saveTagsAction"); // entry 1 is the one playing
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].caption, TagSaveErrorTitle());
        QVERIFY(!ReadTag(content.playList[1]));

        playList->setCurrentIndex(playList->model()->index(2, 0));
        f.find<QLineEdit>("titleBox")->setText(QStringLiteral("Νέος τίτλος"));
        // Genre row 35 is stored as genre 35.
        f.find<QComboBox>("genreBox")->setCurrentIndex(35);
        f.trigger("saveTagsAction");
        // Saving another entry writes its tag without any further dialog.
        QCOMPARE(f.dialogs.shown.size(), 1);
        const std::optional<Id3Tag> written = ReadTag(content.playList[2]);
        QVERIFY(written);
        QCOMPARE(written->title, QStringLiteral("Νέος τίτλος"));
        QCOMPARE(written->genre, 35);
    }

    void saveTagsAsksBeforeChangingAField()
    {
        Fixture& f = *m_fixture;
        const StateFileContent content = f.startWithUntaggedFiles();
        auto* playList = f.find<QListView>("playList");
        playList->setCurrentIndex(playList->model()->index(2, 0));
        f.find<QLineEdit>("titleBox")->setText(QStringLiteral("Ἀρχή ᾅ"));
        // A title with polytonic letters and a 31-character comment make the window ask first; the
        // question ends by listing Title and Comment as the fields concerned.
        f.find<QLineEdit>("commentBox")->setText(QString(31, u'σ'));
        f.dialogs.answers.enqueue(common::Answer::No);
        f.trigger("saveTagsAction");
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].buttons, common::Buttons::YesNo);
        QVERIFY(
            f.dialogs.shown[0].text.endsWith(QStringLiteral("Τίτλος - Title\r\nΣχόλια - Comment")));
        // Answering No writes nothing.
        QVERIFY(!ReadTag(content.playList[2]));

        f.dialogs.answers.enqueue(common::Answer::Yes);
        f.trigger("saveTagsAction");
        QCOMPARE(f.dialogs.shown.size(), 2);
        // Answering Yes writes the comment cut to 30 characters.
        QCOMPARE(ReadTag(content.playList[2])->comment, QString(30, u'σ'));
    }

    void namesThatAreNotUtf8AreReadAsWindows1253()
    {
        Fixture& f = *m_fixture;
        // An empty state, so nothing is listed or playing before the steps below.
        f.startWith(StateFileContent {});
        QTemporaryDir music;
        // The folder's path as bytes, with a trailing slash, to join with raw file names.
        const QByteArray folder = QFile::encodeName(music.path()) + '/';
        // "τόνος.mp3" as named on an older Greek system.
        const QByteArray oldName("\xf4\xfc\xed\xef\xf2.mp3");
        for (const QByteArray& name : {QByteArray("ok.mp3"), oldName}) {
            // POSIX open takes the raw bytes, so the name reaches the disk unconverted.
            const int file = ::open((folder + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(file >= 0);
            ::close(file);
        }
        // The toolkit cannot remove what it cannot name.
        const auto removeOld = qScopeGuard([&] { ::unlink((folder + oldName).constData()); });
        const QString ok = music.filePath(QStringLiteral("ok.mp3"));
        const QString old = music.filePath(QStringLiteral("τόνος.mp3"));
        // The length is keyed by the converted Greek path, the name the window is expected to use.
        f.mainPlayer.lengths[old] = 60;
        // The order of the listing is not checked here, so both sides are sorted.
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };

        // The file list shows the name, and Add takes both.
        f.chooseFolder(music.path());
        QTRY_COMPARE(sorted(f.fileListNames()), (QStringList {"ok.mp3", "τόνος.mp3"}));
        // Add is enabled by hand: scope One needs no scan first.
        f.find<QPushButton>("addButton")->setEnabled(true);
        f.find<QPushButton>("addButton")->click();
        QCOMPARE(sorted(f.window->state().playList), (QStringList {ok, old}));
        // These names are read without raising any message that mentions UTF-8.
        QVERIFY(!f.find<QLineEdit>("messageLine")->text().contains(QStringLiteral("UTF-8")));

        // A drop of the file itself, as a file manager sends its address, bytes kept.
        f.find<QPushButton>("subtractButton")->click();
        // Sends a drag-enter and a drop carrying the URL to the window itself, as a real drag
        // would reach it.
        const auto dropUrl = [&f](const QUrl& url) {
            QMimeData data;
            data.setUrls({url});
            QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.window.get(), &enter);
            QDropEvent drop({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.window.get(), &drop);
        };
        // Every byte except '/' is percent-encoded, so the URL carries the name's raw bytes.
        dropUrl(QUrl::fromEncoded("file://" + (folder + oldName).toPercentEncoding("/")));
        QCOMPARE(f.window->state().playList, QStringList {old});
        // A drop of the folder adds both, once the folder is listed off the window's thread.
        f.find<QPushButton>("subtractButton")->click();
        // A dropped folder is listed off the window's thread, hence QTRY below.
        dropUrl(QUrl::fromLocalFile(music.path()));
        QTRY_COMPARE(sorted(f.window->state().playList), (QStringList {ok, old}));

        // Return on it in the file list plays it.
        auto* fileList = f.find<QListView>("fileList");
        // Finds the row showing the converted name and makes it current before Return is pressed.
        for (int row = 0; row < fileList->model()->rowCount(fileList->rootIndex()); ++row) {
            const QModelIndex file = fileList->model()->index(row, 0, fileList->rootIndex());
            if (file.data().toString() == QStringLiteral("τόνος.mp3"))
                fileList->setCurrentIndex(file);
        }
        QTest::keyClick(fileList, Qt::Key_Return);
        QCOMPARE(f.mainPlayer.fileName(), old);

        // A folder named so shows in the tree, and its files in the file list.
        const QByteArray oldFolder = folder + "\xd6\xdc\xea\xe5\xeb\xef\xf2";
        // A folder named with raw bytes, holding a file with the same raw name as before.
        QVERIFY(::mkdir(oldFolder.constData(), 0755) == 0);
        // Removes the inner file and then the folder, since neither can be named through the
        // toolkit.
        const auto removeFolder = qScopeGuard([&] {
            ::unlink((oldFolder + '/' + oldName).constData());
            ::rmdir(oldFolder.constData());
        });
        const int inner = ::open((oldFolder + '/' + oldName).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(inner >= 0);
        ::close(inner);
        auto* tree = f.find<QTreeView>("folderTree");
        auto* folders = static_cast<FolderTreeModel*>(tree->model());
        tree->expand(folders->index(music.path()));
        const QModelIndex shown =
            folders->index(music.path()).model()->index(0, 0, folders->index(music.path()));
        QCOMPARE(shown.data().toString(), QStringLiteral("Φάκελος"));
        tree->setCurrentIndex(shown);
        QTRY_COMPARE(f.fileListNames(), QStringList {"τόνος.mp3"});

        // The state file holds the name in the bytes it has on the disk.
        f.window->quitProgram();
        // The saved list holds the converted path, while the file's bytes hold the original name.
        QVERIFY(f.savedState().playList.contains(old));
        // Read as raw bytes under the state file's size limit, so the old name's bytes themselves
        // can be found.
        const common::FileRead state =
            common::ReadRegularFile(StateFilePath(f.stateFolder.path()), MaxStateFileSize);
        QVERIFY(!state.failure);
        QVERIFY(state.bytes.contains(oldName));
    }

    void addAndSubtractTheChosenFolder()
    {
        Fixture& f = *m_fixture;
        QTemporaryDir music;
        // notes.txt does not match the mp3 pattern; the other two are added sorted, a before b.
        for (const char* name : {"b.mp3", "a.mp3", "notes.txt"})
            QFile(music.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
        f.chooseFolder(music.path());
        f.find<QPushButton>("addButton")->setEnabled(true); // scope One needs no subfolders
        f.find<QPushButton>("addButton")->click();
        const QStringList added = {music.filePath(QStringLiteral("a.mp3")),
                                   music.filePath(QStringLiteral("b.mp3"))};
        QCOMPARE(f.window->state().playList, added);
        auto* completed = f.window->completedListWindow()->entries();
        // Each completed entry is "name =>index", in play list order.
        QCOMPARE(completed->texts(), (QStringList {"a.mp3 =>0", "b.mp3 =>1"}));
        QCOMPARE(f.find<QListView>("playList")->model()->rowCount(), 2);

        // Subtract empties the play list and the completed list together.
        f.find<QPushButton>("subtractButton")->click();
        QVERIFY(f.window->state().playList.isEmpty());
        QVERIFY(completed->texts().isEmpty());
    }

    // The lists are filled whole, from nothing, larger, smaller and back to nothing; views must
    // be able to trust each state.
    void textListModelKeepsTheModelRules()
    {
        // Four calls to setTexts, from two rows to three, to one, to none, each checked by the
        // tester as it happens.
        TextListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setTexts({QStringLiteral("a.mp3 =>0"), QStringLiteral("b.mp3 =>1")});
        model.setTexts({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        model.setTexts({QStringLiteral("Ένας")});
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Ένας"));
        QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), QStringLiteral("Ένας"));
        QVERIFY(!model.index(1).isValid());
        model.setTexts({});
        QCOMPARE(model.rowCount(), 0);
        // One reset for each setTexts call, the empty one included.
        QCOMPARE(resets.size(), 4);
    }

    void playAndCompletedListsKeepTheModelRules()
    {
        Fixture& f = *m_fixture;
        const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
        // Both testers are attached before the lists change, so every fill and every clear is
        // checked.
        QAbstractItemModelTester playList(f.find<QListView>("playList")->model(), mode);
        QAbstractItemModelTester completed(f.window->completedListWindow()->entries(), mode);
        QTemporaryDir music;
        for (const char* name : {"b.mp3", "a.mp3", "c.mp3"})
            QVERIFY(QFile(music.filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
        f.chooseFolder(music.path());
        auto* add = f.find<QPushButton>("addButton");
        // Add is enabled by hand, as scope One needs no scan.
        add->setEnabled(true); // scope One needs no subfolders
        add->click();
        QCOMPARE(f.find<QListView>("playList")->model()->rowCount(), 3);
        QCOMPARE(f.window->completedListWindow()->entries()->rowCount(), 3);
        f.find<QPushButton>("subtractButton")->click();
        QCOMPARE(f.find<QListView>("playList")->model()->rowCount(), 0);
        QCOMPARE(f.window->completedListWindow()->entries()->rowCount(), 0);
    }

    // The file list's rows come and go as files appear in the shown folder and leave it, as the
    // pattern changes and as another folder is shown.
    void folderFilesModelKeepsTheModelRules()
    {
        Fixture& f = *m_fixture;
        QAbstractItemModel* model = f.find<QListView>("fileList")->model();
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Files coming and going must show as row inserts and removes, not only as whole resets.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QTemporaryDir music;
        const QDir folder(music.path());
        QVERIFY(folder.mkpath(QStringLiteral("deeper")));
        for (const char* name : {"one.mp3", "sound.wav", "deeper/inner.mp3"})
            QVERIFY(QFile(folder.filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
        f.chooseFolder(music.path());
        // sound.wav does not match and inner.mp3 is in a subfolder, so only one.mp3 shows.
        QTRY_COMPARE(f.fileListNames(), QStringList {"one.mp3"});

        // Created after the folder is shown, so the model has to notice the change in the folder.
        QVERIFY(QFile(folder.filePath(QStringLiteral("two.mp3"))).open(QIODevice::WriteOnly));
        QTRY_COMPARE(f.fileListNames(), (QStringList {"one.mp3", "two.mp3"}));
        QVERIFY(!inserted.isEmpty());
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("one.mp3"))));
        QTRY_COMPARE(f.fileListNames(), QStringList {"two.mp3"});
        QVERIFY(!removed.isEmpty());

        auto* types = f.find<QComboBox>("fileTypeBox");
        // Changing the pattern through activated swaps the rows for the wave files, and back.
        types->setCurrentIndex(trellan::WaveFileTypes);
        emit types->activated(trellan::WaveFileTypes);
        QTRY_COMPARE(f.fileListNames(), QStringList {"sound.wav"});
        types->setCurrentIndex(trellan::Mp3FileType);
        emit types->activated(trellan::Mp3FileType);
        QTRY_COMPARE(f.fileListNames(), QStringList {"two.mp3"});

        // Showing another folder replaces every row.
        f.chooseFolder(folder.filePath(QStringLiteral("deeper")));
        QTRY_COMPARE(f.fileListNames(), QStringList {"inner.mp3"});
    }

    // A model tester would read every folder of the disk, /proc too: the rules that matter are
    // checked one by one.
    void folderTreeReadsFoldersWhenOpened()
    {
        Fixture& f = *m_fixture;
        auto* tree = f.find<QTreeView>("folderTree");
        auto* folders = static_cast<FolderTreeModel*>(tree->model());
        QSignalSpy inserted(folders, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(folders, &QAbstractItemModel::rowsRemoved);
        QTemporaryDir music;
        const QDir root(music.path());
        // .hidden is not listed until asked for by its path, and "not a folder" is a plain file
        // that never becomes a row.
        for (const char* name : {"b", "a/inner", "c", ".hidden/deep"})
            QVERIFY(root.mkpath(QLatin1String(name)));
        QVERIFY(QFile(root.filePath(QStringLiteral("not a folder"))).open(QIODevice::WriteOnly));
        const auto childNames = [folders](const QModelIndex& parent) {
            QStringList names;
            for (int row = 0; row < folders->rowCount(parent); ++row)
                names << folders->index(row, 0, parent).data().toString();
            return names;
        };

        const QModelIndex top = folders->index(music.path());
        QCOMPARE(folders->filePath(top), music.path());
        // hasChildren is true before the folder is read; expanding reads it.
        QVERIFY(folders->hasChildren(top));
        tree->expand(top);
        QCOMPARE(childNames(top), (QStringList {"a", "b", "c"}));
        // A hidden folder is there when asked for by its path.
        const QModelIndex deep = folders->index(root.filePath(QStringLiteral(".hidden/deep")));
        QCOMPARE(folders->filePath(deep), root.filePath(QStringLiteral(".hidden/deep")));
        QCOMPARE(childNames(top), (QStringList {".hidden", "a", "b", "c"}));
        // A file's path gives no index.
        QVERIFY(!folders->index(root.filePath(QStringLiteral("not a folder"))).isValid());

        // Opened again, a folder shows what came and what went.
        tree->collapse(top);
        QVERIFY(root.rmdir(QStringLiteral("b")));
        QVERIFY(root.mkpath(QStringLiteral("ab")));
        tree->expand(top);
        QCOMPARE(childNames(top), (QStringList {".hidden", "a", "ab", "c"}));
        QVERIFY(!inserted.isEmpty());
        QVERIFY(!removed.isEmpty());
        // Each child's parent index must lead back to top.
        for (int row = 0; row < folders->rowCount(top); ++row)
            QCOMPARE(folders->parent(folders->index(row, 0, top)), top);
    }

    void addOverSubfoldersRunsOffTheWindowsThread()
    {
        Fixture& f = *m_fixture;
        QTemporaryDir music;
        QVERIFY(QDir(music.path()).mkpath(QStringLiteral("one")));
        QFile(music.filePath(QStringLiteral("top.mp3"))).open(QIODevice::WriteOnly);
        QFile(music.filePath(QStringLiteral("one/inner.mp3"))).open(QIODevice::WriteOnly);
        f.chooseFolder(music.path());
        // Subfolders are scanned first, and Add stays disabled until that scan ends.
        f.trigger("subfoldersAction");
        QTRY_VERIFY(!f.window->isSearching());
        f.find<QRadioButton>("scopeAllButton")->setChecked(true);
        // With scope All, Add lists the subfolders' files in the background: Add is disabled while
        // isSearching, then the files join in order, the top folder's first.
        f.find<QPushButton>("addButton")->click();
        QVERIFY(f.window->isSearching());
        QVERIFY(!f.find<QPushButton>("addButton")->isEnabled());
        QTRY_VERIFY(!f.window->isSearching());
        QCOMPARE(f.window->state().playList,
                 (QStringList {music.filePath(QStringLiteral("top.mp3")),
                               music.filePath(QStringLiteral("one/inner.mp3"))}));
        QVERIFY(f.find<QPushButton>("addButton")->isEnabled());
    }

    void dropsAddMediaFilesAndRefuseOthers_data()
    {
        // Files are created in the state folder; a .txt is refused and named in the message after
        // the count.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("message");
        QTest::newRow("media files")
            << QStringList {"song.mp3", "a.aiff"} << 2
            << "Αριθμός αρχείων που Προστέθηκαν - Number of Added files : 2";
        QTest::newRow("refused last")
            << QStringList {"song.mp3", "notes.txt"} << 1
            << "Αριθμός αρχείων που Προστέθηκαν - Number of Added files : 1. Άκυρο Αρχείο - "
               "Invalid File: notes.txt (δεν είναι είδος αρχείου που παίζεται - not a file type "
               "the player plays)";
    }
    void dropsAddMediaFilesAndRefuseOthers()
    {
        QFETCH(QStringList, names);
        QFETCH(int, added);
        QFETCH(QString, message);
        Fixture& f = *m_fixture;
        QList<QUrl> urls;
        for (const QString& name : names) {
            QFile(f.stateFolder.filePath(name)).open(QIODevice::WriteOnly);
            urls << QUrl::fromLocalFile(f.stateFolder.filePath(name));
        }
        QMimeData data;
        data.setUrls(urls);
        // The play list's viewport, checked below to leave drops to the window.
        auto* target = f.find<QListView>("playList")->viewport();
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.window.get(), &enter);
        // The window accepts the drag-enter, which it needs to before the drop arrives.
        QVERIFY(enter.isAccepted());
        QDropEvent drop({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.window.get(), &drop);
        QVERIFY(!target->acceptDrops()); // the list leaves its drops to the window
        QCOMPARE(f.window->state().playList.size(), added);
        QCOMPARE(f.find<QLineEdit>("messageLine")->text(), message);
        // The completed list gets one entry for each added file.
        QCOMPARE(f.window->completedListWindow()->entries()->rowCount(), added);
    }

    void completedEntryDoubleClickPlaysItFromItsStart()
    {
        Fixture& f = *m_fixture;
        StateFileContent content = f.threeFiles();
        content.shuffleOn = true;
        f.startWith(content);
        // In shuffle the play list is disabled, yet a double-click in the completed list still
        // plays that entry from second 0 and makes it the current row.
        QVERIFY(!f.find<QListView>("playList")->isEnabled());
        emit f.window->completedListWindow()->entryActivated(2);
        QCOMPARE(f.mainPlayer.fileName(), content.playList[2]);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        QCOMPARE(f.find<QListView>("playList")->currentIndex().row(), 2);
    }

    void completedListHighlightsThePlayedEntries()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        f.trigger("completedAction");
        QVERIFY(f.window->completedListWindow()->isVisible());
        // Entries 0 and 1 are played in threeFiles(), so two rows are selected; the list is sorted
        // to index them by row, so the second is row 1.
        QModelIndexList selected =
            f.window->completedListWindow()->list()->selectionModel()->selectedRows();
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected.size(), 2);
        QCOMPARE(selected[1].row(), 1);
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("Trellan")));
    }

    void spaceAndArrowsPlayAndMoveWhereNoTextBoxTakesThem_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("play list") << QStringLiteral("playList");
        QTest::newRow("file list") << QStringLiteral("fileList");
        QTest::newRow("play button") << QStringLiteral("playPauseButton");
    }
    // Space toggles play and pause, and Right and Left seek by 10 seconds: 42 to 52, then two
    // Lefts to 32.
    void spaceAndArrowsPlayAndMoveWhereNoTextBoxTakesThem()
    {
        QFETCH(QString, focused);
        Fixture& f = *m_fixture;
        QWidget* control = f.showWithFocusOn(focused);
        QVERIFY(control);
        QCOMPARE(f.mainPlayer.currentPosition(), 42.0);
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Paused);
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);
        QTest::keyClick(control, Qt::Key_Right);
        QCOMPARE(f.mainPlayer.currentPosition(), 52.0);
        QTest::keyClick(control, Qt::Key_Left);
        QTest::keyClick(control, Qt::Key_Left);
        QCOMPARE(f.mainPlayer.currentPosition(), 32.0);
        // The file that plays stays the same: the arrows moved within it, not through the list.
        QCOMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[1]);

        // A text box keeps its keys.
        auto* searchBox = f.find<QLineEdit>("searchBox");
        searchBox->setFocus();
        // "a b" includes a space the window must not take; Left moves the cursor from 3 to 2, and
        // playback and position stay as they were.
        QTest::keyClicks(searchBox, QStringLiteral("a b"));
        QTest::keyClick(searchBox, Qt::Key_Left);
        QCOMPARE(searchBox->text(), QStringLiteral("a b"));
        QCOMPARE(searchBox->cursorPosition(), 2);
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);
        QCOMPARE(f.mainPlayer.currentPosition(), 32.0);
    }

    void arrowKeysSeekReachesTheStateFile_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("play list") << QStringLiteral("playList");
        QTest::newRow("play button") << QStringLiteral("playPauseButton");
    }
    void arrowKeysSeekReachesTheStateFile()
    {
        // As a move of the position bar: a moment after the last of a run of seeks, long before
        // the save of every half minute.
        QFETCH(QString, focused);
        Fixture& f = *m_fixture;
        QWidget* control = f.showWithFocusOn(focused);
        QVERIFY(control);
        // The seeks go 42, 62, 52; the final 52 must reach the state file soon, without waiting
        // for the periodic save.
        QCOMPARE(f.savedState().startPosition, 42);
        QTest::keyClick(control, Qt::Key_Right);
        QTest::keyClick(control, Qt::Key_Right);
        QTest::keyClick(control, Qt::Key_Left);
        QCOMPARE(f.mainPlayer.currentPosition(), 52.0);
        QTRY_COMPARE(f.savedState().startPosition, 52);
        QCOMPARE(f.savedState().currentEntry, f.threeFiles().playList[1]);
    }

    void returnOnAnEntryPlaysIt()
    {
        Fixture& f = *m_fixture;
        const StateFileContent content = f.startWithUntaggedFiles();
        auto* playList = f.find<QListView>("playList");
        // Each row shows its file's name; the tip holds the path.
        QCOMPARE(playList->model()->index(2, 0).data().toString(), QStringLiteral("c.mp3"));
        QCOMPARE(playList->model()->index(2, 0).data(Qt::ToolTipRole).toString(),
                 content.playList[2]);
        playList->setFocus();
        // Down only moves the selection and leaves b.mp3 playing; Return then plays c.mp3 from its
        // start.
        QTest::keyClick(playList, Qt::Key_Down);
        QCOMPARE(f.mainPlayer.fileName(), content.playList[1]);
        QTest::keyClick(playList, Qt::Key_Return);
        QCOMPARE(f.mainPlayer.fileName(), content.playList[2]);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        QVERIFY(f.mainPlayer.isPlaying());
    }

    void previousGoesToTheStartThenToTheFilePlayedBefore()
    {
        Fixture& f = *m_fixture;
        const StateFileContent content = f.startWithUntaggedFiles();
        const QStringList& files = content.playList;
        // At second 42: back to the file's start.
        f.find<QPushButton>("previousButton")->click();
        QCOMPARE(f.mainPlayer.fileName(), files[1]);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        // Within its first seconds, Previous goes to the file played before it in this pass,
        // from the window, the tray, the key and the desktop alike.
        f.window->next();
        QCOMPARE(f.mainPlayer.fileName(), files[2]);
        f.trigger("trayPreviousAction");
        QCOMPARE(f.mainPlayer.fileName(), files[1]);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        QVERIFY(f.mainPlayer.isPlaying());
        // Nothing played before it in this pass: it stays, at its start.
        f.mainPlayer.setCurrentPosition(1);
        f.trigger("previousAction");
        QCOMPARE(f.mainPlayer.fileName(), files[1]);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        // Second 2 still counts as within the first seconds, so Previous goes back to b.mp3.
        f.window->next();
        f.mainPlayer.setCurrentPosition(2);
        f.window->previous();
        QCOMPARE(f.mainPlayer.fileName(), files[1]);
    }

    void aFileOfTheFileListIsAddedAndPlayedInAnyMode_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Return") << true;
        QTest::newRow("double-click") << false;
    }
    void aFileOfTheFileListIsAddedAndPlayedInAnyMode()
    {
        QFETCH(bool, byKey);
        Fixture& f = *m_fixture;
        f.startWithUntaggedFiles();
        // Add is disabled and its tooltip mentions Ctrl+U, the Subdirectories shortcut, yet Return
        // or a double-click in the file list adds and plays the file.
        QVERIFY(!f.find<QPushButton>("addButton")->isEnabled());
        QVERIFY(f.find<QPushButton>("addButton")->toolTip().contains(QStringLiteral("Ctrl+U")));
        QTemporaryDir folder;
        const QString song = folder.filePath(QStringLiteral("τραγούδι.mp3"));
        common::WriteFileBytes(song, QByteArray(300, 'x'));
        f.mainPlayer.lengths[song] = 60;
        f.chooseFolder(folder.path());
        QTRY_COMPARE(f.fileListNames(), QStringList {"τραγούδι.mp3"});
        auto* fileList = f.find<QListView>("fileList");
        const QModelIndex file = fileList->model()->index(0, 0, fileList->rootIndex());
        if (byKey) {
            fileList->setCurrentIndex(file);
            QTest::keyClick(fileList, Qt::Key_Return);
        } else {
            emit fileList->doubleClicked(file);
        }
        // The file joins as a fourth entry, at the end, and plays at once.
        QCOMPARE(f.window->state().playList.size(), 4);
        QCOMPARE(f.window->state().playList.last(), song);
        QCOMPARE(f.mainPlayer.fileName(), song);
        QVERIFY(f.mainPlayer.isPlaying());
    }

    void everyControlHasAGreekNameOfItsOwn()
    {
        Fixture& f = *m_fixture;
        f.startWithUntaggedFiles();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QHash<QString, QString> named;
        // Matches any letter of the Greek and Coptic block or of Greek Extended.
        static const QRegularExpression greek(QStringLiteral("[\u0370-\u03ff\u1f00-\u1fff]"));
        for (QWidget* control : f.window->findChildren<QWidget*>()) {
            // Skips controls Tab cannot reach, those with a focus proxy, and the editors inside
            // combo boxes, whose names belong to their owner.
            if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus) ||
                control->focusProxy() || qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(control);
            QVERIFY(seen);
            const QString name = seen->text(QAccessible::Name);
            const QString what = QStringLiteral("%1 %2").arg(control->metaObject()->className(),
                                                             control->objectName());
            QVERIFY2(name.contains(greek), qPrintable(what + QStringLiteral(": ") + name));
            // Names have to be unique: the failure names both controls that share one.
            QVERIFY2(!named.contains(name),
                     qPrintable(what + QStringLiteral(" and ") + named.value(name)));
            named.insert(name, what);
            // A list is named for what it holds, never by its current value.
            if (const auto* list = qobject_cast<QComboBox*>(control))
                QVERIFY2(name != list->currentText(), qPrintable(what));
        }
        // Those a screen reader found without a name of their own, among the rest.
        const QStringList checked = named.values();
        // Controls that could easily go without a name of their own; each has to be among those
        // checked above.
        for (const char* name : {"playList", "folderTree", "fileList", "subfolderList", "genreBox",
                                 "messageLine", "driveChooser", "fileTypeBox", "volumeBar"})
            QVERIFY2(std::any_of(checked.begin(), checked.end(),
                                 [name](const QString& what) {
                                     return what.endsWith(u' ' + QLatin1String(name));
                                 }),
                     name);
        // The volume is a slider in percent, full volume at 100.
        QAccessibleInterface* volume =
            QAccessible::queryAccessibleInterface(f.find<QSlider>("volumeBar"));
        QCOMPARE(volume->role(), QAccessible::Slider);
        QCOMPARE(volume->valueInterface()->maximumValue().toInt(), 100);
        // Nothing saved a volume, so the slider starts at full, 100.
        QCOMPARE(volume->valueInterface()->currentValue().toInt(), 100);
    }

    void tabFollowsTheColumnsAndReachesTheVolume()
    {
        Fixture& f = *m_fixture;
        f.startWithUntaggedFiles();
        QStringList order;
        QWidget* start = f.find<QWidget>("driveChooser");
        // Goes once around the focus chain from driveChooser, keeping named tab-reachable controls
        // of this window only.
        for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
                w->window() == f.window.get())
                order << w->objectName();
        }
        const QStringList expected {
            "folderTree",    "fileList",    "scopeOneButton", "playList",     "playPauseButton",
            "positionBar",   "speedBox",    "fileTypeBox",    "titleBox",     "genreBox",
            "subfolderList", "messageLine", "searchBox",      "searchButton", "previousButton",
            "nextButton",    "volumeBar"};
        // The expected names must appear in this order but need not be adjacent: each is searched
        // from just past where the previous one was found.
        qsizetype at = -1;
        for (const QString& name : expected) {
            const qsizetype next = order.indexOf(name, at + 1);
            QVERIFY2(next > at, qPrintable(name + QStringLiteral(" in ") + order.join(u' ')));
            at = next;
        }
        // The volume moves by its keys.
        auto* volume = f.find<QSlider>("volumeBar");
        // Left moves the slider 2 percent, from 100 to 98, which the player receives as level -80.
        QTest::keyClick(volume, Qt::Key_Left);
        QCOMPARE(volume->value(), 98);
        QCOMPARE(f.window->volumeLevel(), VolumeLevelForPercent(98));
        QCOMPARE(f.mainPlayer.volume(), -80);
    }

    void theCounterLineStaysOneLineOnALaptopsScreen()
    {
        Fixture& f = *m_fixture;
        StateFileContent content;
        // 400 entries with index 199 current, so the counter shows large numbers.
        for (int i = 0; i < 400; ++i)
            content.playList << QStringLiteral("/m/%1.mp3").arg(i);
        content.playedFlags.assign(400, false);
        content.currentIndex = 199;
        f.saveStateFile(content);
        f.open();
        f.window->start();
        f.window->resize(1366, 740);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const auto* counter = f.find<QLabel>("counterLabel");
        QVERIFY(counter->text().contains(QStringLiteral("400")));
        // heightForWidth equal to one font line means the counter text does not wrap at 1366 by
        // 740.
        QCOMPARE(counter->heightForWidth(counter->width()), counter->fontMetrics().height());
        // At the smallest size the position bar is still a bar.
        f.window->resize(f.window->minimumSizeHint());
        const auto* bar = f.find<QSlider>("positionBar");
        // Even at the window's minimum size the position bar is at least four times as wide as it
        // is high.
        QVERIFY(bar->width() >= 4 * bar->height());
    }

    void searchSelectsTheFindsInTheCompletedList()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        auto* searchBox = f.find<QLineEdit>("searchBox");
        // Spaces around the text and letter case are ignored, so "  C.MP3 " finds c.mp3 at row 2
        // and the completed list opens with that row selected.
        QTest::keyClicks(searchBox, QStringLiteral("  C.MP3 "));
        QTest::keyClick(searchBox, Qt::Key_Return);
        QVERIFY(f.window->completedListWindow()->isVisible());
        const QModelIndexList selected =
            f.window->completedListWindow()->list()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0].row(), 2);
        // The search's message and any later one go to the message line; what was typed stays.
        QVERIFY(!f.find<QLineEdit>("messageLine")->text().isEmpty());
        // A later status goes to the message line as well, and the search box keeps what was
        // typed.
        f.window->showStatus(QStringLiteral("άλλο μήνυμα - another message"));
        QCOMPARE(searchBox->text(), QStringLiteral("  C.MP3 "));
        QVERIFY(f.find<QLineEdit>("messageLine")->isReadOnly());
    }

    void videoModesFromTheMenu()
    {
        Fixture& f = *m_fixture;
        f.saveStateFile(f.threeFiles());
        f.open();
        // The spy is attached before start() so every request is counted.
        QSignalSpy shown(f.window.get(), &PlayerWindow::showVideoWindowRequested);
        f.window->start();
        f.mainPlayer.setCurrentPosition(75);
        // Showing video hands the current file and position 75 to the video player, pauses the
        // audio and saves ShowVideo in the state.
        f.trigger("videoShowAction");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(f.videoPlayer.fileName(), f.threeFiles().playList[1]);
        QCOMPARE(f.videoPlayer.currentPosition(), 75.0);
        QVERIFY(!f.mainPlayer.isPlaying());
        QCOMPARE(f.window->state().videoMode, int(ShowVideo));

        // Closing the video at second 80 checks Hide and resumes the audio player there.
        f.window->videoWindowClosed(80);
        QVERIFY(f.find("videoHideAction")->isChecked());
        QCOMPARE(f.mainPlayer.currentPosition(), 80.0);
        QVERIFY(f.mainPlayer.isPlaying());

        // 0 percent is level -4000, applied to the player and stored in the state.
        f.find<QSlider>("volumeBar")->setValue(0);
        QCOMPARE(f.mainPlayer.volume(), -4000);
        QCOMPARE(f.window->state().volumeLevel, -4000);
    }

    void remoteControlsFollowThePlayer()
    {
        Fixture& f = *m_fixture;
        // Before anything starts the status is Stopped.
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Stopped);
        f.saveStateFile(f.threeFiles());
        f.open();
        QSignalSpy changed(f.window.get(), &PlayerWindow::playbackChanged);
        f.window->start();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);
        // 42 seconds as microseconds; the untagged b.mp3 is titled by its file name without
        // extension, and its length is 100 seconds in microseconds.
        QCOMPARE(f.window->positionMicroseconds(), 42'000'000);
        const NowPlaying now = f.window->nowPlaying();
        QCOMPARE(now.path, f.threeFiles().playList[1]);
        QCOMPARE(now.title, QStringLiteral("b"));
        QCOMPARE(now.lengthMicroseconds, 100'000'000);
        f.window->pause();
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Paused);
        f.window->play();
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);

        // The desktop's volume is the volume bar's, both ways.
        QSignalSpy volume(f.window.get(), &PlayerWindow::volumeChanged);
        // The slider shows the nearest percent; the level set from outside stays exact.
        f.window->setVolumeLevel(-1210);
        QCOMPARE(f.find<QSlider>("volumeBar")->value(), 70);
        QCOMPARE(f.window->volumeLevel(), -1210);
        QCOMPARE(f.mainPlayer.volume(), -1210);
        QCOMPARE(volume.count(), 1);
        // Moving the slider to 90 sets level -400 and emits a second volumeChanged.
        f.find<QSlider>("volumeBar")->setValue(90);
        QCOMPARE(f.window->volumeLevel(), -400);
        QCOMPARE(f.mainPlayer.volume(), -400);
        QCOMPARE(volume.count(), 2);
    }

    void openedFilesJoinOnceAndPlayAtOnce()
    {
        Fixture& f = *m_fixture;
        const StateFileContent content = f.startWithUntaggedFiles();
        const QString opened = f.stateFolder.filePath(QStringLiteral("σήμερα.flac"));
        common::WriteFileBytes(opened, QByteArray(300, 'x'));
        f.mainPlayer.lengths[opened] = 100;
        // Paused first, so playing the opened file has to start playback again.
        f.window->pause();

        // A new file joins at the end and plays at once, from its start; a listed one named
        // with it is not added again.
        QSignalSpy changed(f.window.get(), &PlayerWindow::playbackChanged);
        // The second path is already listed and is not added again; the new file is row 3 and the
        // completed list grows to four.
        f.window->openFiles({opened, content.playList[0]});
        QCOMPARE(f.window->state().playList, content.playList + QStringList {opened});
        QCOMPARE(f.mainPlayer.fileName(), opened);
        QCOMPARE(f.mainPlayer.currentPosition(), 0.0);
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(f.find<QListView>("playList")->currentIndex().row(), 3);
        QCOMPARE(f.window->completedListWindow()->entries()->rowCount(), 4);

        // A listed file opened again plays, and the list stays as it is.
        f.window->openFiles({content.playList[2]});
        QCOMPARE(f.window->state().playList.size(), 4);
        QCOMPARE(f.mainPlayer.fileName(), content.playList[2]);
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Playing);

        // What is refused is named, and what plays goes on.
        const QString notes = f.stateFolder.filePath(QStringLiteral("notes.txt"));
        common::WriteFileBytes(notes, "x");
        // A .txt is refused, named on the message line, and b's neighbour c.mp3 keeps playing.
        f.window->openFiles({notes});
        QCOMPARE(f.window->state().playList.size(), 4);
        QCOMPARE(f.mainPlayer.fileName(), content.playList[2]);
        QVERIFY(f.find<QLineEdit>("messageLine")->text().contains(QStringLiteral("notes.txt")));
    }

    void theFilesTagsNameWhatPlays()
    {
        Fixture& f = *m_fixture;
        const StateFileContent content = f.threeFiles();
        // Title, artist, album, track number and a cover file for b.mp3 as the player reports
        // them.
        f.mainPlayer.fileTags[content.playList[1]] = {
            QStringLiteral("Ο λόγος"), QStringLiteral("Χορωδία"), QStringLiteral("Ομιλίες"), 7,
            QStringLiteral("/cache/cover.png")};
        f.startWith(content);
        const NowPlaying now = f.window->nowPlaying();
        QCOMPARE(now.title, QStringLiteral("Ο λόγος"));
        QCOMPARE(now.artist, QStringLiteral("Χορωδία"));
        QCOMPARE(now.album, QStringLiteral("Ομιλίες"));
        QCOMPARE(now.trackNumber, 7);
        QCOMPARE(now.coverArtFile, QStringLiteral("/cache/cover.png"));
        // The title group shows "title - artist" when the file has tags.
        QCOMPARE(f.find<QGroupBox>("titleGroup")->title(), QStringLiteral("Ο λόγος - Χορωδία"));

        // An untagged file is named by its file name, in both places.
        f.window->next();
        // c.mp3 has no tags, so its file name without extension is the title and the album is
        // empty.
        QCOMPARE(f.window->nowPlaying().title, QStringLiteral("c"));
        QCOMPARE(f.window->nowPlaying().album, QString());
        QCOMPARE(f.find<QGroupBox>("titleGroup")->title(), QStringLiteral("c"));
    }

    void startGoesBackAFewSecondsAsSet_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<double>("resumed");
        // An empty row means no settings file: the default of 5 seconds gives 42 - 5 = 37; 30
        // seconds gives 42 - 30 = 12.
        QTest::newRow("first start: 5 s") << QByteArray() << 37.0;
        QTest::newRow("30 s") << QByteArray("[listening]\nrewindSeconds=30\n") << 12.0;
    }
    void startGoesBackAFewSecondsAsSet()
    {
        QFETCH(QByteArray, settings);
        QFETCH(double, resumed);
        Fixture& f = *m_fixture;
        // Removes the settings file the fixture wrote, so only this row's settings apply.
        QFile::remove(PlayerSettingsPath(f.stateFolder.path()));
        if (!settings.isEmpty())
            common::WriteFileBytes(PlayerSettingsPath(f.stateFolder.path()), settings);
        f.startWith(f.threeFiles());
        QCOMPARE(f.mainPlayer.currentPosition(), resumed);
        QVERIFY(f.mainPlayer.isPlaying());
        // The state file keeps its format: what the window saves reads as before.
        f.window->endProgram();
        // The save at the end holds the second playback reached, 37 or 12, as a whole number.
        QCOMPARE(f.savedState().startPosition, int(resumed));
    }

    void speedFromTheDesktopAndAcrossRestarts()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        QSignalSpy changed(f.window.get(), &PlayerWindow::playbackChanged);
        // setRate reaches both players and the speed box, and the desktop hears of the change.
        f.window->setRate(2.0);
        QCOMPARE(f.window->rate(), 2.0);
        QCOMPARE(f.mainPlayer.speed(), 2.0);
        QCOMPARE(f.videoPlayer.speed(), 2.0);
        QCOMPARE(f.find<QComboBox>("speedBox")->currentText(), QStringLiteral("2×"));
        QVERIFY(!changed.isEmpty());
        // 7.0 is held at 3.0, and Slower then gives 2.9, one step of 0.1 down.
        f.window->setRate(7.0);
        QCOMPARE(f.window->rate(), 3.0);
        f.trigger("slowerAction");
        QCOMPARE(f.window->rate(), 2.9);

        f.window->endProgram();
        f.window.reset();
        // Resetting the player's speed shows that 2.9 after the restart comes from the saved
        // state.
        f.mainPlayer.setSpeed(1.0);
        f.startWith(f.savedState());
        QCOMPARE(f.window->rate(), 2.9);
        QCOMPARE(f.mainPlayer.speed(), 2.9);
    }

    void sleepTimerSetAndPausedLeavesTheWindowIdle()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        // The 30-minute timer shows its time left beside the sleep symbol.
        f.trigger("sleep30Action");
        auto* left = f.find<QLabel>("sleepLeftLabel");
        QVERIFY(left->isVisible());
        QCOMPARE(left->text(), QStringLiteral("☾ 30:00"));
        f.window->pause();
        // A pause stops the timer even with the sleep timer set, and the time left does not count
        // down.
        QTRY_VERIFY(!f.window->isTicking());
        // Nothing counts, nothing wakes: the time left stands.
        QTest::qWait(300);
        QVERIFY(!f.window->isTicking());
        QCOMPARE(left->text(), QStringLiteral("☾ 30:00"));
        f.window->play();
        QVERIFY(f.window->isTicking());
    }

    void sleepAtTheEndOfTheFileHoldsPlaybackThere()
    {
        Fixture& f = *m_fixture;
        f.startWith(f.threeFiles());
        f.trigger("sleepEndOfFileAction");
        auto* left = f.find<QLabel>("sleepLeftLabel");
        // End of File at second 42 of 100 leaves 58 seconds, shown as 00:58.
        QCOMPARE(left->text(), QStringLiteral("☾ 00:58"));
        // A file that reaches its end while the timer watches it play: the timer's ticks run.
        QTest::qWait(200);
        QSignalSpy changed(f.window.get(), &PlayerWindow::playbackChanged);
        // When b.mp3 ends the window pauses there instead of moving on, shows 00:00, and saves
        // position 100 at once.
        f.mainPlayer.playToEnd();
        QTRY_VERIFY(!f.window->isTicking());
        QCOMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[1]);
        QCOMPARE(f.window->playbackStatus(), PlaybackStatus::Paused);
        QVERIFY(f.find("trayPauseAction")->isChecked());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(left->text(), QStringLiteral("☾ 00:00"));
        // Saved at once, as any pause is.
        QCOMPARE(f.savedState().startPosition, 100);

        // Play goes on with the next file, and the timer counts to that file's end.
        f.window->play();
        QTRY_COMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[2]);
        QVERIFY(f.mainPlayer.isPlaying());
        QVERIFY(!f.find("trayPauseAction")->isChecked());
        QTRY_COMPARE(left->text(), QStringLiteral("☾ 01:40"));
    }

    /// The second file of threeFiles() in three chapters, the second without a title.
    void giveTheSecondFileChapters(Fixture& f) const
    {
        // Chapters start at seconds 0, 30 and 60; the second has no title.
        f.mainPlayer.fileChapters[f.stateFolder.filePath(QStringLiteral("b.mp3"))] = {
            {QStringLiteral("Αρχή"), 0}, {QString(), 30}, {QStringLiteral("Τέλος & επίλογος"), 60}};
    }

    void chaptersShowInTheMenusAndBesideTheTitle()
    {
        Fixture& f = *m_fixture;
        giveTheSecondFileChapters(f);
        f.startWith(f.threeFiles());
        // At 42 the current chapter is the untitled second one, named by its number; the one menu
        // sits in both the menu bar and the tray. The ampersand of the third title is doubled in
        // the action text so it shows as an ampersand and not as a mnemonic.
        auto* menu = f.find<QMenu>("chapterMenu");
        auto* title = f.find<QGroupBox>("titleGroup");
        // At second 42, in the chapter without a title: it is called by its number.
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(f.window->menuBar()->actions().contains(menu->menuAction()));
        QVERIFY(f.window->trayMenu()->actions().contains(menu->menuAction()));
        QCOMPARE(MenuEntries(menu),
                 (QStringList {"Προηγούμενο κεφάλαιο - Previous Chapter | Ctrl+PgUp",
                               "Επόμενο κεφάλαιο - Next Chapter | Ctrl+PgDown", " | ", "Αρχή | ",
                               "Κεφάλαιο 2 - Chapter 2 | ", "Τέλος && επίλογος | "}));
        QVERIFY(f.find("chapter2Action")->isChecked());
        QCOMPARE(title->title(), QStringLiteral("b — Κεφάλαιο 2 - Chapter 2"));
        QCOMPARE(f.window->nowPlaying().chapter, QStringLiteral("Κεφάλαιο 2 - Chapter 2"));

        // Picking a chapter moves there, and the title and the desktop follow.
        QSignalSpy changed(f.window.get(), &PlayerWindow::playbackChanged);
        // Chapter actions are numbered from 1, so chapter3Action jumps to second 60.
        f.trigger("chapter3Action");
        QCOMPARE(f.mainPlayer.currentPosition(), 60.0);
        QCOMPARE(title->title(), QStringLiteral("b — Τέλος & επίλογος"));
        QCOMPARE(f.window->nowPlaying().chapter, QStringLiteral("Τέλος & επίλογος"));
        QVERIFY(!changed.isEmpty());
        QVERIFY(!f.find("nextChapterAction")->isEnabled()); // the last chapter
        // The position moving by itself into another chapter, as playback does.
        f.window->seekTo(5'000'000);
        QVERIFY(f.find("chapter1Action")->isChecked());
        QCOMPARE(title->title(), QStringLiteral("b — Αρχή"));

        // A file without chapters looks as before: no menu, the title alone.
        f.window->next();
        QCOMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[2]);
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(!f.find("previousChapterAction")->isEnabled());
        QVERIFY(!f.find("nextChapterAction")->isEnabled());
        QCOMPARE(title->title(), QStringLiteral("c"));
        QVERIFY(f.window->nowPlaying().chapter.isEmpty());
    }

    void previousAndNextChapter_data()
    {
        // Next goes to the start of the following chapter and stays put in the last. Previous goes
        // to the start of the current chapter, or to the chapter before when within its first
        // seconds: at 31, one second into chapter 2, it goes to 0.
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("to");
        QTest::newRow("next") << 42.0 << "nextChapterAction" << 60.0;
        QTest::newRow("next from the first") << 0.0 << "nextChapterAction" << 30.0;
        QTest::newRow("next in the last stays") << 65.0 << "nextChapterAction" << 65.0;
        QTest::newRow("previous goes to the start") << 42.0 << "previousChapterAction" << 30.0;
        QTest::newRow("previous near the start") << 31.0 << "previousChapterAction" << 0.0;
        QTest::newRow("previous in the first") << 10.0 << "previousChapterAction" << 0.0;
        QTest::newRow("previous at the very start") << 1.0 << "previousChapterAction" << 0.0;
    }
    void previousAndNextChapter()
    {
        QFETCH(double, from);
        QFETCH(QString, action);
        QFETCH(double, to);
        Fixture& f = *m_fixture;
        giveTheSecondFileChapters(f);
        f.startWith(f.threeFiles());
        // Attached before seekTo, so the final check also needs seekTo to raise no positionMoved
        // of its own; only the jump does, and none when the position stays at 65.
        QSignalSpy seeked(f.window.get(), &PlayerWindow::positionMoved);
        f.window->seekTo(qint64(from * 1e6));
        // The keys work from the whole window, as a menu's do.
        QVERIFY(f.window->actions().contains(f.find(action.toLatin1().constData())));
        f.trigger(action.toLatin1().constData());
        QCOMPARE(f.mainPlayer.currentPosition(), to);
        QCOMPARE(f.mainPlayer.fileName(), f.threeFiles().playList[1]);
        // The desktop hears of the jump as of a move of the position bar.
        QCOMPARE(seeked.isEmpty(), from == to);
    }

private:
    // Rebuilt by init() and destroyed by cleanup() around every slot.
    std::unique_ptr<Fixture> m_fixture;
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot in turn,
// each _data row separately.
QTEST_MAIN(PlayerWindowTests)
#include "player_window_tests.moc"
