// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace trellan {

/// The slowest and the fastest speed, and the step between two speeds.
constexpr double SlowestSpeed = 0.5;
constexpr double FastestSpeed = 3.0;
constexpr double SpeedStep = 0.1;
/// How many speeds there are to choose from.
constexpr int SpeedChoices = 26;

/// The nearest speed the player offers: a whole number of steps, from SlowestSpeed to
/// FastestSpeed; a value that is no number gives 1.
double NearestSpeed(double speed);
/// The speed `steps` steps faster (or slower, for a negative count) than speed, held at the ends.
double SteppedSpeed(double speed, int steps);
/// A speed as the window shows it: "1.5×", "2×".
QString SpeedText(double speed);

/// How far playback goes back at start-up and after a long pause, in seconds: the choices and
/// the one a first start takes.
constexpr std::array<int, 4> RewindChoices {0, 5, 10, 30};
constexpr int DefaultRewindSeconds = 5;
/// A pause longer than this many seconds is long enough for the listener to have lost the words.
constexpr double LongPauseSeconds = 180;

/// What the listener chose that lasts from one start to the next, kept in a settings file of its
/// own beside the state file, whose format has no room for it.
struct ListeningSettings
{
    double speed = 1.0;
    int rewindSeconds = DefaultRewindSeconds;
};

/// The settings file in the folder that holds the state file.
QString ListeningSettingsPath(const QString& stateFolder);
/// The settings kept in the file at path. A missing file, or a value that is not one of the
/// choices, gives the first start's value for it.
ListeningSettings LoadListeningSettings(const QString& path);
/// Writes settings to the file at path. Returns the message to show when it could not.
std::optional<QString> SaveListeningSettings(const QString& path,
                                             const ListeningSettings& settings);

} // namespace trellan
