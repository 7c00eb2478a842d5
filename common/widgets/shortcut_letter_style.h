// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QProxyStyle>

namespace common {

/// The application's style, with one addition: a button whose Alt shortcut was given without
/// an '&' in its caption (GiveAltShortcuts) shows the shortcut's letter underlined, as Qt shows
/// a mnemonic, while its text stays the caption as written.
class ShortcutLetterStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace common
