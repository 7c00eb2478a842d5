// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace common {

// Worked cases: ("/", "x") gives "/x", ("a", "x") gives "a/x", and an empty folder gives "x"
// alone.
QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString ExecutableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString ChooseAppFolder(const QString& executableFolder, bool writable, const QString& dataFolder)
{
    if (writable)
        return executableFolder;
    // Makes the data folder, with any missing parent folders, before returning it.
    QDir().mkpath(dataFolder);
    return dataFolder;
}

bool IsInstalledLayout(const QString& executablePath)
{
    const QFileInfo executable(executablePath);
    const QDir folder = executable.absoluteDir();
    // Only the executable's own folder must be named exactly "bin"; for /usr/bin/prog the entry
    // looked for is /usr/share/applications/prog.desktop.
    if (folder.dirName() != u"bin")
        return false;
    return QFileInfo(folder.absoluteFilePath(QStringLiteral("../share/applications/") +
                                             executable.fileName() + QStringLiteral(".desktop")))
        .isFile();
}

QString AppFolder()
{
    const QString exe = ExecutableFolder();
    const QFileInfo info(exe);
    // Portable needs the executable's folder to exist and be writable, and the executable not to
    // sit in an installed layout.
    const bool portable = info.isDir() && info.isWritable() &&
        !IsInstalledLayout(QCoreApplication::applicationFilePath());
    return ChooseAppFolder(exe, portable,
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace common
