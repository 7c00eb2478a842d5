// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QFont>

namespace numerel {

/// The font of the boxes of Greek text (words, the file's text).
inline QFont TextFont()
{
    QFont font(QStringLiteral("Verdana"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

/// The font of the boxes of numbers (the sum, the searched number, the count of finds).
inline QFont NumberFont()
{
    QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace numerel
