// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QString>

namespace trellan {

/// The largest embedded picture taken as cover art; a bigger one is left where it is.
constexpr qint64 MaxCoverArtBytes = 16 * 1024 * 1024;

/// The cover picture a media file carries (ID3v2 APIC, FLAC or Vorbis picture, MP4 covr), as
/// the playback library's demuxers find it: the first attached picture, in its own encoding.
/// Empty when the file has none, is not a regular file or cannot be read.
QByteArray ReadCoverArt(const QString& path);

/// Where cover pictures are kept: the suite's cache folder, under the user's cache location.
QString DefaultCoverArtFolder();

/// The file in folder that holds the media file's cover picture, written on first need: one file
/// per distinct picture (named by its content), never rewritten. Empty when the file has no
/// cover or the folder cannot be written.
QString CachedCoverArt(const QString& mediaPath, const QString& folder);

} // namespace trellan
