// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/sequencer/media_player.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace trellan {

/// A player without sound: files have the lengths the test gives them, and time passes only
/// when the test moves the position.
class FakeMediaPlayer : public MediaPlayer
{
public:
    void setFileName(const QString& path) override
    {
        m_file = path;
        m_position = 0;
        m_playing = false;
        ++loads;
    }
    QString fileName() const override { return m_file; }
    double duration() const override { return lengths.value(m_file, 0); }
    double currentPosition() const override { return m_position; }
    void setCurrentPosition(double seconds) override { m_position = std::min(seconds, duration()); }
    void play() override { m_playing = !hasFailed() && m_position < duration(); }
    void pause() override { m_playing = false; }
    void stop() override { m_playing = false; }
    int volume() const override { return m_volume; }
    void setVolume(int hundredthsOfDecibel) override { m_volume = hundredthsOfDecibel; }
    double speed() const override { return m_speed; }
    void setSpeed(double factor) override { m_speed = factor; }
    void setFade(double share) override { fade = share; }
    bool isPlaying() const override { return m_playing; }
    bool hasFailed() const override { return broken.contains(m_file); }
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    MediaTags tags() const override { return fileTags.value(m_file); }
    QList<MediaChapter> chapters() const override { return fileChapters.value(m_file); }

    /// Plays on to the end of the file.
    void playToEnd()
    {
        m_position = duration();
        m_playing = false;
    }

    /// The last fade set.
    double fade = 1.0;
    QHash<QString, double> lengths;
    /// Files that cannot be played: they read as ended at once, at second 0.
    QSet<QString> broken;
    int loads = 0;
    QHash<QString, MediaTags> fileTags;
    QHash<QString, QList<MediaChapter>> fileChapters;

private:
    QString m_file;
    double m_position = 0;
    bool m_playing = false;
    int m_volume = 0;
    double m_speed = 1.0;
    bool m_enabled = true;
};

} // namespace trellan
