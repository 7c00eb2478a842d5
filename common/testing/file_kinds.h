// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <sys/stat.h>

namespace common {

/// What a test puts in a file's place: things that a reader of regular files must refuse
/// without waiting or filling the memory.
enum class FileKind {
    Fifo, // opening it waits for a writer, reading it for data
    LinkToDevZero, // endless zeros
    Folder,
    SparseOversized, // 6 GB that take no disk
};

/// The kinds, each with a row name, for a data-driven test.
inline const QList<QPair<const char*, FileKind>>& FileKinds()
{
    static const QList<QPair<const char*, FileKind>> kinds {
        {"FIFO", FileKind::Fifo},
        {"link to /dev/zero", FileKind::LinkToDevZero},
        {"folder", FileKind::Folder},
        {"sparse 6 GB file", FileKind::SparseOversized},
    };
    return kinds;
}

/// Puts a thing of the kind at `path`, replacing nothing (the path must be free). Returns
/// whether it is there.
inline bool MakeFileOfKind(const QString& path, FileKind kind)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case FileKind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case FileKind::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case FileKind::Folder:
        return QDir().mkdir(path);
    case FileKind::SparseOversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(6) << 30);
    }
    }
    return false;
}

/// Removes what MakeFileOfKind put at `path`, or a regular file there.
inline void RemoveFileOfKind(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace common

Q_DECLARE_METATYPE(common::FileKind)
