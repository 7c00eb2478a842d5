// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/single_instance.h"

#include "common/core/file_names.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <limits>

namespace trellan {
namespace {

// A player that has its name but does not offer its interfaces yet is still starting: the call is
// made again after a moment. A call the player takes is made once, so that it is never handed the
// files twice; it is waited for without a limit of time.
constexpr int RetryEveryMs = 20;
constexpr int CallTimeoutMs = std::numeric_limits<int>::max();
// A name that is neither held nor can be claimed (a bus that forbids it): given up after this
// many tries.
constexpr int ClaimTries = 50;

// The toolkit's options that take the next word as their value, and those that take none.
const QStringList ToolkitOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("session"),
};
const QStringList ToolkitFlags = {
    QStringLiteral("reverse"), QStringLiteral("nograb"),      QStringLiteral("dograb"),
    QStringLiteral("sync"),    QStringLiteral("widgetcount"), QStringLiteral("testability"),
};

// The option's name without its dashes and any "=value"; empty for a word that is no option.
QString OptionName(const QString& word)
{
    if (!word.startsWith(u'-') || word == QLatin1String("-") || word == QLatin1String("--"))
        return QString();
    QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(u'='));
}

bool IsStartingError(const QString& name)
{
    return name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface");
}

bool NameIsHeld(QDBusConnection& connection)
{
    return connection.isConnected() && connection.interface() &&
        connection.interface()->isServiceRegistered(PlayerServiceName).value();
}

QString WaitingText()
{
    return QStringLiteral("Ο αναπαραγωγέας που ήδη τρέχει δεν απαντά ακόμη· τα αρχεία θα του "
                          "δοθούν μόλις απαντήσει - The running player has not answered yet; the "
                          "files go to it as soon as it does");
}

// One call, waited for as long as it takes, with a word on standard error once the wait is long.
QDBusMessage CallAndWait(QDBusConnection& connection, const QDBusMessage& call, bool& toldWaiting)
{
    const QDBusPendingCall pending = connection.asyncCall(call, CallTimeoutMs);
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer notice;
        notice.setSingleShot(true);
        QObject::connect(&notice, &QTimer::timeout, [&toldWaiting] {
            if (toldWaiting)
                return;
            toldWaiting = true;
            std::fprintf(stderr, "trellan: %s\n", WaitingText().toLocal8Bit().constData());
        });
        notice.start(HandOverNoticeMs);
        if (!pending.isFinished())
            loop.exec();
    }
    return pending.reply();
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
    // "%2e%2e" decodes to a ".." that would make a second name for a file already listed.
    const QString path = common::LocalPathOfUrl(url);
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

CommandLine ReadCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    CommandLine line;
    const QDir folder(currentFolder);
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument.isEmpty())
            continue;
        if (!optionsEnded && argument == QLatin1String("--state-in-data-folder")) {
            line.stateInDataFolder = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(u'-')) {
            const QString name = OptionName(argument);
            if (ToolkitFlags.contains(name) ||
                (ToolkitOptionsWithValue.contains(name) && argument.contains(u'='))) {
                line.toolkitOptions.append(argument);
            } else if (ToolkitOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
                line.toolkitOptions << argument << arguments[i + 1];
                ++i;
            }
            continue;
        }
        if (argument.startsWith(QLatin1String("file:"))) {
            const QString path = LocalFileOfUri(argument);
            if (!path.isEmpty())
                line.files.append(path);
            continue;
        }
        line.files.append(QDir::cleanPath(folder.absoluteFilePath(argument)));
    }
    return line;
}

QString StateDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/greek-writing-suite/trellan");
}

QStringList FilesFromArguments(const QStringList& arguments, const QString& currentFolder)
{
    return ReadCommandLine(arguments, currentFolder).files;
}

QStringList PlayerArguments(const CommandLine& commandLine)
{
    QStringList arguments = commandLine.toolkitOptions;
    if (!commandLine.files.isEmpty())
        arguments << QStringLiteral("--") << commandLine.files;
    return arguments;
}

HandOver HandToRunningPlayer(QDBusConnection connection, const QStringList& files, QString* failure)
{
    QDBusMessage call = files.isEmpty()
        ? QDBusMessage::createMethodCall(PlayerServiceName, PlayerObjectPath,
                                         QStringLiteral("org.mpris.MediaPlayer2"),
                                         QStringLiteral("Raise"))
        : QDBusMessage::createMethodCall(PlayerServiceName, PlayerObjectPath, PlayerFilesInterface,
                                         QStringLiteral("Open"));
    if (!files.isEmpty())
        call << files;
    bool toldWaiting = false;
    for (;;) {
        if (!NameIsHeld(connection))
            return HandOver::NoPlayer;
        const QDBusMessage reply = CallAndWait(connection, call, toldWaiting);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return HandOver::Taken;
        const QString error = reply.errorName();
        // Files the player refuses were handed over all the same: it has said why.
        if (error == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs"))
            return HandOver::Taken;
        // Still starting, or ended while it was waited for: asked again, or left to the claim.
        if (IsStartingError(error) ||
            error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
            error == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
            QThread::msleep(RetryEveryMs);
            continue;
        }
        if (failure)
            *failure = error + QStringLiteral(": ") + reply.errorMessage();
        return NameIsHeld(connection) ? HandOver::Failed : HandOver::NoPlayer;
    }
}

StartRole ClaimOrHandOver(QDBusConnection connection, const QStringList& files, QString* failure)
{
    if (!connection.isConnected())
        return StartRole::OnItsOwn;
    for (int tries = 0; tries < ClaimTries; ++tries) {
        if (connection.registerService(PlayerServiceName))
            return StartRole::OnlyPlayer;
        switch (HandToRunningPlayer(connection, files, failure)) {
        case HandOver::Taken:
            return StartRole::HandedOver;
        case HandOver::Failed:
            return StartRole::HandOverFailed;
        case HandOver::NoPlayer:
            // The player has ended, or the name was between owners: claimed again.
            QThread::msleep(RetryEveryMs);
            break;
        }
    }
    return StartRole::OnItsOwn;
}

} // namespace trellan
