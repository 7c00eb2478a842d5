// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playlist/folder_files.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace trellan {

class CompletedList;
class CompletedListWindow;
struct PlayerState;

/// Where an Add or a Subtract takes its files from.
class FileSource
{
public:
    /// The folder chosen in the tree, or the drive when none is.
    virtual QString chosenFolder() const = 0;
    /// The chosen file type's ";"-separated wildcards.
    virtual QString pattern() const = 0;

protected:
    ~FileSource() = default;
};

/// What adds files to the play list and takes them off: the scope buttons with Add, Subtract,
/// All/None and Cancel; the subfolder list and the background scan that fills it; the worker of
/// an Add over subfolders; drops; the message line with the search of the played files.
/// The tip of the Add button: what enables it, and how to add one file in any mode.
QString AddButtonTip();

class PlayListBuilder : public QObject
{
    Q_OBJECT
public:
    PlayListBuilder(PlayerState& state, const CompletedList& completed,
                    CompletedListWindow& completedWindow, const FileSource& source,
                    QObject* parent);
    /// The worker posts into this object: it is stopped and waited for.
    ~PlayListBuilder() override;

    /// The scope buttons over Add, Subtract, All/None and Cancel.
    QGroupBox* scopeGroup() const { return m_scopeGroup; }
    QGroupBox* subfolderGroup() const { return m_subfolderGroup; }
    QListWidget* subfolderList() const { return m_subfolderList; }
    /// The messages' own line, read only.
    QLineEdit* messageLine() const { return m_messageLine; }
    /// The text to look for among the played files, and its button.
    QLineEdit* searchBox() const { return m_searchBox; }
    QPushButton* searchButton() const { return m_searchButton; }
    /// The scope buttons with Add, Subtract, All/None and Cancel, in the order shown.
    QList<QWidget*> scopeControls() const;

    /// A line for the message box under the subfolder list.
    void showStatus(const QString& text);
    /// Whether a subfolder scan or an Add over subfolders is running.
    bool isSearching() const { return m_searching; }
    /// Asks a running scan or Add to stop; it ends in the background.
    void cancelSearch();

    /// The subfolder list and All/None follow the subfolder mode; Add is enabled as told.
    void enableSubfolderControls(bool addEnabled);
    /// Scans the chosen folder's subfolders when the folder changed and the mode is on; a scan
    /// for an older folder is cancelled and this one starts when it ends.
    void scanSubfoldersIfDue();
    /// At start-up with the subfolder mode on: scans, then selects every subfolder.
    void scanAndSelectAll();

    /// Adds what was dropped: files, folders and play-list files. False when nothing of it is
    /// local.
    bool addDropped(const QList<QUrl>& urls);
    /// Adds files opened from outside (absolute paths) at the list's end, each once, and says
    /// what was refused; then tells where the first of them stands in the list now, -1 when
    /// none was taken. A folder among them is listed off the window's thread first.
    void addOpened(const QStringList& paths, std::function<void(int first)> then);

signals:
    /// Files were added to the play list or taken off it.
    void playListChanged();
    /// An Add took files from this folder last.
    void filesAddedFrom(const QString& folder);
    /// A subfolder scan or an Add over subfolders has ended.
    void searchFinished();

private:
    void onAddClicked();
    void onSubtractClicked();
    void onAllNoneClicked();
    void onSearchClicked();
    void setSearching(bool searching);
    /// Adds dropped or opened paths, a folder's files listed in the background.
    void addPaths(const QStringList& paths, std::function<void(int first)> then);
    Scope chosenScope() const;
    FileRequest fileRequest(Scope scope) const;

    PlayerState& m_state;
    const CompletedList& m_completed;
    CompletedListWindow& m_completedWindow;
    const FileSource& m_source;

    bool m_searching = false;
    // Shared with the worker of a scan or an Add, which may outlive a cancelled search.
    std::shared_ptr<std::atomic_bool> m_cancel;
    QFuture<void> m_searchWork;
    QList<QFuture<void>> m_dropWork;

    QGroupBox* m_scopeGroup = nullptr;
    QRadioButton* m_scopeOneButton = nullptr;
    QRadioButton* m_scopeAllButton = nullptr;
    QRadioButton* m_scopeSelectedButton = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_subtractButton = nullptr;
    QPushButton* m_allNoneButton = nullptr;
    QPushButton* m_cancelSearchButton = nullptr;
    QGroupBox* m_subfolderGroup = nullptr;
    QListWidget* m_subfolderList = nullptr;
    QLineEdit* m_messageLine = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QPushButton* m_searchButton = nullptr;
};

} // namespace trellan
