// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/playlist/folder_files.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/state/player_state.h"
#include "trellan/state/state_file.h"
#include "trellan/windows/remote_controls.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <atomic>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTimer;
class QToolButton;
class QTreeView;

namespace common {
class Dialogs;
class Shell;
} // namespace common

namespace trellan {

class FolderFilesModel;

class CompletedListWindow;
class SessionAutostart;
class TextListModel;

/// What the main window reaches outside itself.
struct PlayerWindowServices
{
    common::Dialogs& dialogs;
    common::Shell& shell;
    SessionAutostart& autostart;
    /// The player of the main window and the one of the video window.
    MediaPlayer& mainPlayer;
    MediaPlayer& videoPlayer;
    /// The folder that holds the state file.
    QString stateFolder;
};

/// The player's main window: the folder and file choosers, the tag boxes, the subfolder list,
/// the play list, the menus and the tray menu. Every way of ending the program goes through
/// endProgram(). The window only places and wires the controls: what plays next, the state
/// file and the list building are the model's.
class PlayerWindow : public QMainWindow,
                     public RemoteControls,
                     private PlayerSurface,
                     private SequencerEvents
{
    Q_OBJECT
public:
    static const QString MessageCaption;

    explicit PlayerWindow(const PlayerWindowServices& services, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    /// The start-up: loads the state file, resumes the saved entry, restores the modes and
    /// shows the window.
    void start();

    /// The menu the tray icon opens on a right click.
    QMenu* trayMenu() const { return m_trayMenu; }
    CompletedListWindow* completedListWindow() const { return m_completedListWindow; }

    /// Hides the window, or shows it in its normal state with the focus: the tray icon's left
    /// click.
    void toggleShown();
    /// Saves the state, has the tray icon removed and ends the program. Runs once, whichever
    /// way the end was asked for.
    void endProgram();
    bool isEnding() const { return m_ending; }

    bool shuffleOn() const { return m_state.shuffleOn; }
    bool previewOn() const { return m_state.previewOn; }
    int previewSeconds() const { return m_state.previewSeconds; }
    const PlayerState& state() const { return m_state; }
    /// Whether the 60 ms tick runs (only while a file plays).
    bool isTicking() const;
    /// Whether a subfolder scan or an Add over subfolders is running.
    bool isSearching() const { return m_searching; }

    /// A line for the message box under the subfolder list.
    void showStatus(const QString& text);
    /// The video window closed with its file at second: playback goes back to this window.
    void videoWindowClosed(double second);

    // RemoteControls
    void raiseWindow() override;
    void quitProgram() override;
    void playPause() override;
    void play() override;
    void pause() override;
    void next() override;
    PlaybackStatus playbackStatus() const override;
    void seekTo(qint64 microseconds) override;
    qint64 positionMicroseconds() const override;
    NowPlaying nowPlaying() const override;
    int volumeLevel() const override;
    void setVolumeLevel(int hundredthsOfDecibel) override;

signals:
    /// The state has been saved and the program is about to end.
    void programEnding();
    /// The playback status or the current file changed.
    void playbackChanged();
    /// The user moved the file that plays with the position bar.
    void positionMoved();
    /// The volume bar moved, by the user or from outside.
    void volumeChanged();
    /// The tray icon's tip should become this text.
    void trayTipRequested(const QString& text);
    /// A file is about to play in the video window: it must be shown.
    void showVideoWindowRequested();
    /// A subfolder scan or an Add over subfolders has ended.
    void searchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    QGroupBox* buildChooserGroup();
    QGroupBox* buildTitleGroup();
    QGroupBox* buildTagGroup();
    QGroupBox* buildSearchGroup();
    QGroupBox* buildPlayListGroup();
    QGroupBox* buildScopeGroup();
    void buildMenus();
    void buildTrayMenu();
    void setupControlConnections();
    void applyStartupModes();
    void giveStartingFocus();

    void fillDrives();
    void onDriveChosen(int index);
    void onFolderChosen();
    void revealChosenFolder();
    void onFileTypeChosen(int index);
    void onShuffleToggled();
    void onSubfoldersToggled();
    void onCompletedToggled();
    void onCompletedHideRequested();
    void onPreviewToggled();
    void onDurationChosen();
    void onAutostartToggled();
    void showAutostart();
    void onTrayPauseTriggered();
    void onAllNoneClicked();
    void showInformation(const QString& text);
    void openAboutWindow();
    void saveState();

    // PlayerSurface
    QString drive() const override;
    bool setDrive(const QString& drive) override;
    QString folder() const override;
    bool setFolder(const QString& folder) override;
    int currentEntry() const override;
    void setCurrentEntry(int index) override;
    double playingPosition() const override;

    // SequencerEvents
    int currentListEntry() const override;
    void setCurrentListEntry(int index) override;
    void passFinished(const QString& message) override;
    void videoWindowNeeded() override { emit showVideoWindowRequested(); }
    void playedChanged() override;
    void trayTipChanged(const QString& tip) override { emit trayTipRequested(tip); }
    void lengthChanged(const QString& text) override;
    void videoModeChanged(int mode) override;

    void onEntrySelected();
    void onPlayListActivated();
    void onCompletedEntryActivated(int row);
    void onTick();
    void startTicking();
    /// The play button and the position bar follow the player that plays.
    void refreshPlayerBar();
    void onPositionChosen(int second);
    void moveTo(double second);
    void onSearchClicked();
    void onAddClicked();
    void onSubtractClicked();
    void onCancelSearchClicked();
    void onSaveTagsTriggered();
    void onReplayChosen(int mode);
    void onVideoModeChosen(int mode);
    void showVideoMode(int mode);
    void showReplayMode(int mode);
    void scanSubfoldersIfDue();
    void setSearching(bool searching);
    FileRequest fileRequest(Scope scope) const;
    Scope chosenScope() const;
    QString chosenFolder() const;
    /// The play list or its played flags changed: the views follow the state.
    void playListChanged();

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    SessionAutostart& m_autostart;

    MediaPlayer& m_mainPlayer;
    MediaPlayer& m_videoPlayer;
    QString m_stateFile;
    /// The state file could not be read at start: it is left as it is, never saved over.
    bool m_keepStateFile = false;
    PlayerState m_state;
    CompletedList m_completed;
    std::unique_ptr<Sequencer> m_sequencer;
    QTimer* m_tickTimer = nullptr;
    bool m_playIconShowsPause = false;
    bool m_ending = false;
    bool m_searching = false;
    // Shared with the worker of a scan or an Add, which may outlive a cancelled search.
    std::shared_ptr<std::atomic_bool> m_cancel;
    QFuture<void> m_searchWork;
    QString m_pattern;
    QString m_folderToReveal;
    QTimer* m_revealTimer = nullptr;
    QElapsedTimer m_revealClock;

    QFileSystemModel* m_folders = nullptr;
    FolderFilesModel* m_files = nullptr;
    TextListModel* m_playListEntries = nullptr;

    QComboBox* m_driveChooser = nullptr;
    QTreeView* m_folderTree = nullptr;
    QListView* m_fileList = nullptr;
    QComboBox* m_fileTypeBox = nullptr;
    QLineEdit* m_titleBox = nullptr;
    QLineEdit* m_lengthBox = nullptr;
    QToolButton* m_playPauseButton = nullptr;
    QSlider* m_positionBar = nullptr;
    QLineEdit* m_elapsedBox = nullptr;
    QLineEdit* m_artistBox = nullptr;
    QLineEdit* m_albumBox = nullptr;
    QLineEdit* m_yearBox = nullptr;
    QLineEdit* m_commentBox = nullptr;
    QComboBox* m_genreBox = nullptr;
    QGroupBox* m_subfolderGroup = nullptr;
    QListWidget* m_subfolderList = nullptr;
    QLineEdit* m_messageLine = nullptr;
    QPushButton* m_searchButton = nullptr;
    QListView* m_playList = nullptr;
    QLabel* m_counterLabel = nullptr;
    QRadioButton* m_scopeOneButton = nullptr;
    QRadioButton* m_scopeAllButton = nullptr;
    QRadioButton* m_scopeSelectedButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_subtractButton = nullptr;
    QPushButton* m_allNoneButton = nullptr;
    QPushButton* m_cancelSearchButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QScrollBar* m_volumeBar = nullptr;
    QLabel* m_modeLabel = nullptr;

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
    QAction* m_trayNextAction = nullptr;
    QAction* m_trayPauseAction = nullptr;
    QAction* m_trayShuffleAction = nullptr;
    QAction* m_trayQuitAction = nullptr;

    CompletedListWindow* m_completedListWindow = nullptr;
    QPointer<common::AboutWindow> m_about;
};

} // namespace trellan
