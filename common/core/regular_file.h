// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace common {

/// Opens the file at path in the mode (ReadOnly or ReadWrite, never creating it) only when it is
/// a regular file, links followed. The open never waits: a FIFO, a device or a socket is refused
/// without being read. Returns nothing when the file is open, otherwise the reason, in the
/// system's words or "not a regular file". The path reaches files whose names are not UTF-8 as
/// EncodeFileName (file_names.h) finds them.
std::optional<QString> OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);

/// What a bounded read of a regular file found.
struct FileRead
{
    QByteArray bytes;
    /// Why the file was not read; nothing when bytes holds it whole.
    std::optional<QString> failure;
    /// The file does not exist (failure then says so too).
    bool missing = false;
};

/// The whole content of a regular file no longer than maxBytes. A longer file is refused before
/// anything is read, as is anything that is not a regular file.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes);

/// Why ReadRegularFile(path, maxBytes) would refuse the file, found without reading it, for a
/// reader of its own (QSettings) that must not be handed a FIFO or a device. Nothing when the
/// file is a regular file within the limit, or does not exist.
std::optional<QString> RegularFileRefusal(const QString& path, qint64 maxBytes);

/// The reason given for a path that names something other than a regular file.
QString NotRegularFileReason();

} // namespace common
