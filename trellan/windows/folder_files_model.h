// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playlist/folder_files.h"

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

namespace trellan {

/// The file list's rows: the files of one folder that match the file-type pattern, as an Add
/// takes them (FolderFiles: the file manager's order, names that are not UTF-8 read as
/// windows-1253, which the toolkit's own file models leave out). The folder is read off the
/// window's thread, and read again when its files change.
class FolderFilesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit FolderFilesModel(QObject* parent = nullptr);

    /// Shows the files of folder.
    void showFolder(const QString& folder);
    QString folder() const { return m_folder; }
    /// The ";"-separated wildcard patterns of the files shown; all files when empty.
    void setPattern(const QString& pattern);
    QString pattern() const { return m_pattern; }

    /// The path of a file of the list.
    QString filePath(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void readFolder();
    /// Takes a new reading of the folder: rows that left are removed and rows that came are
    /// inserted, so that a view keeps its place.
    void takeNames(const QStringList& names);

    QString m_folder;
    QString m_pattern;
    QStringList m_names;
    FileNameOrder m_order;
    QFileSystemWatcher m_watcher;
    /// Gathers a burst of changes (a copy of many files) into one reading.
    QTimer m_readAgain;
    /// Its own thread: a scan of subfolders on the shared pool must not hold the list back.
    QThreadPool m_readers;
    /// Counts the readings asked for, so that only the last one's result is taken.
    quint64 m_reading = 0;
};

} // namespace trellan
