// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The `trellan` command: hands its files to the player that runs in this session, or becomes
// that player. It links only the bus, so that a start that only hands files over is quick.
#include "trellan/desktop/single_instance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

// The player beside the launcher (a build tree, a portable install), else where it is installed
// as seen from the launcher's folder.
QByteArray PlayerProgram()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(QStringLiteral("trellan-player"));
    if (QFileInfo(beside).isExecutable())
        return QFile::encodeName(beside);
    return QFile::encodeName(
        QDir::cleanPath(folder.filePath(QStringLiteral(TRELLAN_INSTALLED_PLAYER))));
}

} // namespace

int main(int argc, char* argv[])
{
    // The player gets the arguments as they were given.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);

    QCoreApplication app(argc, argv);
    const QStringList files =
        trellan::FilesFromArguments(QCoreApplication::arguments(), QDir::currentPath());
    if (trellan::HandToRunningPlayer(QDBusConnection::sessionBus(), files))
        return 0;

    const QByteArray player = PlayerProgram();
    arguments[0] = const_cast<char*>(player.constData());
    execv(player.constData(), arguments.data());
    std::perror(player.constData());
    return 127;
}
