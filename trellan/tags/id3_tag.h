// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace trellan {

/// The ID3v1 block at the end of a media file.
constexpr int TagSize = 128;

/// The genre list: the first 33 ID3v1 genres, then six Greek ones of the player's own.
extern const QStringList GenreNames;

/// The tag's fields as the boxes show them: texts without their trailing spaces.
struct Id3Tag
{
    QString title;
    QString artist;
    QString album;
    QString year;
    QString comment;
    /// The genre byte, 0 to 255.
    int genre = 255;
};

/// The genre's position in the genre list, or nothing when the list has no such entry.
std::optional<int> GenreIndex(int genreByte);

/// The tag in a file's last 128 bytes, or nothing when they do not start with "TAG". Texts are
/// windows-1253; a field ends at its first NUL or at its length, trailing spaces removed.
std::optional<Id3Tag> ParseTag(QByteArrayView block);

/// The tag of a file, or nothing when it has none or cannot be read.
std::optional<Id3Tag> ReadTag(const QString& path);

/// What the user saves: the boxes' texts and the chosen genre, if any.
struct TagEdit
{
    QString title;
    QString artist;
    QString album;
    QString year;
    QString comment;
    /// The chosen genre's position, or nothing when none is chosen.
    std::optional<int> genre;
};

/// The 128 bytes of a tag: each text cut to its field or filled with spaces, the genre byte
/// the chosen genre or else keptGenre.
QByteArray EncodeTag(const TagEdit& edit, quint8 keptGenre);

/// Whether a tag can be saved into the file: not into the one the player has loaded. Returns
/// the refusal to show, or nothing.
std::optional<QString> RefuseTagSave(const QString& file, const QString& playerFile);
/// The refusal's window title.
QString TagSaveErrorTitle();

/// How a save went: nothing when it worked, else the message naming the file.
std::optional<QString> WriteTag(const QString& path, const TagEdit& edit);

} // namespace trellan
