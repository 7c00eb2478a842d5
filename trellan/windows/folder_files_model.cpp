// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/folder_files_model.h"

#include <QDir>
#include <QFileSystemModel>

namespace trellan {
namespace {

// Whether the folder is `path` or lies inside it.
bool LeadsTo(const QString& path, const QString& folder)
{
    if (path.isEmpty())
        return false;
    return folder == path || folder.startsWith(path.endsWith(u'/') ? path : path + u'/');
}

} // namespace

FolderFilesModel::FolderFilesModel(QFileSystemModel* files, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_files(files)
{
    setSourceModel(files);
    sort(0);
}

QModelIndex FolderFilesModel::showFolder(const QString& folder)
{
    m_folder = QDir::cleanPath(folder);
    const QModelIndex source = m_files->setRootPath(m_folder);
    invalidateFilter();
    return mapFromSource(source);
}

bool FolderFilesModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_files->index(sourceRow, 0, sourceParent);
    if (m_files->filePath(sourceParent) == m_folder)
        return !m_files->isDir(row);
    // Above the shown folder only the folders that lead to it stay, so that it has an index;
    // the rest of the file system is never read through this model (a view or a check walking
    // it would read every folder of the disk, /proc too).
    return LeadsTo(m_files->filePath(row), m_folder);
}

bool FolderFilesModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_order(m_files->fileName(left), m_files->fileName(right));
}

} // namespace trellan
