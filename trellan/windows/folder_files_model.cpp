// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/folder_files_model.h"

#include "common/core/app_folder.h"
#include "trellan/windows/sorted_rows.h"

#include <QDir>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace trellan {

FolderFilesModel::FolderFilesModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // With one thread, reads run one at a time and in order.
    m_readers.setMaxThreadCount(1);
    // Single shot at 200 ms: a burst of directoryChanged signals restarts the timer and leads to
    // one read.
    m_readAgain.setSingleShot(true);
    m_readAgain.setInterval(200);
    connect(&m_readAgain, &QTimer::timeout, this, &FolderFilesModel::readFolder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { m_readAgain.start(); });
}

void FolderFilesModel::showFolder(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(folder);
    if (cleaned == m_folder)
        return;
    // Only the folder being shown is watched.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_folder = cleaned;
    if (!m_folder.isEmpty())
        m_watcher.addPath(m_folder);
    // Another folder's files share nothing with these: the view starts again from the top.
    beginResetModel();
    m_names.clear();
    endResetModel();
    // Reading after the reset fills the emptied list from the new folder.
    readFolder();
}

void FolderFilesModel::setPattern(const QString& pattern)
{
    // The same pattern again does not start a read.
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    readFolder();
}

void FolderFilesModel::readFolder()
{
    m_readAgain.stop();
    // Each read takes a new number; only the result of the newest read is taken, and older ones
    // are dropped.
    const quint64 reading = ++m_reading;
    if (m_folder.isEmpty()) {
        // With no folder, the empty list removes every row.
        takeNames({});
        return;
    }
    const QString folder = m_folder;
    // An empty pattern lists every file.
    const QString pattern = m_pattern.isEmpty() ? QStringLiteral("*") : m_pattern;
    auto* watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher, reading] {
        watcher->deleteLater();
        if (reading == m_reading)
            takeNames(watcher->result());
    });
    // Folder, pattern and order are captured by value, so the reading thread touches no member of
    // the model.
    watcher->setFuture(QtConcurrent::run(&m_readers, [folder, pattern, order = m_order] {
        return FolderFiles(folder, pattern, order);
    }));
}

void FolderFilesModel::takeNames(const QStringList& names)
{
    // The two callbacks wrap each removal and each insertion in the model's begin and end calls,
    // so views keep their other rows.
    FollowSortedNames(
        m_names, names, m_order,
        [this](qsizetype row, qsizetype count) {
            beginRemoveRows(QModelIndex(), int(row), int(row + count - 1));
            m_names.remove(row, count);
            endRemoveRows();
        },
        [this](qsizetype row, const QStringList& arriving) {
            beginInsertRows(QModelIndex(), int(row), int(row + arriving.size() - 1));
            // The arriving names are spliced in at row, and the rows after them move down.
            m_names = m_names.mid(0, row) + arriving + m_names.mid(row);
            endInsertRows();
        });
}

QString FolderFilesModel::filePath(const QModelIndex& index) const
{
    // An invalid index gives an empty path.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QString();
    return common::JoinPath(m_folder, m_names[index.row()]);
}

int FolderFilesModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: no row has children.
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant FolderFilesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    // The tooltip shows the name as well, for names too long for the view.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_names[index.row()];
    return QVariant();
}

} // namespace trellan
