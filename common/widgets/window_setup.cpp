// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/window_setup.h"

#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace common {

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
