// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/window_setup.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <set>

namespace common {

void GiveAltShortcuts(QWidget& window)
{
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    std::set<QChar> taken;
    for (const QAbstractButton* button : buttons) {
        const QKeySequence own = button->shortcut();
        if (!own.isEmpty())
            taken.insert(QChar(own[0].key()).toUpper());
    }
    for (QAbstractButton* button : buttons) {
        if (!button->shortcut().isEmpty())
            continue;
        for (const QChar c : button->text()) {
            // An accented letter is typed as its plain letter with Alt.
            QChar letter = c.toUpper();
            if (letter.decompositionTag() == QChar::Canonical)
                letter = letter.decomposition().at(0);
            if (!letter.isLetter() || !taken.insert(letter).second)
                continue;
            button->setShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())));
            break;
        }
    }
}

QSize FittingSize(QSize wanted, const QRect& available, QSize frame)
{
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    return wanted.boundedTo(room);
}

void ResizeToFitScreen(QWidget& window, QSize wanted)
{
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    // The frame is only known once the window is shown; its usual size comes from the style.
    const QStyle* style = window.style();
    const int border = 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const QSize frame(border,
                      border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const QRect available = screen->availableGeometry();
    const QSize size = FittingSize(wanted, available, frame);
    window.resize(size);
    // A window cut down to the screen has no room left for the desktop's cascade: it would
    // be placed partly off the screen, so it is put in the middle of the free area.
    if (window.isWindow() && size != wanted) {
        const QSize outer = window.size() + frame;
        window.move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                    available.top() + std::max(0, (available.height() - outer.height()) / 2));
    }
}

} // namespace common
