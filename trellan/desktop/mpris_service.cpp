// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/mpris_service.h"

#include "common/core/file_names.h"
#include "trellan/desktop/mpris_adaptors.h"
#include "trellan/desktop/single_instance.h"
#include "trellan/playlist/file_types.h"
#include "trellan/playlist/list_building.h"
#include "trellan/state/player_settings.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace trellan {

const QString MprisService::ObjectPath = PlayerObjectPath;
const QString MprisService::ServiceName = PlayerServiceName;

namespace {

const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// The volume bar's range, in hundredths of a decibel.
constexpr int QuietestVolume = -4000;

// A track id only has to be a valid object path that changes with the file.
QString TrackId(const QString& path)
{
    return QStringLiteral("/org/trellan/track/") + QString::number(qHash(path), 16);
}

} // namespace

// The adaptors get this service as their Qt parent, so they are deleted with it and are exported
// by registerOn through ExportAdaptors. m_connection starts unconnected, and m_registeredName
// stays empty until registerOn succeeds, so isRegistered is false until then.
MprisService::MprisService(RemoteControls& controls, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_connection(QString())
{
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    new PlayerFilesAdaptor(this);
}

// m_registeredName holds whichever name registerOn obtained, the shared one or the per-process
// one, so that is the one given back.
MprisService::~MprisService()
{
    if (isRegistered()) {
        m_connection.unregisterObject(ObjectPath);
        m_connection.unregisterService(m_registeredName);
    }
}

bool MprisService::registerOn(QDBusConnection connection)
{
    // Neither an unconnected bus nor a second call changes anything. Once registered, a call with
    // another connection returns true and leaves the first registration in place.
    if (!connection.isConnected() || isRegistered())
        return isRegistered();
    // The object goes up before any name is claimed, so a client that finds the name can also
    // reach the path.
    if (!connection.registerObject(ObjectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    QString name = ServiceName;
    if (!connection.registerService(name)) {
        // If another player holds the shared name, this one takes, for example, ServiceName +
        // ".instance4321" for process id 4321.
        name = ServiceName + QStringLiteral(".instance") +
            QString::number(QCoreApplication::applicationPid());
        if (!connection.registerService(name)) {
            // The object registration is undone so that a failed attempt leaves the connection as
            // it found it.
            connection.unregisterObject(ObjectPath);
            return false;
        }
    }
    // The connection and name are stored only after success, so a failure keeps isRegistered
    // false.
    m_connection = connection;
    m_registeredName = name;
    // These are the values as of registration, so the first notifyPlaybackChanged reports only
    // what changed since then.
    m_lastStatus = playbackStatusText();
    m_lastMetadata = metadata();
    m_lastVolume = volume();
    m_lastRate = rate();
    return true;
}

QString MprisService::playbackStatusText() const
{
    // The switch has no default; Stopped, and any value outside the enum, ends with "Stopped".
    switch (m_controls.playbackStatus()) {
    case PlaybackStatus::Playing:
        return QStringLiteral("Playing");
    case PlaybackStatus::Paused:
        return QStringLiteral("Paused");
    case PlaybackStatus::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

double MprisService::volume() const
{
    // This maps -4000..0 onto 0.0..1.0 after clamping. For example, a level of -1000 gives (-1000
    // + 4000) / 4000 = 0.75.
    const int level = std::clamp(m_controls.volumeLevel(), QuietestVolume, 0);
    return double(level - QuietestVolume) / -QuietestVolume;
}

void MprisService::setVolume(double volume)
{
    // NaN stands at the quiet end like any value below it.
    const double share = volume > 0.0 ? std::min(volume, 1.0) : 0.0;
    // This is the inverse of volume(): 0.75 gives -4000 + lround(3000) = -1000. A value of 1.5 is
    // capped to 1.0, which gives 0, and -0.2 gives -4000.
    m_controls.setVolumeLevel(QuietestVolume + int(std::lround(share * -QuietestVolume)));
}

double MprisService::rate() const
{
    return m_controls.rate();
}

void MprisService::setRate(double rate)
{
    // NaN is dropped entirely: it neither pauses nor changes the speed.
    if (std::isnan(rate))
        return;
    // Zero pauses and leaves the stored speed as it was, so rate() does not report 0 afterwards.
    if (rate == 0.0) {
        m_controls.pause();
        return;
    }
    m_controls.setRate(NearestSpeed(rate));
}

QVariantMap MprisService::metadata() const
{
    const NowPlaying playing = m_controls.nowPlaying();
    QVariantMap map;
    // With nothing loaded, only the fixed NoTrack id is sent. Clients read the missing keys as "no
    // track".
    if (playing.path.isEmpty()) {
        map.insert(QStringLiteral("mpris:trackid"),
                   QVariant::fromValue(QDBusObjectPath(
                       QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"))));
        return map;
    }
    // The id comes from the path, so seekTrackTo can later tell whether a caller's id still names
    // the loaded file.
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(TrackId(playing.path))));
    // A URI carries its non-ASCII characters percent-encoded.
    map.insert(QStringLiteral("xesam:url"),
               QString::fromLatin1(common::UrlOfLocalPath(playing.path).toEncoded()));
    // The desktop's widgets show one title: the chapter that plays stands beside the file's.
    QString title =
        playing.title.isEmpty() ? QFileInfo(playing.path).completeBaseName() : playing.title;
    if (!playing.chapter.isEmpty())
        title += QStringLiteral(" — ") + playing.chapter;
    map.insert(QStringLiteral("xesam:title"), title);
    if (!playing.artist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList {playing.artist});
    if (!playing.album.isEmpty())
        map.insert(QStringLiteral("xesam:album"), playing.album);
    // Each optional key is inserted only when it has a value. This keeps two calls for the same
    // file equal, so notifyPlaybackChanged sends no spurious Metadata change.
    if (playing.trackNumber > 0)
        map.insert(QStringLiteral("xesam:trackNumber"), playing.trackNumber);
    if (!playing.coverArtFile.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"),
                   QString::fromLatin1(common::UrlOfLocalPath(playing.coverArtFile).toEncoded()));
    if (playing.lengthMicroseconds > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(playing.lengthMicroseconds));
    return map;
}

void MprisService::notifyPlaybackChanged()
{
    // Every property is compared with the value last sent, and all changes go out in one
    // PropertiesChanged signal. Position is never included; it travels only through Seeked.
    if (!isRegistered())
        return;
    QVariantMap changed;
    const QString status = playbackStatusText();
    if (status != m_lastStatus) {
        m_lastStatus = status;
        changed.insert(QStringLiteral("PlaybackStatus"), status);
    }
    const QVariantMap data = metadata();
    if (data != m_lastMetadata) {
        m_lastMetadata = data;
        changed.insert(QStringLiteral("Metadata"), data);
    }
    const double level = volume();
    if (level != m_lastVolume) {
        m_lastVolume = level;
        changed.insert(QStringLiteral("Volume"), level);
    }
    const double speed = rate();
    if (speed != m_lastRate) {
        m_lastRate = speed;
        changed.insert(QStringLiteral("Rate"), speed);
    }
    if (changed.isEmpty())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The arguments are the interface name, the changed properties, and an empty list of
    // invalidated properties.
    signal << PlayerInterface << changed << QStringList();
    m_connection.send(signal);
}

void MprisService::notifySeeked()
{
    if (!isRegistered())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, PlayerInterface, QStringLiteral("Seeked"));
    // The position is read after the seek, so listeners get where the player actually landed.
    signal << qlonglong(m_controls.positionMicroseconds());
    m_connection.send(signal);
}

void MprisService::seekBy(qint64 offset)
{
    // After a pass the last file is still loaded, yet there is nothing to move within.
    const NowPlaying playing = m_controls.nowPlaying();
    if (playing.path.isEmpty() || m_controls.playbackStatus() == PlaybackStatus::Stopped)
        return;
    // A negative position reading counts as 0.
    const qint64 position = std::max<qint64>(0, m_controls.positionMicroseconds());
    // Added as it is, an offset near the largest number would wrap round to an early point.
    const qint64 target = offset > std::numeric_limits<qint64>::max() - position
        ? std::numeric_limits<qint64>::max()
        : std::max<qint64>(0, position + offset);
    // Only a known length can be overshot. Without one, the target goes to seekTo unchanged.
    if (playing.lengthMicroseconds > 0 && target > playing.lengthMicroseconds) {
        m_controls.next();
        return;
    }
    m_controls.seekTo(target);
    notifySeeked();
}

void MprisService::seekTrackTo(const QString& trackId, qint64 position)
{
    const NowPlaying playing = m_controls.nowPlaying();
    // A position exactly at the length is accepted. When the length is unknown, there is no upper
    // limit.
    if (playing.path.isEmpty() || m_controls.playbackStatus() == PlaybackStatus::Stopped ||
        trackId != TrackId(playing.path) || position < 0 ||
        (playing.lengthMicroseconds > 0 && position > playing.lengthMicroseconds))
        return;
    m_controls.seekTo(position);
    notifySeeked();
}

void MprisService::refuseCall(const QDBusMessage& message, QDBusError::ErrorType error,
                              const QString& text)
{
    // The delayed-reply flag stops Qt from sending its own empty reply when the slot returns, so
    // the error is the caller's only reply.
    message.setDelayedReply(true);
    m_connection.send(message.createErrorReply(error, text));
}

bool MprisService::openFromCall(const QStringList& given, const QDBusMessage& message)
{
    QStringList paths;
    // Empty entries are kept as they are so that the absolute-path check below rejects them by
    // name.
    for (const QString& path : given)
        paths.append(path.isEmpty() ? path : QDir::cleanPath(path));
    if (paths.isEmpty()) {
        refuseCall(message, QDBusError::InvalidArgs, QStringLiteral("No file to open"));
        return false;
    }
    QStringList refusals;
    for (const QString& path : paths) {
        // A single bad path rejects the whole call before anything is queued, and the error names
        // the first one found.
        if (path.isEmpty() || !QFileInfo(path).isAbsolute()) {
            refuseCall(message, QDBusError::InvalidArgs,
                       QStringLiteral("Not an absolute path: ") + path);
            return false;
        }
        // Paths that JudgeDroppedPath refuses do not stop the call; each adds one line, "path:
        // reason", to the refusal text.
        if (const DropRefusal refusal = JudgeDroppedPath(path); refusal != DropRefusal::None)
            refusals.append(path + QStringLiteral(": ") + DropRefusalText(refusal));
    }
    // The player's status line tells of what it refused, also when that is everything.
    afterReply([paths](RemoteControls& controls) { controls.openFiles(paths); });
    if (refusals.size() == paths.size()) {
        refuseCall(message, QDBusError::InvalidArgs, refusals.join(u'\n'));
        return false;
    }
    // A full list takes nothing new: the caller must not be told that it did.
    if (std::none_of(paths.begin(), paths.end(),
                     [this](const QString& path) { return m_controls.playListTakes(path); })) {
        refuseCall(message, QDBusError::LimitsExceeded, ListFullText(int(paths.size())));
        return false;
    }
    return true;
}

bool MprisService::openUriFromCall(const QString& uri, const QDBusMessage& message)
{
    // An empty result means the URI names no local file, and the call is refused without being
    // passed on.
    const QString path = LocalFileOfUri(uri);
    if (path.isEmpty()) {
        refuseCall(message, QDBusError::NotSupported,
                   QStringLiteral("Only local files (file URIs) are opened: ") + uri);
        return false;
    }
    return openFromCall({path}, message);
}

void MprisService::afterReply(std::function<void(RemoteControls&)> action)
{
    // A queued call on this object runs only after the current D-Bus slot has returned and its
    // reply has been sent.
    QMetaObject::invokeMethod(
        this, [this, action = std::move(action)] { action(m_controls); }, Qt::QueuedConnection);
}

MprisRootAdaptor::MprisRootAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service)
    , m_service(service)
{ }

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Trellan");
}

QString MprisRootAdaptor::desktopEntry() const
{
    return QStringLiteral("trellan");
}

// Only "file" is listed, which matches openUriFromCall refusing every other URI.
QStringList MprisRootAdaptor::supportedUriSchemes() const
{
    return {QStringLiteral("file")};
}

QStringList MprisRootAdaptor::supportedMimeTypes() const
{
    return MediaMimeTypes();
}

void MprisRootAdaptor::Raise()
{
    // Raise and Quit are queued like the other actions, so the caller is answered before the
    // window moves or the program closes.
    m_service->afterReply([](RemoteControls& controls) { controls.raiseWindow(); });
}

void MprisRootAdaptor::Quit()
{
    m_service->afterReply([](RemoteControls& controls) { controls.quitProgram(); });
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service)
    , m_service(service)
{ }

QString MprisPlayerAdaptor::playbackStatus() const
{
    return m_service->playbackStatusText();
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return m_service->metadata();
}

double MprisPlayerAdaptor::volume() const
{
    return m_service->volume();
}

void MprisPlayerAdaptor::setVolume(double volume)
{
    m_service->setVolume(volume);
}

double MprisPlayerAdaptor::rate() const
{
    return m_service->rate();
}

void MprisPlayerAdaptor::setRate(double rate)
{
    m_service->setRate(rate);
}

double MprisPlayerAdaptor::minimumRate() const
{
    return SlowestSpeed;
}

double MprisPlayerAdaptor::maximumRate() const
{
    return FastestSpeed;
}

// Property reads are answered at once, while actions are deferred through afterReply.
qlonglong MprisPlayerAdaptor::position() const
{
    return m_service->controls().positionMicroseconds();
}

void MprisPlayerAdaptor::Next()
{
    m_service->afterReply([](RemoteControls& controls) { controls.next(); });
}

void MprisPlayerAdaptor::Previous()
{
    m_service->afterReply([](RemoteControls& controls) { controls.previous(); });
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    // seekBy reads the position when the queued call runs, not when the call arrived.
    m_service->afterReply(
        [service = m_service, offset](RemoteControls&) { service->seekBy(offset); });
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position)
{
    // The track id is copied to a QString because the QDBusObjectPath reference does not outlive
    // this slot.
    m_service->afterReply([service = m_service, track = trackId.path(), position](RemoteControls&) {
        service->seekTrackTo(track, position);
    });
}

void MprisPlayerAdaptor::Pause()
{
    m_service->afterReply([](RemoteControls& controls) { controls.pause(); });
}

void MprisPlayerAdaptor::PlayPause()
{
    m_service->afterReply([](RemoteControls& controls) { controls.playPause(); });
}

void MprisPlayerAdaptor::Stop()
{
    // The player knows no stop that forgets the position; holding playback is what a desktop's
    // stop button means to its user here.
    m_service->afterReply([](RemoteControls& controls) { controls.pause(); });
}

void MprisPlayerAdaptor::Play()
{
    m_service->afterReply([](RemoteControls& controls) { controls.play(); });
}

void MprisPlayerAdaptor::OpenUri(const QString& uri, const QDBusMessage& message)
{
    // Error replies are sent inside openUriFromCall; the return value is not needed here. On
    // success, Qt sends the ordinary empty reply.
    m_service->openUriFromCall(uri, message);
}

const QString PlayerFilesAdaptor::Interface = PlayerFilesInterface;

PlayerFilesAdaptor::PlayerFilesAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service)
    , m_service(service)
{ }

void PlayerFilesAdaptor::Open(const QStringList& paths, const QDBusMessage& message)
{
    // A second start of the program hands over all its paths in this one call, and they go through
    // the same checks as OpenUri.
    m_service->openFromCall(paths, message);
}

} // namespace trellan
