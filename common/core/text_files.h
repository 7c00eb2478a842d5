// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace common {

/// The lines of a text, split at CR LF or a lone CR; a lone LF stays inside its line. A final
/// line without a line end is a line; an empty text has no lines.
QStringList SplitLines(QStringView text);

/// The text of a resource built into the program (":/..."), UTF-8, without its final line break.
/// A resource is part of the executable, not a file on disk: no FIFO, device or oversized file
/// can stand in its place, so it is read as it is. A missing one is a fault of the build and ends
/// the program with its name.
QString ResourceText(const QString& resourcePath);

/// The largest page file (Veskara.htm, marlet.htm) the programs read back, as large as the
/// largest text file they take from the user.
inline constexpr qint64 MaxPageFileBytes = 64 * 1024 * 1024;

/// What a read of a windows-1253 text file found.
struct LinesRead
{
    /// The file's lines; nothing when it was not read.
    std::optional<QStringList> lines;
    /// Why it was not read (the file is missing, is not a regular file, is too large...).
    QString failure;
    /// The file does not exist: an ordinary case, unlike a refusal.
    bool missing = false;
};

/// The lines of a windows-1253 text file no larger than maxBytes, read through the bounded
/// reader: a FIFO, a device, a folder or a larger file is refused with its reason.
LinesRead ReadLinesOrReason(const QString& path, qint64 maxBytes = MaxPageFileBytes);

/// The lines of a windows-1253 text file, or nothing when it cannot be opened or read (as
/// ReadLinesOrReason, without the reason).
std::optional<QStringList> ReadLines(const QString& path, qint64 maxBytes = MaxPageFileBytes);

/// Writes the lines in windows-1253, each ended by CR LF, replacing the file only once the whole
/// new content is safely on disk: a failure leaves the earlier file as it was. Returns whether
/// the file was written.
bool WriteLines(const QString& path, const QStringList& lines);

/// The same write, for a caller that reports why it failed: nothing when the file was written,
/// otherwise the reason.
std::optional<QString> WriteLinesOrReason(const QString& path, const QStringList& lines);

/// Writes the bytes to the file in the same all-or-nothing way. Returns whether it was written.
/// A link in the file's place is followed (a page the user keeps elsewhere); something other
/// than a regular file there (a FIFO, a device, a folder) is refused, never written.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// The same write, for a caller that reports why it failed: nothing when the file was written,
/// otherwise the reason.
std::optional<QString> WriteFileAtomicallyOrReason(const QString& path, const QByteArray& bytes);

/// Writes the bytes into a new file beside `path` and renames it into place: whatever was at
/// `path` (a symbolic link included) is replaced, and nothing a link pointed to is touched. For
/// files the program owns alone (caches). Nothing when written, otherwise the reason.
std::optional<QString> ReplaceFileOrReason(const QString& path, const QByteArray& bytes);

/// Where the first invalid UTF-8 sequence of the bytes starts, or nothing when they are valid.
std::optional<qsizetype> FirstInvalidUtf8(QByteArrayView bytes);

/// A text file chosen by the user: UTF-8 (with or without a byte-order mark) when the bytes are
/// valid UTF-8, otherwise windows-1253.
QString DecodeUserText(QByteArrayView bytes);

/// The largest text file a program takes from the user: a text box holding more becomes
/// unusable.
inline constexpr qint64 MaxUserTextFileBytes = 64 * 1024 * 1024;

/// How a read of a user's text file reports its progress, stops, and how large a file it takes.
struct UserTextReadControl
{
    /// Called after each line with the bytes of the lines read so far (line breaks not counted)
    /// and the file's size in bytes.
    std::function<void(qint64 done, qint64 total)> progress;
    /// Asked after each line; when it answers true the reading stops and gives nothing.
    std::function<bool()> cancelled;
    qint64 maxBytes = MaxUserTextFileBytes;
};

/// The text of a file chosen by the user, decoded as DecodeUserText decodes it, every line (the
/// last one too) ended by CR LF. The empty string when the file cannot be opened or read, is
/// empty, or is larger than `control.maxBytes`.
QString ReadUserTextFile(const QString& path, const UserTextReadControl& control = {});

/// Valid UTF-8 bytes as text, without the byte-order mark they may start with. Only the first
/// mark is one: a second one right after it is a character of the text (U+FEFF) and stays.
QString DecodeUtf8WithoutMark(QByteArrayView bytes);

} // namespace common
