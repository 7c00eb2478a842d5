// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/folder_choosers.h"

#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"
#include "trellan/playlist/file_types.h"
#include "trellan/windows/chooser_width.h"
#include "trellan/windows/folder_files_model.h"
#include "trellan/windows/folder_tree_model.h"
#include "trellan/windows/information_texts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace trellan {

// The widgets and models are built here, and fillDrives picks the first drive before the chooser's
// activated signal is connected.
FolderChoosers::FolderChoosers(common::Dialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs)
{
    m_chooserGroup = common::Named(new QGroupBox, QStringLiteral("chooserGroup"));
    m_driveChooser = common::Named(new QComboBox, QStringLiteral("driveChooser"));
    m_driveChooser->setAccessibleName(QStringLiteral("Δίσκος"));
    NarrowChooser(m_driveChooser);

    // Both models are children of this object and go away with it.
    m_folders = new FolderTreeModel(this);
    m_folderTree = common::Named(new QTreeView, QStringLiteral("folderTree"));
    m_folderTree->setModel(m_folders);
    m_folderTree->setHeaderHidden(true);
    m_folderTree->setAccessibleName(QStringLiteral("Δέντρο φακέλων"));
    // A folder opened again is read again: folders come and go.
    connect(m_folderTree, &QTreeView::expanded, m_folders, &FolderTreeModel::refresh);

    m_files = new FolderFilesModel(this);
    m_fileList = common::Named(new QListView, QStringLiteral("fileList"));
    m_fileList->setModel(m_files);
    // Rows cannot be selected, but the current index still moves, which is what Return acts on in
    // eventFilter.
    m_fileList->setSelectionMode(QAbstractItemView::NoSelection);
    m_fileList->setAccessibleName(QStringLiteral("Αρχεία του φακέλου"));
    m_fileList->setToolTip(QStringLiteral("Διπλό κλικ ή Enter: προσθήκη και αναπαραγωγή - "
                                          "Double-click or Return: add and play"));
    // The filter lets Return on the file list reach eventFilter.
    m_fileList->installEventFilter(this);

    // With large fonts the window must still fit a laptop's screen: the lists give up rows
    // before anything else gives up its room.
    for (QAbstractItemView* list :
         std::initializer_list<QAbstractItemView*> {m_folderTree, m_fileList})
        list->setMinimumHeight(list->fontMetrics().height() * 3 + 2 * list->frameWidth());

    auto* layout = new QVBoxLayout(m_chooserGroup);
    layout->addWidget(m_driveChooser);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_folderTree);
    splitter->addWidget(m_fileList);
    layout->addWidget(splitter, 1);
    fillDrives();

    m_fileTypeBox = common::Named(new QComboBox, QStringLiteral("fileTypeBox"));
    m_fileTypeBox->addItems(FileTypeCaptions());
    m_fileTypeBox->setAccessibleName(QStringLiteral("Είδος αρχείων"));
    NarrowChooser(m_fileTypeBox);
    // This is called after the items are added because it measures them.
    WidenChooserList(m_fileTypeBox);

    connect(m_driveChooser, qOverload<int>(&QComboBox::activated), this,
            &FolderChoosers::onDriveChosen);
    // The folder model reads folders in the background, so the saved folder's row takes its
    // place a while after start-up: look for it a few times a second until it shows.
    m_revealTimer = new QTimer(this);
    m_revealTimer->setInterval(250);
    connect(m_revealTimer, &QTimer::timeout, this, &FolderChoosers::revealChosenFolder);
    // Once the user scrolls the tree or picks a folder in it, the tree is theirs.
    connect(m_folderTree->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { m_folderToReveal.clear(); });
    connect(m_folderTree, &QTreeView::pressed, this, [this] { m_folderToReveal.clear(); });
    // currentChanged also fires for setFolder's setCurrentIndex, so a folder set in code shows its
    // files and emits folderChosen too.
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderChoosers::onFolderChosen);
    connect(m_fileTypeBox, qOverload<int>(&QComboBox::activated), this,
            &FolderChoosers::onFileTypeChosen);
    connect(m_fileList, &QListView::doubleClicked, this, &FolderChoosers::onFileActivated);
}

bool FolderChoosers::eventFilter(QObject* watched, QEvent* event)
{
    // Return on a file does what a double-click does.
    if (watched == m_fileList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked out so keypad Enter counts; any other modifier lets the
        // key pass on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            m_fileList->currentIndex().isValid()) {
            onFileActivated(m_fileList->currentIndex());
            // Returning true consumes the key so the view does not handle it as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FolderChoosers::onFileActivated(const QModelIndex& index)
{
    if (index.isValid())
        emit fileActivated(m_files->filePath(index));
}

QList<QWidget*> FolderChoosers::chooserControls() const
{
    return {m_driveChooser, m_folderTree, m_fileList};
}

void FolderChoosers::fillDrives()
{
    m_driveChooser->clear();
    // Volumes that are not valid or not ready are left out of the chooser.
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
    // The system root is chosen if it is listed; if not, findData gives -1 and the first entry is
    // used.
    m_driveChooser->setCurrentIndex(qMax(0, rootIndex));
    // setCurrentIndex does not emit activated, so the drive is applied by a direct call.
    onDriveChosen(m_driveChooser->currentIndex());
}

void FolderChoosers::onDriveChosen(int index)
{
    const QString root = m_driveChooser->itemData(index).toString();
    const QDir drive(root);
    // An empty root comes from an index with no item, for example when no volume was listed.
    if (root.isEmpty() || !drive.isReadable()) {
        m_dialogs.notice(QStringLiteral("Λάθος - Error"), MessageBoxCaption(),
                         common::Icon::Critical);
        // The chooser goes back to the drive the tree still shows; if that drive is not listed,
        // the chooser stays on the failed entry.
        const int previous = m_driveChooser->findData(m_folders->rootPath());
        if (previous >= 0)
            m_driveChooser->setCurrentIndex(previous);
        return;
    }
    // The index setRootPath returns becomes the tree's root, so the tree lists only that drive.
    m_folderTree->setRootIndex(m_folders->setRootPath(root));
    m_files->showFolder(root);
}

void FolderChoosers::onFolderChosen()
{
    const QString folder = m_folders->filePath(m_folderTree->currentIndex());
    // The path is empty when the tree has no current folder; then nothing changes.
    if (folder.isEmpty())
        return;
    showFolderFiles(folder);
    emit folderChosen();
}

void FolderChoosers::showFolderFiles(const QString& folder)
{
    m_files->showFolder(folder);
}

void FolderChoosers::chooseFileType(int index)
{
    m_fileTypeBox->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the choice is applied by a direct call.
    onFileTypeChosen(index);
}

void FolderChoosers::onFileTypeChosen(int index)
{
    // The pattern is stored before the signal, so receivers that read pattern() see the new one.
    m_pattern = PatternForFileType(index);
    emit fileTypeChosen(index);
    m_files->setPattern(m_pattern);
}

QString FolderChoosers::drive() const
{
    return m_driveChooser->currentData().toString();
}

bool FolderChoosers::setDrive(const QString& drive)
{
    const int index = m_driveChooser->findData(drive);
    // An unlisted or unreadable drive is refused before anything changes, so the chooser keeps its
    // drive.
    if (index < 0 || !QDir(drive).isReadable())
        return false;
    m_driveChooser->setCurrentIndex(index);
    onDriveChosen(index);
    return true;
}

QString FolderChoosers::chosenFolder() const
{
    const QString folder = m_folders->filePath(m_folderTree->currentIndex());
    // With no current folder, the drive's root stands for the chosen folder.
    return folder.isEmpty() ? drive() : folder;
}

bool FolderChoosers::setFolder(const QString& folder)
{
    // A path the model does not yet know gives an invalid index, and the call reports false.
    const QModelIndex index = m_folders->index(QDir::cleanPath(folder));
    if (!index.isValid())
        return false;
    m_folderTree->setCurrentIndex(index);
    m_folderToReveal = QDir::cleanPath(folder);
    // The clock bounds the whole reveal to 15 s, and the first attempt runs at once rather than
    // after the first tick.
    m_revealClock.start();
    m_revealTimer->start();
    revealChosenFolder();
    return true;
}

void FolderChoosers::revealChosenFolder()
{
    const QModelIndex index = m_folders->index(m_folderToReveal);
    // Revealing stops when it was cancelled, when the folder has disappeared from the model, or
    // after 15 s.
    if (m_folderToReveal.isEmpty() || !index.isValid() || m_revealClock.hasExpired(15000)) {
        m_folderToReveal.clear();
        m_revealTimer->stop();
        return;
    }
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        m_folderTree->expand(parent);
    // While the tree is hidden nothing can be scrolled, so the timer keeps trying until it is
    // shown or the 15 s run out.
    if (!m_folderTree->isVisible())
        return;
    m_folderTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // The reveal ends only once the row lies inside the viewport; otherwise rows read in later
    // above it may have pushed it away, and the next tick scrolls again.
    if (m_folderTree->viewport()->rect().contains(m_folderTree->visualRect(index))) {
        m_folderToReveal.clear();
        m_revealTimer->stop();
    }
}

} // namespace trellan
