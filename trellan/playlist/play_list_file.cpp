// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/play_list_file.h"

#include "trellan/playlist/file_types.h"

#include "common/core/file_names.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace trellan {
namespace {

// A play list of thousands of entries stays far below this.
constexpr qint64 LargestPlayListFile = 1 << 20;

QString ExtensionOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

QStringList M3uEntries(const QString& text)
{
    QStringList entries;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty() && !entry.startsWith(u'#'))
            entries.append(entry);
    }
    return entries;
}

QString XmlUnescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QStringList XmlEntries(const QString& text)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re((?:\bsrc|\bhref)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList entries;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString value = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
        if (!value.trimmed().isEmpty())
            entries.append(XmlUnescaped(value.trimmed()));
    }
    return entries;
}

// The local path an entry names, or nothing for an address of another kind (http:, smb:, ...).
std::optional<QString> LocalPath(const QString& entry, const QDir& folder)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(entry).hasMatch()) {
        const QUrl url(entry);
        if (!url.isLocalFile())
            return std::nullopt;
        // "%2e%2e" decodes to a ".." that would make a second name for a listed file.
        return QDir::cleanPath(common::LocalPathOfUrl(url));
    }
    return QDir::cleanPath(folder.absoluteFilePath(entry));
}

} // namespace

bool IsPlayListFile(const QString& path)
{
    static const QStringList extensions = {QStringLiteral("m3u"), QStringLiteral("wpl"),
                                           QStringLiteral("wax"), QStringLiteral("wvx"),
                                           QStringLiteral("wmx"), QStringLiteral("asx")};
    return extensions.contains(ExtensionOf(path));
}

PlayListEntries ReadPlayListFile(const QString& path)
{
    PlayListEntries entries;
    const common::FileRead read = common::ReadRegularFile(path, LargestPlayListFile);
    if (read.failure) {
        entries.leftOut = 1;
        entries.unread = read.failure;
        return entries;
    }
    const QString text = common::DecodeUserText(read.bytes);
    const QStringList named = ExtensionOf(path) == u"m3u" ? M3uEntries(text) : XmlEntries(text);
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QString& entry : named) {
        const std::optional<QString> local = LocalPath(entry, folder);
        // Only what plays as it is: no device, FIFO or folder, and no play list inside another.
        if (local && common::KindOfFile(*local) == common::FileKind::RegularFile &&
            IsMediaFile(*local) && !IsPlayListFile(*local))
            entries.mediaFiles.append(*local);
        else
            ++entries.leftOut;
    }
    return entries;
}

} // namespace trellan
