// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QPointer>

namespace common {

/// Shows a secondary window without blocking its owner: the open one is raised, a closed one
/// (the secondary windows delete themselves on close) is made afresh by `make`. Returns it.
template<typename Window, typename Make>
Window* ShowSecondaryWindow(QPointer<Window>& window, Make make)
{
    if (!window)
        window = make();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace common
