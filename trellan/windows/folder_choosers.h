// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/windows/play_list_builder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QComboBox;
class QGroupBox;
class QListView;
class QTimer;
class QTreeView;
class QWidget;

namespace common {
class Dialogs;
} // namespace common

namespace trellan {

class FolderFilesModel;
class FolderTreeModel;

/// The drive chooser, the folder tree, the list of the chosen folder's files and the file-type
/// box whose pattern that list shows and an Add takes.
class FolderChoosers : public QObject, public FileSource
{
    Q_OBJECT
public:
    FolderChoosers(common::Dialogs& dialogs, QObject* parent);

    /// The drive chooser over the folder tree over the file list.
    QGroupBox* chooserGroup() const { return m_chooserGroup; }
    QComboBox* fileTypeBox() const { return m_fileTypeBox; }
    /// The drive chooser, the folder tree and the file list, in the order shown.
    QList<QWidget*> chooserControls() const;

    QString drive() const;
    /// Shows the drive's folders, when it is one of the chooser's and can be read.
    bool setDrive(const QString& drive);
    /// Makes the folder the tree's current one and scrolls it into view once the tree has read
    /// its way down to it.
    bool setFolder(const QString& folder);
    void showFolderFiles(const QString& folder);
    /// Picks a row of the file-type table as if the user had.
    void chooseFileType(int index);

    // FileSource
    QString chosenFolder() const override;
    QString pattern() const override { return m_pattern; }

signals:
    /// The user, or a load, chose another folder in the tree.
    void folderChosen();
    void fileTypeChosen(int index);
    /// A file of the file list was double-clicked or had Return pressed on it.
    void fileActivated(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFileActivated(const QModelIndex& index);
    void fillDrives();
    void onDriveChosen(int index);
    void onFolderChosen();
    void onFileTypeChosen(int index);
    void revealChosenFolder();

    common::Dialogs& m_dialogs;
    QString m_pattern;
    QString m_folderToReveal;
    QTimer* m_revealTimer = nullptr;
    QElapsedTimer m_revealClock;

    FolderTreeModel* m_folders = nullptr;
    FolderFilesModel* m_files = nullptr;

    QGroupBox* m_chooserGroup = nullptr;
    QComboBox* m_driveChooser = nullptr;
    QTreeView* m_folderTree = nullptr;
    QListView* m_fileList = nullptr;
    QComboBox* m_fileTypeBox = nullptr;
};

} // namespace trellan
