// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/player_window.h"

#include "trellan/windows/folder_files_model.h"

#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"
#include "trellan/playlist/file_types.h"
#include "trellan/playlist/list_building.h"
#include "trellan/sequencer/preview_length.h"
#include "trellan/tags/id3_tag.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/information_texts.h"
#include "trellan/windows/session_autostart.h"
#include "trellan/windows/text_list_model.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <cstdio>

namespace trellan {

const QString PlayerWindow::MessageCaption = QStringLiteral("Runnel");

namespace {

// A chooser as wide as its longest entry would set the window's least width; it keeps room for
// this many characters and opens its list as wide as the entries.
constexpr int ChooserCharacters = 12;

// A status line that also says how many files were left out for names the toolkit cannot give.
QString WithUnnamable(const QString& message, int unnamable)
{
    if (unnamable == 0)
        return message;
    return message.isEmpty() ? UnnamableFilesText(unnamable)
                             : message + QStringLiteral(". ") + UnnamableFilesText(unnamable);
}

void NarrowChooser(QComboBox* chooser)
{
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setMinimumContentsLength(ChooserCharacters);
}

void WidenChooserList(QComboBox* chooser)
{
    QAbstractItemView* list = chooser->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width());
}

QAction* AddMenuAction(QMenu* menu, const QString& caption, const char* name,
                       const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QKeySequence Ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

PlayerWindow::PlayerWindow(const PlayerWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
    , m_autostart(services.autostart)
    , m_mainPlayer(services.mainPlayer)
    , m_videoPlayer(services.videoPlayer)
    , m_stateFile(StateFilePath(services.stateFolder))
{
    setObjectName(QStringLiteral("playerWindow"));
    setWindowTitle(QStringLiteral("Runnel -  Runnel"));
    setWindowIcon(QIcon(QStringLiteral(":/trellan/trellan.svg")));
    setAcceptDrops(true);
    m_completedListWindow = new CompletedListWindow(this);
    m_sequencer = std::make_unique<Sequencer>(m_state, m_mainPlayer, m_videoPlayer, m_completed,
                                              static_cast<SequencerEvents&>(*this));
    m_tickTimer = new QTimer(this);
    m_tickTimer->setInterval(60);
    buildWindow();
    buildMenus();
    buildTrayMenu();
    setupControlConnections();
    applyStartupModes();
    giveStartingFocus();
}

PlayerWindow::~PlayerWindow()
{
    // The worker posts into this window: it must be done before the window goes.
    if (m_cancel)
        *m_cancel = true;
    m_searchWork.waitForFinished();
}

void PlayerWindow::buildWindow()
{
    auto* left = new QVBoxLayout;
    left->addWidget(buildChooserGroup(), 3);
    left->addWidget(buildScopeGroup());

    auto* middle = new QVBoxLayout;
    middle->addWidget(buildPlayListGroup(), 1);

    auto* right = new QVBoxLayout;
    right->addWidget(buildTitleGroup());
    right->addWidget(buildTagGroup());
    right->addWidget(buildSearchGroup(), 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 3);

    m_nextButton = common::Named(new QPushButton(QStringLiteral("Επόμενο - Next")),
                                 QStringLiteral("nextButton"));
    m_volumeBar = common::Named(new QScrollBar(Qt::Horizontal), QStringLiteral("volumeBar"));
    m_volumeBar->setRange(-4000, 0);
    m_volumeBar->setSingleStep(25);
    m_volumeBar->setPageStep(400);
    m_volumeBar->setValue(0);
    m_volumeBar->setMinimumWidth(200);
    auto* volumeLabel =
        common::Named(new QLabel(QStringLiteral("Ένταση - Volume")), QStringLiteral("volumeLabel"));
    volumeLabel->setBuddy(m_volumeBar);
    m_modeLabel = common::Named(new QLabel(QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play")),
                                QStringLiteral("modeLabel"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_nextButton);
    bottom->addSpacing(16);
    bottom->addWidget(volumeLabel);
    bottom->addWidget(m_volumeBar, 1);
    bottom->addSpacing(16);
    bottom->addWidget(m_modeLabel);

    // The message line spans the window: its messages run to sixty characters and more.
    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(m_messageLine, 1);
    messageRow->addWidget(m_searchButton);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(columns, 1);
    layout->addLayout(messageRow);
    layout->addLayout(bottom);
    setCentralWidget(central);

    common::ResizeToFitScreen(*this, QSize(1280, 700));
}

QGroupBox* PlayerWindow::buildChooserGroup()
{
    auto* group = common::Named(new QGroupBox, QStringLiteral("chooserGroup"));
    m_driveChooser = common::Named(new QComboBox, QStringLiteral("driveChooser"));
    NarrowChooser(m_driveChooser);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setReadOnly(true);
    m_folderTree = common::Named(new QTreeView, QStringLiteral("folderTree"));
    m_folderTree->setModel(m_folders);
    m_folderTree->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_folderTree->hideColumn(column);

    auto* fileSystem = new QFileSystemModel(this);
    fileSystem->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    fileSystem->setNameFilterDisables(false);
    fileSystem->setReadOnly(true);
    m_files = new FolderFilesModel(fileSystem, this);
    m_fileList = common::Named(new QListView, QStringLiteral("fileList"));
    m_fileList->setModel(m_files);
    m_fileList->setSelectionMode(QAbstractItemView::NoSelection);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_driveChooser);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_folderTree);
    splitter->addWidget(m_fileList);
    layout->addWidget(splitter, 1);
    fillDrives();
    return group;
}

QGroupBox* PlayerWindow::buildTitleGroup()
{
    auto* group = common::Named(new QGroupBox, QStringLiteral("titleGroup"));
    m_fileTypeBox = common::Named(new QComboBox, QStringLiteral("fileTypeBox"));
    m_fileTypeBox->addItems(FileTypeCaptions());
    NarrowChooser(m_fileTypeBox);
    WidenChooserList(m_fileTypeBox);
    m_titleBox = common::Named(new QLineEdit, QStringLiteral("titleBox"));
    m_lengthBox = common::Named(new QLineEdit, QStringLiteral("lengthBox"));
    m_lengthBox->setReadOnly(true);
    m_elapsedBox = common::Named(new QLineEdit, QStringLiteral("elapsedBox"));
    m_elapsedBox->setReadOnly(true);

    auto* layout = new QFormLayout(group);
    layout->addRow(m_fileTypeBox);
    layout->addRow(QStringLiteral("Τίτλος - Title"), m_titleBox);
    layout->addRow(QStringLiteral("Διάρκεια - Length"), m_lengthBox);
    layout->addRow(QStringLiteral("Διανύθηκε - Elapsed"), m_elapsedBox);
    return group;
}

QGroupBox* PlayerWindow::buildTagGroup()
{
    auto* group = common::Named(new QGroupBox, QStringLiteral("tagGroup"));
    m_artistBox = common::Named(new QLineEdit, QStringLiteral("artistBox"));
    m_albumBox = common::Named(new QLineEdit, QStringLiteral("albumBox"));
    m_yearBox = common::Named(new QLineEdit, QStringLiteral("yearBox"));
    m_commentBox = common::Named(new QLineEdit, QStringLiteral("commentBox"));
    m_genreBox = common::Named(new QComboBox, QStringLiteral("genreBox"));
    m_genreBox->setEditable(true);
    m_genreBox->setInsertPolicy(QComboBox::NoInsert);
    m_genreBox->addItems(GenreNames);
    m_genreBox->setCurrentIndex(-1);
    NarrowChooser(m_genreBox);
    WidenChooserList(m_genreBox);

    auto* layout = new QFormLayout(group);
    layout->addRow(QStringLiteral("Καλλιτέχνης - Artist"), m_artistBox);
    layout->addRow(QStringLiteral("Άλμπουμς - Album"), m_albumBox);
    layout->addRow(QStringLiteral("Έτος - Year"), m_yearBox);
    layout->addRow(QStringLiteral("Σχόλια - Comment"), m_commentBox);
    layout->addRow(QStringLiteral("Είδος - Genre"), m_genreBox);
    return group;
}

QGroupBox* PlayerWindow::buildSearchGroup()
{
    m_subfolderGroup = common::Named(new QGroupBox(QStringLiteral("Υποφακέλοι - Subdirectories")),
                                     QStringLiteral("subfolderGroup"));
    m_subfolderList = common::Named(new QListWidget, QStringLiteral("subfolderList"));
    m_subfolderList->setSelectionMode(QAbstractItemView::MultiSelection);
    m_subfolderList->setUniformItemSizes(true);
    m_messageLine = common::Named(new QLineEdit(QStringLiteral("Κείμενο - Text")),
                                  QStringLiteral("messageLine"));
    m_searchButton = common::Named(new QPushButton(QStringLiteral("Αναζήτηση - Εύρεση")),
                                   QStringLiteral("searchButton"));

    auto* layout = new QVBoxLayout(m_subfolderGroup);
    layout->addWidget(m_subfolderList, 1);
    return m_subfolderGroup;
}

QGroupBox* PlayerWindow::buildPlayListGroup()
{
    auto* group = common::Named(new QGroupBox, QStringLiteral("playListGroup"));
    m_playListEntries = new TextListModel(this);
    m_playList = common::Named(new QListView, QStringLiteral("playList"));
    m_playList->setModel(m_playListEntries);
    m_playList->setUniformItemSizes(true);
    m_playList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_playList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Drops on the list reach the window, which takes them for both.
    m_playList->setAcceptDrops(false);
    m_counterLabel = common::Named(
        new QLabel(QStringLiteral("Τρέχων-Current : Όλα-Total : Υπολείπονται-Remaining")),
        QStringLiteral("counterLabel"));
    // The counts run wider than a narrow list: they wrap below it rather than widen the window.
    m_counterLabel->setWordWrap(true);

    // The main player's own controls: pause and go on, and move within the file.
    m_playPauseButton = common::Named(new QToolButton, QStringLiteral("playPauseButton"));
    m_playPauseButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_playPauseButton->setToolTip(QStringLiteral("Αναπαραγωγή / Παύση - Play / Pause"));
    m_playPauseButton->setAccessibleName(m_playPauseButton->toolTip());
    m_playPauseButton->setEnabled(false);
    m_positionBar = common::Named(new QSlider(Qt::Horizontal), QStringLiteral("positionBar"));
    m_positionBar->setToolTip(QStringLiteral("Θέση - Position"));
    m_positionBar->setAccessibleName(m_positionBar->toolTip());
    // The player moves when the user lets go of the bar, not at every step of a drag.
    m_positionBar->setTracking(false);
    m_positionBar->setSingleStep(5);
    m_positionBar->setPageStep(30);
    m_positionBar->setRange(0, 0);
    m_positionBar->setEnabled(false);
    auto* playerBar = new QHBoxLayout;
    playerBar->addWidget(m_playPauseButton);
    playerBar->addWidget(m_positionBar, 1);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_playList, 1);
    layout->addLayout(playerBar);
    layout->addWidget(m_counterLabel);
    return group;
}

QGroupBox* PlayerWindow::buildScopeGroup()
{
    auto* group = common::Named(new QGroupBox(QStringLiteral("Υποφακέλοι - Subdirectories")),
                                QStringLiteral("scopeGroup"));
    m_scopeOneButton = common::Named(new QRadioButton(QStringLiteral("Έναν - One")),
                                     QStringLiteral("scopeOneButton"));
    m_scopeOneButton->setChecked(true);
    m_scopeAllButton = common::Named(new QRadioButton(QStringLiteral("Όλους - All")),
                                     QStringLiteral("scopeAllButton"));
    m_scopeSelectedButton =
        common::Named(new QRadioButton(QStringLiteral("Επιλεγμένους - Selected")),
                      QStringLiteral("scopeSelectedButton"));
    m_addButton = common::Named(new QPushButton(QStringLiteral("Πρόσθεσε Αρχεία - Add Files")),
                                QStringLiteral("addButton"));
    m_subtractButton =
        common::Named(new QPushButton(QStringLiteral("Αφαίρεσε Αρχεία - Subtract files")),
                      QStringLiteral("subtractButton"));
    m_allNoneButton = common::Named(new QPushButton(QStringLiteral("Όλοι - All")),
                                    QStringLiteral("allNoneButton"));
    m_cancelSearchButton =
        common::Named(new QPushButton(QStringLiteral("Ακύρωση Αναζήτησης - Cancel Search")),
                      QStringLiteral("cancelSearchButton"));

    // One column: side by side the two-language captions would make the window wider than
    // a small screen.
    auto* layout = new QVBoxLayout(group);
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_scopeOneButton, m_scopeAllButton, m_scopeSelectedButton, m_addButton,
             m_subtractButton, m_allNoneButton, m_cancelSearchButton})
        layout->addWidget(control);
    return group;
}

void PlayerWindow::buildMenus()
{
    QMenu* more = menuBar()->addMenu(QStringLiteral("Άλλα - More"));
    more->setObjectName(QStringLiteral("moreMenu"));
    m_shuffleAction = AddMenuAction(more, QStringLiteral("Τυχαία Εκτέλεση - Suffle Play"),
                                    "shuffleAction", Ctrl(Qt::Key_R));
    m_subfoldersAction = AddMenuAction(more, QStringLiteral("Υποφακέλλοι - Subdirectories"),
                                       "subfoldersAction", Ctrl(Qt::Key_U));
    m_completedAction = AddMenuAction(more, QStringLiteral("Αναπαραγμένα - Reproduced"),
                                      "completedAction", Ctrl(Qt::Key_C));
    m_previewAction = AddMenuAction(more, QStringLiteral("Προεπισκόπιση - Preview"),
                                    "previewAction", Ctrl(Qt::Key_P));
    m_durationAction = AddMenuAction(more, QStringLiteral("Διάρκεια - Duration"), "durationAction",
                                     Ctrl(Qt::Key_D));
    m_durationAction->setEnabled(false);
    m_saveTagsAction = AddMenuAction(more, QStringLiteral("Αποθήκευση - Save Tags"),
                                     "saveTagsAction", Ctrl(Qt::Key_S));
    m_resetAction =
        AddMenuAction(more, QStringLiteral("Επανεκκίνηση - Reset"), "resetAction", Ctrl(Qt::Key_E));
    m_autostartAction = AddMenuAction(
        more, QStringLiteral("Εκκίνηση με το σύστημα - Run at System Start"), "autostartAction");
    for (QAction* toggle : {m_shuffleAction, m_subfoldersAction, m_completedAction, m_previewAction,
                            m_autostartAction})
        toggle->setCheckable(true);
    // The start-up item's tip names the folder whose state the session's start resumes.
    more->setToolTipsVisible(true);

    QMenu* video = menuBar()->addMenu(QStringLiteral("Βίντεο - Video"));
    video->setObjectName(QStringLiteral("videoMenu"));
    m_videoShowAction =
        AddMenuAction(video, QStringLiteral("Δείξε - Show"), "videoShowAction", Ctrl(Qt::Key_V));
    m_videoHideAction =
        AddMenuAction(video, QStringLiteral("Κρύψε - Hide"), "videoHideAction", Ctrl(Qt::Key_H));
    m_videoAutoAction =
        AddMenuAction(video, QStringLiteral("Αυτόματο - Auto"), "videoAutoAction", Ctrl(Qt::Key_T));
    auto* videoModes = new QActionGroup(this);
    for (QAction* mode : {m_videoShowAction, m_videoHideAction, m_videoAutoAction}) {
        mode->setCheckable(true);
        videoModes->addAction(mode);
    }
    m_videoShowAction->setChecked(true);

    QMenu* replay = menuBar()->addMenu(QStringLiteral("Επανάληψη - Replay"));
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
    m_replayActions[0]->setChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("?"));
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

void PlayerWindow::buildTrayMenu()
{
    m_trayMenu = new QMenu(QStringLiteral("System Tray"), this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    m_trayNextAction =
        AddMenuAction(m_trayMenu, QStringLiteral("Επόμενο - Next"), "trayNextAction");
    m_trayPauseAction =
        AddMenuAction(m_trayMenu, QStringLiteral("Παύση - Pause"), "trayPauseAction");
    m_trayPauseAction->setCheckable(true);
    m_trayShuffleAction =
        AddMenuAction(m_trayMenu, QStringLiteral("Τυχαία - Suffle"), "trayShuffleAction");
    m_trayShuffleAction->setCheckable(true);
    m_trayQuitAction = AddMenuAction(m_trayMenu, QStringLiteral("Έξοδος - Quit"), "trayQuitAction");
}

void PlayerWindow::setupControlConnections()
{
    // choosers -> file list
    connect(m_driveChooser, qOverload<int>(&QComboBox::activated), this,
            &PlayerWindow::onDriveChosen);
    // The folder model reads folders in the background, so the saved folder's row takes its
    // place a while after start-up: look for it a few times a second until it shows.
    m_revealTimer = new QTimer(this);
    m_revealTimer->setInterval(250);
    connect(m_revealTimer, &QTimer::timeout, this, &PlayerWindow::revealChosenFolder);
    // Once the user scrolls the tree or picks a folder in it, the tree is theirs.
    connect(m_folderTree->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { m_folderToReveal.clear(); });
    connect(m_folderTree, &QTreeView::pressed, this, [this] { m_folderToReveal.clear(); });
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlayerWindow::onFolderChosen);
    connect(m_fileTypeBox, qOverload<int>(&QComboBox::activated), this,
            &PlayerWindow::onFileTypeChosen);

    // buttons -> list building and playback
    connect(m_allNoneButton, &QPushButton::clicked, this, &PlayerWindow::onAllNoneClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &PlayerWindow::next);
    connect(m_addButton, &QPushButton::clicked, this, &PlayerWindow::onAddClicked);
    connect(m_subtractButton, &QPushButton::clicked, this, &PlayerWindow::onSubtractClicked);
    connect(m_cancelSearchButton, &QPushButton::clicked, this,
            &PlayerWindow::onCancelSearchClicked);
    connect(m_searchButton, &QPushButton::clicked, this, &PlayerWindow::onSearchClicked);
    connect(m_volumeBar, &QScrollBar::valueChanged, this, [this](int level) {
        m_sequencer->setVolume(level);
        emit volumeChanged();
    });

    // play list -> tags and playback
    connect(m_playList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlayerWindow::onEntrySelected);
    connect(m_playList, &QListView::doubleClicked, this, &PlayerWindow::onPlayListActivated);
    connect(m_completedListWindow, &CompletedListWindow::entryActivated, this,
            &PlayerWindow::onCompletedEntryActivated);
    connect(m_tickTimer, &QTimer::timeout, this, &PlayerWindow::onTick);
    connect(m_playPauseButton, &QToolButton::clicked, this, &PlayerWindow::playPause);
    connect(m_positionBar, &QSlider::valueChanged, this, &PlayerWindow::onPositionChosen);
    connect(this, &PlayerWindow::playbackChanged, this, &PlayerWindow::refreshPlayerBar);

    // menus -> modes
    connect(m_shuffleAction, &QAction::triggered, this, &PlayerWindow::onShuffleToggled);
    connect(m_subfoldersAction, &QAction::triggered, this, &PlayerWindow::onSubfoldersToggled);
    connect(m_completedAction, &QAction::triggered, this, &PlayerWindow::onCompletedToggled);
    connect(m_previewAction, &QAction::triggered, this, &PlayerWindow::onPreviewToggled);
    connect(m_durationAction, &QAction::triggered, this, &PlayerWindow::onDurationChosen);
    connect(m_autostartAction, &QAction::triggered, this, &PlayerWindow::onAutostartToggled);
    connect(m_saveTagsAction, &QAction::triggered, this, &PlayerWindow::onSaveTagsTriggered);
    connect(m_resetAction, &QAction::triggered, this, [this] { m_sequencer->resetPass(); });
    connect(m_videoShowAction, &QAction::triggered, this, [this] { onVideoModeChosen(ShowVideo); });
    connect(m_videoHideAction, &QAction::triggered, this, [this] { onVideoModeChosen(HideVideo); });
    connect(m_videoAutoAction, &QAction::triggered, this, [this] { onVideoModeChosen(AutoVideo); });
    for (int mode = NoReplay; mode <= ReplayAll; ++mode)
        connect(m_replayActions[size_t(mode)], &QAction::triggered, this,
                [this, mode] { onReplayChosen(mode); });
    connect(m_greekInformationAction, &QAction::triggered, this,
            [this] { showInformation(GreekInformation()); });
    connect(m_englishInformationAction, &QAction::triggered, this,
            [this] { showInformation(EnglishInformation()); });
    connect(m_programmingAction, &QAction::triggered, this, &PlayerWindow::openAboutWindow);

    // tray menu -> the same commands as the window's
    connect(m_trayNextAction, &QAction::triggered, this, &PlayerWindow::next);
    connect(m_trayPauseAction, &QAction::triggered, this, &PlayerWindow::onTrayPauseTriggered);
    connect(m_trayShuffleAction, &QAction::triggered, this, &PlayerWindow::onShuffleToggled);
    connect(m_trayQuitAction, &QAction::triggered, this, &PlayerWindow::quitProgram);

    // completed-list window -> its menu item
    connect(m_completedListWindow, &CompletedListWindow::hideRequested, this,
            &PlayerWindow::onCompletedHideRequested);
}

void PlayerWindow::applyStartupModes()
{
    m_fileTypeBox->setCurrentIndex(StartingFileType);
    onFileTypeChosen(StartingFileType);
    for (QWidget* control : std::initializer_list<QWidget*> {m_allNoneButton, m_cancelSearchButton,
                                                             m_addButton, m_subfolderList})
        control->setEnabled(m_state.subfoldersOn);
    m_cancelSearchButton->setEnabled(false);
    showAutostart();
}

void PlayerWindow::showAutostart()
{
    m_autostartAction->setChecked(m_autostart.isEnabled());
    const QString tip = QStringLiteral("Ξεκινά στον φάκελο - Starts in the folder: ") +
        QDir::toNativeSeparators(m_autostart.startFolder());
    m_autostartAction->setToolTip(tip);
    m_autostartAction->setStatusTip(tip);
}

void PlayerWindow::fillDrives()
{
    m_driveChooser->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        const QString name = volume.displayName();
        m_driveChooser->addItem(
            name == root ? root : root + QStringLiteral(" [") + name + QStringLiteral("]"), root);
    }
    WidenChooserList(m_driveChooser);
    const int rootIndex = m_driveChooser->findData(QDir::rootPath());
    m_driveChooser->setCurrentIndex(qMax(0, rootIndex));
    onDriveChosen(m_driveChooser->currentIndex());
}

void PlayerWindow::giveStartingFocus()
{
    // The arrow keys move through the play list; in shuffle play, where the list is not for
    // choosing, the space bar moves on to the next file.
    if (m_playList->isEnabled())
        m_playList->setFocus();
    else
        m_nextButton->setFocus();
}

void PlayerWindow::onDriveChosen(int index)
{
    const QString root = m_driveChooser->itemData(index).toString();
    const QDir drive(root);
    if (root.isEmpty() || !drive.isReadable()) {
        m_dialogs.notice(QStringLiteral("Λάθος - Error"), MessageCaption, common::Icon::Critical);
        const int previous = m_driveChooser->findData(m_folders->rootPath());
        if (previous >= 0)
            m_driveChooser->setCurrentIndex(previous);
        return;
    }
    m_folderTree->setRootIndex(m_folders->setRootPath(root));
    m_fileList->setRootIndex(m_files->showFolder(root));
}

void PlayerWindow::onFolderChosen()
{
    const QString folder = m_folders->filePath(m_folderTree->currentIndex());
    if (folder.isEmpty())
        return;
    m_fileList->setRootIndex(m_files->showFolder(folder));
    m_state.folderChanged = true;
    scanSubfoldersIfDue();
}

void PlayerWindow::onFileTypeChosen(int index)
{
    m_pattern = PatternForFileType(index);
    if (const auto saveTags = SaveTagsEnabledFor(index))
        m_saveTagsAction->setEnabled(*saveTags);
    m_files->files()->setNameFilters(m_pattern.split(u';', Qt::SkipEmptyParts));
}

void PlayerWindow::onShuffleToggled()
{
    m_sequencer->toggleShuffle();
    m_shuffleAction->setChecked(m_state.shuffleOn);
    m_trayShuffleAction->setChecked(m_state.shuffleOn);
    // In shuffle mode the list is not for choosing by hand.
    m_playList->setEnabled(!m_state.shuffleOn);
    if (m_state.shuffleOn && m_completedAction->isChecked())
        m_completedListWindow->show();
    else if (!m_state.shuffleOn)
        m_completedListWindow->hide();
    playedChanged();
}

void PlayerWindow::onSubfoldersToggled()
{
    m_state.subfoldersOn = !m_state.subfoldersOn;
    m_subfoldersAction->setChecked(m_state.subfoldersOn);
    m_subfolderList->setEnabled(m_state.subfoldersOn);
    m_allNoneButton->setEnabled(m_state.subfoldersOn);
    m_addButton->setEnabled(m_state.subfoldersOn && !m_searching);
    scanSubfoldersIfDue();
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
    m_completedAction->setChecked(!m_completedAction->isChecked());
    m_completedListWindow->hide();
}

void PlayerWindow::onPreviewToggled()
{
    m_sequencer->togglePreview();
    m_previewAction->setChecked(m_state.previewOn);
    m_durationAction->setEnabled(m_state.previewOn);
    startTicking();
}

void PlayerWindow::onDurationChosen()
{
    for (;;) {
        const QString answer = m_dialogs.input(PreviewLengthPrompt(), PreviewLengthCaption(),
                                               QString::number(m_state.previewSeconds));
        const PreviewLengthAnswer checked = CheckPreviewLength(answer);
        switch (checked.kind) {
        case PreviewLengthAnswer::Accepted:
            m_state.previewSeconds = checked.seconds;
            return;
        case PreviewLengthAnswer::AskAgain:
            continue;
        case PreviewLengthAnswer::NotANumber:
            if (m_dialogs.message(InvalidPreviewLengthQuestion(), MessageCaption,
                                  common::Buttons::YesNo,
                                  common::Icon::None) != common::Answer::Yes)
                return;
            continue;
        }
    }
}

void PlayerWindow::onAutostartToggled()
{
    if (const auto failure = m_autostart.setEnabled(m_autostartAction->isChecked()))
        m_dialogs.notice(*failure, MessageCaption, common::Icon::Critical);
    // The check mark and the tip say what is so, also after a failure.
    showAutostart();
}

void PlayerWindow::onTrayPauseTriggered()
{
    playPause();
}

void PlayerWindow::onAllNoneClicked()
{
    m_state.allToggle = !m_state.allToggle;
    m_allNoneButton->setText(m_state.allToggle ? QStringLiteral("Κανένας - None")
                                               : QStringLiteral("Όλοι - All"));
    for (int row = 0; row < m_subfolderList->count(); ++row) {
        QListWidgetItem* folder = m_subfolderList->item(row);
        folder->setSelected(!folder->isSelected());
    }
}

void PlayerWindow::showInformation(const QString& text)
{
    m_dialogs.notice(text, MessageCaption, common::Icon::Information);
}

void PlayerWindow::openAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), this);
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
    m_tickTimer->stop();
    if (m_cancel)
        *m_cancel = true;
    saveState();
    emit programEnding();
    m_completedListWindow->close();
    if (m_about)
        m_about->close();
    // exit, not quit: quit does nothing while only a box's loop runs (a box of the start).
    QCoreApplication::exit(0);
}

void PlayerWindow::start()
{
    // The first time, the folder chooser opens where the player was started, which is also
    // where it keeps its state; later starts show the folder of the last session.
    if (!QFileInfo::exists(m_stateFile)) {
        const QString startFolder = QFileInfo(m_stateFile).absolutePath();
        setDrive(QStorageInfo(startFolder).rootPath());
        setFolder(startFolder);
    }
    const LoadOutcome loaded = LoadState(m_state, *this, m_stateFile);
    playListChanged();
    m_shuffleAction->setChecked(m_state.shuffleOn);
    m_trayShuffleAction->setChecked(m_state.shuffleOn);
    m_playList->setEnabled(!m_state.shuffleOn);
    m_previewAction->setChecked(m_state.previewOn);
    m_durationAction->setEnabled(m_state.previewOn);
    showReplayMode(m_state.replayMode);
    m_volumeBar->setValue(m_state.volumeLevel);
    m_keepStateFile = loaded.unreadable.has_value();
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

    m_subfoldersAction->setChecked(m_state.subfoldersOn);
    m_subfolderList->setEnabled(m_state.subfoldersOn);
    m_allNoneButton->setEnabled(m_state.subfoldersOn);
    m_addButton->setEnabled(m_state.subfoldersOn);
    if (m_state.subfoldersOn) {
        // The All/None step selects what the scan finds, so it waits for the scan.
        connect(this, &PlayerWindow::searchFinished, this, &PlayerWindow::onAllNoneClicked,
                Qt::SingleShotConnection);
        scanSubfoldersIfDue();
        if (!m_searching)
            onAllNoneClicked();
    }

    // Right after the load the Auto mode keeps the resumed file where the pick started it.
    showVideoMode(m_state.videoMode);
    if (m_state.videoMode == ShowVideo)
        m_sequencer->chooseVideoMode(ShowVideo);
    giveStartingFocus();
    show();
}

bool PlayerWindow::isTicking() const
{
    return m_tickTimer->isActive();
}

void PlayerWindow::showStatus(const QString& text)
{
    m_messageLine->setText(text);
    // A long message shows its beginning, not its end.
    m_messageLine->setCursorPosition(0);
}

void PlayerWindow::videoWindowClosed(double second)
{
    if (m_ending)
        return;
    m_sequencer->videoWindowClosed(second);
    emit playbackChanged();
}

void PlayerWindow::saveState()
{
    if (m_keepStateFile)
        return;
    const SaveOutcome saved = SaveState(m_state, *this, m_stateFile);
    // The program is ending: a box would hold it there until someone clicks, and the window
    // may be hidden or gone from the screen, so the report goes to standard error.
    if (saved.message) {
        QString text = *saved.message;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::fprintf(stderr, "trellan: %s\n", text.toLocal8Bit().constData());
    }
}

QString PlayerWindow::drive() const
{
    return m_driveChooser->currentData().toString();
}

bool PlayerWindow::setDrive(const QString& drive)
{
    const int index = m_driveChooser->findData(drive);
    if (index < 0 || !QDir(drive).isReadable())
        return false;
    m_driveChooser->setCurrentIndex(index);
    onDriveChosen(index);
    return true;
}

QString PlayerWindow::folder() const
{
    return chosenFolder();
}

bool PlayerWindow::setFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QModelIndex index = m_folders->index(QDir::cleanPath(folder));
    if (!index.isValid())
        return false;
    m_folderTree->setCurrentIndex(index);
    m_folderToReveal = QDir::cleanPath(folder);
    m_revealClock.start();
    m_revealTimer->start();
    revealChosenFolder();
    return true;
}

void PlayerWindow::revealChosenFolder()
{
    const QModelIndex index = m_folders->index(m_folderToReveal);
    if (m_folderToReveal.isEmpty() || !index.isValid() || m_revealClock.hasExpired(15000)) {
        m_folderToReveal.clear();
        m_revealTimer->stop();
        return;
    }
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        m_folderTree->expand(parent);
    if (!m_folderTree->isVisible())
        return;
    m_folderTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    if (m_folderTree->viewport()->rect().contains(m_folderTree->visualRect(index))) {
        m_folderToReveal.clear();
        m_revealTimer->stop();
    }
}

int PlayerWindow::currentEntry() const
{
    return currentListEntry();
}

void PlayerWindow::setCurrentEntry(int index)
{
    // The load names the entry before the list is shown.
    if (m_playListEntries->texts().size() != m_state.playList.size())
        m_playListEntries->setTexts(m_state.playList);
    setCurrentListEntry(index);
}

double PlayerWindow::playingPosition() const
{
    // An end before the resume, while a box of the start is open, keeps the saved second.
    if (m_state.justLoaded)
        return m_state.startPosition;
    return m_sequencer->playingPlayer().currentPosition();
}

int PlayerWindow::currentListEntry() const
{
    const QModelIndex current = m_playList->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PlayerWindow::setCurrentListEntry(int index)
{
    QItemSelectionModel* selection = m_playList->selectionModel();
    if (index < 0 || index >= m_playListEntries->rowCount()) {
        selection->clear();
        return;
    }
    const QModelIndex entry = m_playListEntries->index(index);
    selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    m_playList->scrollTo(entry);
}

void PlayerWindow::passFinished(const QString& message)
{
    // Shown from the tick: a box that waited for OK would hold the clock, the desktop's calls
    // and the window's close until then.
    m_dialogs.notice(message, MessageCaption, common::Icon::Information);
}

void PlayerWindow::playedChanged()
{
    const CounterTexts texts = RefreshCounters(m_state, currentListEntry());
    setWindowTitle(texts.mainCaption);
    m_counterLabel->setText(texts.counterLabel);
    m_modeLabel->setText(texts.modeLabel);
    m_completedListWindow->setCounters(texts.completedCounter);
    m_completedListWindow->setWindowTitle(texts.completedCaption);
    if (m_completedListWindow->isVisible())
        m_completedListWindow->selectRows(m_completed.highlighted(m_state.playedFlags));
}

void PlayerWindow::lengthChanged(const QString& text)
{
    m_lengthBox->setText(text);
    startTicking();
    emit playbackChanged();
}

void PlayerWindow::videoModeChanged(int mode)
{
    showVideoMode(mode);
}

void PlayerWindow::onEntrySelected()
{
    for (QLineEdit* box : {m_titleBox, m_artistBox, m_albumBox, m_yearBox, m_commentBox})
        box->clear();
    if (!m_mainPlayer.isPlaying()) {
        m_lengthBox->clear();
        m_elapsedBox->clear();
    }
    m_genreBox->setCurrentIndex(-1);
    const int row = currentListEntry();
    if (row < 0 || row >= m_state.playList.size())
        return;
    m_state.currentFile = m_state.playList[row];
    const std::optional<Id3Tag> tag = ReadTag(m_state.currentFile);
    if (!tag)
        return;
    m_titleBox->setText(tag->title);
    m_artistBox->setText(tag->artist);
    m_albumBox->setText(tag->album);
    m_yearBox->setText(tag->year);
    m_commentBox->setText(tag->comment);
    m_genreBox->setCurrentIndex(GenreIndex(tag->genre).value_or(-1));
}

void PlayerWindow::onPlayListActivated()
{
    m_sequencer->playChosenEntry();
}

void PlayerWindow::onCompletedEntryActivated(int row)
{
    setCurrentListEntry(m_completed.numberAt(row));
    m_state.userPick = true;
    m_sequencer->playChosenEntry();
}

void PlayerWindow::startTicking()
{
    // The first tick stops the timer again when nothing plays; a file that failed to open
    // reads as ended, so that tick also moves on from it.
    if (!m_ending && !m_tickTimer->isActive())
        m_tickTimer->start();
}

void PlayerWindow::onTick()
{
    const TickTexts texts = m_sequencer->tick();
    m_elapsedBox->setText(texts.elapsed);
    if (!m_sequencer->playingPlayer().isPlaying()) {
        m_tickTimer->stop();
        emit playbackChanged();
    } else {
        refreshPlayerBar();
    }
}

void PlayerWindow::refreshPlayerBar()
{
    const MediaPlayer& player = m_sequencer->playingPlayer();
    const bool loaded = !player.fileName().isEmpty() && playbackStatus() != PlaybackStatus::Stopped;
    // Stopped at the end of a pass, Play begins the next one.
    m_playPauseButton->setEnabled(loaded || m_sequencer->passEnded());
    if (player.isPlaying() != m_playIconShowsPause) {
        m_playIconShowsPause = player.isPlaying();
        m_playPauseButton->setIcon(style()->standardIcon(
            m_playIconShowsPause ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    }
    const int length = loaded ? int(player.duration()) : 0;
    m_positionBar->setEnabled(length > 0);
    // A bar the user holds is theirs until they let go.
    if (m_positionBar->isSliderDown())
        return;
    const QSignalBlocker quiet(m_positionBar);
    m_positionBar->setRange(0, length);
    m_positionBar->setValue(int(player.currentPosition()));
}

void PlayerWindow::onPositionChosen(int second)
{
    moveTo(second);
    emit positionMoved();
}

void PlayerWindow::seekTo(qint64 microseconds)
{
    moveTo(double(microseconds) / 1e6);
}

void PlayerWindow::moveTo(double second)
{
    MediaPlayer& player = m_sequencer->playingPlayer();
    if (player.fileName().isEmpty())
        return;
    // A playing file moved to its very end is finished: the tick, which runs while it plays,
    // sees it and moves on.
    player.setCurrentPosition(second);
    emit playbackChanged();
}

void PlayerWindow::onSearchClicked()
{
    const SearchOutcome found =
        SearchPlayList(m_state.playList, m_completed.entries(), m_messageLine->text());
    if (found.matched)
        m_completedListWindow->selectRows(found.positions);
    showStatus(found.message);
    m_completedListWindow->show();
}

Scope PlayerWindow::chosenScope() const
{
    if (m_scopeAllButton->isChecked())
        return Scope::All;
    if (m_scopeSelectedButton->isChecked())
        return Scope::Selected;
    return Scope::One;
}

QString PlayerWindow::chosenFolder() const
{
    const QString folder = m_folders->filePath(m_folderTree->currentIndex());
    return folder.isEmpty() ? drive() : folder;
}

FileRequest PlayerWindow::fileRequest(Scope scope) const
{
    FileRequest request;
    request.scope = scope;
    request.folder = chosenFolder();
    request.subfoldersOn = m_state.subfoldersOn;
    request.pattern = m_pattern;
    for (int row = 0; row < m_subfolderList->count(); ++row) {
        const QListWidgetItem* folder = m_subfolderList->item(row);
        if (scope == Scope::All || folder->isSelected())
            request.subfolders << folder->text();
    }
    return request;
}

void PlayerWindow::onAddClicked()
{
    if (m_searching)
        return;
    m_state.newPick = 0;
    m_state.startPosition = 0;
    const FileRequest request = fileRequest(chosenScope());
    const auto finish = [this](const GatheredFiles& gathered) {
        const ListChange added = AppendFiles(m_state, gathered.paths);
        if (added.message)
            showStatus(WithUnnamable(*added.message, gathered.unnamable));
        if (!gathered.lastFolder.isEmpty())
            m_fileList->setRootIndex(m_files->showFolder(gathered.lastFolder));
        playListChanged();
    };
    if (request.scope == Scope::One) {
        finish(GatherFiles(request));
        return;
    }
    showStatus(AddingFromSubfoldersText());
    setSearching(true);
    m_searchWork = QtConcurrent::run([this, request, finish, cancel = m_cancel] {
        const GatheredFiles gathered = GatherFiles(request, {}, cancel.get());
        QMetaObject::invokeMethod(
            this,
            [this, gathered, finish] {
                setSearching(false);
                finish(gathered);
            },
            Qt::QueuedConnection);
    });
}

void PlayerWindow::onSubtractClicked()
{
    if (m_searching)
        return;
    m_state.newPick = 0;
    m_state.startPosition = 0;
    const Scope scope = chosenScope();
    QStringList paths;
    if (scope == Scope::Selected && m_state.subfoldersOn)
        showStatus(SubtractingFromSubfoldersText());
    if (scope != Scope::All)
        paths = GatherFiles(fileRequest(scope)).paths;
    const ListChange removed = SubtractFiles(m_state, scope, paths);
    if (removed.message)
        showStatus(*removed.message);
    playListChanged();
}

void PlayerWindow::onCancelSearchClicked()
{
    if (m_cancel)
        *m_cancel = true;
}

void PlayerWindow::scanSubfoldersIfDue()
{
    if (!m_state.folderChanged || !m_state.subfoldersOn)
        return;
    if (m_searching) {
        // The running scan is for a folder no longer chosen: the next one starts when it ends.
        *m_cancel = true;
        connect(this, &PlayerWindow::searchFinished, this, &PlayerWindow::scanSubfoldersIfDue,
                Qt::SingleShotConnection);
        return;
    }
    m_state.folderChanged = false;
    m_subfolderList->clear();
    setSearching(true);
    m_searchWork = QtConcurrent::run([this, root = chosenFolder(), cancel = m_cancel] {
        const auto progress = [this](const ScanProgress& step) {
            QMetaObject::invokeMethod(
                this,
                [this, step] {
                    showStatus(step.statusText);
                    m_subfolderGroup->setTitle(step.frameCaption);
                },
                Qt::QueuedConnection);
        };
        const ScanResult found = ScanSubfolders(root, progress, cancel.get());
        QMetaObject::invokeMethod(
            this,
            [this, found] {
                m_subfolderList->addItems(found.folders);
                m_subfolderGroup->setTitle(SubfolderCaption(int(found.folders.size()) - 1));
                showStatus(ScanReadyText());
                setSearching(false);
            },
            Qt::QueuedConnection);
    });
}

void PlayerWindow::setSearching(bool searching)
{
    m_searching = searching;
    if (searching)
        m_cancel = std::make_shared<std::atomic_bool>(false);
    m_cancelSearchButton->setEnabled(searching);
    m_addButton->setEnabled(!searching && m_state.subfoldersOn);
    m_subtractButton->setEnabled(!searching);
    if (!searching)
        emit searchFinished();
}

void PlayerWindow::playListChanged()
{
    m_playListEntries->setTexts(m_state.playList);
    m_completed.rebuild(m_state.playList);
    m_completedListWindow->entries()->setTexts(m_completed.entries());
    if (m_state.currentIndex >= 0 && m_state.currentIndex < m_state.playList.size())
        setCurrentListEntry(m_state.currentIndex);
    playedChanged();
}

void PlayerWindow::onSaveTagsTriggered()
{
    if (m_state.currentFile.isEmpty())
        return;
    const int row = currentListEntry();
    if (row >= 0 && row < m_state.playList.size())
        m_state.currentFile = m_state.playList[row];
    // Neither player may have the file open while its last bytes change.
    const QString& file = m_state.currentFile;
    auto refusal = RefuseTagSave(file, m_mainPlayer.fileName());
    if (!refusal)
        refusal = RefuseTagSave(file, m_videoPlayer.fileName());
    if (refusal) {
        m_dialogs.notice(*refusal, TagSaveErrorTitle(), common::Icon::Critical);
        return;
    }
    TagEdit edit {m_titleBox->text(), m_artistBox->text(),  m_albumBox->text(),
                  m_yearBox->text(),  m_commentBox->text(), std::nullopt};
    const int genre = m_genreBox->findText(m_genreBox->currentText(), Qt::MatchExactly);
    if (genre >= 0)
        edit.genre = genre;
    const QList<TagFieldName> altered = AlteredTagFields(edit);
    if (!altered.isEmpty() &&
        m_dialogs.message(AlteredTagFieldsQuestion(altered), TagSaveTitle(), common::Buttons::YesNo,
                          common::Icon::Question) != common::Answer::Yes)
        return;
    if (const auto failure = WriteTag(file, edit))
        m_dialogs.notice(*failure, TagSaveErrorTitle(), common::Icon::Critical);
}

void PlayerWindow::onReplayChosen(int mode)
{
    m_sequencer->setReplayMode(mode);
    showReplayMode(mode);
}

void PlayerWindow::showReplayMode(int mode)
{
    const size_t index = size_t(std::clamp(mode, int(NoReplay), int(ReplayAll)));
    m_replayActions[index]->setChecked(true);
}

void PlayerWindow::onVideoModeChosen(int mode)
{
    showVideoMode(mode);
    m_sequencer->chooseVideoMode(mode);
}

void PlayerWindow::showVideoMode(int mode)
{
    QAction* chosen = mode == ShowVideo ? m_videoShowAction
        : mode == HideVideo             ? m_videoHideAction
                                        : m_videoAutoAction;
    chosen->setChecked(true);
}

void PlayerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PlayerWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    int unnamable = 0;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        // The address keeps the name's bytes; a name the toolkit cannot decode reaches no file.
        const QString path = url.toLocalFile();
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!NameReachesFile(path, bytes)) {
            ++unnamable;
            continue;
        }
        paths << path;
        if (QFileInfo(path).isDir())
            unnamable += CountUnnamableFiles(path, PatternForFileType(AllFileTypes));
    }
    if (paths.isEmpty() && unnamable == 0)
        return;
    event->acceptProposedAction();
    const DropOutcome dropped = DropFiles(m_state, paths);
    showStatus(WithUnnamable(dropped.message, unnamable));
    playListChanged();
}

void PlayerWindow::playPause()
{
    // Play after the end of a pass begins the next one.
    if (m_sequencer->passEnded()) {
        next();
        return;
    }
    const bool paused = m_sequencer->togglePause();
    m_trayPauseAction->setChecked(paused);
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

void PlayerWindow::next()
{
    m_sequencer->next();
    emit playbackChanged();
}

PlaybackStatus PlayerWindow::playbackStatus() const
{
    // After the last file of a pass, or a file that could not be played, nothing is held.
    const MediaPlayer& player = m_sequencer->playingPlayer();
    if (m_sequencer->passEnded() || player.hasFailed())
        return PlaybackStatus::Stopped;
    if (player.isPlaying())
        return PlaybackStatus::Playing;
    return player.fileName().isEmpty() ? PlaybackStatus::Stopped : PlaybackStatus::Paused;
}

int PlayerWindow::volumeLevel() const
{
    return m_volumeBar->value();
}

void PlayerWindow::setVolumeLevel(int hundredthsOfDecibel)
{
    m_volumeBar->setValue(hundredthsOfDecibel);
}

qint64 PlayerWindow::positionMicroseconds() const
{
    return qint64(playingPosition() * 1e6);
}

NowPlaying PlayerWindow::nowPlaying() const
{
    const MediaPlayer& player = m_sequencer->playingPlayer();
    NowPlaying now;
    now.path = player.fileName();
    if (now.path.isEmpty())
        return now;
    now.lengthMicroseconds = qint64(player.duration() * 1e6);
    if (const std::optional<Id3Tag> tag = ReadTag(now.path)) {
        now.title = tag->title;
        now.artist = tag->artist;
    }
    if (now.title.isEmpty())
        now.title = QFileInfo(now.path).completeBaseName();
    return now;
}

} // namespace trellan
