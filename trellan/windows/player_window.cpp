// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/player_window.h"

#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"
#include "trellan/playlist/file_types.h"
#include "trellan/state/player_settings.h"
#include "trellan/state/state_file.h"
#include "trellan/tags/id3_tag.h"
#include "trellan/windows/chapter_menu.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/folder_choosers.h"
#include "trellan/windows/information_texts.h"
#include "trellan/windows/listening_controls.h"
#include "trellan/windows/listening_menu.h"
#include "trellan/windows/named_lists.h"
#include "trellan/windows/play_list_builder.h"
#include "trellan/windows/play_list_panel.h"
#include "trellan/windows/player_menus.h"
#include "trellan/windows/sequencer_link.h"
#include "trellan/windows/tag_panel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace trellan {

const QString PlayerWindow::MessageCaption = MessageBoxCaption();

PlayerWindow::PlayerWindow(const PlayerWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_mainPlayer(services.mainPlayer)
    , m_videoPlayer(services.videoPlayer)
    , m_keeper(StateFilePath(services.stateFolder))
    , m_placesFile(FilePlacesPath(services.stateFolder))
{
    NameListsByTheirAccessibleNames();
    setObjectName(QStringLiteral("playerWindow"));
    setWindowTitle(QStringLiteral("Trellan"));
    setWindowIcon(QIcon(QStringLiteral(":/trellan/trellan.svg")));
    setAcceptDrops(true);
    m_completedListWindow = new CompletedListWindow(this);
    m_link = new SequencerLink(m_state, m_dialogs, this);
    m_sequencer =
        std::make_unique<Sequencer>(m_state, m_mainPlayer, m_videoPlayer, m_completed, *m_link);
    m_choosers = new FolderChoosers(m_dialogs, this);
    m_listBuilder =
        new PlayListBuilder(m_state, m_completed, *m_completedListWindow, *m_choosers, this);
    m_playList = new PlayListPanel(m_state, m_completed, *m_completedListWindow, this);
    m_tags = new TagPanel(m_dialogs, this);
    m_controls = new ListeningControls(*m_sequencer, this);
    m_menus = new PlayerMenus({services.dialogs, services.shell, services.autostart}, m_state,
                              *m_sequencer, *this);
    m_link->attach(*m_sequencer, *m_choosers, *m_playList, *m_controls, *m_menus);
    // Made before the start, so that the resume already goes back as set.
    m_listeningMenu =
        new ListeningMenu(*m_sequencer, PlayerSettingsPath(services.stateFolder), this);
    m_chapterMenu = new ChapterMenu(*m_sequencer, this);
    buildWindow();
    setupConnections();
    attachListeningMenu();
    attachChapterMenu();
    attachStateSaving();
    // The folder tree, the file list and the play list: Space plays and pauses there too. The
    // buttons keep Space for pressing them and give the arrows up to moving in the file.
    for (QWidget* list : m_choosers->chooserControls().mid(1))
        list->installEventFilter(this);
    m_playList->playList()->installEventFilter(this);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (!qobject_cast<QRadioButton*>(button))
            button->installEventFilter(this);
    m_choosers->chooseFileType(StartingFileType);
    m_menus->showAutostart();
    giveStartingFocus();
}

PlayerWindow::~PlayerWindow() = default;

void PlayerWindow::buildWindow()
{
    auto* left = new QVBoxLayout;
    left->addWidget(m_choosers->chooserGroup(), 3);
    left->addWidget(m_listBuilder->scopeGroup());

    auto* playListGroup = common::Named(new QGroupBox, QStringLiteral("playListGroup"));
    auto* playListLayout = new QVBoxLayout(playListGroup);
    playListLayout->addWidget(m_playList->playList(), 1);
    playListLayout->addLayout(m_controls->playerBar());
    playListLayout->addWidget(m_playList->counterLabel());
    playListLayout->addLayout(m_controls->bottomBar());
    auto* middle = new QVBoxLayout;
    middle->addWidget(playListGroup, 1);

    m_titleGroup = common::Named(new QGroupBox, QStringLiteral("titleGroup"));
    auto* titleLayout = new QFormLayout(m_titleGroup);
    titleLayout->addRow(m_choosers->fileTypeBox());
    titleLayout->addRow(QStringLiteral("Τίτλος - Title"), m_tags->titleBox());
    titleLayout->addRow(QStringLiteral("Διάρκεια - Length"), m_controls->lengthBox());
    titleLayout->addRow(QStringLiteral("Διανύθηκε - Elapsed"), m_controls->elapsedBox());
    auto* right = new QVBoxLayout;
    right->addWidget(m_titleGroup);
    right->addWidget(m_tags->tagGroup());
    right->addWidget(m_listBuilder->subfolderGroup(), 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 3);

    // The message line runs under the columns: its messages run to sixty characters and more.
    // The search has a box of its own beside it.
    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(m_listBuilder->messageLine(), 3);
    messageRow->addWidget(m_listBuilder->searchBox(), 1);
    messageRow->addWidget(m_listBuilder->searchButton());

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(columns, 1);
    layout->addLayout(messageRow);
    setCentralWidget(central);
    orderTabs();

    common::ResizeToFitScreen(*this, QSize(1280, 700));
}

void PlayerWindow::orderTabs()
{
    QList<QWidget*> order = m_choosers->chooserControls();
    order << m_listBuilder->scopeControls();
    order << m_playList->playList();
    order << m_controls->playerBarControls();
    order << m_listeningMenu->barControls();
    order << m_choosers->fileTypeBox() << m_tags->titleBox();
    order << m_tags->tagControls();
    order << m_listBuilder->subfolderList();
    order << m_listBuilder->messageLine() << m_listBuilder->searchBox()
          << m_listBuilder->searchButton();
    order << m_controls->bottomBarControls();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PlayerWindow::setupConnections()
{
    // sequencer -> window
    connect(m_link, &SequencerLink::captionChanged, this, &PlayerWindow::setWindowTitle);
    connect(m_link, &SequencerLink::fileOpened, this, [this] {
        notePlayedEntry();
        m_chapterMenu->fileChanged();
        showPlayingTitle();
        startTicking();
        emit playbackChanged();
    });
    connect(m_link, &SequencerLink::trayTipRequested, this, &PlayerWindow::trayTipRequested);
    connect(m_link, &SequencerLink::showVideoWindowRequested, this,
            &PlayerWindow::showVideoWindowRequested);

    // choosers -> subfolder scan and the tag menu item
    connect(m_choosers, &FolderChoosers::folderChosen, this, [this] {
        m_state.folderChanged = true;
        m_listBuilder->scanSubfoldersIfDue();
    });
    // A file of the file list is added and played at once, in any mode.
    connect(m_choosers, &FolderChoosers::fileActivated, this,
            [this](const QString& path) { openFiles({path}); });
    connect(m_choosers, &FolderChoosers::fileTypeChosen, this, [this](int index) {
        if (const auto saveTags = SaveTagsEnabledFor(index))
            m_menus->setSaveTagsEnabled(*saveTags);
    });

    // list building -> play list and file list
    connect(m_listBuilder, &PlayListBuilder::playListChanged, this, &PlayerWindow::playListChanged);
    connect(m_listBuilder, &PlayListBuilder::filesAddedFrom, m_choosers,
            &FolderChoosers::showFolderFiles);
    connect(m_listBuilder, &PlayListBuilder::searchFinished, this, &PlayerWindow::searchFinished);

    // play list -> tags and playback
    connect(m_playList, &PlayListPanel::entrySelected, this, &PlayerWindow::onEntrySelected);
    connect(m_playList, &PlayListPanel::entryActivated, this,
            [this] { m_sequencer->playChosenEntry(); });
    connect(m_completedListWindow, &CompletedListWindow::entryActivated, this,
            &PlayerWindow::onCompletedEntryActivated);
    connect(m_completedListWindow, &CompletedListWindow::hideRequested, this,
            &PlayerWindow::onCompletedHideRequested);

    // listening controls -> playback, and back
    connect(m_controls, &ListeningControls::playPauseClicked, this, &PlayerWindow::playPause);
    connect(m_controls, &ListeningControls::nextClicked, this, &PlayerWindow::next);
    connect(m_controls, &ListeningControls::previousClicked, this, &PlayerWindow::previous);
    connect(m_controls, &ListeningControls::playbackChanged, this, &PlayerWindow::playbackChanged);
    connect(m_controls, &ListeningControls::positionMoved, this, &PlayerWindow::positionMoved);
    connect(m_controls, &ListeningControls::volumeChanged, this, &PlayerWindow::volumeChanged);
    connect(this, &PlayerWindow::playbackChanged, m_controls, &ListeningControls::refreshPlayerBar);

    // menus and tray menu -> modes and commands
    connect(m_menus, &PlayerMenus::shuffleTriggered, this, &PlayerWindow::onShuffleToggled);
    connect(m_menus, &PlayerMenus::subfoldersTriggered, this, &PlayerWindow::onSubfoldersToggled);
    connect(m_menus, &PlayerMenus::completedTriggered, this, &PlayerWindow::onCompletedToggled);
    connect(m_menus, &PlayerMenus::previewToggled, this, &PlayerWindow::startTicking);
    connect(m_menus, &PlayerMenus::saveTagsTriggered, this, &PlayerWindow::onSaveTagsTriggered);
    connect(m_menus, &PlayerMenus::nextTriggered, this, &PlayerWindow::next);
    connect(m_menus, &PlayerMenus::previousTriggered, this, &PlayerWindow::previous);
    connect(m_menus, &PlayerMenus::playPauseTriggered, this, &PlayerWindow::playPause);
    connect(m_menus, &PlayerMenus::quitTriggered, this, &PlayerWindow::quitProgram);
}

void PlayerWindow::attachListeningMenu()
{
    // The menu stands before the help menu, the speed and the time left beside the position bar.
    auto* help = findChild<QMenu*>(QStringLiteral("helpMenu"));
    menuBar()->insertMenu(help ? help->menuAction() : nullptr, m_listeningMenu->menu());
    m_controls->playerBar()->addWidget(m_listeningMenu->bar());

    // listening menu -> desktop's player widgets (the rate) and the message line
    connect(m_listeningMenu, &ListeningMenu::speedChanged, this, &PlayerWindow::playbackChanged);
    // the speed -> the tick, which comes when the next second is due
    connect(m_listeningMenu, &ListeningMenu::speedChanged, m_controls,
            &ListeningControls::tickSoon);
    connect(m_listeningMenu, &ListeningMenu::statusMessage, this, &PlayerWindow::showStatus);
    // playback -> the sleep timer's time left: it moves while a file plays, and Play starts it
    // again
    connect(m_controls, &ListeningControls::ticked, m_listeningMenu,
            &ListeningMenu::refreshSleepLeft);
    connect(this, &PlayerWindow::playbackChanged, m_listeningMenu,
            &ListeningMenu::refreshSleepLeft);
    // the listening menu's keys -> the window's commands
    connect(m_listeningMenu, &ListeningMenu::previousRequested, this, &PlayerWindow::previous);
    connect(m_listeningMenu, &ListeningMenu::nextRequested, this, &PlayerWindow::next);
    m_menus->addToTrayMenu(m_listeningMenu->sleepMenu());
    // sleep timer -> the tray's pause item, and the state file as at any pause
    connect(m_link, &SequencerLink::sleepTimerStoppedPlayback, this, [this] {
        m_menus->showPaused(true);
        m_listeningMenu->refreshSleepLeft();
        emit playbackChanged();
    });
}

void PlayerWindow::attachChapterMenu()
{
    // Before the listening menu; shown only while the file that plays has chapters.
    menuBar()->insertMenu(m_listeningMenu->menu()->menuAction(), m_chapterMenu->menu());
    m_menus->addToTrayMenu(m_chapterMenu->menu());

    // chapter menu -> playback, as a move of the position bar
    connect(m_chapterMenu, &ChapterMenu::seekRequested, this, [this](double second) {
        m_controls->moveTo(second);
        m_saveSchedule->seeked();
        emit positionMoved();
    });
    // playback -> the chapter that plays: it moves while a file plays and with every seek
    connect(m_controls, &ListeningControls::ticked, m_chapterMenu, &ChapterMenu::refresh);
    connect(this, &PlayerWindow::playbackChanged, m_chapterMenu, &ChapterMenu::refresh);
    connect(m_controls, &ListeningControls::positionMoved, m_chapterMenu, &ChapterMenu::refresh);
    // the chapter that plays -> the title's caption and the desktop's player widgets
    connect(m_chapterMenu, &ChapterMenu::currentChapterChanged, this, [this] {
        showPlayingTitle();
        emit playbackChanged();
    });
}

void PlayerWindow::notePlayedEntry()
{
    const int index = m_state.currentIndex;
    if (index < 0 || (!m_playedEntries.isEmpty() && m_playedEntries.last() == index))
        return;
    // A new pass begins with its first file played alone.
    if (std::count(m_state.playedFlags.begin(), m_state.playedFlags.end(), true) <= 1)
        m_playedEntries.clear();
    m_playedEntries.append(index);
}

void PlayerWindow::previous()
{
    const MediaPlayer& player = m_sequencer->playingPlayer();
    if (player.fileName().isEmpty())
        return;
    const bool atTheStart =
        m_link->playingPosition() < PreviousGoesBackWithinSeconds || m_sequencer->passEnded();
    // The entry that plays is the last one noted; the one before it is where Previous goes.
    if (atTheStart && m_playedEntries.size() >= 2 &&
        m_playedEntries.last() == m_state.currentIndex) {
        m_playedEntries.removeLast();
        const int before = m_playedEntries.last();
        if (before < m_state.playList.size()) {
            m_playList->setCurrentEntry(before);
            m_state.userPick = true;
            m_sequencer->playChosenEntry();
            startTicking();
            emit playbackChanged();
            return;
        }
    }
    m_controls->moveTo(0);
    emit positionMoved();
}

void PlayerWindow::moveBy(double seconds)
{
    const MediaPlayer& player = m_sequencer->playingPlayer();
    if (player.fileName().isEmpty() || playbackStatus() == PlaybackStatus::Stopped)
        return;
    m_controls->moveTo(std::clamp(player.currentPosition() + seconds, 0.0, player.duration()));
    m_controls->refreshPlayerBar();
    emit positionMoved();
}

void PlayerWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        playPause();
        break;
    case Qt::Key_Left:
        moveBy(-ArrowSeekSeconds);
        break;
    case Qt::Key_Right:
        moveBy(ArrowSeekSeconds);
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The lists that choose with the arrows and play with Return would take Space for a
    // selection nobody needs there: it plays and pauses, as elsewhere.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool button = qobject_cast<QAbstractButton*>(watched);
        if (key->modifiers() != Qt::NoModifier)
            return QMainWindow::eventFilter(watched, event);
        if (key->key() == Qt::Key_Space && !button) {
            playPause();
            return true;
        }
        if (button && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            moveBy(key->key() == Qt::Key_Left ? -ArrowSeekSeconds : ArrowSeekSeconds);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void PlayerWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        m_controls->refreshShown();
}

void PlayerWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_controls->refreshShown();
}

void PlayerWindow::giveStartingFocus()
{
    // The arrow keys move through the play list; in shuffle play, where the list is not for
    // choosing, the space bar moves on to the next file.
    if (!m_playList->takeFocus())
        m_controls->focusNextButton();
}

QMenu* PlayerWindow::trayMenu() const
{
    return m_menus->trayMenu();
}

bool PlayerWindow::isSearching() const
{
    return m_listBuilder->isSearching();
}

void PlayerWindow::onShuffleToggled()
{
    m_sequencer->toggleShuffle();
    m_menus->showShuffle(m_state.shuffleOn);
    m_playList->setChoosable(!m_state.shuffleOn);
    if (m_state.shuffleOn && m_menus->completedChecked())
        m_completedListWindow->show();
    else if (!m_state.shuffleOn)
        m_completedListWindow->hide();
    playedChanged();
}

void PlayerWindow::onSubfoldersToggled()
{
    m_state.subfoldersOn = !m_state.subfoldersOn;
    m_menus->showSubfolders(m_state.subfoldersOn);
    m_listBuilder->enableSubfolderControls(m_state.subfoldersOn && !m_listBuilder->isSearching());
    m_listBuilder->scanSubfoldersIfDue();
}

void PlayerWindow::onCompletedToggled()
{
    // The check mark and the window's visibility flip each on its own: a switch to serial play
    // may have hidden the window while the item stayed checked.
    m_completedListWindow->setVisible(!m_completedListWindow->isVisible());
    if (m_completedListWindow->isVisible())
        playedChanged();
}

void PlayerWindow::onCompletedHideRequested()
{
    m_menus->toggleCompletedCheck();
    m_completedListWindow->hide();
}

void PlayerWindow::toggleShown()
{
    if (isVisible()) {
        hide();
        return;
    }
    raiseWindow();
}

void PlayerWindow::raiseWindow()
{
    showNormal();
    raise();
    activateWindow();
}

void PlayerWindow::quitProgram()
{
    // Ended here, not by the close: a hidden window or a box that is open must not hold it.
    endProgram();
    close();
}

void PlayerWindow::closeEvent(QCloseEvent* event)
{
    endProgram();
    event->accept();
}

void PlayerWindow::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    m_controls->stopTicking();
    m_listBuilder->cancelSearch();
    saveState(true);
    emit programEnding();
    m_completedListWindow->close();
    m_menus->closeAboutWindow();
    // exit, not quit: quit does nothing while only a box's loop runs (a box of the start).
    QCoreApplication::exit(0);
}

void PlayerWindow::start()
{
    // The first time, the folder chooser opens where the player was started, which is also
    // where it keeps its state; later starts show the folder of the last session.
    if (!QFileInfo::exists(m_keeper.path())) {
        const QString startFolder = QFileInfo(m_keeper.path()).absolutePath();
        m_choosers->setDrive(QStorageInfo(startFolder).rootPath());
        m_choosers->setFolder(startFolder);
    }
    const LoadOutcome loaded = m_keeper.load(m_state, *m_link);
    playListChanged();
    m_menus->showShuffle(m_state.shuffleOn);
    m_playList->setChoosable(!m_state.shuffleOn);
    m_menus->showPreview(m_state.previewOn);
    m_menus->showReplayMode(m_state.replayMode);
    m_controls->setVolumeLevel(m_state.volumeLevel);
    if (loaded.unreadable)
        m_dialogs.message(*loaded.unreadable, MessageCaption, common::Buttons::Ok,
                          common::Icon::Exclamation);
    if (loaded.changeReport && !m_ending)
        m_dialogs.message(*loaded.changeReport, MessageCaption, common::Buttons::Ok,
                          common::Icon::Exclamation);
    // A request to end while a box of the start was open has ended the program already.
    if (m_ending)
        return;
    m_sequencer->pickNextEntry();

    m_menus->showSubfolders(m_state.subfoldersOn);
    m_listBuilder->enableSubfolderControls(m_state.subfoldersOn);
    if (m_state.subfoldersOn)
        m_listBuilder->scanAndSelectAll();

    // Right after the load the Auto mode keeps the resumed file where the pick started it.
    m_menus->showVideoMode(m_state.videoMode);
    if (m_state.videoMode == ShowVideo)
        m_sequencer->chooseVideoMode(ShowVideo);
    giveStartingFocus();
    show();
}

bool PlayerWindow::isTicking() const
{
    return m_controls->isTicking();
}

void PlayerWindow::startTicking()
{
    if (!m_ending)
        m_controls->startTicking();
}

void PlayerWindow::showStatus(const QString& text)
{
    m_listBuilder->showStatus(text);
}

void PlayerWindow::videoWindowClosed(double second)
{
    if (m_ending)
        return;
    m_sequencer->videoWindowClosed(second);
    emit playbackChanged();
}

void PlayerWindow::attachStateSaving()
{
    if (auto failure = m_places.load(m_placesFile))
        std::fprintf(stderr, "trellan: %s: %s\n", qPrintable(m_placesFile), qPrintable(*failure));
    m_sequencer->setFilePlaces(&m_places);
    m_saveSchedule = std::make_unique<StateSaveSchedule>([this] {
        if (!m_ending)
            saveState();
    });
    // playback, seeks and list building -> the state file
    connect(this, &PlayerWindow::playbackChanged, this, [this] {
        m_saveSchedule->playbackChanged(m_sequencer->playingPlayer().fileName(),
                                        playbackStatus() == PlaybackStatus::Playing);
    });
    connect(this, &PlayerWindow::positionMoved, this, [this] { m_saveSchedule->seeked(); });
    connect(m_listBuilder, &PlayListBuilder::playListChanged, this,
            [this] { m_saveSchedule->listChanged(); });
}

void PlayerWindow::saveState(bool ending)
{
    m_sequencer->notePlayingPlace();
    const std::optional<QString> placesFailure = m_places.save(m_placesFile);
    const SaveOutcome saved = m_keeper.save(m_state, *m_link, ending);
    // A box would hold the end there until someone clicks, and the window may be hidden or gone
    // from the screen; a save while playing must not stop the listener: the report goes to
    // standard error.
    if (placesFailure && ending)
        std::fprintf(stderr, "trellan: %s: %s\n", qPrintable(m_placesFile),
                     qPrintable(*placesFailure));
    if (saved.message) {
        QString text = *saved.message;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::fprintf(stderr, "trellan: %s\n", text.toLocal8Bit().constData());
    }
}

void PlayerWindow::playedChanged()
{
    m_link->playedChanged();
}

void PlayerWindow::playListChanged()
{
    // Entries have moved: the ones noted no longer name the same files.
    m_playedEntries.clear();
    m_playList->followList();
    playedChanged();
}

void PlayerWindow::onEntrySelected()
{
    m_tags->clear();
    if (!m_mainPlayer.isPlaying())
        m_controls->clearTimes();
    const int row = m_playList->currentEntry();
    if (row < 0 || row >= m_state.playList.size())
        return;
    m_state.currentFile = m_state.playList[row];
    m_tags->showTagOf(m_state.currentFile);
}

void PlayerWindow::onCompletedEntryActivated(int row)
{
    m_playList->setCurrentEntry(m_completed.numberAt(row));
    m_state.userPick = true;
    m_sequencer->playChosenEntry();
}

void PlayerWindow::onSaveTagsTriggered()
{
    if (m_state.currentFile.isEmpty())
        return;
    const int row = m_playList->currentEntry();
    if (row >= 0 && row < m_state.playList.size())
        m_state.currentFile = m_state.playList[row];
    m_tags->saveTagsTo(m_state.currentFile, {m_mainPlayer.fileName(), m_videoPlayer.fileName()});
}

void PlayerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PlayerWindow::dropEvent(QDropEvent* event)
{
    if (m_listBuilder->addDropped(event->mimeData()->urls()))
        event->acceptProposedAction();
}

void PlayerWindow::playPause()
{
    // Play after the end of a pass begins the next one.
    if (m_sequencer->passEnded()) {
        next();
        return;
    }
    const bool paused = m_sequencer->togglePause();
    m_menus->showPaused(paused);
    if (!paused)
        startTicking();
    emit playbackChanged();
}

void PlayerWindow::play()
{
    if (playbackStatus() != PlaybackStatus::Playing)
        playPause();
}

void PlayerWindow::pause()
{
    if (playbackStatus() == PlaybackStatus::Playing)
        playPause();
}

void PlayerWindow::openFiles(const QStringList& paths)
{
    m_listBuilder->addOpened(paths, [this](int first) {
        if (first < 0 || m_ending)
            return;
        // As a double click on the entry: it plays at once, from its start or its place.
        m_playList->setCurrentEntry(first);
        m_state.userPick = true;
        m_sequencer->playChosenEntry();
        startTicking();
        emit playbackChanged();
    });
}

bool PlayerWindow::playListTakes(const QString& path) const
{
    return m_state.playList.size() < MaxPlayListEntries || m_state.playList.contains(path);
}

void PlayerWindow::showPlayingTitle()
{
    const MediaPlayer& player = m_sequencer->playingPlayer();
    const QString named = TitleAndArtist(player.tags());
    // As the desktop's widgets show it: a file without a title by its name.
    QString caption = named.isEmpty() && !player.fileName().isEmpty()
        ? QFileInfo(player.fileName()).completeBaseName()
        : named;
    const QString chapter = m_chapterMenu->currentTitle();
    if (!chapter.isEmpty())
        caption += QStringLiteral(" — ") + chapter;
    m_titleGroup->setTitle(caption);
}

void PlayerWindow::next()
{
    m_sequencer->next();
    emit playbackChanged();
}

PlaybackStatus PlayerWindow::playbackStatus() const
{
    return PlayingStatus(*m_sequencer);
}

void PlayerWindow::seekTo(qint64 microseconds)
{
    m_controls->moveTo(double(microseconds) / 1e6);
    m_saveSchedule->seeked();
}

int PlayerWindow::volumeLevel() const
{
    return m_controls->volumeLevel();
}

void PlayerWindow::setVolumeLevel(int hundredthsOfDecibel)
{
    m_controls->setVolumeLevel(hundredthsOfDecibel);
}

double PlayerWindow::rate() const
{
    return m_sequencer->speed();
}

void PlayerWindow::setRate(double speed)
{
    m_listeningMenu->setSpeed(speed);
}

qint64 PlayerWindow::positionMicroseconds() const
{
    return qint64(m_link->playingPosition() * 1e6);
}

NowPlaying PlayerWindow::nowPlaying() const
{
    const MediaPlayer& player = m_sequencer->playingPlayer();
    NowPlaying now;
    now.path = player.fileName();
    if (now.path.isEmpty())
        return now;
    now.lengthMicroseconds = qint64(player.duration() * 1e6);
    // The tags as the playback library read them, whatever the file's format.
    const MediaTags tags = player.tags();
    now.title = tags.title.isEmpty() ? QFileInfo(now.path).completeBaseName() : tags.title;
    now.artist = tags.artist;
    now.album = tags.album;
    now.trackNumber = tags.trackNumber;
    now.coverArtFile = tags.coverArtFile;
    now.chapter = m_chapterMenu->currentTitle();
    return now;
}

} // namespace trellan
