// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playlist/folder_files.h"

#include <QSortFilterProxyModel>

class QFileSystemModel;

namespace trellan {

/// The file list's view of the file system: the files of one folder, without its subfolders,
/// under the folders that lead to it (so that the folder has an index to show) and nothing
/// else. The files are in the order Add takes them, the file manager's.
class FolderFilesModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FolderFilesModel(QFileSystemModel* files, QObject* parent = nullptr);

    QFileSystemModel* files() const { return m_files; }

    /// Shows the files of folder and returns the index to make the list's root.
    QModelIndex showFolder(const QString& folder);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QFileSystemModel* m_files;
    QString m_folder;
    FileNameOrder m_order;
};

} // namespace trellan
