// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/player_window.h"

#include "common/widgets/dialogs.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/information_texts.h"
#include "trellan/windows/session_autostart.h"
#include "trellan/windows/text_list_model.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace trellan {

const QString PlayerWindow::MessageCaption = QStringLiteral("Runnel");

namespace {

// The file types offered, in the order the box shows them; the first stands for all the others.
const QStringList kFileTypes = {
    QStringLiteral("All files - Όλα τα είδη αρχείων"),
    QStringLiteral("*.basx;*.wax;*.m3u;*.wpl;*.wvx;*.wmx;*.wmd;*.wmz"),
    QStringLiteral("*.dvr-ms"),
    QStringLiteral("*.mid;*.rmi;*.midi"),
    QStringLiteral("*.mpeg;*.mpg;*.mpe;*.m1v;*.mp2;*.mpa;*.mpv2;*.mp2v"),
    QStringLiteral("*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff"),
    QStringLiteral("*.asf;*.wm;*.wma;*.wmv;*.wmd"),
    QStringLiteral("*.jpg;*.jpeg"),
    QStringLiteral("*.avi;*.wmv"),
    QStringLiteral("*.cda"),
    QStringLiteral("*.mp3"),
};
constexpr int kMp3FileType = 10;

const QStringList kGenreNames = {
    QStringLiteral("Blues"),       QStringLiteral("Classic Rock"),  QStringLiteral("Country"),
    QStringLiteral("Dance"),       QStringLiteral("Disco"),         QStringLiteral("Funk"),
    QStringLiteral("Grunge"),      QStringLiteral("Hip -Hop"),      QStringLiteral("Jazz"),
    QStringLiteral("Metal"),       QStringLiteral("New Age"),       QStringLiteral("Oldies"),
    QStringLiteral("Other"),       QStringLiteral("Pop"),           QStringLiteral("R&b"),
    QStringLiteral("Rap"),         QStringLiteral("Reggae"),        QStringLiteral("Rock"),
    QStringLiteral("Techno"),      QStringLiteral("Industrial"),    QStringLiteral("Alternative"),
    QStringLiteral("Ska"),         QStringLiteral("Death Metal"),   QStringLiteral("Pranks"),
    QStringLiteral("Soundtrack"),  QStringLiteral("Euro -Techno"),  QStringLiteral("Ambient"),
    QStringLiteral("Trip -Hop"),   QStringLiteral("Vocal"),         QStringLiteral("Jazz Funk"),
    QStringLiteral("Fusion"),      QStringLiteral("Trance"),        QStringLiteral("Classical"),
    QStringLiteral("Λαϊκό"),       QStringLiteral("Ρεμπέτικα"),     QStringLiteral("Παραδοσιακά"),
    QStringLiteral("Ελαφρολαϊκά"), QStringLiteral("Εκκλησιαστικά"), QStringLiteral("Ομιλίες"),
};

template<typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QAction* addMenuAction(QMenu* menu, const QString& caption, const char* name,
                       const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

PlayerWindow::PlayerWindow(const PlayerWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
    , m_autostart(services.autostart)
{
    setObjectName(QStringLiteral("playerWindow"));
    setWindowTitle(QStringLiteral("Runnel -  Runnel"));
    setWindowIcon(QIcon(QStringLiteral(":/trellan/trellan.svg")));
    m_completedListWindow = new CompletedListWindow(this);
    buildWindow();
    buildMenus();
    buildTrayMenu();
    setupControlConnections();
    applyStartupModes();
}

PlayerWindow::~PlayerWindow() = default;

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

    m_nextButton = named(new QPushButton(QStringLiteral("Επόμενο - Next")), "nextButton");
    m_volumeBar = named(new QScrollBar(Qt::Horizontal), "volumeBar");
    m_volumeBar->setRange(-4000, 0);
    m_volumeBar->setSingleStep(25);
    m_volumeBar->setPageStep(400);
    m_volumeBar->setValue(0);
    m_volumeBar->setMinimumWidth(200);
    auto* volumeLabel = named(new QLabel(QStringLiteral("Ένταση - Volume")), "volumeLabel");
    volumeLabel->setBuddy(m_volumeBar);
    m_modeLabel =
        named(new QLabel(QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play")), "modeLabel");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_nextButton);
    bottom->addSpacing(16);
    bottom->addWidget(volumeLabel);
    bottom->addWidget(m_volumeBar, 1);
    bottom->addSpacing(16);
    bottom->addWidget(m_modeLabel);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);

    QSize size(1280, 700);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

QGroupBox* PlayerWindow::buildChooserGroup()
{
    auto* group = named(new QGroupBox, "chooserGroup");
    m_driveChooser = named(new QComboBox, "driveChooser");

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setReadOnly(true);
    m_folderTree = named(new QTreeView, "folderTree");
    m_folderTree->setModel(m_folders);
    m_folderTree->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_folderTree->hideColumn(column);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_files->setNameFilterDisables(false);
    m_files->setReadOnly(true);
    m_fileList = named(new QListView, "fileList");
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
    auto* group = named(new QGroupBox, "titleGroup");
    m_fileTypeBox = named(new QComboBox, "fileTypeBox");
    m_fileTypeBox->addItems(kFileTypes);
    m_titleBox = named(new QLineEdit, "titleBox");
    m_lengthBox = named(new QLineEdit, "lengthBox");
    m_lengthBox->setReadOnly(true);
    m_elapsedBox = named(new QLineEdit, "elapsedBox");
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
    auto* group = named(new QGroupBox, "tagGroup");
    m_artistBox = named(new QLineEdit, "artistBox");
    m_albumBox = named(new QLineEdit, "albumBox");
    m_yearBox = named(new QLineEdit, "yearBox");
    m_commentBox = named(new QLineEdit, "commentBox");
    m_genreBox = named(new QComboBox, "genreBox");
    m_genreBox->setEditable(true);
    m_genreBox->setInsertPolicy(QComboBox::NoInsert);
    m_genreBox->addItems(kGenreNames);
    m_genreBox->setCurrentIndex(-1);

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
    m_subfolderGroup =
        named(new QGroupBox(QStringLiteral("Υποφακέλοι - Subdirectories")), "subfolderGroup");
    m_subfolderList = named(new QListWidget, "subfolderList");
    m_subfolderList->setSelectionMode(QAbstractItemView::MultiSelection);
    m_subfolderList->setUniformItemSizes(true);
    m_messageLine = named(new QLineEdit(QStringLiteral("Κείμενο - Text")), "messageLine");
    m_searchButton = named(new QPushButton(QStringLiteral("Αναζήτηση - Εύρεση")), "searchButton");

    auto* layout = new QVBoxLayout(m_subfolderGroup);
    layout->addWidget(m_subfolderList, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_messageLine, 1);
    searchRow->addWidget(m_searchButton);
    layout->addLayout(searchRow);
    return m_subfolderGroup;
}

QGroupBox* PlayerWindow::buildPlayListGroup()
{
    auto* group = named(new QGroupBox, "playListGroup");
    m_playListEntries = new TextListModel(this);
    m_playList = named(new QListView, "playList");
    m_playList->setModel(m_playListEntries);
    m_playList->setUniformItemSizes(true);
    m_playList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_playList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_playList->setAcceptDrops(true);
    m_counterLabel =
        named(new QLabel(QStringLiteral("Τρέχων-Current : Όλα-Total : Υπολείπονται-Remaining")),
              "counterLabel");

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_playList, 1);
    layout->addWidget(m_counterLabel);
    return group;
}

QGroupBox* PlayerWindow::buildScopeGroup()
{
    auto* group = named(new QGroupBox(QStringLiteral("Υποφακέλοι - Subdirectories")), "scopeGroup");
    m_scopeOneButton = named(new QRadioButton(QStringLiteral("Έναν - One")), "scopeOneButton");
    m_scopeOneButton->setChecked(true);
    m_scopeAllButton = named(new QRadioButton(QStringLiteral("Όλους - All")), "scopeAllButton");
    m_scopeSelectedButton =
        named(new QRadioButton(QStringLiteral("Επιλεγμένους - Selected")), "scopeSelectedButton");
    m_addButton =
        named(new QPushButton(QStringLiteral("Πρόσθεσε Αρχεία - Add Files")), "addButton");
    m_subtractButton = named(new QPushButton(QStringLiteral("Αφαίρεσε Αρχεία - Subtract files")),
                             "subtractButton");
    m_allNoneButton = named(new QPushButton(QStringLiteral("Όλοι - All")), "allNoneButton");
    m_cancelSearchButton =
        named(new QPushButton(QStringLiteral("Ακύρωση Αναζήτησης - Cancel Search")),
              "cancelSearchButton");

    auto* layout = new QGridLayout(group);
    layout->addWidget(m_scopeOneButton, 0, 0);
    layout->addWidget(m_scopeAllButton, 1, 0);
    layout->addWidget(m_scopeSelectedButton, 2, 0);
    layout->addWidget(m_addButton, 0, 1);
    layout->addWidget(m_subtractButton, 1, 1);
    layout->addWidget(m_allNoneButton, 2, 1);
    layout->addWidget(m_cancelSearchButton, 3, 0, 1, 2);
    return group;
}

void PlayerWindow::buildMenus()
{
    QMenu* more = menuBar()->addMenu(QStringLiteral("Άλλα - More"));
    more->setObjectName(QStringLiteral("moreMenu"));
    m_shuffleAction = addMenuAction(more, QStringLiteral("Τυχαία Εκτέλεση - Suffle Play"),
                                    "shuffleAction", ctrl(Qt::Key_R));
    m_subfoldersAction = addMenuAction(more, QStringLiteral("Υποφακέλλοι - Subdirectories"),
                                       "subfoldersAction", ctrl(Qt::Key_U));
    m_completedAction = addMenuAction(more, QStringLiteral("Αναπαραγμένα - Reproduced"),
                                      "completedAction", ctrl(Qt::Key_C));
    m_previewAction = addMenuAction(more, QStringLiteral("Προεπισκόπιση - Preview"),
                                    "previewAction", ctrl(Qt::Key_P));
    m_durationAction = addMenuAction(more, QStringLiteral("Διάρκεια - Duration"), "durationAction",
                                     ctrl(Qt::Key_D));
    m_durationAction->setEnabled(false);
    m_saveTagsAction = addMenuAction(more, QStringLiteral("Αποθήκευση - Save Tags"),
                                     "saveTagsAction", ctrl(Qt::Key_S));
    m_resetAction =
        addMenuAction(more, QStringLiteral("Επανεκκίνηση - Reset"), "resetAction", ctrl(Qt::Key_E));
    m_autostartAction = addMenuAction(
        more, QStringLiteral("Εκκίνηση με το σύστημα - Run at System Start"), "autostartAction");
    for (QAction* toggle : {m_shuffleAction, m_subfoldersAction, m_completedAction, m_previewAction,
                            m_autostartAction})
        toggle->setCheckable(true);

    QMenu* video = menuBar()->addMenu(QStringLiteral("Βίντεο - Video"));
    video->setObjectName(QStringLiteral("videoMenu"));
    m_videoShowAction =
        addMenuAction(video, QStringLiteral("Δείξε - Show"), "videoShowAction", ctrl(Qt::Key_V));
    m_videoHideAction =
        addMenuAction(video, QStringLiteral("Κρύψε - Hide"), "videoHideAction", ctrl(Qt::Key_H));
    m_videoAutoAction =
        addMenuAction(video, QStringLiteral("Αυτόματο - Auto"), "videoAutoAction", ctrl(Qt::Key_T));
    auto* videoModes = new QActionGroup(this);
    for (QAction* mode : {m_videoShowAction, m_videoHideAction, m_videoAutoAction}) {
        mode->setCheckable(true);
        videoModes->addAction(mode);
    }
    m_videoShowAction->setChecked(true);

    QMenu* replay = menuBar()->addMenu(QStringLiteral("Επανάληψη - Replay"));
    replay->setObjectName(QStringLiteral("replayMenu"));
    m_replayActions = {
        addMenuAction(replay, QStringLiteral("Κανένα - None"), "replayNoneAction", ctrl(Qt::Key_N)),
        addMenuAction(replay, QStringLiteral("Ενός - One"), "replayOneAction", ctrl(Qt::Key_O)),
        addMenuAction(replay, QStringLiteral("Όλων - All"), "replayAllAction", ctrl(Qt::Key_A)),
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
        addMenuAction(information, QStringLiteral("Ελληνικά"), "greekInformationAction");
    m_englishInformationAction =
        addMenuAction(information, QStringLiteral("English"), "englishInformationAction");
    m_programmingAction =
        addMenuAction(help, QStringLiteral("Προγραμματισμός - Programming"), "programmingAction");
}

void PlayerWindow::buildTrayMenu()
{
    m_trayMenu = new QMenu(QStringLiteral("System Tray"), this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    m_trayNextAction =
        addMenuAction(m_trayMenu, QStringLiteral("Επόμενο - Next"), "trayNextAction");
    m_trayPauseAction =
        addMenuAction(m_trayMenu, QStringLiteral("Παύση - Pause"), "trayPauseAction");
    m_trayPauseAction->setCheckable(true);
    m_trayShuffleAction =
        addMenuAction(m_trayMenu, QStringLiteral("Τυχαία - Suffle"), "trayShuffleAction");
    m_trayShuffleAction->setCheckable(true);
    m_trayQuitAction = addMenuAction(m_trayMenu, QStringLiteral("Έξοδος - Quit"), "trayQuitAction");
}

void PlayerWindow::setupControlConnections()
{
    // choosers -> file list
    connect(m_driveChooser, qOverload<int>(&QComboBox::activated), this,
            &PlayerWindow::onDriveChosen);
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlayerWindow::onFolderChosen);
    connect(m_fileTypeBox, qOverload<int>(&QComboBox::activated), this,
            &PlayerWindow::onFileTypeChosen);

    // buttons -> list building and playback
    connect(m_allNoneButton, &QPushButton::clicked, this, &PlayerWindow::onAllNoneClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &PlayerWindow::next);

    // menus -> modes
    connect(m_shuffleAction, &QAction::triggered, this, &PlayerWindow::onShuffleToggled);
    connect(m_subfoldersAction, &QAction::triggered, this, &PlayerWindow::onSubfoldersToggled);
    connect(m_completedAction, &QAction::triggered, this, &PlayerWindow::onCompletedToggled);
    connect(m_previewAction, &QAction::triggered, this, &PlayerWindow::onPreviewToggled);
    connect(m_durationAction, &QAction::triggered, this, &PlayerWindow::onDurationChosen);
    connect(m_autostartAction, &QAction::triggered, this, &PlayerWindow::onAutostartToggled);
    connect(m_greekInformationAction, &QAction::triggered, this,
            [this] { showInformation(greekInformation()); });
    connect(m_englishInformationAction, &QAction::triggered, this,
            [this] { showInformation(englishInformation()); });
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
    m_fileTypeBox->setCurrentIndex(kMp3FileType);
    onFileTypeChosen(kMp3FileType);
    for (QWidget* control : std::initializer_list<QWidget*> {m_allNoneButton, m_cancelSearchButton,
                                                             m_addButton, m_subfolderList})
        control->setEnabled(m_subfoldersOn);
    m_autostartAction->setChecked(m_autostart.isEnabled());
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
    const int rootIndex = m_driveChooser->findData(QDir::rootPath());
    m_driveChooser->setCurrentIndex(qMax(0, rootIndex));
    onDriveChosen(m_driveChooser->currentIndex());
}

void PlayerWindow::onDriveChosen(int index)
{
    const QString root = m_driveChooser->itemData(index).toString();
    const QDir drive(root);
    if (root.isEmpty() || !drive.isReadable()) {
        m_dialogs.message(QStringLiteral("Λάθος - Error"), MessageCaption, common::Buttons::Ok,
                          common::Icon::Critical);
        const int previous = m_driveChooser->findData(m_folders->rootPath());
        if (previous >= 0)
            m_driveChooser->setCurrentIndex(previous);
        return;
    }
    m_folderTree->setRootIndex(m_folders->setRootPath(root));
    m_files->setRootPath(root);
    m_fileList->setRootIndex(m_files->index(root));
}

void PlayerWindow::onFolderChosen()
{
    const QString folder = m_folders->filePath(m_folderTree->currentIndex());
    if (folder.isEmpty())
        return;
    m_fileList->setRootIndex(m_files->setRootPath(folder));
}

void PlayerWindow::onFileTypeChosen(int index)
{
    QString pattern;
    if (index == 0) {
        pattern = kFileTypes.mid(1).join(u';');
    } else {
        pattern = kFileTypes.value(index);
        m_saveTagsAction->setEnabled(index == kMp3FileType);
    }
    m_files->setNameFilters(pattern.split(u';', Qt::SkipEmptyParts));
}

void PlayerWindow::onShuffleToggled()
{
    m_shuffleOn = !m_shuffleOn;
    m_shuffleAction->setChecked(m_shuffleOn);
    m_trayShuffleAction->setChecked(m_shuffleOn);
    // In shuffle mode the list is not for choosing by hand.
    m_playList->setEnabled(!m_shuffleOn);
    m_modeLabel->setText(m_shuffleOn ? QStringLiteral("Τυχαία Αναπαραγωγή - Suffle Play")
                                     : QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play"));
    if (m_shuffleOn && m_completedAction->isChecked())
        m_completedListWindow->show();
    else if (!m_shuffleOn)
        m_completedListWindow->hide();
}

void PlayerWindow::onSubfoldersToggled()
{
    m_subfoldersOn = !m_subfoldersOn;
    m_subfoldersAction->setChecked(m_subfoldersOn);
    for (QWidget* control : std::initializer_list<QWidget*> {m_allNoneButton, m_cancelSearchButton,
                                                             m_addButton, m_subfolderList})
        control->setEnabled(m_subfoldersOn);
}

void PlayerWindow::onCompletedToggled()
{
    // The check mark and the window's visibility flip each on its own: a switch to serial play
    // may have hidden the window while the item stayed checked.
    m_completedListWindow->setVisible(!m_completedListWindow->isVisible());
}

void PlayerWindow::onCompletedHideRequested()
{
    m_completedAction->setChecked(!m_completedAction->isChecked());
    m_completedListWindow->hide();
}

void PlayerWindow::onPreviewToggled()
{
    m_previewOn = !m_previewOn;
    m_previewAction->setChecked(m_previewOn);
    m_durationAction->setEnabled(m_previewOn);
}

void PlayerWindow::onDurationChosen()
{
    for (;;) {
        const QString answer = m_dialogs.input(
            QStringLiteral("Όρισε διάρκεια προεπισκόπησης 2-60 δευτερόλεπτα: Declare duration of "
                           "preview 2-60 secs"),
            QStringLiteral("Ορισμός - Declaring"), QString::number(m_previewSeconds));
        bool isNumber = false;
        const double seconds = QLocale::c().toDouble(answer.trimmed(), &isNumber);
        if (!isNumber) {
            if (m_dialogs.message(
                    QStringLiteral("Άκυρη είσοδος. Επανάληψη; - Invalid input. Repeat"),
                    MessageCaption, common::Buttons::YesNo,
                    common::Icon::None) != common::Answer::Yes)
                return;
            continue;
        }
        if (seconds >= 2 && seconds <= 60) {
            m_previewSeconds = int(std::nearbyint(seconds));
            return;
        }
    }
}

void PlayerWindow::onAutostartToggled()
{
    if (const auto failure = m_autostart.setEnabled(m_autostartAction->isChecked()))
        m_dialogs.message(*failure, MessageCaption, common::Buttons::Ok, common::Icon::Critical);
    // The check mark says what is so, also after a failure.
    m_autostartAction->setChecked(m_autostart.isEnabled());
}

void PlayerWindow::onTrayPauseTriggered()
{
    m_trayPauseAction->setChecked(playbackStatus() == PlaybackStatus::Playing);
    playPause();
}

void PlayerWindow::onAllNoneClicked()
{
    m_allToggle = !m_allToggle;
    m_allNoneButton->setText(m_allToggle ? QStringLiteral("Κανένας - None")
                                         : QStringLiteral("Όλοι - All"));
    for (int row = 0; row < m_subfolderList->count(); ++row) {
        QListWidgetItem* folder = m_subfolderList->item(row);
        folder->setSelected(!folder->isSelected());
    }
}

void PlayerWindow::showInformation(const QString& text)
{
    m_dialogs.message(text, MessageCaption, common::Buttons::Ok, common::Icon::Information);
}

void PlayerWindow::openAboutWindow()
{
    common::AboutWindow::Open(m_about, m_shell, common::AboutPictureFolders(), this);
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
    saveState();
    emit programEnding();
    m_completedListWindow->close();
    if (m_about)
        m_about->close();
    QCoreApplication::quit();
}

void PlayerWindow::saveState() { }

void PlayerWindow::playPause() { }

void PlayerWindow::play() { }

void PlayerWindow::pause() { }

void PlayerWindow::next() { }

PlaybackStatus PlayerWindow::playbackStatus() const
{
    return PlaybackStatus::Stopped;
}

qint64 PlayerWindow::positionMicroseconds() const
{
    return 0;
}

NowPlaying PlayerWindow::nowPlaying() const
{
    return {};
}

} // namespace trellan
