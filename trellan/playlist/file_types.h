// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trellan {

/// The file types the file-type box offers, in its order: "all files" first, then the
/// ";"-separated wildcard patterns. The box starts on the last one.
extern const QStringList FileTypes;
constexpr int AllFileTypes = 0;
constexpr int Mp3FileType = 10;

/// The file list's pattern for a file type: its own text, or for "all files" the patterns of
/// every other type joined with ";".
QString PatternForFileType(int index);

/// Whether Save Tags is available after choosing the file type: only for MP3 files; nothing
/// when the choice leaves it as it was ("all files").
std::optional<bool> SaveTagsEnabledFor(int index);

/// The lower-case extensions the file-type table lists ("mp3", "dvr-ms", ...).
const QStringList& MediaExtensions();

/// Whether a file is one the player takes: its extension, ignoring case, is listed.
bool IsMediaFile(const QString& path);

/// Whether auto video mode plays the file in the video window, by its extension ignoring case.
bool IsVideoFile(const QString& path);

} // namespace trellan
