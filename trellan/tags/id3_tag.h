// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QList>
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

/// A field of the tag, as the boxes' labels name it.
struct TagFieldName
{
    QString label;
    /// The name greektext's JSON gives it.
    QString key;
};

/// The text fields the tag cannot hold as the edit has them: a character that windows-1253
/// lacks (stored as "?"), or more characters than the field's length (cut). Empty when the tag
/// keeps every text as it stands, trailing spaces aside.
QList<TagFieldName> AlteredTagFields(const TagEdit& edit);

/// The title of the question before a save that would change the fields.
QString TagSaveTitle();
/// The question before a save that would change the fields.
QString AlteredTagFieldsQuestion(const QList<TagFieldName>& fields);

/// How a save went: nothing when it worked, else the message naming the file and the system's
/// reason. A write that fails part way leaves the file as it was.
std::optional<QString> WriteTag(const QString& path, const TagEdit& edit);

/// A tag field's text: UTF-8 when its bytes are valid UTF-8 holding more than ASCII (a last
/// character cut by the field's end is left out), otherwise windows-1253. Fields are written in
/// windows-1253.
QString DecodeFieldBytes(QByteArrayView bytes);

} // namespace trellan
