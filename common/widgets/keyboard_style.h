// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QProxyStyle>

namespace common {

/// The application's style, with two additions for the keyboard: a button whose Alt shortcut
/// was given without an '&' in its caption (GiveAltShortcuts) shows the shortcut's letter
/// underlined, as Qt shows a mnemonic, while its text stays the caption as written; and Alt
/// pressed and released alone takes the keyboard to the menu bar with its first title
/// highlighted, ready for the arrow keys and Return (the title the keyboard is on is drawn as
/// the one under the mouse).
class KeyboardStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace common
