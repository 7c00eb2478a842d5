// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtEndian>

#include <cmath>

namespace trellan::testing {

/// Writes a mono 16-bit WAV file of a quiet 440 Hz tone lasting seconds.
inline bool WriteToneWav(const QString& path, double seconds, int sampleRate = 8000)
{
    const int samples = int(seconds * sampleRate);
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto value = qint16(3000 * std::sin(2 * M_PI * 440.0 * i / sampleRate));
        qToLittleEndian(value, pcm.data() + 2 * i);
    }
    QByteArray header;
    auto append32 = [&header](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        header.append(bytes, 4);
    };
    auto append16 = [&header](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        header.append(bytes, 2);
    };
    header.append("RIFF");
    append32(quint32(36 + pcm.size()));
    header.append("WAVEfmt ");
    append32(16);
    append16(1); // PCM
    append16(1); // mono
    append32(quint32(sampleRate));
    append32(quint32(sampleRate * 2));
    append16(2);
    append16(16);
    header.append("data");
    append32(quint32(pcm.size()));

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
        file.write(pcm) == pcm.size();
}

/// Makes a test-pattern video of width x height lasting seconds with ffmpeg; false when ffmpeg
/// is missing or fails.
inline bool MakeTestVideo(const QString& path, int seconds, int width = 320, int height = 240)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    const QString source = QStringLiteral("testsrc=duration=%1:size=%2x%3:rate=25")
                               .arg(seconds)
                               .arg(width)
                               .arg(height);
    QProcess process;
    process.start(ffmpeg,
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                   QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
}

} // namespace trellan::testing
