// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playlist/folder_files.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>
#include <vector>

namespace trellan {

/// The folder tree's rows: every folder from "/" down, hidden ones left out unless asked for by
/// path, in the file manager's order, each folder read when it is first opened and read again
/// whenever it is opened anew. Names that are not UTF-8 are read as windows-1253
/// (common::DecodeFileName), which the toolkit's own file model leaves out.
class FolderTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit FolderTreeModel(QObject* parent = nullptr);
    ~FolderTreeModel() override;

    /// Sets the folder the tree shows from and returns its index.
    QModelIndex setRootPath(const QString& path);
    QString rootPath() const { return m_rootPath; }

    /// The row of a folder, the folders on the way read as needed; invalid when no folder is
    /// there.
    QModelIndex index(const QString& path);
    QString filePath(const QModelIndex& index) const;
    /// Reads the folder's subfolders, again when they were read before.
    void refresh(const QModelIndex& index);

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Folder;

    Folder* folderOf(const QModelIndex& index) const;
    QModelIndex indexOf(Folder* folder) const;
    QString pathOf(const Folder* folder) const;
    /// Reads the folder's subfolders, keeping the rows of those still there.
    void readFolder(Folder* folder);
    /// The row where a subfolder of that name stands or would stand.
    static qsizetype RowFor(const Folder* folder, const QString& name, const FileNameOrder& order);

    std::unique_ptr<Folder> m_top;
    QString m_rootPath;
    FileNameOrder m_order;
    QIcon m_folderIcon;
};

} // namespace trellan
