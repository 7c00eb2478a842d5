// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/desktop/remote_controls.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/state/file_places.h"
#include "trellan/state/player_state.h"
#include "trellan/state/state_keeper.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QMenu;

namespace common {
class Dialogs;
class Shell;
} // namespace common

namespace trellan {

class ChapterMenu;
class CompletedListWindow;
class FolderChoosers;
class ListeningControls;
class ListeningMenu;
class PlayListBuilder;
class PlayListPanel;
class PlayerMenus;
class SequencerLink;
class SessionAutostart;
class TagPanel;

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

/// The player's main window. It builds its parts (the folder choosers, the play list and what
/// builds it, the tag boxes, the listening controls, the menus, the link to the sequencer),
/// places them and wires them to each other; what plays next, the state file and the list
/// building are the model's. Every way of ending the program goes through endProgram().
class PlayerWindow : public QMainWindow, public RemoteControls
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
    QMenu* trayMenu() const;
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
    bool isSearching() const;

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
    void previous() override;
    void openFiles(const QStringList& paths) override;
    bool playListTakes(const QString& path) const override;
    PlaybackStatus playbackStatus() const override;
    void seekTo(qint64 microseconds) override;
    qint64 positionMicroseconds() const override;
    NowPlaying nowPlaying() const override;
    int volumeLevel() const override;
    void setVolumeLevel(int hundredthsOfDecibel) override;
    double rate() const override;
    void setRate(double speed) override;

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
    /// Space plays and pauses, Left and Right move 10 seconds, wherever the control that has
    /// the focus does not use the key itself.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void setupConnections();
    void giveStartingFocus();
    /// The Tab order follows the columns left to right, then the rows under them.
    void orderTabs();
    /// Moves the file that plays by seconds, within it.
    void moveBy(double seconds);
    /// A file has started: it is the last of those played in this pass.
    void notePlayedEntry();
    void startTicking();
    /// Places the listening menu and its bar, and wires them.
    void attachListeningMenu();
    /// Places the chapter menu in the menu bar and the tray menu, and wires it.
    void attachChapterMenu();

    void onShuffleToggled();
    void onSubfoldersToggled();
    void onCompletedToggled();
    void onCompletedHideRequested();
    void onEntrySelected();
    void onCompletedEntryActivated(int row);
    void onSaveTagsTriggered();
    /// The play list or its played flags changed: the views follow the state.
    void playListChanged();
    /// Saves the state and the places, the end's save with what it has to report.
    void saveState(bool ending = false);
    /// Saves while the player runs, and keeps each long file's place.
    void attachStateSaving();
    /// The counters, the mode label and the caption follow the state.
    void playedChanged();
    /// The title group's caption names the file that plays by its title and artist, and the
    /// chapter that plays beside them.
    void showPlayingTitle();

    common::Dialogs& m_dialogs;
    MediaPlayer& m_mainPlayer;
    MediaPlayer& m_videoPlayer;
    /// The state file, saved while the player runs; the long files' places beside it.
    StateKeeper m_keeper;
    FilePlaces m_places;
    QString m_placesFile;
    std::unique_ptr<StateSaveSchedule> m_saveSchedule;
    PlayerState m_state;
    CompletedList m_completed;
    std::unique_ptr<Sequencer> m_sequencer;
    bool m_ending = false;

    CompletedListWindow* m_completedListWindow = nullptr;
    SequencerLink* m_link = nullptr;
    FolderChoosers* m_choosers = nullptr;
    PlayListPanel* m_playList = nullptr;
    PlayListBuilder* m_listBuilder = nullptr;
    TagPanel* m_tags = nullptr;
    ListeningControls* m_controls = nullptr;
    ListeningMenu* m_listeningMenu = nullptr;
    ChapterMenu* m_chapterMenu = nullptr;
    PlayerMenus* m_menus = nullptr;
    QGroupBox* m_titleGroup = nullptr;
    /// The entries started in this pass, the one that plays last: where Previous goes back to.
    QList<int> m_playedEntries;
};

/// Within this many seconds of a file's start, Previous goes to the file before it; later it
/// goes back to the file's start.
constexpr double PreviousGoesBackWithinSeconds = 3.0;
/// How far Left and Right move in the file that plays.
constexpr double ArrowSeekSeconds = 10.0;

} // namespace trellan
