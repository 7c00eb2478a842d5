// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playback/cover_art.h"

#include "common/core/file_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

extern "C" {
#include <libavformat/avformat.h>
}

#include <sys/stat.h>

namespace trellan {
namespace {

// The picture's own kind by its first bytes: the cache file's extension, which the desktop's
// widgets go by.
QString PictureExtension(const QByteArray& picture)
{
    if (picture.startsWith("\x89PNG"))
        return QStringLiteral("png");
    if (picture.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (picture.startsWith("GIF8"))
        return QStringLiteral("gif");
    if (picture.startsWith("BM"))
        return QStringLiteral("bmp");
    if (picture.startsWith("RIFF") && picture.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    return QString();
}

} // namespace

QByteArray ReadCoverArt(const QString& path)
{
    // A FIFO or a device named like a media file would hold the opening for ever.
    const QByteArray name = common::EncodeFileName(path);
    struct stat status
    { };
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QByteArray();
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, name.constData(), nullptr, nullptr) < 0)
        return QByteArray();
    QByteArray picture;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream* stream = context->streams[i];
        const AVPacket& packet = stream->attached_pic;
        if ((stream->disposition & AV_DISPOSITION_ATTACHED_PIC) && packet.data && packet.size > 0 &&
            packet.size <= MaxCoverArtBytes) {
            picture = QByteArray(reinterpret_cast<const char*>(packet.data), packet.size);
            break;
        }
    }
    avformat_close_input(&context);
    return picture;
}

QString DefaultCoverArtFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
        QStringLiteral("/greek-writing-suite/trellan-covers");
}

QString CachedCoverArt(const QString& mediaPath, const QString& folder)
{
    const QByteArray picture = ReadCoverArt(mediaPath);
    const QString extension = PictureExtension(picture);
    // A picture of a kind no viewer knows is not offered.
    if (extension.isEmpty())
        return QString();
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex());
    const QString path = folder + u'/' + name + u'.' + extension;
    if (QFileInfo(path).isFile())
        return path;
    if (!QDir().mkpath(folder))
        return QString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size() || !file.commit())
        return QString();
    return path;
}

} // namespace trellan
