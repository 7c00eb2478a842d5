// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <optional>

namespace trellan {

// What the listener chose that lasts from one start to the next is kept in the settings file
// `trellan.ini`, beside the state file. The state file keeps the records its earlier files have,
// in their places, and nothing else: whatever else the player keeps between starts goes here.
// Each setting is declared once below, with its key in the file, the value a first start takes
// and the values it may have; the reader and the writer follow the declarations.

/// A number that is a whole number of steps from the lowest to the highest value. The step
/// divides 1 (a tenth, a quarter), so that steps up and down come back to the same value exactly.
struct SteppedSetting
{
    QLatin1String key;
    double defaultValue;
    double lowest;
    double highest;
    double step;

    /// How many values it offers, the lowest and the highest among them.
    constexpr int valueCount() const { return int((highest - lowest) / step + 0.5) + 1; }
    /// The nearest value offered: held at the ends, a whole number of steps; what is no number
    /// gives the default.
    double nearest(double value) const;
    /// The value `steps` steps above value (below, for a negative count), held at the ends.
    double stepped(double value, int steps) const;
    /// The value as the file holds it: a number, brought to the nearest value offered; anything
    /// else, a missing key too, gives the default.
    double read(const QVariant& stored) const;
    QVariant stored(double value) const { return nearest(value); }
};

/// A whole number that is one of a few choices.
template<std::size_t Count>
struct ChoiceSetting
{
    QLatin1String key;
    int defaultValue;
    std::array<int, Count> choices;

    constexpr bool offers(int value) const
    {
        for (const int choice : choices) {
            if (choice == value)
                return true;
        }
        return false;
    }
    /// The value as the file holds it when it is one of the choices; anything else, a missing
    /// key too, gives the default.
    int read(const QVariant& stored) const
    {
        bool isNumber = false;
        const int value = stored.toInt(&isNumber);
        return isNumber && offers(value) ? value : defaultValue;
    }
    QVariant stored(int value) const { return offers(value) ? value : defaultValue; }
};

/// The playback speed, 1 as written, in tenths.
inline constexpr SteppedSetting SpeedSetting {QLatin1String("listening/speed"), 1.0, 0.5, 3.0, 0.1};
/// How far playback goes back at start-up and after a long pause, in seconds.
inline constexpr ChoiceSetting<4> RewindSetting {
    QLatin1String("listening/rewindSeconds"), 5, {0, 5, 10, 30}};

/// The settings as the program holds them; a first start's values until the file is read.
struct PlayerSettings
{
    double speed = SpeedSetting.defaultValue;
    int rewindSeconds = RewindSetting.defaultValue;
};

/// The one list of the settings: each declaration with the member that holds its value. A new
/// setting is a declaration above, a member of PlayerSettings and a line here. `visit` is called
/// as visit(declaration, value&); settings may be const (for the writer) or not (for the reader).
template<typename Settings, typename Visitor>
void VisitPlayerSettings(Settings& settings, Visitor&& visit)
{
    visit(SpeedSetting, settings.speed);
    visit(RewindSetting, settings.rewindSeconds);
}

/// The slowest and the fastest speed, and how many speeds there are to choose from.
constexpr double SlowestSpeed = SpeedSetting.lowest;
constexpr double FastestSpeed = SpeedSetting.highest;
constexpr int SpeedChoices = SpeedSetting.valueCount();

/// The nearest speed the player offers; a value that is no number gives 1.
inline double NearestSpeed(double speed)
{
    return SpeedSetting.nearest(speed);
}
/// The speed `steps` steps faster (or slower, for a negative count) than speed, held at the ends.
inline double SteppedSpeed(double speed, int steps)
{
    return SpeedSetting.stepped(speed, steps);
}
/// A speed as the window shows it: "1.5×", "2×".
QString SpeedText(double speed);

/// The settings file's name.
inline constexpr char16_t PlayerSettingsFileName[] = u"trellan.ini";

/// The settings file in the folder that holds the state file.
QString PlayerSettingsPath(const QString& stateFolder);
/// The settings kept in the file at path, each read as its declaration says. A missing file
/// gives a first start's settings, and so does one that is no regular file or is far larger than
/// a settings file, without reading it: then warning gets the message, or standard error when
/// warning is not given.
PlayerSettings LoadPlayerSettings(const QString& path, std::optional<QString>* warning = nullptr);
/// The warning when the settings file cannot be read.
QString SettingsUnreadableMessage(const QString& path, const QString& reason);
/// Writes settings to the file at path. Returns the message to show when it could not; a file
/// in its place that LoadPlayerSettings would not read is left as it is.
std::optional<QString> SavePlayerSettings(const QString& path, const PlayerSettings& settings);

} // namespace trellan
