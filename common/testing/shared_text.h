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

} // namespace common
