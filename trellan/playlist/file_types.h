// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trellan {

/// One row of the file-type box.
struct FileType
{
    /// The box's text for the row: its wildcard patterns joined with ";", or for "all files"
    /// its own caption.
    QString caption;
    /// The row's wildcard patterns ("*.mp3"); for "all files", those of every other row.
    QStringList patterns;
    /// The lower-case extensions of the row that auto video mode plays in the video window.
    QStringList videoExtensions;
    /// Whether Save Tags is available after choosing the row; nothing when the choice leaves it
    /// as it was ("all files").
    std::optional<bool> saveTags;
};

/// The rows of the file-type box by name, in the box's order.
enum FileTypeRow : int {
    AllFileTypes,
    PlayListFileTypes,
    RecordedTvFileType,
    MidiFileTypes,
    MpegFileTypes,
    WaveFileTypes,
    WindowsMediaFileTypes,
    JpegFileTypes,
    AviFileTypes,
    CdAudioFileType,
    Mp3FileType,
    TodaysAudioFileTypes,
    TodaysVideoFileTypes,
    FileTypeRowCount
};

/// The row the file-type box starts on.
constexpr FileTypeRow StartingFileType = Mp3FileType;

/// The file-type box's rows, one per FileTypeRow.
const std::vector<FileType>& FileTypeTable();

/// The captions of the rows, in the box's order.
QStringList FileTypeCaptions();

/// The file list's pattern for a row: its patterns joined with ";". A row that is not in the
/// table is the starting row.
QString PatternForFileType(int row);

/// Whether Save Tags is available after choosing the row: only for MP3 files; nothing when the
/// choice leaves it as it was ("all files").
std::optional<bool> SaveTagsEnabledFor(int row);

/// The lower-case extensions the file-type table lists ("mp3", "dvr-ms", ...).
const QStringList& MediaExtensions();

/// Whether a file is one the player takes: its extension, ignoring case, is listed.
bool IsMediaFile(const QString& path);

/// Why a dropped item is not taken.
enum class DropRefusal {
    None, ///< taken: a media file, a play-list file or a folder
    NotMediaType, ///< its extension is neither a media file's nor a play list's
    NotRegularFile, ///< a device, a FIFO or a socket named like a media file
    Missing, ///< nothing is there
};

/// Whether a dropped or opened path is taken, and if not, why. A folder is taken (its media
/// files join).
DropRefusal JudgeDroppedPath(const QString& path);

/// The status line's words for a refusal, in both languages; empty for DropRefusal::None.
QString DropRefusalText(DropRefusal refusal);

/// The MIME types of the formats the player plays, for the desktop and MPRIS.
const QStringList& MediaMimeTypes();

/// Whether auto video mode plays the file in the video window: its extension, ignoring case, is
/// one of a row's video extensions.
bool IsVideoFile(const QString& path);

} // namespace trellan
