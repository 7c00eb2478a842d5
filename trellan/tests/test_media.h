// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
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

/// Runs ffmpeg quietly with arguments, overwriting its output; false when ffmpeg is missing or
/// fails.
inline bool RunFfmpeg(const QStringList& arguments)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    QProcess process;
    process.start(
        ffmpeg,
        QStringList {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} +
            arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
}

/// Makes a test-pattern video of width x height lasting seconds with ffmpeg; false when ffmpeg
/// is missing or fails.
inline bool MakeTestVideo(const QString& path, int seconds, int width = 320, int height = 240)
{
    const QString source = QStringLiteral("testsrc=duration=%1:size=%2x%3:rate=25")
                               .arg(seconds)
                               .arg(width)
                               .arg(height);
    return RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                      QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
}

/// Makes a file of the format its extension names, as ffmpeg writes it by default: a 440 Hz tone
/// lasting seconds, and with withPicture a small test pattern as well. An .m4v is an MP4
/// file, as players name theirs. False when ffmpeg is missing or fails.
inline bool MakeMediaFile(const QString& path, int seconds, bool withPicture)
{
    QStringList arguments;
    if (withPicture)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("testsrc=duration=%1:size=160x120:rate=25").arg(seconds);
    arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
              << QStringLiteral("sine=frequency=440:duration=%1").arg(seconds);
    if (withPicture)
        arguments << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (path.endsWith(QStringLiteral(".m4v"), Qt::CaseInsensitive))
        arguments << QStringLiteral("-f") << QStringLiteral("mp4");
    return RunFfmpeg(arguments << path);
}

/// Makes a sound file of the format its extension names (lasting seconds) that carries the
/// tags given as "key=value" and, when cover names a picture file, that picture as its cover.
/// False when ffmpeg is missing or fails.
inline bool MakeTaggedFile(const QString& path, int seconds, const QStringList& tags,
                           const QString& cover = QString())
{
    QStringList arguments {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:duration=%1").arg(seconds)};
    if (!cover.isEmpty())
        arguments << QStringLiteral("-i") << cover << QStringLiteral("-map") << QStringLiteral("0")
                  << QStringLiteral("-map") << QStringLiteral("1") << QStringLiteral("-c:v")
                  << QStringLiteral("copy") << QStringLiteral("-disposition:v")
                  << QStringLiteral("attached_pic");
    for (const QString& tag : tags)
        arguments << QStringLiteral("-metadata") << tag;
    return RunFfmpeg(arguments << path);
}

/// A chapter of MakeChapteredFile: its title (none when empty) and its whole seconds.
struct TestChapter
{
    QString title;
    int start = 0;
    int end = 0;
};

/// Makes a sound file of the format its extension names (.m4a, .m4b, .mka), lasting seconds, in
/// these chapters, written through an ffmetadata file beside it. False when ffmpeg is missing or
/// fails.
inline bool MakeChapteredFile(const QString& path, int seconds, const QList<TestChapter>& chapters)
{
    QByteArray metadata = ";FFMETADATA1\n";
    for (const TestChapter& chapter : chapters) {
        metadata += "[CHAPTER]\nTIMEBASE=1/1000\n";
        metadata += "START=" + QByteArray::number(chapter.start * 1000) + '\n';
        metadata += "END=" + QByteArray::number(chapter.end * 1000) + '\n';
        if (!chapter.title.isEmpty())
            metadata += "title=" + chapter.title.toUtf8() + '\n';
    }
    const QString metadataPath = path + QStringLiteral(".ffmetadata");
    QFile file(metadataPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(metadata) != metadata.size())
        return false;
    file.close();
    QStringList arguments {QStringLiteral("-f"),
                           QStringLiteral("lavfi"),
                           QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
                           QStringLiteral("-i"),
                           metadataPath,
                           QStringLiteral("-map_chapters"),
                           QStringLiteral("1")};
    if (path.endsWith(QStringLiteral(".m4b"), Qt::CaseInsensitive))
        arguments << QStringLiteral("-f") << QStringLiteral("mp4");
    return RunFfmpeg(arguments << path);
}

/// Writes a plain-colour PNG picture of size x size pixels with ffmpeg.
inline bool MakePicture(const QString& path, const QString& colour, int size = 32)
{
    return RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("color=c=%1:size=%2x%2").arg(colour).arg(size),
                      QStringLiteral("-frames:v"), QStringLiteral("1"), path});
}

} // namespace trellan::testing
