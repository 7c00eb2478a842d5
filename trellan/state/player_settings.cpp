// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/player_settings.h"

#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace trellan {

namespace {

const QString SettingsFileName = QStringLiteral("trellan.ini");
const QString SpeedKey = QStringLiteral("listening/speed");
const QString RewindKey = QStringLiteral("listening/rewindSeconds");

} // namespace

double NearestSpeed(double speed)
{
    if (std::isnan(speed))
        return 1.0;
    const double clamped = std::clamp(speed, SlowestSpeed, FastestSpeed);
    // Whole tenths, so that ten steps up and ten down come back to the same speed exactly.
    return std::nearbyint(clamped / SpeedStep) / 10.0;
}

double SteppedSpeed(double speed, int steps)
{
    return NearestSpeed(NearestSpeed(speed) + steps * SpeedStep);
}

QString SpeedText(double speed)
{
    return QString::number(NearestSpeed(speed), 'g', 2) + QStringLiteral("×");
}

QString ListeningSettingsPath(const QString& stateFolder)
{
    return QDir(stateFolder).filePath(SettingsFileName);
}

ListeningSettings LoadListeningSettings(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    ListeningSettings settings;
    bool isNumber = false;
    const double speed = file.value(SpeedKey).toDouble(&isNumber);
    if (isNumber)
        settings.speed = NearestSpeed(speed);
    const int rewind = file.value(RewindKey).toInt(&isNumber);
    if (isNumber &&
        std::find(RewindChoices.begin(), RewindChoices.end(), rewind) != RewindChoices.end())
        settings.rewindSeconds = rewind;
    return settings;
}

std::optional<QString> SaveListeningSettings(const QString& path, const ListeningSettings& settings)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(SpeedKey, NearestSpeed(settings.speed));
    file.setValue(RewindKey, settings.rewindSeconds);
    file.sync();
    if (file.status() == QSettings::NoError)
        return std::nullopt;
    return QStringLiteral("Οι ρυθμίσεις δεν αποθηκεύτηκαν - The settings could not be saved: ") +
        QDir::toNativeSeparators(path);
}

} // namespace trellan
