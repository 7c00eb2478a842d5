// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/folder_tree_model.h"

#include "common/core/app_folder.h"
#include "common/core/file_names.h"
#include "trellan/windows/sorted_rows.h"

#include <QDir>
#include <QFileIconProvider>

#include <algorithm>

namespace trellan {

// One node per folder the tree has met. m_top is a hidden holder whose single child is "/". Each
// node owns its children through the vector and points back to its parent, and every model index
// carries a node pointer as its internal pointer.
struct FolderTreeModel::Folder
{
    QString name;
    // Null only for m_top, which is where pathOf stops climbing.
    Folder* parent = nullptr;
    std::vector<std::unique_ptr<Folder>> children;
    // Set once the subfolders have been listed from disk. Until then, hasChildren and canFetchMore
    // answer true, so a view offers to open the folder.
    bool read = false;

    // Found by a linear search of the parent's children, so the cost grows with the number of
    // siblings. m_top answers 0, but indexOf never makes an index for it.
    int row() const
    {
        if (!parent)
            return 0;
        const auto& siblings = parent->children;
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [this](const auto& child) { return child.get() == this; });
        return int(found - siblings.begin());
    }
    // In the children's own order, which readFolder and index(path) keep sorted by m_order. This
    // is the old list that readFolder compares with the new reading.
    QStringList childNames() const
    {
        QStringList names;
        names.reserve(qsizetype(children.size()));
        for (const auto& child : children)
            names.append(child->name);
        return names;
    }
};

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_top(std::make_unique<Folder>())
    , m_folderIcon(QFileIconProvider().icon(QFileIconProvider::Folder))
{
    // Above everything, one row: the file system's root.
    auto root = std::make_unique<Folder>();
    root->name = QStringLiteral("/");
    root->parent = m_top.get();
    m_top->children.push_back(std::move(root));
    // Marked read so that fetchMore and readFolder never list m_top, whose path is empty.
    m_top->read = true;
}

FolderTreeModel::~FolderTreeModel() = default;

QModelIndex FolderTreeModel::setRootPath(const QString& path)
{
    // For example, "/usr//share/" becomes "/usr/share". Looking it up may read and insert folders
    // along the way.
    m_rootPath = QDir::cleanPath(path);
    return index(m_rootPath);
}

FolderTreeModel::Folder* FolderTreeModel::folderOf(const QModelIndex& index) const
{
    // The invalid index stands for m_top, so the only top-level row is "/".
    return index.isValid() ? static_cast<Folder*>(index.internalPointer()) : m_top.get();
}

QModelIndex FolderTreeModel::indexOf(Folder* folder) const
{
    // This makes the parent of "/" the invalid index.
    if (!folder || folder == m_top.get())
        return QModelIndex();
    return createIndex(folder->row(), 0, folder);
}

QString FolderTreeModel::pathOf(const Folder* folder) const
{
    QStringList names;
    // Climbs to m_top but leaves out m_top's own empty name. For "/", then "usr", then "share",
    // names become ["/", "usr", "share"], and the result is "/usr/share". For "/" alone the join
    // is empty and the result is "/".
    for (; folder && folder->parent; folder = folder->parent)
        names.prepend(folder->name);
    if (names.isEmpty())
        return QString();
    // The first name is the root's "/".
    names.removeFirst();
    return QStringLiteral("/") + names.join(u'/');
}

qsizetype FolderTreeModel::RowFor(const Folder* folder, const QString& name,
                                  const FileNameOrder& order)
{
    // A binary search, which is right only while children are sorted by order. When name sorts
    // after every child, the row is the child count.
    const auto place = std::lower_bound(
        folder->children.begin(), folder->children.end(), name,
        [&order](const auto& child, const QString& n) { return order(child->name, n); });
    return place - folder->children.begin();
}

void FolderTreeModel::readFolder(Folder* folder)
{
    QStringList names;
    const QString path = pathOf(folder);
    for (common::FolderEntry& entry : common::ListFolder(path)) {
        if (entry.kind == common::FileKind::Folder)
            names.append(std::move(entry.name));
    }
    // A hidden folder asked for by its path stays while it is there.
    for (const auto& child : folder->children) {
        // Such a folder was inserted by index(path). Keeping it while it still exists as a folder
        // lets it survive a reread.
        if (child->name.startsWith(u'.') &&
            common::KindOfFile(common::JoinPath(path, child->name)) == common::FileKind::Folder)
            names.append(child->name);
    }
    // Sorted by the same order as the children, so both lists can be compared side by side.
    std::sort(names.begin(), names.end(), m_order);
    const QModelIndex parent = indexOf(folder);
    // Set before the rows change, so any call a view makes during the change sees the folder as
    // read.
    folder->read = true;
    FollowSortedNames(
        folder->childNames(), names, m_order,
        [&](qsizetype row, qsizetype count) {
            // The begin and end calls bracket the erase, so views drop their indexes before the
            // unique_ptrs free the nodes those indexes point to.
            beginRemoveRows(parent, int(row), int(row + count - 1));
            folder->children.erase(folder->children.begin() + row,
                                   folder->children.begin() + row + count);
            endRemoveRows();
        },
        [&](qsizetype row, const QStringList& arriving) {
            beginInsertRows(parent, int(row), int(row + arriving.size() - 1));
            // The nodes are built first and then put in with one insert. Subfolders that are kept
            // are never touched, so their nodes, their open subtrees and their indexes stay valid.
            std::vector<std::unique_ptr<Folder>> added;
            for (const QString& name : arriving) {
                auto child = std::make_unique<Folder>();
                child->name = name;
                child->parent = folder;
                added.push_back(std::move(child));
            }
            folder->children.insert(folder->children.begin() + row,
                                    std::make_move_iterator(added.begin()),
                                    std::make_move_iterator(added.end()));
            endInsertRows();
        });
}

QModelIndex FolderTreeModel::index(const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    // Relative paths, and paths that are not folders, give an invalid index without any row being
    // added.
    if (!cleaned.startsWith(u'/') || common::KindOfFile(cleaned) != common::FileKind::Folder)
        return QModelIndex();
    // The "/" node, put there by the constructor.
    Folder* folder = m_top->children.front().get();
    // SkipEmptyParts means "/" itself gives no names and returns the index of "/".
    for (const QString& name : cleaned.split(u'/', Qt::SkipEmptyParts)) {
        if (!folder->read)
            readFolder(folder);
        const qsizetype row = RowFor(folder, name, m_order);
        if (row < qsizetype(folder->children.size()) &&
            folder->children[size_t(row)]->name == name) {
            folder = folder->children[size_t(row)].get();
            continue;
        }
        // Not listed: a hidden folder, or one made since the folder was read.
        beginInsertRows(indexOf(folder), int(row), int(row));
        auto child = std::make_unique<Folder>();
        child->name = name;
        child->parent = folder;
        Folder* added = child.get();
        folder->children.insert(folder->children.begin() + row, std::move(child));
        endInsertRows();
        folder = added;
    }
    return indexOf(folder);
}

QString FolderTreeModel::filePath(const QModelIndex& index) const
{
    return index.isValid() ? pathOf(folderOf(index)) : QString();
}

void FolderTreeModel::refresh(const QModelIndex& index)
{
    Folder* folder = folderOf(index);
    // The invalid index, meaning m_top, is never read.
    if (folder != m_top.get())
        readFolder(folder);
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const Folder* folder = folderOf(parent);
    if (column != 0 || row < 0 || row >= int(folder->children.size()))
        return QModelIndex();
    return createIndex(row, 0, folder->children[size_t(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // For "/", the parent is m_top, so the result is the invalid index.
    return indexOf(folderOf(index)->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    // By the item-model convention, only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return int(folderOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes and indexes of other models.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return folderOf(index)->name;
    case Qt::DecorationRole:
        return m_folderIcon;
    default:
        return QVariant();
    }
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return false;
    const Folder* folder = folderOf(parent);
    // A folder not read yet may hold folders: it shows that it can be opened.
    return !folder->read || !folder->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const
{
    // True only until the first read. After that, reading again goes through refresh.
    return parent.column() <= 0 && !folderOf(parent)->read;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent)
{
    Folder* folder = folderOf(parent);
    if (!folder->read)
        readFolder(folder);
}

} // namespace trellan
