// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QList>
#include <QString>

namespace trellan {

/// A media file's own tags as the playback library reads them (ID3v2, Vorbis comments, MP4
/// atoms, ID3v1); empty texts and 0 where the file has none.
struct MediaTags
{
    QString title;
    QString artist;
    QString album;
    int trackNumber = 0;
    /// A cache file holding the file's embedded cover picture; empty without one.
    QString coverArtFile;
};

/// A chapter of a media file (an audiobook's, a film's): its title, empty where the file names
/// none, and where it starts, in seconds.
struct MediaChapter
{
    QString title;
    double start = 0.0;
};

/// The chapter that second falls in: the last one starting at or before it, with a twentieth of
/// a second to spare (a seek to a chapter's start may land just short of it); -1 before the
/// first chapter and for a file without chapters.
inline int ChapterAt(const QList<MediaChapter>& chapters, double second)
{
    int found = -1;
    for (int i = 0; i < chapters.size() && chapters[i].start <= second + 0.05; ++i)
        found = i;
    return found;
}

/// What the player relies on of a media player: the main window's player and the video window's
/// player both implement it, the tests with a fake one. The sequencer learns that a file ended
/// only by comparing currentPosition() with duration().
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;

    /// Loads the file at path and returns once it is open or has failed, so duration() is known
    /// right after. fileName() gives the path back unchanged either way.
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;

    /// Length of the loaded file in seconds.
    virtual double duration() const = 0;

    /// Where playback stands, in seconds. Set before play(), playback starts there. A file that
    /// has played to its end reads equal to duration().
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;

    /// Starts or resumes playback at currentPosition().
    virtual void play() = 0;
    /// Holds playback at the current position.
    virtual void pause() = 0;
    /// Stops playback; a later play() resumes at the same position.
    virtual void stop() = 0;

    /// Loudness in hundredths of a decibel, 0 = full; the player uses -4000 to 0.
    virtual int volume() const = 0;
    virtual void setVolume(int hundredthsOfDecibel) = 0;

    /// How many times faster than written the file plays (1 = as written), its pitch kept. Holds
    /// across files.
    virtual double speed() const = 0;
    virtual void setSpeed(double factor) = 0;

    /// The share of volume() that is heard, from 1 (all) down to 0 (silence): a fade that
    /// leaves volume() as it is. Holds across files.
    virtual void setFade(double share) = 0;

    /// True while playback runs (neither paused nor stopped nor at the end).
    virtual bool isPlaying() const = 0;

    /// True when the loaded file could not be opened or broke off while playing. Such a file
    /// reads as ended: its position equals its duration.
    virtual bool hasFailed() const = 0;

    /// The loaded file's tags; empty before a file is loaded and for one that failed.
    virtual MediaTags tags() const { return {}; }
    /// The loaded file's chapters in the order they play; empty for a file without chapters,
    /// before a file is loaded and for one that failed.
    virtual QList<MediaChapter> chapters() const { return {}; }

    /// False on the main player while the video window has playback.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace trellan
