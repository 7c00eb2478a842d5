// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace common {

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
    QDir().mkpath(dataFolder);
    return dataFolder;
}

QString AppFolder()
{
    const QString exe = ExecutableFolder();
    const QFileInfo info(exe);
    return ChooseAppFolder(exe, info.isDir() && info.isWritable(),
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace common
