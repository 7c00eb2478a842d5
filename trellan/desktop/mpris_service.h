// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/desktop/remote_controls.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace trellan {

/// The player on the session bus as an MPRIS 2 media player, so media keys and the desktop's
/// player widgets reach it. Without a bus it stays unregistered, and the player is driven from
/// its own window and tray icon only.
class MprisService : public QObject
{
    Q_OBJECT
public:
    static const QString ObjectPath;
    static const QString ServiceName;

    explicit MprisService(RemoteControls& controls, QObject* parent = nullptr);
    ~MprisService() override;

    /// Offers the player on `connection`. A second running player takes a name of its own, as
    /// MPRIS provides. Returns whether the player is now reachable.
    bool registerOn(QDBusConnection connection);
    bool isRegistered() const { return !m_registeredName.isEmpty(); }
    QString registeredName() const { return m_registeredName; }

    /// Tells listeners that the playback status, the current file or the volume changed.
    void notifyPlaybackChanged();
    /// Tells listeners that the position jumped (the player's own position bar was moved).
    void notifySeeked();

    /// Moves by offset microseconds; beyond the end it goes on to the next file, as MPRIS asks.
    void seekBy(qint64 offset);
    /// Moves the file named by trackId to position; a stale id or a point outside the file is
    /// ignored, as MPRIS asks.
    void seekTrackTo(const QString& trackId, qint64 position);

    /// Opens the files of a method call once its reply is on its way. A call with no path or
    /// with one that is not absolute gets an error reply and opens nothing; one whose every path
    /// is refused gets an error reply, and the player says why. Returns whether any was taken.
    bool openFromCall(const QStringList& paths, const QDBusMessage& message);
    /// The same for one URI, which must name a local file.
    bool openUriFromCall(const QString& uri, const QDBusMessage& message);

    /// Runs what a method call asks once its reply is on its way: the player may show a box and
    /// wait for it, and the desktop must not wait with it.
    void afterReply(std::function<void(RemoteControls&)> action);

    RemoteControls& controls() const { return m_controls; }
    /// The current file as MPRIS metadata.
    QVariantMap metadata() const;
    QString playbackStatusText() const;
    /// The volume bar as MPRIS sees it: 0.0 at its quiet end, 1.0 at full volume.
    double volume() const;
    /// Moves the volume bar; values beyond 0.0 to 1.0 stand at its ends.
    void setVolume(double volume);
    /// The playback speed.
    double rate() const;
    /// Sets the nearest speed the player offers; 0.0 pauses, as MPRIS asks.
    void setRate(double rate);

private:
    void refuseCall(const QDBusMessage& message, QDBusError::ErrorType error, const QString& text);

    RemoteControls& m_controls;
    QDBusConnection m_connection;
    QString m_registeredName;
    QString m_lastStatus;
    QVariantMap m_lastMetadata;
    double m_lastVolume = 1.0;
    double m_lastRate = 1.0;
};

} // namespace trellan
