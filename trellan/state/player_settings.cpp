// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/player_settings.h"

#include "common/core/regular_file.h"

#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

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

namespace {

// Two settings and room for many more: a larger file is not the player's.
constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// Why the file at path must not be opened as the settings (a FIFO would hold the start, a link
// to a device would be read without end); nothing for a regular file or none at all.
std::optional<QString> UnusableSettingsFile(const QString& path)
{
    const common::FileRead read = common::ReadRegularFile(path, MaxSettingsFileBytes);
    if (!read.failure || read.missing)
        return std::nullopt;
    return *read.failure;
}

} // namespace

QString SettingsUnreadableMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Οι ρυθμίσεις δεν διαβάστηκαν από το ") + QDir::toNativeSeparators(path) +
        QStringLiteral(", χρησιμοποιούνται οι αρχικές - The settings were not read from ") +
        QDir::toNativeSeparators(path) + QStringLiteral(", the first start's are used: ") + reason;
}

PlayerSettings LoadPlayerSettings(const QString& path, std::optional<QString>* warning)
{
    if (const auto reason = UnusableSettingsFile(path)) {
        const QString message = SettingsUnreadableMessage(path, *reason);
        if (warning)
            *warning = message;
        else
            std::fprintf(stderr, "trellan: %s\n", message.toLocal8Bit().constData());
        return {};
    }
    const QSettings file(path, QSettings::IniFormat);
    PlayerSettings settings;
    VisitPlayerSettings(settings, [&file](const auto& setting, auto& value) {
        value = setting.read(file.value(QString(setting.key)));
    });
    return settings;
}

std::optional<QString> SavePlayerSettings(const QString& path, const PlayerSettings& settings)
{
    // Saving reads the file first, to keep what else it holds.
    if (const auto reason = UnusableSettingsFile(path)) {
        return QStringLiteral(
                   "Οι ρυθμίσεις δεν αποθηκεύτηκαν - The settings could not be saved: ") +
            QDir::toNativeSeparators(path) + QStringLiteral(": ") + *reason;
    }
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
