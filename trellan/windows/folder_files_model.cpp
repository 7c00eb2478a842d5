// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/folder_files_model.h"

#include <QDir>
#include <QFileSystemModel>

namespace trellan {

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
    // Only the rows inside the shown folder are filtered: the folders above it must stay, or the
    // folder itself would have no index.
    if (m_files->filePath(sourceParent) != m_folder)
        return true;
    return !m_files->isDir(m_files->index(sourceRow, 0, sourceParent));
}

bool FolderFilesModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_order(m_files->fileName(left), m_files->fileName(right));
}

} // namespace trellan
