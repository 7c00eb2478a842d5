// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QUrl>

namespace trellan {
namespace {

// A player that has its name but does not offer its interfaces yet is still starting.
constexpr int StartingPlayerWaitMs = 5000;
constexpr int RetryEveryMs = 20;
constexpr int CallTimeoutMs = 2000;

bool CallRunningPlayer(QDBusConnection& connection, const QStringList& files)
{
    QDBusMessage call = files.isEmpty()
        ? QDBusMessage::createMethodCall(PlayerServiceName, PlayerObjectPath,
                                         QStringLiteral("org.mpris.MediaPlayer2"),
                                         QStringLiteral("Raise"))
        : QDBusMessage::createMethodCall(PlayerServiceName, PlayerObjectPath, PlayerFilesInterface,
                                         QStringLiteral("Open"));
    if (!files.isEmpty())
        call << files;
    const QDeadlineTimer deadline(StartingPlayerWaitMs);
    for (;;) {
        const QDBusMessage reply = connection.call(call, QDBus::Block, CallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        // Files the player refuses were handed over all the same: it has said why.
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs"))
            return true;
        const bool starting =
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface");
        if (!starting || deadline.hasExpired())
            return false;
        QThread::msleep(RetryEveryMs);
    }
}

} // namespace

QString LocalFileOfUri(const QString& uri)
{
    // Spaces and letters left unencoded, as some senders write them, are taken as they are.
    QUrl url(uri);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.isLocalFile())
        return QString();
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return QString();
    // The toolkit would read a named host, even this one, as a network share's name.
    url.setHost(QString());
    return url.toLocalFile();
}

QStringList FilesFromArguments(const QStringList& arguments, const QString& currentFolder)
{
    QStringList files;
    const QDir folder(currentFolder);
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(u'-')))
            continue;
        if (argument.startsWith(QLatin1String("file:"))) {
            const QString path = LocalFileOfUri(argument);
            if (!path.isEmpty())
                files.append(QDir::cleanPath(path));
            continue;
        }
        files.append(QDir::cleanPath(folder.absoluteFilePath(argument)));
    }
    return files;
}

bool HandToRunningPlayer(QDBusConnection connection, const QStringList& files)
{
    if (!connection.isConnected() || !connection.interface() ||
        !connection.interface()->isServiceRegistered(PlayerServiceName).value())
        return false;
    return CallRunningPlayer(connection, files);
}

StartRole ClaimOrHandOver(QDBusConnection connection, const QStringList& files)
{
    if (!connection.isConnected())
        return StartRole::OnItsOwn;
    if (connection.registerService(PlayerServiceName))
        return StartRole::OnlyPlayer;
    return CallRunningPlayer(connection, files) ? StartRole::HandedOver : StartRole::OnItsOwn;
}

} // namespace trellan
