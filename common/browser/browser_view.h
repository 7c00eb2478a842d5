// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/page_view.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace common {

/// The browser operations the windows use, with the widget that shows the pages. The programs'
/// windows get a common::Browser (MakeBrowserView); tests give them one that only records the
/// calls, so that no page is loaded and no address is reached. Header only, like PageView.
class BrowserView : public PageView
{
public:
    /// The widget to place in the window; it belongs to the parent given to the maker.
    virtual QWidget* widget() = 0;

    /// History, home and search: false, doing nothing, when they cannot be done.
    virtual bool goBack() = 0;
    virtual bool goForward() = 0;
    virtual bool goHome() = 0;
    virtual bool goSearch() = 0;
    virtual void stop() = 0;

    virtual void setHomeAddress(const QString& pathOrAddress) = 0;
    virtual void setSearchAddress(const QString& pathOrAddress) = 0;

    /// Sizes the widget in pixels; negative sizes count as 0.
    virtual void setSize(int width, int height) = 0;

    /// Calls `follower` with the address of the page shown whenever it changes: a page
    /// navigated to, a link followed, history or home. The message shown for a failed load is
    /// no address of its own.
    virtual void followAddress(std::function<void(const QUrl& address)> follower) = 0;
};

/// Makes a browser view whose widget is a child of `parent`.
using BrowserMaker = std::function<std::unique_ptr<BrowserView>(QWidget* parent)>;

/// The real browser (common::Browser) as a BrowserView; in the common_browser library.
std::unique_ptr<BrowserView> MakeBrowserView(QWidget* parent);

} // namespace common
