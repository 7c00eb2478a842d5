// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/file_types.h"

#include <QSet>

namespace trellan {

const QStringList FileTypes = {
    QStringLiteral("All files - Όλα τα είδη αρχείων"),
    QStringLiteral("*.basx;*.wax;*.m3u;*.wpl;*.wvx;*.wmx;*.wmd;*.wmz"),
    QStringLiteral("*.dvr-ms"),
    QStringLiteral("*.mid;*.rmi;*.midi"),
    QStringLiteral("*.mpeg;*.mpg;*.mpe;*.m1v;*.mp2;*.mpa;*.mpv2;*.mp2v"),
    QStringLiteral("*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff"),
    QStringLiteral("*.asf;*.wm;*.wma;*.wmv;*.wmd"),
    QStringLiteral("*.jpg;*.jpeg"),
    QStringLiteral("*.avi;*.wmv"),
    QStringLiteral("*.cda"),
    QStringLiteral("*.mp3"),
};

QString PatternForFileType(int index)
{
    if (index == AllFileTypes)
        return FileTypes.mid(1).join(u';');
    if (index < 0 || index >= FileTypes.size())
        return FileTypes[Mp3FileType];
    return FileTypes[index];
}

std::optional<bool> SaveTagsEnabledFor(int index)
{
    if (index == AllFileTypes)
        return std::nullopt;
    return index == Mp3FileType;
}

const QStringList& MediaExtensions()
{
    static const QStringList extensions = [] {
        QStringList list;
        for (const QString& pattern : PatternForFileType(AllFileTypes).split(u';')) {
            const QString extension = pattern.mid(2).toLower();
            if (!list.contains(extension))
                list.append(extension);
        }
        return list;
    }();
    return extensions;
}

namespace {

QString ExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (dot < 0 || dot < slash)
        return QString();
    return path.mid(dot + 1).toLower();
}

} // namespace

bool IsMediaFile(const QString& path)
{
    static const QSet<QString> extensions(MediaExtensions().begin(), MediaExtensions().end());
    return extensions.contains(ExtensionOf(path));
}

bool IsVideoFile(const QString& path)
{
    static const QStringList endings = {
        QStringLiteral("mpeg"), QStringLiteral(".mpg"), QStringLiteral(".avi"),
        QStringLiteral(".asf"), QStringLiteral(".wmv"), QStringLiteral(".jpg"),
        QStringLiteral("jpeg"), QStringLiteral(".mpe"), QStringLiteral(".m1v"),
        QStringLiteral("mpv2"), QStringLiteral("mp2v")};
    return endings.contains(path.right(4).toLower());
}

} // namespace trellan
