// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/scripted_dialogs.h"
#include "common/widgets/about_window.h"
#include "trellan/tests/fake_media_player.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/player_window.h"
#include "trellan/windows/session_autostart.h"
#include "trellan/windows/tray_icon.h"

#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace trellan;

namespace {

/// Start with the session without touching the user's desktop.
class FakeAutostart : public SessionAutostart
{
public:
    bool enabled = false;
    std::optional<QString> failure;
    QList<bool> requests;

    bool isEnabled() const override { return enabled; }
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
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    FakeAutostart autostart;
    FakeMediaPlayer mainPlayer;
    FakeMediaPlayer videoPlayer;
    QTemporaryDir stateFolder;
    std::unique_ptr<PlayerWindow> window;

    void open()
    {
        window = std::make_unique<PlayerWindow>(PlayerWindowServices {
            dialogs, shell, autostart, mainPlayer, videoPlayer, stateFolder.path()});
    }
    template<typename T = QAction>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    void trigger(const char* action) const
    {
        QAction* found = find(action);
        QVERIFY2(found, action);
        found->trigger();
    }
};

QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            entries << action->text() + QStringLiteral(" >") << menuEntries(action->menu());
        else
            entries << action->text() + QStringLiteral(" | ") + action->shortcut().toString();
    }
    return entries;
}

} // namespace

class PlayerWindowTests : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_fixture->open();
    }
    void cleanup() { m_fixture.reset(); }

    void menusInTheirOrderWithTheirShortcuts()
    {
        QStringList bar;
        QStringList entries;
        for (const QAction* menu : m_fixture->window->menuBar()->actions()) {
            bar << menu->text();
            entries << menuEntries(menu->menu());
        }
        QCOMPARE(bar, (QStringList {"Άλλα - More", "Βίντεο - Video", "Επανάληψη - Replay", "?"}));
        QCOMPARE(entries,
                 (QStringList {
                     "Τυχαία Εκτέλεση - Suffle Play | Ctrl+R",
                     "Υποφακέλλοι - Subdirectories | Ctrl+U",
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
                     "Πληροφορίες - Information >",
                     "Ελληνικά | ",
                     "English | ",
                     "Προγραμματισμός - Programming | ",
                 }));
        QCOMPARE(menuEntries(m_fixture->window->trayMenu()),
                 (QStringList {"Επόμενο - Next | ", "Παύση - Pause | ", "Τυχαία - Suffle | ",
                               "Έξοδος - Quit | "}));
        QVERIFY(!m_fixture->find("durationAction")->isEnabled());
        QVERIFY(m_fixture->find("videoShowAction")->isChecked());
    }

    void theWindowFitsASmallScreen()
    {
        const QSize needed = m_fixture->window->minimumSizeHint();
        QVERIFY2(needed.width() <= 1366 && needed.height() <= 700,
                 qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
    }

    void shuffleFromTheMenuOrTheTray()
    {
        Fixture& f = *m_fixture;
        auto* playList = f.find<QListView>("playList");
        f.trigger("shuffleAction");
        QVERIFY(f.window->shuffleOn());
        QVERIFY(f.find("shuffleAction")->isChecked());
        QVERIFY(f.find("trayShuffleAction")->isChecked());
        QVERIFY(!playList->isEnabled());
        QCOMPARE(f.find<QLabel>("modeLabel")->text(),
                 QStringLiteral("Τυχαία Αναπαραγωγή - Suffle Play"));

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
        m_fixture->trigger("previewAction");
        QVERIFY(m_fixture->window->previewOn());
        QVERIFY(m_fixture->find("durationAction")->isEnabled());
        m_fixture->trigger("previewAction");
        QVERIFY(!m_fixture->find("durationAction")->isEnabled());
    }

    void previewDurationIsAsked_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<common::Answer>>("answers");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("invalidMessages");
        using common::Answer;
        QTest::newRow("in range") << QStringList {"30"} << QList<Answer> {} << 30 << 0;
        QTest::newRow("halves to even") << QStringList {"2.5"} << QList<Answer> {} << 2 << 0;
        QTest::newRow("out of range asks again silently")
            << QStringList {"61", "1", "60"} << QList<Answer> {} << 60 << 0;
        QTest::newRow("not a number, repeat")
            << QStringList {"abc", "5"} << QList<Answer> {Answer::Yes} << 5 << 1;
        QTest::newRow("not a number, give up")
            << QStringList {"abc"} << QList<Answer> {Answer::No} << 10 << 1;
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
        f.dialogs.inputs.append(inputs);
        f.dialogs.answers.append(answers);
        f.trigger("previewAction");
        f.trigger("durationAction");
        QCOMPARE(f.window->previewSeconds(), seconds);
        const QStringList messages = f.dialogs.messageTexts();
        QCOMPARE(
            messages.count(QStringLiteral("Άκυρη είσοδος. Επανάληψη; - Invalid input. Repeat")),
            invalidMessages);
        const common::ShownDialog& firstInput = f.dialogs.shown.first();
        QCOMPARE(firstInput.kind, common::ShownDialog::Kind::Input);
        QCOMPARE(firstInput.caption, QStringLiteral("Ορισμός - Declaring"));
        QCOMPARE(firstInput.extra, QStringLiteral("10"));
    }

    void completedListShowAndHideRules()
    {
        Fixture& f = *m_fixture;
        CompletedListWindow* completed = f.window->completedListWindow();
        QAction* item = f.find("completedAction");
        QVERIFY(!completed->isVisible());

        f.trigger("completedAction");
        QVERIFY(item->isChecked());
        QVERIFY(completed->isVisible());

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
        m_fixture->trigger("shuffleAction");
        QVERIFY(!m_fixture->window->completedListWindow()->isVisible());
    }

    void subfolderModeEnablesItsControls()
    {
        Fixture& f = *m_fixture;
        const QList<QWidget*> subfolderControls = {
            f.find<QWidget>("addButton"), f.find<QWidget>("allNoneButton"),
            f.find<QWidget>("cancelSearchButton"), f.find<QWidget>("subfolderList")};
        for (QWidget* control : subfolderControls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(f.find<QWidget>("subtractButton")->isEnabled());

        f.trigger("subfoldersAction");
        QVERIFY(f.find("subfoldersAction")->isChecked());
        for (QWidget* control : subfolderControls)
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(f.find<QWidget>("subtractButton")->isEnabled());
    }

    void allNoneInvertsTheSubfolderSelection()
    {
        Fixture& f = *m_fixture;
        f.trigger("subfoldersAction");
        auto* folders = f.find<QListWidget>("subfolderList");
        folders->addItems({"/m/", "/m/a/", "/m/b/"});
        folders->item(1)->setSelected(true);
        auto* allNone = f.find<QPushButton>("allNoneButton");
        allNone->click();
        QCOMPARE(allNone->text(), QStringLiteral("Κανένας - None"));
        QVERIFY(folders->item(0)->isSelected());
        QVERIFY(!folders->item(1)->isSelected());
        QVERIFY(folders->item(2)->isSelected());
        allNone->click();
        QCOMPARE(allNone->text(), QStringLiteral("Όλοι - All"));
        QCOMPARE(folders->selectedItems().size(), 1);
    }

    void fileTypesSetThePatternAndTheTagItem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("saveTags");
        QTest::newRow("mp3") << 10 << QStringList {"*.mp3"} << true;
        QTest::newRow("wave") << 5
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
        QCOMPARE(types->count(), 11);
        QCOMPARE(types->currentIndex(), 10);
        types->setCurrentIndex(type);
        emit types->activated(type);
        auto* files = qobject_cast<QFileSystemModel*>(f.find<QListView>("fileList")->model());
        QCOMPARE(files->nameFilters(), filters);
        QCOMPARE(f.find("saveTagsAction")->isEnabled(), saveTags);
    }

    void allFileTypesJoinsEveryPatternAndKeepsTheTagItem()
    {
        Fixture& f = *m_fixture;
        auto* types = f.find<QComboBox>("fileTypeBox");
        types->setCurrentIndex(5);
        emit types->activated(5);
        types->setCurrentIndex(0);
        emit types->activated(0);
        auto* files = qobject_cast<QFileSystemModel*>(f.find<QListView>("fileList")->model());
        QCOMPARE(files->nameFilters().size(), 37);
        QCOMPARE(files->nameFilters().first(), QStringLiteral("*.basx"));
        QCOMPARE(files->nameFilters().last(), QStringLiteral("*.mp3"));
        QVERIFY(!f.find("saveTagsAction")->isEnabled()); // as the wave type left it
    }

    void informationTexts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("paragraphEnd");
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
        f.trigger(action.toLatin1().constData());
        QCOMPARE(f.dialogs.shown.size(), 1);
        const common::ShownDialog& shown = f.dialogs.shown.first();
        QCOMPARE(shown.caption, QStringLiteral("Runnel"));
        QCOMPARE(shown.icon, common::Icon::Information);
        QCOMPARE(shown.buttons, common::Buttons::Ok);
        QVERIFY(shown.text.startsWith(opening));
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
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
    }

    void autostartCheckMarkFollowsTheEntry()
    {
        Fixture& f = *m_fixture;
        QVERIFY(!f.find("autostartAction")->isChecked());
        f.autostart.enabled = true;
        f.open();
        QVERIFY(f.find("autostartAction")->isChecked());

        f.trigger("autostartAction");
        QCOMPARE(f.autostart.requests, QList<bool> {false});
        QVERIFY(!f.find("autostartAction")->isChecked());
        f.trigger("autostartAction");
        QCOMPARE(f.autostart.requests, (QList<bool> {false, true}));
        QVERIFY(f.find("autostartAction")->isChecked());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void autostartFailureIsReportedAndNotChecked()
    {
        Fixture& f = *m_fixture;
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
    void everyEndSavesOnce()
    {
        QFETCH(QString, how);
        Fixture& f = *m_fixture;
        f.window->show();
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

    void trayClickHidesAndShowsTheWindow()
    {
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
        const QString sixtyThree(63, u'α');
        QTest::newRow("short") << "00:01:02 - song.mp3 =>4"
                               << "00:01:02 - song.mp3 =>4";
        QTest::newRow("exactly 63") << sixtyThree << sixtyThree;
        QTest::newRow("longer") << sixtyThree + "βγ" << sixtyThree;
        // A character outside the basic plane is never cut in half.
        QTest::newRow("surrogate pair at the cut")
            << QString(62, u'x') + QStringLiteral("\U0001D11E") << QString(62, u'x');
    }
    void trayTipIsCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QCOMPARE(trayTip(text), tip);
        TrayIcon icon(QIcon(), nullptr);
        QVERIFY(!icon.isShown()); // the offscreen desktop has no tray: nothing to show
        icon.setTip(text);
        QCOMPARE(icon.tip(), tip);
    }

private:
    std::unique_ptr<Fixture> m_fixture;
};

QTEST_MAIN(PlayerWindowTests)
#include "player_window_tests.moc"
