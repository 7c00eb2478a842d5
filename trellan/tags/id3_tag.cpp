// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/tags/id3_tag.h"

#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"

#include <QFile>

#include <algorithm>

namespace trellan {

// Genre names by number. GenreIndex accepts a genre byte only when it indexes this list, so a byte
// past its end has no name.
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

// A text field of the tag block: its first byte and its width in bytes.
struct Field
{
    int offset;
    int length;
};

// The fields follow one another after the three-byte TAG mark: 3 + 30 = 33, 33 + 30 = 63, 63 + 30
// = 93, 93 + 4 = 97, and 97 + 30 = 127 is the genre byte.
constexpr Field TitleField {3, 30};
constexpr Field ArtistField {33, 30};
constexpr Field AlbumField {63, 30};
constexpr Field YearField {93, 4};
constexpr Field CommentField {97, 30};
constexpr int GenreOffset = 127;

// Whether the bytes from `at` on are the beginning of one UTF-8 character cut by the field's end.
bool IsCutCharacter(QByteArrayView bytes, qsizetype at)
{
    // The lead byte gives the character's byte count: from 0xF0 four, from 0xE0 three, from 0xC2
    // two. An ASCII byte, a continuation byte, 0xC0, 0xC1 or a byte above 0xF4 starts no
    // character. When the field still holds all the bytes the character needs, the invalid byte is
    // an error, not a cut.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead > 0xF4 || length == 0 || bytes.size() - at >= length)
        return false;
    // Every byte left before the field's end must be a continuation byte. Example: a field ending
    // in E2 82 is cut (three bytes needed, two there, 82 a continuation), while one ending in E2
    // 41 is not.
    for (qsizetype i = at + 1; i < bytes.size(); ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            return false;
    }
    return true;
}

} // namespace

QString DecodeFieldBytes(QByteArrayView bytes)
{
    // Many taggers write UTF-8 into the fields, often cut inside a character at the field's
    // end. Greek windows-1253 text is practically never valid UTF-8: its letters are lead bytes
    // followed by letters, not by continuation bytes.
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; });
    // Pure ASCII skips the UTF-8 checks. Otherwise a field that is valid UTF-8 throughout is read
    // as UTF-8.
    if (beyondAscii) {
        const std::optional<qsizetype> invalid = common::FirstInvalidUtf8(bytes);
        if (!invalid)
            return QString::fromUtf8(bytes);
        const QByteArrayView valid = bytes.first(*invalid);
        // A field that stops inside its last character is read as UTF-8 up to that character, with
        // the cut bytes dropped. This happens only when the valid part already holds a multi-byte
        // character: plain ASCII ending in one high byte, such as E1 alone, stays windows-1253.
        if (IsCutCharacter(bytes, *invalid) &&
            std::any_of(valid.begin(), valid.end(), [](char byte) { return (byte & 0x80) != 0; }))
            return QString::fromUtf8(valid);
    }
    // Any other invalid UTF-8, and all-ASCII text, is decoded as windows-1253.
    return common::FromWindows1253(bytes);
}

namespace {

QString FieldText(QByteArrayView block, Field field)
{
    QByteArrayView bytes = block.sliced(field.offset, field.length);
    // Other programs end their texts with NUL and pad with NUL; a track number may follow.
    const qsizetype nul = bytes.indexOf('\0');
    // Bytes after the first NUL are dropped, so a track number stored behind the comment's NUL
    // never reaches the text. Trailing spaces are trimmed afterwards; leading ones are kept.
    if (nul >= 0)
        bytes = bytes.first(nul);
    QString text = DecodeFieldBytes(bytes);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

void PutField(QByteArray& block, Field field, const QString& text)
{
    // The text is cut to the field's width in characters, encoded, and padded with spaces to the
    // full width. FieldText trims those spaces again, so an unchanged text reads back equal.
    const QByteArray bytes = common::ToWindows1253(QStringView(text).left(field.length));
    const QByteArray padded = bytes + QByteArray(field.length - bytes.size(), ' ');
    block.replace(field.offset, field.length, padded);
}

} // namespace

std::optional<int> GenreIndex(int genreByte)
{
    // Negative bytes and bytes past the names list give no genre.
    if (genreByte < 0 || genreByte >= GenreNames.size())
        return std::nullopt;
    return genreByte;
}

std::optional<Id3Tag> ParseTag(QByteArrayView block)
{
    // Only a block of exactly TagSize bytes starting with TAG is a tag. The genre is kept as the
    // raw byte, 0 to 255, whether or not it has a name.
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
    QFile file;
    // Gives no tag when the path cannot be opened as a regular file, the file is shorter than a
    // tag, the seek fails, or the last TagSize bytes lack the TAG mark.
    if (common::OpenRegularFile(file, path, QIODevice::ReadOnly) || file.size() < TagSize)
        return std::nullopt;
    if (!file.seek(file.size() - TagSize))
        return std::nullopt;
    return ParseTag(file.read(TagSize));
}

QByteArray EncodeTag(const TagEdit& edit, quint8 keptGenre)
{
    // The block is space-filled first, then gets the mark, the five fields and the genre byte. The
    // edit's genre wins; otherwise keptGenre is used.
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
    // The path strings are compared as given, so the same file reached by another path is not
    // refused.
    if (file != playerFile)
        return std::nullopt;
    return QStringLiteral("Δεν μπορείτε να σώσετε σε ένα ανοιχτό αρχείο. \r\n\r\n You can't save "
                          "to an open file");
}

QList<TagFieldName> AlteredTagFields(const TagEdit& edit)
{
    // The edit is encoded and parsed back. EncodeTag's block has TagSize bytes and the TAG mark,
    // so the parse gives a tag. The genre byte 255 is never compared.
    const auto stored = ParseTag(EncodeTag(edit, 255));
    QList<TagFieldName> altered;
    const auto check = [&altered](const QString& wanted, const QString& kept, const char* label,
                                  const char* key) {
        QString text = wanted;
        while (text.endsWith(u' '))
            text.chop(1);
        // A field whose text, trailing spaces trimmed, reads back otherwise was cut or lost
        // characters. Example: a 35-character title comes back as its first 30 characters and is
        // listed.
        if (text != kept)
            altered.append({QString::fromUtf8(label), QString::fromUtf8(key)});
    };
    check(edit.title, stored->title, "Τίτλος - Title", "title");
    check(edit.artist, stored->artist, "Καλλιτέχνης - Artist", "artist");
    check(edit.album, stored->album, "Άλμπουμ - Album", "album");
    check(edit.year, stored->year, "Έτος - Year", "year");
    check(edit.comment, stored->comment, "Σχόλια - Comment", "comment");
    return altered;
}

QString TagSaveTitle()
{
    return QStringLiteral("Αποθήκευση ετικέτας - Tag Save");
}

QString AlteredTagFieldsQuestion(const QList<TagFieldName>& fields)
{
    QStringList labels;
    // The labels of the affected fields follow the question, one per line.
    for (const TagFieldName& field : fields)
        labels.append(field.label);
    return QStringLiteral("Η ετικέτα δεν χωράει αυτά τα πεδία όπως είναι: θα κοπούν ή θα γραφτούν "
                          "με \"?\" όπου λείπει ένας χαρακτήρας. Να αποθηκευτεί; - The tag cannot "
                          "hold these fields as they are: they will be cut, or written with \"?\" "
                          "for a character it lacks. Save?\r\n\r\n") +
        labels.join(QStringLiteral("\r\n"));
}

std::optional<QString> WriteTag(const QString& path, const TagEdit& edit)
{
    const QString failed = QStringLiteral("Λάθος κατά την αποθήκευση της ετικέτας του ") + path +
        QStringLiteral(" - Error saving the tag of ") + path;
    QFile file;
    // Unbuffered, so that a short write shows at once and nothing is left to be written later.
    if (const auto reason =
            common::OpenRegularFile(file, path, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed + QStringLiteral(": ") + *reason;
    // A file without a tag ends in media data: the tag goes after it, never over it.
    const qint64 size = file.size();
    qint64 offset = size;
    QByteArray previous;
    // A tag already at the file's end is overwritten in place and keeps its genre byte. Without
    // one, the tag is appended at the old size and the genre byte starts at 255.
    if (size >= TagSize && file.seek(size - TagSize)) {
        const QByteArray old = file.read(TagSize);
        if (old.startsWith("TAG")) {
            offset = size - TagSize;
            previous = old;
        }
    }
    const quint8 keptGenre = previous.isEmpty() ? 255 : quint8(previous[GenreOffset]);
    const QByteArray block = EncodeTag(edit, keptGenre);
    // Success needs the seek, a write of every byte and the flush.
    if (file.seek(offset) && file.write(block) == block.size() && file.flush())
        return std::nullopt;
    // A full disk or a size limit may have let part of the tag through: what was there before
    // goes back, so that no half-written tag is left.
    const QString reason = file.errorString();
    // The reason is read before unsetError clears it, so the message names the original failure.
    file.unsetError();
    // An appended tag that grew the file is cut away. An overwritten tag is written back from the
    // bytes read before the write.
    if (file.size() != size)
        file.resize(size);
    if (!previous.isEmpty() && file.seek(offset))
        file.write(previous);
    file.flush();
    return failed + QStringLiteral(": ") + reason;
}

} // namespace trellan
