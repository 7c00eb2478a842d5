// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

namespace trellan {

enum class PlaybackStatus { Playing, Paused, Stopped };

/// The file that plays now, as the desktop's player widgets show it.
struct NowPlaying
{
    QString path; // empty when nothing is loaded
    QString title; // the file's own, or its name when it has none
    QString artist;
    qint64 lengthMicroseconds = 0;
    QString album;
    int trackNumber = 0; // 0 when the file names none
    QString coverArtFile; // a picture file of the cover; empty when the file carries none
    QString chapter; // the title of the chapter that plays; empty for a file without chapters
};

/// What the desktop (media keys, player widgets) may ask of the player and read from it. The
/// player's main window implements it.
class RemoteControls
{
public:
    virtual ~RemoteControls() = default;

    /// Brings the main window to the front.
    virtual void raiseWindow() = 0;
    /// Ends the program as closing the main window does.
    virtual void quitProgram() = 0;
    virtual void playPause() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void next() = 0;
    /// Back to the start of the file that plays, or within its first seconds to the file
    /// played before it in this pass.
    virtual void previous() = 0;
    /// Adds the files (absolute paths) at the play list's end, each once, and plays the first
    /// of them at once, also when it was in the list already; what is refused is said in the
    /// status line.
    virtual void openFiles(const QStringList& paths) = 0;
    /// Whether opening the path (a file or a folder) can play anything: the play list holds it
    /// already, or has room for more.
    virtual bool playListTakes(const QString& /*path*/) const { return true; }
    /// Moves the file that plays to this point, which lies within it.
    virtual void seekTo(qint64 microseconds) = 0;
    /// The volume bar's level, in hundredths of a decibel from -4000 to 0.
    virtual int volumeLevel() const = 0;
    /// Moves the volume bar, which sets the players' volume.
    virtual void setVolumeLevel(int hundredthsOfDecibel) = 0;
    /// The playback speed, 1 as written.
    virtual double rate() const = 0;
    /// Sets the playback speed, one of the speeds the speed control offers.
    virtual void setRate(double speed) = 0;

    virtual PlaybackStatus playbackStatus() const = 0;
    virtual qint64 positionMicroseconds() const = 0;
    virtual NowPlaying nowPlaying() const = 0;
};

} // namespace trellan
