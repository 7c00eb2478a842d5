// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace trellan {

/// The sleep timer's lengths in minutes.
constexpr std::array<int, 4> SleepMinuteChoices {15, 30, 45, 60};
/// The last seconds before the timer stops playback, in which the sound fades out.
constexpr double SleepFadeSeconds = 10;

/// What the sleep timer asks of playback at a tick.
struct SleepStep
{
    /// The share of the volume to be heard: 1 until the fade begins, then down to 0.
    double fade = 1.0;
    /// The time is up: hold playback now.
    bool stop = false;
};

/// Stops playback after a number of minutes of listening, or at the end of the file that plays,
/// the sound fading out over the last seconds. It is driven by the playback tick, which runs
/// only while a file plays, and has no timer of its own: only time spent playing counts, and a
/// paused player is not woken by it. Once it has stopped playback it stays set, and the next
/// Play starts its time again.
class SleepTimer
{
public:
    /// Sets the timer to stop after minutes of playing, counted from now.
    void setMinutes(int minutes);
    /// Sets the timer to stop at the end of the file that plays then.
    void setEndOfFile();
    void turnOff();

    bool isSet() const { return m_minutes > 0 || m_endOfFile; }
    bool isEndOfFile() const { return m_endOfFile; }
    /// The chosen minutes; 0 when off or set to the end of the file.
    int minutes() const { return m_minutes; }

    /// The time is up and playback was held; cleared by the next restart().
    bool isSpent() const { return m_spent; }

    /// Play was pressed: the chosen time starts again in full.
    void restart();

    /// Follows playback at a tick: at `now` (seconds on a clock that never goes back), whether a
    /// file plays and how many seconds of listening are left in it. Counts the time played
    /// since the last tick that found playback running.
    SleepStep follow(double now, bool playing, double secondsLeftInFile);
    /// Playback was held: the time until the next tick is not counted.
    void stopCounting() { m_countedUntil.reset(); }

    /// The seconds of listening left, nothing while off: as the last tick counted them, or at
    /// the end of the file those left in it.
    std::optional<double> secondsLeft(double secondsLeftInFile) const;

private:
    int m_minutes = 0;
    bool m_endOfFile = false;
    double m_left = 0;
    /// The last tick that counted, while playback runs.
    std::optional<double> m_countedUntil;
    /// The time is up and playback was held: nothing more until the next Play.
    bool m_spent = false;
};

/// Time left on the sleep timer as the menu shows it: minutes and seconds, "29:58".
QString SleepLeftText(double seconds);

} // namespace trellan
