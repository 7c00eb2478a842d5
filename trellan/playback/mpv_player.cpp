// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playback/mpv_player.h"

#include "common/core/file_names.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMetaObject>
#include <QOpenGLContext>

#include <mpv/client.h>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

namespace trellan {

namespace {

// Loading a local file takes milliseconds; the limit only keeps a hung device from holding
// the window for ever.
constexpr int LoadLimitMs = 10000;
// The calls of one tick of the window share one answer; a tick is far longer apart.
constexpr int PlaybackSnapshotMs = 5;

void SetOption(mpv_handle* mpv, const char* name, const QString& value)
{
    mpv_set_option_string(mpv, name, value.toUtf8().constData());
}

} // namespace

bool OpenGlCanDraw()
{
    // A widget that draws with OpenGL where no context can be made brings the toolkit down at
    // its first flush; asking first costs one context.
    static const bool canDraw = [] {
        QOpenGLContext probe;
        return probe.create();
    }();
    return canDraw;
}

double MpvVolumeForHundredthsOfDecibel(int hundredthsOfDecibel)
{
    const double decibels = std::min(hundredthsOfDecibel, 0) / 100.0;
    return 100.0 * std::pow(10.0, decibels / 60.0);
}

MpvPlayer::MpvPlayer(const MpvPlayerOptions& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    if (!options.startWhenNeeded)
        start();
}

void MpvPlayer::start()
{
    if (m_started)
        return;
    m_started = true;
    // Asking whether OpenGL can draw loads the graphics driver: a quarter second and tens of
    // megabytes, paid only by a player that shows pictures, when it first needs to.
    if (m_options.videoOutput == QLatin1String("libmpv") && !OpenGlCanDraw())
        m_options.videoOutput = QStringLiteral("null");
    const MpvPlayerOptions& options = m_options;
    m_mpv = mpv_create();
    if (!m_mpv)
        return;

    // Nothing of mpv's own player: no configuration files, scripts, key bindings or on-screen
    // controls, which would also wake the process up while nothing plays.
    SetOption(m_mpv, "config", QStringLiteral("no"));
    SetOption(m_mpv, "load-scripts", QStringLiteral("no"));
    SetOption(m_mpv, "osc", QStringLiteral("no"));
    SetOption(m_mpv, "ytdl", QStringLiteral("no"));
    // A file that names others (a play list, a reference file) is not followed: it could send
    // the library to a network address, a device or a FIFO.
    SetOption(m_mpv, "access-references", QStringLiteral("no"));
    SetOption(m_mpv, "load-unsafe-playlists", QStringLiteral("no"));
    SetOption(m_mpv, "load-stats-overlay", QStringLiteral("no"));
    SetOption(m_mpv, "load-osd-console", QStringLiteral("no"));
    SetOption(m_mpv, "load-auto-profiles", QStringLiteral("no"));
    SetOption(m_mpv, "input-default-bindings", QStringLiteral("no"));
    SetOption(m_mpv, "input-vo-keyboard", QStringLiteral("no"));
    SetOption(m_mpv, "terminal", QStringLiteral("no"));
    SetOption(m_mpv, "idle", QStringLiteral("yes"));
    SetOption(m_mpv, "keep-open", QStringLiteral("yes"));
    SetOption(m_mpv, "pause", QStringLiteral("yes"));
    SetOption(m_mpv, "audio-fallback-to-null", QStringLiteral("yes"));
    // A faster or slower voice keeps its pitch: mpv stretches the time of the sound instead of
    // resampling it (its own default, made sure of here).
    SetOption(m_mpv, "audio-pitch-correction", QStringLiteral("yes"));
    if (!options.audioOutput.isEmpty())
        SetOption(m_mpv, "ao", options.audioOutput);
    if (!options.audioDevice.isEmpty())
        SetOption(m_mpv, "audio-device", options.audioDevice);
    SetOption(m_mpv, "vo", options.videoOutput);
    SetOption(m_mpv, "force-window", QStringLiteral("no"));

    if (mpv_initialize(m_mpv) < 0) {
        mpv_destroy(m_mpv);
        m_mpv = nullptr;
        return;
    }

    mpv_set_wakeup_callback(
        m_mpv,
        [](void* context) {
            // Called on one of mpv's threads: only hand over to the player's own thread, once
            // for any number of wake-ups before it gets there.
            auto* player = static_cast<MpvPlayer*>(context);
            if (!player->m_readQueued.exchange(true))
                QMetaObject::invokeMethod(player, &MpvPlayer::readEvents, Qt::QueuedConnection);
        },
        this);
    // What was set before the start.
    applyVolume();
    if (m_speed != 1.0)
        mpv_set_property(m_mpv, "speed", MPV_FORMAT_DOUBLE, &m_speed);
}

MpvPlayer::~MpvPlayer()
{
    if (!m_mpv)
        return;
    // After this returns mpv calls back no more, so no queued read can outlive the player.
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    mpv_terminate_destroy(m_mpv);
}

void MpvPlayer::setFileName(const QString& path)
{
    start();
    forgetSnapshot();
    m_fileName = path;
    m_tags = {};
    m_chapters.clear();
    m_coverArtSought = false;
    m_coverArtFile.clear();
    m_duration = 0.0;
    m_failed = false;
    m_ended = false;
    m_pendingPosition.reset();
    // A FIFO or a device named like a media file would hold the playback library's opening of it
    // for ever; only regular files are handed to it.
    const QByteArray name = common::EncodeFileName(path);
    struct stat status
    { };
    if (!m_mpv || ::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        m_loadState = LoadState::Failed;
        reportFailure();
        return;
    }

    // A new file starts held; play() lets it go, at the position set in between.
    int paused = 1;
    mpv_set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &paused);
    // The name's own bytes: the library opens what it is given, UTF-8 or not.
    const char* command[] = {"loadfile", name.constData(), "replace", nullptr};
    if (mpv_command(m_mpv, command) < 0) {
        m_loadState = LoadState::Failed;
        reportFailure();
        return;
    }

    // Wait here for the file to open: the caller reads its duration right after. Events of the
    // file being replaced come first and are taken as usual.
    m_loadState = LoadState::Loading;
    bool started = false;
    QDeadlineTimer deadline(LoadLimitMs);
    while (m_loadState == LoadState::Loading && !deadline.hasExpired()) {
        mpv_event* event = mpv_wait_event(m_mpv, deadline.remainingTime() / 1000.0);
        if (event->event_id == MPV_EVENT_NONE)
            continue;
        if (event->event_id == MPV_EVENT_START_FILE) {
            started = true;
            continue;
        }
        if (!started && event->event_id == MPV_EVENT_END_FILE)
            continue;
        handleEvent(*event);
    }
    if (m_loadState == LoadState::Loading) {
        m_loadState = LoadState::Failed;
        reportFailure();
    }
}

QString MpvPlayer::fileName() const
{
    return m_fileName;
}

double MpvPlayer::duration() const
{
    return m_duration;
}

double MpvPlayer::currentPosition() const
{
    if (m_loadState != LoadState::Loaded || m_ended)
        return m_duration;
    if (m_pendingPosition)
        return std::clamp(*m_pendingPosition, 0.0, m_duration);
    // mpv keeps the file open on its last frame or sample, which may stand a little before the
    // duration; a file at its end reads exactly its duration.
    const PlaybackSnapshot& now = playbackSnapshot();
    if (now.endReached)
        return m_duration;
    return std::clamp(now.position, 0.0, m_duration);
}

const MpvPlayer::PlaybackSnapshot& MpvPlayer::playbackSnapshot() const
{
    if (m_snapshot && !m_snapshotAge.hasExpired(PlaybackSnapshotMs))
        return *m_snapshot;
    m_snapshot =
        PlaybackSnapshot {flag("pause"), flag("eof-reached"), number("time-pos").value_or(0.0)};
    m_snapshotAge.start();
    return *m_snapshot;
}

void MpvPlayer::setCurrentPosition(double seconds)
{
    if (m_loadState != LoadState::Loaded || m_ended)
        return;
    const QByteArray target = QByteArray::number(std::max(seconds, 0.0), 'f', 3);
    const char* command[] = {"seek", target.constData(), "absolute+exact", nullptr};
    forgetSnapshot();
    if (mpv_command(m_mpv, command) >= 0)
        m_pendingPosition = seconds;
}

void MpvPlayer::play()
{
    if (m_loadState != LoadState::Loaded)
        return;
    int paused = 0;
    forgetSnapshot();
    mpv_set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &paused);
}

void MpvPlayer::pause()
{
    if (m_loadState != LoadState::Loaded)
        return;
    int paused = 1;
    forgetSnapshot();
    mpv_set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &paused);
}

void MpvPlayer::stop()
{
    // Held rather than closed: play() goes on from the same second.
    pause();
}

void MpvPlayer::unload()
{
    forgetSnapshot();
    m_fileName.clear();
    m_tags = {};
    m_chapters.clear();
    m_coverArtSought = false;
    m_coverArtFile.clear();
    m_duration = 0.0;
    m_pendingPosition.reset();
    m_loadState = LoadState::None;
    if (!m_mpv)
        return;
    const char* command[] = {"stop", nullptr};
    mpv_command(m_mpv, command);
}

int MpvPlayer::volume() const
{
    return m_volume;
}

void MpvPlayer::setVolume(int hundredthsOfDecibel)
{
    m_volume = std::min(hundredthsOfDecibel, 0);
    applyVolume();
}

void MpvPlayer::setFade(double share)
{
    m_fade = share > 0.0 ? std::min(share, 1.0) : 0.0;
    applyVolume();
}

void MpvPlayer::applyVolume()
{
    if (!m_mpv)
        return;
    // On mpv's cubic scale a straight ramp of its volume is a fade that sounds even to the end.
    double mpvVolume = MpvVolumeForHundredthsOfDecibel(m_volume) * m_fade;
    mpv_set_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &mpvVolume);
}

double MpvPlayer::speed() const
{
    return number("speed").value_or(m_speed);
}

void MpvPlayer::setSpeed(double factor)
{
    if (!(factor > 0.0))
        return;
    // Before the start the speed waits for it.
    if (!m_started)
        m_speed = factor;
    else if (m_mpv && mpv_set_property(m_mpv, "speed", MPV_FORMAT_DOUBLE, &factor) >= 0)
        m_speed = factor;
}

double MpvPlayer::mpvVolume() const
{
    return number("volume").value_or(0.0);
}

bool MpvPlayer::isPlaying() const
{
    return m_loadState == LoadState::Loaded && !playbackSnapshot().paused &&
        currentPosition() < m_duration;
}

bool MpvPlayer::isEnabled() const
{
    return m_enabled;
}

void MpvPlayer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

QSize MpvPlayer::videoSize() const
{
    const auto width = number("dwidth");
    const auto height = number("dheight");
    if (!width || !height)
        return {};
    return QSize(int(*width), int(*height));
}

void MpvPlayer::readEvents()
{
    m_readQueued = false;
    if (!m_mpv)
        return;
    for (;;) {
        mpv_event* event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event& event)
{
    forgetSnapshot();
    switch (event.event_id) {
    case MPV_EVENT_FILE_LOADED:
        if (m_loadState == LoadState::Loading) {
            m_loadState = LoadState::Loaded;
            m_duration = std::max(number("duration").value_or(0.0), 0.0);
            readTags();
            readChapters();
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        // A file that stops because another replaces it or because it was closed has not
        // ended; one that mpv could not open or could not go on decoding has.
        if (end->reason == MPV_END_FILE_REASON_ERROR || end->reason == MPV_END_FILE_REASON_EOF) {
            const bool failed =
                end->reason == MPV_END_FILE_REASON_ERROR || m_loadState == LoadState::Loading;
            if (m_loadState == LoadState::Loading)
                m_loadState = LoadState::Failed;
            m_ended = true;
            m_pendingPosition.reset();
            if (failed && !m_failed)
                reportFailure();
        }
        break;
    }
    case MPV_EVENT_PLAYBACK_RESTART:
        m_pendingPosition.reset();
        break;
    case MPV_EVENT_AUDIO_RECONFIG:
        checkAudioOutput();
        break;
    case MPV_EVENT_VIDEO_RECONFIG:
        emit videoSizeChanged(videoSize());
        break;
    default:
        break;
    }
}

void MpvPlayer::reportFailure()
{
    m_failed = true;
    emit statusMessage(QStringLiteral("Αδύνατη η αναπαραγωγή - Cannot play: ") +
                       QDir::toNativeSeparators(m_fileName));
}

void MpvPlayer::checkAudioOutput()
{
    if (m_noSoundDeviceSaid || m_options.audioOutput == QLatin1String("null"))
        return;
    char* output = mpv_get_property_string(m_mpv, "current-ao");
    const bool fellBack = output && qstrcmp(output, "null") == 0;
    mpv_free(output);
    if (fellBack) {
        m_noSoundDeviceSaid = true;
        emit statusMessage(
            QStringLiteral("Δεν βρέθηκε συσκευή ήχου - No sound device found: playing silently"));
    }
}

MediaTags MpvPlayer::tags() const
{
    if (m_loadState != LoadState::Loaded)
        return {};
    if (!m_coverArtSought && !m_options.coverArtFolder.isEmpty()) {
        m_coverArtSought = true;
        m_coverArtFile = CachedCoverArt(m_fileName, m_options.coverArtFolder);
    }
    MediaTags tags = m_tags;
    tags.coverArtFile = m_coverArtFile;
    return tags;
}

void MpvPlayer::readTags()
{
    // The keys are looked up ignoring case: Vorbis comments write them in capitals.
    m_tags.title = text("metadata/by-key/title");
    m_tags.artist = text("metadata/by-key/artist");
    m_tags.album = text("metadata/by-key/album");
    QString track = text("metadata/by-key/track");
    if (track.isEmpty())
        track = text("metadata/by-key/tracknumber");
    // "7" or "7/12": the number before the count of tracks.
    m_tags.trackNumber = std::max(track.section(u'/', 0, 0).trimmed().toInt(), 0);
}

QList<MediaChapter> MpvPlayer::chapters() const
{
    return m_loadState == LoadState::Loaded ? m_chapters : QList<MediaChapter>();
}

void MpvPlayer::readChapters()
{
    // An array of maps, each with the chapter's "time" and, where the file names it, "title".
    mpv_node list;
    if (!m_mpv || mpv_get_property(m_mpv, "chapter-list", MPV_FORMAT_NODE, &list) < 0)
        return;
    if (list.format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < list.u.list->num; ++i) {
            const mpv_node& entry = list.u.list->values[i];
            if (entry.format != MPV_FORMAT_NODE_MAP)
                continue;
            MediaChapter chapter;
            for (int k = 0; k < entry.u.list->num; ++k) {
                const mpv_node& value = entry.u.list->values[k];
                const char* key = entry.u.list->keys[k];
                if (qstrcmp(key, "title") == 0 && value.format == MPV_FORMAT_STRING)
                    chapter.title = QString::fromUtf8(value.u.string).trimmed();
                else if (qstrcmp(key, "time") == 0 && value.format == MPV_FORMAT_DOUBLE)
                    chapter.start = std::max(value.u.double_, 0.0);
            }
            m_chapters.append(chapter);
        }
        // Some files list their chapters out of order; they play by their starts.
        std::stable_sort(
            m_chapters.begin(), m_chapters.end(),
            [](const MediaChapter& a, const MediaChapter& b) { return a.start < b.start; });
    }
    mpv_free_node_contents(&list);
}

QString MpvPlayer::text(const char* name) const
{
    char* value = m_mpv ? mpv_get_property_string(m_mpv, name) : nullptr;
    const QString result = value ? QString::fromUtf8(value).trimmed() : QString();
    mpv_free(value);
    return result;
}

bool MpvPlayer::flag(const char* name) const
{
    int value = 0;
    if (!m_mpv || mpv_get_property(m_mpv, name, MPV_FORMAT_FLAG, &value) < 0)
        return false;
    return value != 0;
}

std::optional<double> MpvPlayer::number(const char* name) const
{
    double value = 0.0;
    if (!m_mpv || mpv_get_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) < 0)
        return std::nullopt;
    return value;
}

} // namespace trellan
