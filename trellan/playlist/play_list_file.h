// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trellan {

/// Whether a file is a play-list file (m3u, wpl, wax, wvx, wmx, asx), by its extension ignoring
/// case: a file that names other files rather than holding media.
bool IsPlayListFile(const QString& path);

/// What a play-list file names.
struct PlayListEntries
{
    /// Its entries that are local media files, as full paths, in its order.
    QStringList mediaFiles;
    /// Entries left out: network addresses, anything that is not a regular file, files of a
    /// type the player does not take, and other play-list files. A file that cannot be read
    /// counts as one.
    int leftOut = 0;
    /// Why the file itself was not read (too large, not a regular file, missing).
    std::optional<QString> unread;
};

/// The entries of a play-list file. An m3u holds a path or a file address per line, "#" lines
/// being comments; the others are XML-like, their entries in "src" or "href" attributes. A
/// relative path is taken from the play-list file's folder. The file is read only when it is a
/// regular file of at most a megabyte.
PlayListEntries ReadPlayListFile(const QString& path);

} // namespace trellan
