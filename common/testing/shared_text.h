// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QFile>
#include <QString>

namespace common {

/// A Greek text of the shared data folder beside the source tree, or the empty string when that
/// folder is absent (a user's clone): the caller skips its cases then.
inline QString SharedText(const QString& name)
{
    QFile file(QStringLiteral(GREEKSUITE_SHARED_DATA) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

/// The text with its acute accents as oxia letters: the shared texts write the acute with the
/// tonos letters, while the polytonic editor's keys stand for the oxia ones.
inline QString TonosToOxia(QString text)
{
    static const QString tonos =
        QStringLiteral("\u03AC\u03AD\u03AE\u03AF\u03CC\u03CD\u03CE\u0390\u03B0");
    static const QString oxia =
        QStringLiteral("\u1F71\u1F73\u1F75\u1F77\u1F79\u1F7B\u1F7D\u1FD3\u1FE3");
    for (QChar& c : text) {
        const qsizetype at = tonos.indexOf(c);
        if (at >= 0)
            c = oxia[at];
    }
    return text;
}

} // namespace common
