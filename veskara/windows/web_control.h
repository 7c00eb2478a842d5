// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/page_view.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace veskara {

/// The browser operations the editor's windows use, with the widget that shows the pages. The
/// program's windows get a common::Browser (MakeBrowserControl); tests give them one that only
/// records the calls, so that no page is loaded and no address is reached.
class WebControl : public common::PageView
{
public:
    /// The widget to place in the window; it belongs to the parent given to the maker.
    virtual QWidget* widget() = 0;

    /// History, home and search: false, doing nothing, when they cannot be done.
    virtual bool GoBack() = 0;
    virtual bool GoForward() = 0;
    virtual bool GoHome() = 0;
    virtual bool GoSearch() = 0;
    virtual void Stop() = 0;

    virtual void SetHomeAddress(const QString& pathOrAddress) = 0;
    virtual void SetSearchAddress(const QString& pathOrAddress) = 0;

    /// Sizes the widget in pixels; negative sizes count as 0.
    virtual void SetSize(int width, int height) = 0;
};

/// Makes a browser control whose widget is a child of `parent`.
using WebControlMaker = std::function<std::unique_ptr<WebControl>(QWidget* parent)>;

/// The real browser (common::Browser) as a WebControl.
std::unique_ptr<WebControl> MakeBrowserControl(QWidget* parent);

} // namespace veskara
