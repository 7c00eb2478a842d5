// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/tests/private_bus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QVariantMap>

#include <memory>

namespace trellan::testing {

/// The real player program, started on a private bus with a home of its own and driven over
/// MPRIS as the desktop does; later starts of the program are run beside it.
class RunningPlayer
{
public:
    static inline const QString Service = QStringLiteral("org.mpris.MediaPlayer2.trellan");
    static inline const QString Path = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString Root = QStringLiteral("org.mpris.MediaPlayer2");
    static inline const QString Player = QStringLiteral("org.mpris.MediaPlayer2.Player");

    /// program: the player's binary; home: a folder for its settings and cache.
    RunningPlayer(const PrivateBus& bus, const QString& program, const QString& home)
        : m_program(program)
        , m_environment(bus.environment())
    {
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("HOME"), home);
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        m_first.setProcessEnvironment(m_environment);
        m_first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~RunningPlayer()
    {
        if (m_first.state() == QProcess::NotRunning)
            return;
        m_first.kill();
        m_first.waitForFinished(5000);
    }

    /// Starts the player in stateFolder and waits until it answers on the bus.
    bool start(const QString& stateFolder, int timeoutMs = 15000, const QStringList& arguments = {})
    {
        m_first.setWorkingDirectory(stateFolder);
        m_first.start(m_program, arguments);
        if (!m_first.waitForStarted(5000))
            return false;
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && m_first.state() == QProcess::Running) {
            if (property(Root, QStringLiteral("Identity")).isValid())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    /// Runs the program once more in folder with arguments; its exit code, or -1 when it did
    /// not end within timeoutMs.
    int startAgain(const QStringList& arguments, const QString& folder, int timeoutMs = 10000)
    {
        QProcess again;
        again.setProcessEnvironment(m_environment);
        again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        again.setWorkingDirectory(folder);
        again.start(m_program, arguments);
        if (!again.waitForFinished(timeoutMs)) {
            again.kill();
            again.waitForFinished(5000);
            return -1;
        }
        return again.exitStatus() == QProcess::NormalExit ? again.exitCode() : -1;
    }

    QVariant property(const QString& interface, const QString& name) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        call << interface << name;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().at(0).value<QDBusVariant>().variant();
    }

    QString playbackStatus() const
    {
        return property(Player, QStringLiteral("PlaybackStatus")).toString();
    }
    /// The Metadata, lists of texts as string lists.
    QVariantMap metadata() const
    {
        QVariantMap map;
        property(Player, QStringLiteral("Metadata")).value<QDBusArgument>() >> map;
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->userType() == qMetaTypeId<QDBusArgument>()) {
                QStringList list;
                it->value<QDBusArgument>() >> list;
                *it = list;
            }
        }
        return map;
    }
    /// The Metadata's xesam:url.
    QString playingUrl() const { return metadata().value(QStringLiteral("xesam:url")).toString(); }

    /// Asks the player to end as the desktop does and waits for it; whether it ended with 0.
    bool quit()
    {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(Service, Path, Root, QStringLiteral("Quit"));
        QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
        return m_first.waitForFinished(10000) && m_first.exitStatus() == QProcess::NormalExit &&
            m_first.exitCode() == 0;
    }

    bool isRunning() const { return m_first.state() == QProcess::Running; }
    qint64 processId() const { return m_first.processId(); }
    /// Ends the player as a crash or a power cut would: nothing of its own end runs.
    void killAtOnce()
    {
        m_first.kill();
        m_first.waitForFinished(5000);
    }

    /// Starts the program once more in folder with arguments, without waiting for it.
    std::unique_ptr<QProcess> startInBackground(const QStringList& arguments, const QString& folder)
    {
        auto again = std::make_unique<QProcess>();
        again->setProcessEnvironment(m_environment);
        again->setWorkingDirectory(folder);
        again->start(m_program, arguments);
        again->waitForStarted(5000);
        return again;
    }

    /// Calls a method of the player's interface; whether it answered without an error.
    bool call(const QString& method, const QVariantList& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Player, method);
        message.setArguments(arguments);
        return QDBusConnection::sessionBus().call(message, QDBus::Block, 5000).type() ==
            QDBusMessage::ReplyMessage;
    }
    double positionSeconds() const
    {
        return property(Player, QStringLiteral("Position")).toLongLong() / 1e6;
    }

private:
    QString m_program;
    QProcessEnvironment m_environment;
    QProcess m_first;
};

} // namespace trellan::testing
