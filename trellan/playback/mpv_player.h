// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playback/cover_art.h"
#include "trellan/sequencer/media_player.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <optional>

struct mpv_handle;
struct mpv_event;

namespace trellan {

/// How a player's mpv instance sends out sound and picture.
struct MpvPlayerOptions
{
    /// mpv's audio output; empty takes the system's own and falls back to no sound when no device
    /// opens.
    QString audioOutput;
    /// The device of that output; empty takes its default.
    QString audioDevice;
    /// mpv's video output: "null" for a player that shows no picture (a video file still runs
    /// for its length), "libmpv" for one drawn through a VideoView.
    QString videoOutput = QStringLiteral("null");
    /// Where the files' cover pictures are written for the desktop to show; empty for none.
    QString coverArtFolder = DefaultCoverArtFolder();
    /// The mpv instance is made at the first file (or start()), not with the player: a player
    /// that may never play, the video window's, costs nothing until then.
    bool startWhenNeeded = false;

    static MpvPlayerOptions forMainWindow() { return {}; }
    static MpvPlayerOptions forVideoWindow()
    {
        MpvPlayerOptions options;
        options.videoOutput = QStringLiteral("libmpv");
        options.startWhenNeeded = true;
        return options;
    }
    /// Neither sound nor picture: for tests and benchmarks, which need no device.
    static MpvPlayerOptions silent()
    {
        return {QStringLiteral("null"), {}, QStringLiteral("null"), QString(), false};
    }
};

/// Whether an OpenGL context can be made here, which drawing mpv's picture into a widget needs.
bool OpenGlCanDraw();

/// mpv's volume for a loudness in hundredths of a decibel: mpv's volume scale is cubic
/// (gain = (volume / 100)^3), so the loudness in decibels is 60 log10(volume / 100).
double MpvVolumeForHundredthsOfDecibel(int hundredthsOfDecibel);

/// The player of one window over an mpv instance. Files are kept open at their end, so a file
/// that has played through reads its position equal to its duration. mpv's events are read on
/// its wake-up callback through a queued call into this object's thread: an idle player does
/// no work at all. Each question to mpv stops its playback thread for a moment, so where
/// playback stands (position, pause, end) is asked once for the calls of a few milliseconds:
/// the window's tick reads it many times over.
class MpvPlayer : public QObject, public MediaPlayer
{
    Q_OBJECT

public:
    explicit MpvPlayer(const MpvPlayerOptions& options = MpvPlayerOptions::forMainWindow(),
                       QObject* parent = nullptr);
    ~MpvPlayer() override;

    void setFileName(const QString& path) override;
    QString fileName() const override;
    double duration() const override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    void play() override;
    void pause() override;
    void stop() override;
    int volume() const override;
    void setVolume(int hundredthsOfDecibel) override;
    double speed() const override;
    void setSpeed(double factor) override;
    void setFade(double share) override;
    bool isPlaying() const override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    /// Read when the file is loaded; the cover picture is looked for on the first call.
    MediaTags tags() const override;
    /// Read from mpv's chapter list when the file is loaded.
    QList<MediaChapter> chapters() const override;

    /// Closes the file; fileName() is empty after it.
    void unload();

    /// The volume mpv is applying, on its own scale (100 = full).
    double mpvVolume() const;
    /// The picture's size as shown (aspect applied); empty for sound or before it is known.
    QSize videoSize() const;
    bool hasFailed() const override { return m_failed; }

    /// Makes the mpv instance, once. A picture output drawn through a view ("libmpv") needs
    /// OpenGL: where none can be made the player shows no picture and plays the sound.
    void start();
    /// The mpv instance, for the view that draws its picture; none before start().
    mpv_handle* handle() const { return m_mpv; }

signals:
    /// A line for the status bar, such as the name of a file that could not be played.
    void statusMessage(const QString& text);
    void enabledChanged(bool enabled);
    void videoSizeChanged(QSize size);

private:
    void readEvents();
    /// Hands mpv the volume with the fade applied.
    void applyVolume();
    void handleEvent(const mpv_event& event);
    void reportFailure();
    void checkAudioOutput();
    void readTags();
    void readChapters();
    /// Where playback stands, as mpv said it at most PlaybackSnapshotMs ago.
    struct PlaybackSnapshot
    {
        bool paused = true;
        bool endReached = false;
        double position = 0.0;
    };
    const PlaybackSnapshot& playbackSnapshot() const;
    /// Something has changed where playback stands: the next call asks mpv again.
    void forgetSnapshot() { m_snapshot.reset(); }
    QString text(const char* name) const;
    bool flag(const char* name) const;
    std::optional<double> number(const char* name) const;

    mpv_handle* m_mpv = nullptr;
    bool m_started = false;
    MpvPlayerOptions m_options;
    std::atomic<bool> m_readQueued {false};

    enum class LoadState { None, Loading, Loaded, Failed };
    LoadState m_loadState = LoadState::None;
    QString m_fileName;
    double m_duration = 0.0;
    bool m_failed = false;
    /// The file ended without mpv keeping it open (a decoding error part-way).
    bool m_ended = false;
    /// A position asked for and not yet reached: mpv reports the old one until the seek is done.
    std::optional<double> m_pendingPosition;
    int m_volume = 0;
    double m_fade = 1.0;
    double m_speed = 1.0;
    bool m_enabled = true;
    bool m_noSoundDeviceSaid = false;
    MediaTags m_tags;
    QList<MediaChapter> m_chapters;
    mutable std::optional<PlaybackSnapshot> m_snapshot;
    mutable QElapsedTimer m_snapshotAge;
    /// Whether m_tags.coverArtFile has been looked for since the file was loaded.
    mutable bool m_coverArtSought = false;
    mutable QString m_coverArtFile;
};

} // namespace trellan
