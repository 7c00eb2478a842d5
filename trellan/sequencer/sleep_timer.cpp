// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/sequencer/sleep_timer.h"

#include <algorithm>
#include <cmath>

namespace trellan {

void SleepTimer::setMinutes(int minutes)
{
    m_minutes = std::max(minutes, 0);
    m_endOfFile = false;
    restart();
}

void SleepTimer::setEndOfFile()
{
    m_minutes = 0;
    m_endOfFile = true;
    restart();
}

void SleepTimer::turnOff()
{
    m_minutes = 0;
    m_endOfFile = false;
    restart();
}

void SleepTimer::restart()
{
    m_left = m_minutes * 60.0;
    m_countedUntil.reset();
    m_spent = false;
}

SleepStep SleepTimer::follow(double now, bool playing, double secondsLeftInFile)
{
    if (!isSet() || m_spent)
        return {};
    if (m_endOfFile) {
        // The end counts when the file reached it playing: a file already at its end when Play
        // is pressed moves on to the next one.
        const bool wasPlaying = m_countedUntil.has_value();
        m_left = std::max(secondsLeftInFile, 0.0);
        m_countedUntil = playing ? std::optional<double>(now) : std::nullopt;
        if (m_left <= 0 && !wasPlaying)
            return {};
    } else if (!playing) {
        m_countedUntil.reset();
        return {};
    } else {
        if (m_countedUntil)
            m_left = std::max(m_left - std::max(now - *m_countedUntil, 0.0), 0.0);
        m_countedUntil = now;
    }
    SleepStep step;
    if (m_left <= 0) {
        m_spent = true;
        m_countedUntil.reset();
        step.stop = true;
    } else if (m_left < SleepFadeSeconds) {
        step.fade = m_left / SleepFadeSeconds;
    }
    return step;
}

std::optional<double> SleepTimer::secondsLeft(double secondsLeftInFile) const
{
    if (!isSet())
        return std::nullopt;
    if (m_spent)
        return 0.0;
    return m_endOfFile ? std::max(secondsLeftInFile, 0.0) : m_left;
}

QString SleepLeftText(double seconds)
{
    // Counted down, the display reaches 00:00 only when the time is up.
    const int whole = int(std::ceil(std::max(seconds, 0.0)));
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace trellan
