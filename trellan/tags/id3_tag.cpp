// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/tags/id3_tag.h"

#include "common/core/windows1253.h"

#include <QFile>

namespace trellan {

const QStringList GenreNames = {
    QStringLiteral("Blues"),       QStringLiteral("Classic Rock"),  QStringLiteral("Country"),
    QStringLiteral("Dance"),       QStringLiteral("Disco"),         QStringLiteral("Funk"),
    QStringLiteral("Grunge"),      QStringLiteral("Hip -Hop"),      QStringLiteral("Jazz"),
    QStringLiteral("Metal"),       QStringLiteral("New Age"),       QStringLiteral("Oldies"),
    QStringLiteral("Other"),       QStringLiteral("Pop"),           QStringLiteral("R&b"),
    QStringLiteral("Rap"),         QStringLiteral("Reggae"),        QStringLiteral("Rock"),
    QStringLiteral("Techno"),      QStringLiteral("Industrial"),    QStringLiteral("Alternative"),
    QStringLiteral("Ska"),         QStringLiteral("Death Metal"),   QStringLiteral("Pranks"),
    QStringLiteral("Soundtrack"),  QStringLiteral("Euro -Techno"),  QStringLiteral("Ambient"),
    QStringLiteral("Trip -Hop"),   QStringLiteral("Vocal"),         QStringLiteral("Jazz Funk"),
    QStringLiteral("Fusion"),      QStringLiteral("Trance"),        QStringLiteral("Classical"),
    QStringLiteral("Λαϊκό"),       QStringLiteral("Ρεμπέτικα"),     QStringLiteral("Παραδοσιακά"),
    QStringLiteral("Ελαφρολαϊκά"), QStringLiteral("Εκκλησιαστικά"), QStringLiteral("Ομιλίες"),
};

namespace {

struct Field
{
    int offset;
    int length;
};

constexpr Field TitleField {3, 30};
constexpr Field ArtistField {33, 30};
constexpr Field AlbumField {63, 30};
constexpr Field YearField {93, 4};
constexpr Field CommentField {97, 30};
constexpr int GenreOffset = 127;

QString FieldText(QByteArrayView block, Field field)
{
    QByteArrayView bytes = block.sliced(field.offset, field.length);
    // Other programs end their texts with NUL and pad with NUL; a track number may follow.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    QString text = common::FromWindows1253(bytes);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

void PutField(QByteArray& block, Field field, const QString& text)
{
    const QByteArray bytes = common::ToWindows1253(QStringView(text).left(field.length));
    const QByteArray padded = bytes + QByteArray(field.length - bytes.size(), ' ');
    block.replace(field.offset, field.length, padded);
}

} // namespace

std::optional<int> GenreIndex(int genreByte)
{
    if (genreByte < 0 || genreByte >= GenreNames.size())
        return std::nullopt;
    return genreByte;
}

std::optional<Id3Tag> ParseTag(QByteArrayView block)
{
    if (block.size() != TagSize || !block.startsWith("TAG"))
        return std::nullopt;
    Id3Tag tag;
    tag.title = FieldText(block, TitleField);
    tag.artist = FieldText(block, ArtistField);
    tag.album = FieldText(block, AlbumField);
    tag.year = FieldText(block, YearField);
    tag.comment = FieldText(block, CommentField);
    tag.genre = static_cast<unsigned char>(block[GenreOffset]);
    return tag;
}

std::optional<Id3Tag> ReadTag(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < TagSize)
        return std::nullopt;
    if (!file.seek(file.size() - TagSize))
        return std::nullopt;
    return ParseTag(file.read(TagSize));
}

QByteArray EncodeTag(const TagEdit& edit, quint8 keptGenre)
{
    QByteArray block(TagSize, ' ');
    block.replace(0, 3, "TAG");
    PutField(block, TitleField, edit.title);
    PutField(block, ArtistField, edit.artist);
    PutField(block, AlbumField, edit.album);
    PutField(block, YearField, edit.year);
    PutField(block, CommentField, edit.comment);
    block[GenreOffset] = char(edit.genre ? quint8(*edit.genre) : keptGenre);
    return block;
}

QString TagSaveErrorTitle()
{
    return QStringLiteral("MP3 Λάθος κατά την αποθήκευση - Tag Save Error");
}

std::optional<QString> RefuseTagSave(const QString& file, const QString& playerFile)
{
    if (file != playerFile)
        return std::nullopt;
    return QStringLiteral("Δεν μπορείτε να σώσετε σε ένα ανοιχτό αρχείο. \r\n\r\n You can't save "
                          "to an open file");
}

std::optional<QString> WriteTag(const QString& path, const TagEdit& edit)
{
    const QString failed = QStringLiteral("Λάθος κατά την αποθήκευση της ετικέτας του ") + path +
        QStringLiteral(" - Error saving the tag of ") + path;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return failed;
    // A file without a tag ends in media data: the tag goes after it, never over it.
    qint64 offset = file.size();
    quint8 keptGenre = 255;
    if (file.size() >= TagSize && file.seek(file.size() - TagSize)) {
        const QByteArray old = file.read(TagSize);
        if (old.startsWith("TAG")) {
            offset = file.size() - TagSize;
            keptGenre = quint8(old[GenreOffset]);
        }
    }
    const QByteArray block = EncodeTag(edit, keptGenre);
    if (!file.seek(offset) || file.write(block) != block.size() || !file.flush())
        return failed;
    return std::nullopt;
}

} // namespace trellan
