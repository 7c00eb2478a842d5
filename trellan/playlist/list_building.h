// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playlist/folder_files.h"
#include "trellan/state/player_state.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace trellan {

/// What a change of the play list did.
struct ListChange
{
    int count = 0;
    /// The status line to show; nothing when the change shows none (Subtract All).
    std::optional<QString> message;
};

/// The status line while Add or Subtract works through subfolders.
QString AddingFromSubfoldersText();
QString SubtractingFromSubfoldersText();

/// How many files an Add, a drop or an opening put on the play list.
QString AddedFilesText(int count);

/// The status line's end when entries of play-list files were left out.
QString PlayListEntriesLeftOutText(int leftOut);

/// The status line's end naming the play-list files that were not read, each "name: why".
QString PlayListsUnreadText(const QStringList& reasons);

/// The status line's end when files did not fit in the play list.
QString ListFullText(int leftOut);

/// Appends the paths that the play list does not hold yet (compared exactly, as the file system
/// does), in order, and starts a new pass. Linear in the list's and the paths' length. The list
/// never grows past MaxPlayListEntries: what does not fit is left out and the message says so.
/// A play-list file adds the local media files it names instead of itself.
ListChange AppendFiles(PlayerState& state, const QStringList& paths);

/// Removes the given paths from the play list (scope One or Selected) or empties it (All), and
/// resets the pass. The completed list is rebuilt by the caller afterwards.
ListChange SubtractFiles(PlayerState& state, Scope scope, const QStringList& paths);

/// What a drop did.
struct DropOutcome
{
    int count = 0;
    /// Where the first dropped file stands in the play list now, whether it was added or was
    /// there already; -1 when no file was taken.
    int firstIndex = -1;
    /// The status line: how many files were added when anything was taken, then each refused
    /// item's name and why it was refused.
    QString message;
};

/// The media files of the folders among dropped paths, listed beforehand: a folder of a few
/// hundred thousand files takes seconds, which must not be spent on the window's thread.
struct DroppedFolders
{
    /// Each dropped folder's media files, as full paths, in the file list's order.
    QHash<QString, QStringList> files;
};

/// Whether any of the paths is a folder.
bool NamesAFolder(const QStringList& paths);

/// Lists the folders among the paths as DropFiles takes them. Runs on any thread.
DroppedFolders ListDroppedFolders(const QStringList& paths);

/// Appends dropped files that JudgeDroppedPath takes (by their extension, ignoring case), and
/// the media files of dropped folders (from folders when it lists them, otherwise listed here);
/// a path already in the list is counted as nothing. Starts a new pass when anything was added.
/// Like AppendFiles, stops at MaxPlayListEntries.
DropOutcome DropFiles(PlayerState& state, const QStringList& dropped,
                      const DroppedFolders* folders = nullptr);

} // namespace trellan
