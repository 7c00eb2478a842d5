// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/window_checks.h"

#include "common/widgets/about_window.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace common {

// The window is shown and must become active before anything is measured, because size and focus
// are only settled then. The first fault found is returned.
QString CheckOpensToFitWithFocusIn(QWidget& window, const QString& typingBoxName)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return u"the window never became active"_s;
    // Width and height are each compared with the free area of the window's own screen. For
    // example, 1300x700 against 1280x1000 free fails on width.
    const QRect available = window.screen()->availableGeometry();
    if (window.width() > available.width() || window.height() > available.height()) {
        return u"the window is %1x%2 on a screen with %3x%4 free"_s.arg(window.width())
            .arg(window.height())
            .arg(available.width())
            .arg(available.height());
    }
    // The focus is read application-wide, and no focus at all is reported as "nothing".
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->objectName() != typingBoxName) {
        return u"the focus is in %1, not in %2"_s.arg(
            focused ? focused->objectName() : u"nothing"_s, typingBoxName);
    }
    return {};
}

QString CheckAboutActionOpensOneAboutWindow(QWidget& window, const QString& caption)
{
    auto* info = window.findChild<QAction*>(u"aboutAction"_s);
    if (!info)
        return u"no aboutAction"_s;
    if (info->text() != caption)
        return u"the about item reads "_s + info->text();
    // findChild only searches the window's descendants, so the about window must be parented to
    // the window to be found here.
    info->trigger();
    auto* about = window.findChild<AboutWindow*>();
    if (!about || !about->isVisible())
        return u"no about window shown"_s;
    if (about->isModal())
        return u"the about window blocks the program"_s;
    // After a second trigger, exactly one about window must exist among the descendants. Either
    // zero or two fails.
    info->trigger();
    if (window.findChildren<AboutWindow*>().size() != 1)
        return u"a second about window"_s;
    return {};
}

} // namespace common
