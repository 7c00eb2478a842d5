// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace common {

/// The text of a file's name or path as the file system holds it. Each name in a path is read on
/// its own: as UTF-8 when its bytes are UTF-8, otherwise as windows-1253, the code page of names
/// copied from older Greek systems, whose every byte decodes to a character of its own. The
/// toolkit's own decoding (QFile::decodeName) turns such a name into replacement characters,
/// which name no file.
QString DecodeFileName(QByteArrayView bytes);

/// The bytes that name a path's file to the system, for every text DecodeFileName gives: the
/// UTF-8 form when the file system holds that, otherwise, name by name, the bytes of the entry of
/// its folder that DecodeFileName (or, for paths the toolkit's dialogs give, QFile::decodeName)
/// reads as that name. A path that names nothing keeps its UTF-8 form, which the system then
/// reports missing.
QByteArray EncodeFileName(const QString& path);

/// The path of a local file's address (file:), its bytes read as DecodeFileName reads them: an
/// address keeps the bytes of a name that is not UTF-8, which QUrl::toLocalFile() would turn into
/// replacement characters. Empty for an address of another kind.
QString LocalPathOfUrl(const QUrl& url);

/// A local path's address, with the bytes that name its file to the system (EncodeFileName).
QUrl UrlOfLocalPath(const QString& path);

/// The program's arguments (after the toolkit took its own out of argv), each read as
/// DecodeFileName reads a path: a file named in bytes that are not UTF-8 keeps them.
QStringList DecodedArguments(int argc, const char* const* argv);

/// What a path names, links followed.
enum class FileKind { Missing, RegularFile, Folder, Other };
FileKind KindOfFile(const QString& path);

/// Whether nothing at all is at the path, not even a dangling link.
bool IsMissing(const QString& path);

/// An entry of a folder listing.
struct FolderEntry
{
    /// The name as DecodeFileName reads it.
    QString name;
    /// The name as the toolkit's own listings give it (QFileSystemModel, QDir): the same as name
    /// when the name is UTF-8, otherwise with replacement characters.
    QString toolkitName;
    /// What it names, links followed.
    FileKind kind = FileKind::Other;
    bool isLink = false;
};

/// The entries of a folder in the order the file system gives them, without "." and "..", and
/// without hidden entries (a name starting with ".") unless asked for. Empty when the folder
/// cannot be read.
std::vector<FolderEntry> ListFolder(const QString& folder, bool withHidden = false);

} // namespace common
