// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/player_state.h"

#include <climits>
#include <cmath>

namespace trellan {

void ClearPlayedFlags(PlayerState& state)
{
    state.playedFlags.assign(size_t(state.playList.size()), false);
}

void ResetPass(PlayerState& state)
{
    state.playedFlags.assign(size_t(state.playList.size()), false);
    // A current index outside the list leaves every flag cleared.
    if (state.currentIndex >= 0 && state.currentIndex < state.playList.size())
        state.playedFlags[size_t(state.currentIndex)] = true;
}

QString SpacedNumber(qint64 value)
{
    return value >= 0 ? u' ' + QString::number(value) : QString::number(value);
}

int RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Under the default rounding mode, nearbyint sends halves to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Values beyond the int range are held at its ends rather than converted.
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

QString TwoDigits(double value)
{
    const qint64 whole = RoundHalfEven(value);
    // The sign is taken off before padding, so -3 gives "-03" and not "0-3".
    const QString digits = QString::number(whole < 0 ? -whole : whole).rightJustified(2, u'0');
    return whole < 0 ? u'-' + digits : digits;
}

QString ClockText(double seconds)
{
    // 3725.4 rounds to 3725, which gives 1 hour, 2 minutes and 5 seconds: "01:02:05".
    const int total = RoundHalfEven(seconds);
    return TwoDigits(total / 3600) + u':' + TwoDigits((total % 3600) / 60) + u':' +
        TwoDigits(total % 60);
}

} // namespace trellan
