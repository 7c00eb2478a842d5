// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"

#include <QObject>
#include <QPointer>

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace common {
class Dialogs;
class Shell;
} // namespace common

namespace trellan {

class Sequencer;
class SessionAutostart;
struct PlayerState;

/// The window's menus (More, Video, Replay, ?) and the tray icon's menu. The modes that only the
/// sequencer keeps (preview and its length, replay, video, the pass's reset), the start with the
/// session and the help are handled here; the other commands go out as signals.
class PlayerMenus : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        common::Dialogs& dialogs;
        common::Shell& shell;
        SessionAutostart& autostart;
    };

    /// Fills the window's menu bar; the tray menu and the about window are the window's children.
    PlayerMenus(const Services& services, PlayerState& state, Sequencer& sequencer,
                QMainWindow& window);

    QMenu* trayMenu() const { return m_trayMenu; }
    /// Puts a menu of the window (the sleep timer's) into the tray menu too, above Quit.
    void addToTrayMenu(QMenu* menu);

    void showShuffle(bool on);
    void showSubfolders(bool on);
    void showPreview(bool on);
    void showReplayMode(int mode);
    void showVideoMode(int mode);
    /// The check mark and the tip say whether and where the session's start runs the player.
    void showAutostart();
    void showPaused(bool paused);
    void setSaveTagsEnabled(bool enabled);
    bool completedChecked() const;
    void toggleCompletedCheck();
    void closeAboutWindow();

signals:
    void shuffleTriggered();
    void subfoldersTriggered();
    void completedTriggered();
    /// Preview play was switched on or off.
    void previewToggled();
    void saveTagsTriggered();
    void nextTriggered();
    void previousTriggered();
    void playPauseTriggered();
    void quitTriggered();

private:
    void buildMenus();
    void buildTrayMenu();
    void onPreviewToggled();
    void onDurationChosen();
    void onAutostartToggled();
    void onReplayChosen(int mode);
    void onVideoModeChosen(int mode);
    void showInformation(const QString& text);
    void openAboutWindow();

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    SessionAutostart& m_autostart;
    PlayerState& m_state;
    Sequencer& m_sequencer;
    QMainWindow& m_window;

    QAction* m_shuffleAction = nullptr;
    QAction* m_subfoldersAction = nullptr;
    QAction* m_completedAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_durationAction = nullptr;
    QAction* m_saveTagsAction = nullptr;
    QAction* m_resetAction = nullptr;
    QAction* m_autostartAction = nullptr;
    QAction* m_videoShowAction = nullptr;
    QAction* m_videoHideAction = nullptr;
    QAction* m_videoAutoAction = nullptr;
    std::array<QAction*, 3> m_replayActions {};
    QAction* m_greekInformationAction = nullptr;
    QAction* m_englishInformationAction = nullptr;
    QAction* m_programmingAction = nullptr;

    QMenu* m_trayMenu = nullptr;
    QAction* m_trayPreviousAction = nullptr;
    QAction* m_trayNextAction = nullptr;
    QAction* m_trayPauseAction = nullptr;
    QAction* m_trayShuffleAction = nullptr;
    QAction* m_trayQuitAction = nullptr;

    QPointer<common::AboutWindow> m_about;
};

} // namespace trellan
