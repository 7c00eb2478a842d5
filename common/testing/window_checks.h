// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

class QWidget;

// Checks that every program's window tests make alike. Each returns what it found wrong, or the
// empty string; VERIFY_NO_FAULT(check) fails the test with that text.
namespace common {

/// The window, shown, fits in the free area of the screen it is on, and the keyboard focus is
/// in the box the user types in (the child named `typingBoxName`).
QString CheckOpensToFitWithFocusIn(QWidget& window, const QString& typingBoxName);

/// The window's menu item "aboutAction" reads `caption` and opens the about window without
/// blocking the program; a second time it shows the same about window, not another.
QString CheckAboutActionOpensOneAboutWindow(QWidget& window, const QString& caption);

} // namespace common

#define VERIFY_NO_FAULT(check)                                                                     \
    do {                                                                                           \
        const QString fault = (check);                                                             \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                              \
    } while (false)
