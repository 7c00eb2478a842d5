// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/shortcut_letter_style.h"

#include "common/widgets/window_setup.h"

#include <QAbstractButton>
#include <QStyleOptionButton>

namespace common {

void ShortcutLetterStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const
{
    // Only push, check and radio button labels are considered.
    const bool buttonLabel = element == CE_PushButtonLabel || element == CE_CheckBoxLabel ||
        element == CE_RadioButtonLabel;
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* buttonOption = qstyleoption_cast<const QStyleOptionButton*>(option);
    // A caption that already has '&' keeps Qt's own mnemonic; only captions without one get the
    // letter marked.
    if (buttonLabel && button && buttonOption && !buttonOption->text.contains(u'&')) {
        const int letter = ShortcutLetterIndex(buttonOption->text, button->shortcut());
        if (letter >= 0) {
            QStyleOptionButton marked(*buttonOption);
            // The '&' is inserted into a copy of the option, so the button's text stays as
            // written: index 0 in "Open" draws "&Open".
            marked.text.insert(letter, u'&');
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    }
    // Every other element, and any button whose shortcut letter is not in its caption, is drawn
    // unchanged.
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace common
