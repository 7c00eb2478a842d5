// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/file_names.h"

#include "common/core/windows1253.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace common {
namespace {

// One name, or a whole path whose bytes are all UTF-8.
std::optional<QString> FromUtf8(QByteArrayView bytes)
{
    // Nearly every name is UTF-8 without a replacement character of its own: read at once.
    QString quick = QString::fromUtf8(bytes);
    // The quick result is kept only when it has no U+FFFD (so no invalid bytes) and the bytes do
    // not start with a byte order mark, which fromUtf8 drops; a name holding a real U+FFFD also
    // takes the strict path below.
    if (!quick.contains(QChar::ReplacementCharacter) && !bytes.startsWith("\xEF\xBB\xBF"))
        return quick;
    // A name may start with the bytes of a byte order mark; they are part of it.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless |
                            QStringConverter::Flag::ConvertInitialBom);
    // With ConvertInitialBom, leading EF BB BF stays in the text as U+FEFF; any invalid sequence
    // sets hasError, and the caller then reads the bytes as windows-1253.
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString DecodeOneName(QByteArrayView bytes)
{
    if (auto text = FromUtf8(bytes))
        return *text;
    return FromWindows1253(bytes);
}

bool Exists(const QByteArray& path)
{
    struct stat status
    { };
    // Only ENOENT counts as absent: a dangling link exists, and any other failure, such as a
    // folder without search permission, also counts as existing.
    return ::lstat(path.constData(), &status) == 0 || errno != ENOENT;
}

// The bytes of the entry of the folder that reads as name: as DecodeFileName reads it, or else
// as the toolkit does, which is how names reach us from its file dialogs.
std::optional<QByteArray> EntryNamed(const QByteArray& folder, const QString& name)
{
    // An empty folder stands for the current directory: the first name of a relative path.
    DIR* listing = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!listing)
        return std::nullopt;
    std::optional<QByteArray> asToolkitReadsIt;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView bytes(entry->d_name);
        // A match by DecodeOneName returns at once; the first match by the toolkit's decoding is
        // only remembered and is used when no entry matches the first way.
        if (DecodeOneName(bytes) == name) {
            QByteArray found = bytes.toByteArray();
            ::closedir(listing);
            return found;
        }
        if (!asToolkitReadsIt && QFile::decodeName(bytes.toByteArray()) == name)
            asToolkitReadsIt = bytes.toByteArray();
    }
    ::closedir(listing);
    return asToolkitReadsIt;
}

FileKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::RegularFile;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Other;
}

} // namespace

QString DecodeFileName(QByteArrayView bytes)
{
    if (auto text = FromUtf8(bytes))
        return *text;
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    // The <= lets a trailing slash give a last empty name: "a/b/" is read as "a", "b", "" and
    // rejoined as "a/b/"; a leading slash gives an empty first name, so "/x" stays "/x".
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('/', start);
        if (end < 0)
            end = bytes.size();
        if (start > 0)
            text += u'/';
        text += DecodeOneName(bytes.sliced(start, end - start));
        start = end + 1;
    }
    return text;
}

QByteArray EncodeFileName(const QString& path)
{
    QByteArray utf8 = path.toUtf8();
    // The name-by-name search runs only when the plain UTF-8 path is missing; an empty path is
    // returned as it is.
    if (utf8.isEmpty() || Exists(utf8))
        return utf8;
    // Some name on the way is held in other bytes: find each in its folder.
    QByteArray resolved;
    // An absolute path splits with an empty first name, so the first lookup is made in "/".
    const QStringList names = path.split(u'/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            resolved += '/';
        const QString& name = names[i];
        QByteArray bytes = name.toUtf8();
        // Empty names, "." and ".." are kept as they are, and so is a name whose UTF-8 bytes exist
        // under the prefix resolved so far.
        if (!name.isEmpty() && name != u"." && name != u".." && !Exists(resolved + bytes)) {
            std::optional<QByteArray> found = EntryNamed(resolved, name);
            // Nothing further down can exist either.
            if (!found)
                return utf8;
            bytes = std::move(*found);
        }
        resolved += bytes;
    }
    return resolved;
}

QString LocalPathOfUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    // toLocalFile reads the path as UTF-8; only when that yields U+FFFD are the raw
    // percent-decoded bytes read again by DecodeFileName.
    const QString path = url.toLocalFile();
    if (!path.contains(QChar::ReplacementCharacter))
        return path;
    return DecodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QUrl UrlOfLocalPath(const QString& path)
{
    const QByteArray bytes = EncodeFileName(path);
    // When the bytes are not the UTF-8 form, they are percent-encoded with "/" kept, so that the
    // address carries the exact bytes of the name.
    if (bytes == path.toUtf8())
        return QUrl::fromLocalFile(path);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
}

QStringList DecodedArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(DecodeFileName(argv[i]));
    return arguments;
}

FileKind KindOfFile(const QString& path)
{
    struct stat status
    { };
    if (::stat(EncodeFileName(path).constData(), &status) != 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Other;
    return KindOfMode(status.st_mode);
}

bool IsMissing(const QString& path)
{
    return !Exists(EncodeFileName(path));
}

std::vector<FolderEntry> ListFolder(const QString& folder, bool withHidden)
{
    std::vector<FolderEntry> entries;
    DIR* listing = ::opendir(EncodeFileName(folder).constData());
    if (!listing)
        return entries;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView bytes(entry->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        if (!withHidden && bytes.startsWith('.'))
            continue;
        FolderEntry found;
        // A UTF-8 name reads the same both ways.
        if (auto text = FromUtf8(bytes)) {
            found.name = std::move(*text);
            found.toolkitName = found.name;
        } else {
            found.name = FromWindows1253(bytes);
            found.toolkitName = QFile::decodeName(bytes.toByteArray());
        }
        // d_type spares a stat for plain files and folders; links, other types and DT_UNKNOWN
        // (file systems that leave d_type unset) are looked up relative to the listing's
        // descriptor.
        if (entry->d_type == DT_REG) {
            found.kind = FileKind::RegularFile;
        } else if (entry->d_type == DT_DIR) {
            found.kind = FileKind::Folder;
        } else {
            struct stat status
            { };
            // For DT_UNKNOWN, a stat that does not follow links tells whether the entry is a link.
            found.isLink = entry->d_type == DT_LNK ||
                (entry->d_type == DT_UNKNOWN &&
                 ::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                 S_ISLNK(status.st_mode));
            // The stat that follows links gives the target's kind; when it fails, a link counts as
            // dangling (Missing) and anything else as Other.
            if (::fstatat(::dirfd(listing), entry->d_name, &status, 0) == 0)
                found.kind = KindOfMode(status.st_mode);
            else
                found.kind = found.isLink ? FileKind::Missing : FileKind::Other;
        }
        entries.push_back(std::move(found));
    }
    ::closedir(listing);
    return entries;
}

} // namespace common
