// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The `trellan` command: hands its files to the player that runs in this session, or becomes
// that player. It links only the bus, so that a start that only hands files over is quick.
#include "common/core/file_names.h"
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
    QCoreApplication app(argc, argv);
    // Read as the player's toolkit reads it: "-platform offscreen" is an option and its value,
    // "-- -platform" a file.
    const trellan::CommandLine commandLine =
        trellan::ReadCommandLine(common::DecodedArguments(argc, argv), QDir::currentPath());
    QString failure;
    switch (
        trellan::HandToRunningPlayer(QDBusConnection::sessionBus(), commandLine.files, &failure)) {
    case trellan::HandOver::Taken:
        return 0;
    case trellan::HandOver::Failed:
        std::fprintf(stderr, "trellan: %s\n", failure.toLocal8Bit().constData());
        return 1;
    case trellan::HandOver::NoPlayer:
        break;
    }

    // Started from the desktop's menu, the player keeps its state in its own data folder, never
    // in the home folder the menu starts it in. The files are absolute already.
    if (commandLine.stateInDataFolder) {
        const QString folder = trellan::StateDataFolder();
        if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
            std::fprintf(stderr, "trellan: cannot use the folder %s for the player's state\n",
                         QFile::encodeName(folder).constData());
            return 1;
        }
    }

    // The player gets the toolkit's options and then the files, each after "--" and absolute,
    // so that the toolkit never takes a file for one of its options.
    const QByteArray player = PlayerProgram();
    std::vector<QByteArray> words {player};
    for (const QString& argument : trellan::PlayerArguments(commandLine))
        words.push_back(common::EncodeFileName(argument));
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(player.constData(), arguments.data());
    std::perror(player.constData());
    return 127;
}
