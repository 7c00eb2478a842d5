// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace common {

/// What the page operations ask of the preview: the three browser operations a page program
/// uses on its page. `Browser` is the real one; tests record the calls instead. Header only, so
/// that code using it does not pull in the browser engine.
class PageView
{
public:
    virtual ~PageView() = default;
    /// In offline mode only local files (and the engine's own pages) load.
    virtual void setOffline(bool offline) = 0;
    /// Loads and shows a full file path or an address typed by the user. A missing file shows
    /// the engine's error view; nothing is raised to the caller.
    virtual void navigate(const QString& pathOrAddress) = 0;
    /// Loads again whatever is shown now, reading a rewritten file afresh, and keeps the place
    /// the page is scrolled to.
    virtual void refresh() = 0;
    /// Loads again like refresh, and then shows the end of the page (the user writes there).
    virtual void refreshAtEnd() { refresh(); }
};

} // namespace common
