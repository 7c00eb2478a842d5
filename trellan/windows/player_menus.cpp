// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/player_menus.h"

#include "common/widgets/dialogs.h"
#include "trellan/desktop/session_autostart.h"
#include "trellan/sequencer/preview_length.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/state/player_state.h"
#include "trellan/windows/information_texts.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace trellan {

namespace {

// Appends an action to the menu, names it so it can be found by object name, and binds the
// shortcut; the default empty key sequence leaves the item without one.
QAction* AddMenuAction(QMenu* menu, const QString& caption, const char* name,
                       const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Combines the Ctrl modifier with the key, so Ctrl(Qt::Key_R) is the Ctrl+R shortcut.
QKeySequence Ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

// Parented to the window, so the menus' helper is destroyed with it; the references in Services
// and the sequencer must outlive the window.
PlayerMenus::PlayerMenus(const Services& services, PlayerState& state, Sequencer& sequencer,
                         QMainWindow& window)
    : QObject(&window)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
    , m_autostart(services.autostart)
    , m_state(state)
    , m_sequencer(sequencer)
    , m_window(window)
{
    // The actions must exist before the connections below, which take their pointers as senders.
    buildMenus();
    buildTrayMenu();

    connect(m_shuffleAction, &QAction::triggered, this, &PlayerMenus::shuffleTriggered);
    connect(m_subfoldersAction, &QAction::triggered, this, &PlayerMenus::subfoldersTriggered);
    connect(m_completedAction, &QAction::triggered, this, &PlayerMenus::completedTriggered);
    // Preview goes through onPreviewToggled rather than straight out as a signal: the sequencer
    // holds the mode, and the mark is read back from the state afterwards.
    connect(m_previewAction, &QAction::triggered, this, &PlayerMenus::onPreviewToggled);
    connect(m_durationAction, &QAction::triggered, this, &PlayerMenus::onDurationChosen);
    connect(m_autostartAction, &QAction::triggered, this, &PlayerMenus::onAutostartToggled);
    connect(m_saveTagsAction, &QAction::triggered, this, &PlayerMenus::saveTagsTriggered);
    connect(m_resetAction, &QAction::triggered, this, [this] { m_sequencer.resetPass(); });
    connect(m_videoShowAction, &QAction::triggered, this, [this] { onVideoModeChosen(ShowVideo); });
    connect(m_videoHideAction, &QAction::triggered, this, [this] { onVideoModeChosen(HideVideo); });
    connect(m_videoAutoAction, &QAction::triggered, this, [this] { onVideoModeChosen(AutoVideo); });
    // The mode is used directly as the index into m_replayActions, so the modes from NoReplay to
    // ReplayAll must number 0 to 2 in the order None, One, All; each lambda captures its own mode
    // by value.
    for (int mode = NoReplay; mode <= ReplayAll; ++mode)
        connect(m_replayActions[size_t(mode)], &QAction::triggered, this,
                [this, mode] { onReplayChosen(mode); });
    connect(m_greekInformationAction, &QAction::triggered, this,
            [this] { showInformation(GreekInformation()); });
    connect(m_englishInformationAction, &QAction::triggered, this,
            [this] { showInformation(EnglishInformation()); });
    connect(m_programmingAction, &QAction::triggered, this, &PlayerMenus::openAboutWindow);

    // The tray menu gives the same commands as the window's.
    connect(m_trayPreviousAction, &QAction::triggered, this, &PlayerMenus::previousTriggered);
    connect(m_trayNextAction, &QAction::triggered, this, &PlayerMenus::nextTriggered);
    connect(m_trayPauseAction, &QAction::triggered, this, &PlayerMenus::playPauseTriggered);
    connect(m_trayShuffleAction, &QAction::triggered, this, &PlayerMenus::shuffleTriggered);
    connect(m_trayQuitAction, &QAction::triggered, this, &PlayerMenus::quitTriggered);
}

void PlayerMenus::buildMenus()
{
    QMenuBar* bar = m_window.menuBar();
    QMenu* more = bar->addMenu(QStringLiteral("Άλλα - More"));
    more->setObjectName(QStringLiteral("moreMenu"));
    m_shuffleAction = AddMenuAction(more, QStringLiteral("Τυχαία Εκτέλεση - Shuffle Play"),
                                    "shuffleAction", Ctrl(Qt::Key_R));
    m_subfoldersAction = AddMenuAction(more, QStringLiteral("Υποφάκελοι - Subdirectories"),
                                       "subfoldersAction", Ctrl(Qt::Key_U));
    m_completedAction = AddMenuAction(more, QStringLiteral("Αναπαραγμένα - Reproduced"),
                                      "completedAction", Ctrl(Qt::Key_C));
    m_previewAction = AddMenuAction(more, QStringLiteral("Προεπισκόπιση - Preview"),
                                    "previewAction", Ctrl(Qt::Key_P));
    m_durationAction = AddMenuAction(more, QStringLiteral("Διάρκεια - Duration"), "durationAction",
                                     Ctrl(Qt::Key_D));
    // Duration stays disabled until showPreview(true) enables it: the length matters only while
    // preview play is on.
    m_durationAction->setEnabled(false);
    m_saveTagsAction = AddMenuAction(more, QStringLiteral("Αποθήκευση - Save Tags"),
                                     "saveTagsAction", Ctrl(Qt::Key_S));
    m_resetAction =
        AddMenuAction(more, QStringLiteral("Επανεκκίνηση - Reset"), "resetAction", Ctrl(Qt::Key_E));
    m_autostartAction = AddMenuAction(
        more, QStringLiteral("Εκκίνηση με το σύστημα - Run at System Start"), "autostartAction");
    // These five are on/off marks; Duration, Save Tags and Reset stay plain commands.
    for (QAction* toggle : {m_shuffleAction, m_subfoldersAction, m_completedAction, m_previewAction,
                            m_autostartAction})
        toggle->setCheckable(true);
    // The start-up item's tip names the folder whose state the session's start resumes.
    more->setToolTipsVisible(true);

    QMenu* video = bar->addMenu(QStringLiteral("Βίντεο - Video"));
    video->setObjectName(QStringLiteral("videoMenu"));
    m_videoShowAction =
        AddMenuAction(video, QStringLiteral("Δείξε - Show"), "videoShowAction", Ctrl(Qt::Key_V));
    m_videoHideAction =
        AddMenuAction(video, QStringLiteral("Κρύψε - Hide"), "videoHideAction", Ctrl(Qt::Key_H));
    m_videoAutoAction =
        AddMenuAction(video, QStringLiteral("Αυτόματο - Auto"), "videoAutoAction", Ctrl(Qt::Key_T));
    // A QActionGroup is exclusive by default, so checking one video mode unchecks the other two.
    auto* videoModes = new QActionGroup(this);
    for (QAction* mode : {m_videoShowAction, m_videoHideAction, m_videoAutoAction}) {
        mode->setCheckable(true);
        videoModes->addAction(mode);
    }
    // Show is marked until showVideoMode sets the mode the state holds.
    m_videoShowAction->setChecked(true);

    QMenu* replay = bar->addMenu(QStringLiteral("Επανάληψη - Replay"));
    replay->setObjectName(QStringLiteral("replayMenu"));
    m_replayActions = {
        AddMenuAction(replay, QStringLiteral("Κανένα - None"), "replayNoneAction", Ctrl(Qt::Key_N)),
        AddMenuAction(replay, QStringLiteral("Ενός - One"), "replayOneAction", Ctrl(Qt::Key_O)),
        AddMenuAction(replay, QStringLiteral("Όλων - All"), "replayAllAction", Ctrl(Qt::Key_A)),
    };
    auto* replayModes = new QActionGroup(this);
    for (QAction* mode : m_replayActions) {
        mode->setCheckable(true);
        replayModes->addAction(mode);
    }
    // None is marked until showReplayMode sets the loaded mode.
    m_replayActions[0]->setChecked(true);

    // The window finds this menu by its object name "helpMenu" to insert the listening menu before
    // it.
    QMenu* help = bar->addMenu(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QMenu* information = help->addMenu(QStringLiteral("Πληροφορίες - Information"));
    information->setObjectName(QStringLiteral("informationMenu"));
    m_greekInformationAction =
        AddMenuAction(information, QStringLiteral("Ελληνικά"), "greekInformationAction");
    m_englishInformationAction =
        AddMenuAction(information, QStringLiteral("English"), "englishInformationAction");
    m_programmingAction =
        AddMenuAction(help, QStringLiteral("Προγραμματισμός - Programming"), "programmingAction");
}

// The tray menu's order (Previous, Play/Pause, Next, Shuffle, separator, Quit) is what
// addToTrayMenu counts on when it finds the separator.
void PlayerMenus::buildTrayMenu()
{
    m_trayMenu = new QMenu(QStringLiteral("System Tray"), &m_window);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    m_trayPreviousAction =
        AddMenuAction(m_trayMenu, QStringLiteral("Προηγούμενο - Previous"), "trayPreviousAction");
    // One item plays and pauses; its check mark says that playback is held.
    m_trayPauseAction = AddMenuAction(
        m_trayMenu, QStringLiteral("Αναπαραγωγή / Παύση - Play / Pause"), "trayPauseAction");
    m_trayPauseAction->setCheckable(true);
    m_trayNextAction =
        AddMenuAction(m_trayMenu, QStringLiteral("Επόμενο - Next"), "trayNextAction");
    m_trayShuffleAction =
        AddMenuAction(m_trayMenu, QStringLiteral("Τυχαία - Shuffle"), "trayShuffleAction");
    m_trayShuffleAction->setCheckable(true);
    m_trayMenu->addSeparator();
    m_trayQuitAction = AddMenuAction(m_trayMenu, QStringLiteral("Έξοδος - Quit"), "trayQuitAction");
}

void PlayerMenus::addToTrayMenu(QMenu* menu)
{
    // Before the separator over Quit.
    const QList<QAction*> items = m_trayMenu->actions();
    // Quit is the last action and the separator the one before it, so size - 2 finds the
    // separator. With the six items of buildTrayMenu, index 4 is the separator; after one menu is
    // inserted there are seven and index 5 is still the separator. Each later menu therefore lands
    // below the earlier ones.
    m_trayMenu->insertMenu(items.at(items.size() - 2), menu);
}

// setChecked does not emit triggered, so showing the mode here sends no shuffleTriggered back; the
// window's mark and the tray's are kept alike.
void PlayerMenus::showShuffle(bool on)
{
    m_shuffleAction->setChecked(on);
    m_trayShuffleAction->setChecked(on);
}

void PlayerMenus::showSubfolders(bool on)
{
    m_subfoldersAction->setChecked(on);
}

void PlayerMenus::showPreview(bool on)
{
    m_previewAction->setChecked(on);
    // Duration is enabled only while preview is on.
    m_durationAction->setEnabled(on);
}

void PlayerMenus::showReplayMode(int mode)
{
    // Any int is clamped into the range before it indexes the array: -1 marks None, 5 marks All.
    const size_t index = size_t(std::clamp(mode, int(NoReplay), int(ReplayAll)));
    m_replayActions[index]->setChecked(true);
}

void PlayerMenus::showVideoMode(int mode)
{
    // Any mode other than ShowVideo or HideVideo marks Auto.
    QAction* chosen = mode == ShowVideo ? m_videoShowAction
        : mode == HideVideo             ? m_videoHideAction
                                        : m_videoAutoAction;
    chosen->setChecked(true);
}

void PlayerMenus::showAutostart()
{
    // The mark is read from the autostart service, not from the action, so it shows what the
    // service reports.
    m_autostartAction->setChecked(m_autostart.isEnabled());
    const QString tip = QStringLiteral("Ξεκινά στον φάκελο - Starts in the folder: ") +
        QDir::toNativeSeparators(m_autostart.startFolder());
    m_autostartAction->setToolTip(tip);
    m_autostartAction->setStatusTip(tip);
}

void PlayerMenus::showPaused(bool paused)
{
    m_trayPauseAction->setChecked(paused);
}

void PlayerMenus::setSaveTagsEnabled(bool enabled)
{
    m_saveTagsAction->setEnabled(enabled);
}

bool PlayerMenus::completedChecked() const
{
    return m_completedAction->isChecked();
}

void PlayerMenus::toggleCompletedCheck()
{
    // Flips the mark without emitting triggered, so completedTriggered is not sent; the window
    // uses it when the completed-list window asks to be hidden.
    m_completedAction->setChecked(!m_completedAction->isChecked());
}

void PlayerMenus::closeAboutWindow()
{
    // The QPointer is null when the about window was never opened or has since been destroyed.
    if (m_about)
        m_about->close();
}

void PlayerMenus::onPreviewToggled()
{
    // The sequencer flips the mode; showPreview then takes the mark and the Duration item from
    // m_state.previewOn.
    m_sequencer.togglePreview();
    showPreview(m_state.previewOn);
    emit previewToggled();
}

void PlayerMenus::onDurationChosen()
{
    // Asks until an answer is accepted or the user declines to try again; each prompt starts from
    // the current length.
    for (;;) {
        const QString answer = m_dialogs.input(PreviewLengthPrompt(), PreviewLengthCaption(),
                                               QString::number(m_state.previewSeconds));
        const PreviewLengthAnswer checked = CheckPreviewLength(answer);
        switch (checked.kind) {
        case PreviewLengthAnswer::Accepted:
            m_state.previewSeconds = checked.seconds;
            return;
        // AskAgain shows the prompt again without a question.
        case PreviewLengthAnswer::AskAgain:
            continue;
        case PreviewLengthAnswer::NotANumber:
            // Any answer but Yes leaves previewSeconds as it was.
            if (m_dialogs.message(InvalidPreviewLengthQuestion(), MessageBoxCaption(),
                                  common::Buttons::YesNo,
                                  common::Icon::None) != common::Answer::Yes)
                return;
            continue;
        }
    }
}

void PlayerMenus::onAutostartToggled()
{
    // setEnabled returns a failure text only when the change did not take; the notice shows it.
    if (const auto failure = m_autostart.setEnabled(m_autostartAction->isChecked()))
        m_dialogs.notice(*failure, MessageBoxCaption(), common::Icon::Critical);
    // The check mark and the tip say what is so, also after a failure.
    showAutostart();
}

void PlayerMenus::onReplayChosen(int mode)
{
    // The sequencer gets the mode first; showReplayMode then clamps it for the mark.
    m_sequencer.setReplayMode(mode);
    showReplayMode(mode);
}

void PlayerMenus::onVideoModeChosen(int mode)
{
    showVideoMode(mode);
    m_sequencer.chooseVideoMode(mode);
}

void PlayerMenus::showInformation(const QString& text)
{
    // The caption is the same one the window's message boxes use.
    m_dialogs.notice(text, MessageBoxCaption(), common::Icon::Information);
}

void PlayerMenus::openAboutWindow()
{
    // m_about holds the window so that closeAboutWindow can close it at the program's end; the
    // folders list is passed for the window's pictures.
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), &m_window);
}

} // namespace trellan
