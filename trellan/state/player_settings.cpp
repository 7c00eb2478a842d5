// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/player_settings.h"

#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace trellan {

double SteppedSetting::nearest(double value) const
{
    if (std::isnan(value))
        return defaultValue;
    const double clamped = std::clamp(value, lowest, highest);
    // Whole steps counted from 0 and divided by the steps in 1, so that ten tenths up and ten
    // down come back to the same value exactly (sums of tenths drift in binary).
    return std::nearbyint(clamped / step) / std::nearbyint(1.0 / step);
}

double SteppedSetting::stepped(double value, int steps) const
{
    return nearest(nearest(value) + steps * step);
}

double SteppedSetting::read(const QVariant& stored) const
{
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    return isNumber ? nearest(value) : defaultValue;
}

QString SpeedText(double speed)
{
    return QString::number(NearestSpeed(speed), 'g', 2) + QStringLiteral("×");
}

QString PlayerSettingsPath(const QString& stateFolder)
{
    return QDir(stateFolder).filePath(QString::fromUtf16(PlayerSettingsFileName));
}

PlayerSettings LoadPlayerSettings(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    PlayerSettings settings;
    VisitPlayerSettings(settings, [&file](const auto& setting, auto& value) {
        value = setting.read(file.value(QString(setting.key)));
    });
    return settings;
}

std::optional<QString> SavePlayerSettings(const QString& path, const PlayerSettings& settings)
{
    QSettings file(path, QSettings::IniFormat);
    VisitPlayerSettings(settings, [&file](const auto& setting, const auto& value) {
        file.setValue(QString(setting.key), setting.stored(value));
    });
    file.sync();
    if (file.status() == QSettings::NoError)
        return std::nullopt;
    return QStringLiteral("Οι ρυθμίσεις δεν αποθηκεύτηκαν - The settings could not be saved: ") +
        QDir::toNativeSeparators(path);
}

} // namespace trellan
