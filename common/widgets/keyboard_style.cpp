// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/keyboard_style.h"

#include "common/widgets/window_setup.h"

#include <QAbstractButton>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace common {

void KeyboardStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    // Only the labels of push, check and radio buttons take the added underline.
    const bool buttonLabel = element == CE_PushButtonLabel || element == CE_CheckBoxLabel ||
        element == CE_RadioButtonLabel;
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* buttonOption = qstyleoption_cast<const QStyleOptionButton*>(option);
    // A caption that already has '&' is left to Qt's own mnemonic handling.
    if (buttonLabel && button && buttonOption && !buttonOption->text.contains(u'&')) {
        // A negative index means the shortcut's letter is not in the caption, and the label is
        // drawn as given.
        const int letter = ShortcutLetterIndex(buttonOption->text, button->shortcut());
        if (letter >= 0) {
            // The '&' goes into a copy of the option, so the button's own text never changes: an
            // index of 2 in "Save" draws "Sa&ve".
            QStyleOptionButton marked(*buttonOption);
            marked.text.insert(letter, u'&');
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    }
    // The menu bar in the keyboard's hands shows where the keyboard is.
    const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // A selected title of a menu bar that has the focus is drawn sunken, as if pressed.
    if (element == CE_MenuBarItem && menuItem && widget && widget->hasFocus() &&
        (menuItem->state & State_Selected)) {
        QStyleOptionMenuItem marked(*menuItem);
        marked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &marked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int KeyboardStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    // Turning this hint on lets Alt pressed and released alone move the focus to the menu bar.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace common
