// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser_view.h"

#include "common/browser/browser.h"

#include <QPointer>

namespace common {
namespace {

/// Forwards to a Browser. The browser belongs to its parent widget, which may delete it
/// first while its window closes; the calls then do nothing.
class BrowserForwarder : public BrowserView
{
public:
    // The Browser is made a child of `parent`, so the parent owns and deletes it; the forwarder
    // holds it only through a QPointer, which becomes null once the widget is destroyed, and never
    // deletes it itself.
    explicit BrowserForwarder(QWidget* parent)
        : m_browser(new Browser(parent))
    { }

    // Null once the parent has deleted the browser.
    QWidget* widget() override { return m_browser; }
    void setOffline(bool offline) override
    {
        if (m_browser)
            m_browser->setOffline(offline);
    }
    void navigate(const QString& pathOrAddress) override
    {
        if (m_browser)
            m_browser->navigate(pathOrAddress);
    }
    void refresh() override
    {
        if (m_browser)
            m_browser->refresh();
    }
    void refreshAtEnd() override
    {
        if (m_browser)
            m_browser->refreshAtEnd();
    }
    // When the browser is gone, && gives false without calling it, the same answer as an operation
    // that cannot be done.
    bool goBack() override { return m_browser && m_browser->goBack(); }
    bool goForward() override { return m_browser && m_browser->goForward(); }
    bool goHome() override { return m_browser && m_browser->goHome(); }
    bool goSearch() override { return m_browser && m_browser->goSearch(); }
    void stop() override
    {
        if (m_browser)
            m_browser->stop();
    }
    void setHomeAddress(const QString& pathOrAddress) override
    {
        if (m_browser)
            m_browser->setHomeAddress(pathOrAddress);
    }
    void setSearchAddress(const QString& pathOrAddress) override
    {
        if (m_browser)
            m_browser->setSearchAddress(pathOrAddress);
    }
    void setSize(int width, int height) override
    {
        if (m_browser)
            m_browser->setSize(width, height);
    }
    // The browser is the connection's context object, so the connection ends when the browser is
    // destroyed; when the browser is already gone, the follower is dropped and never called.
    void followAddress(std::function<void(const QUrl& address)> follower) override
    {
        if (m_browser)
            QObject::connect(m_browser, &Browser::addressChanged, m_browser, std::move(follower));
    }

private:
    QPointer<Browser> m_browser;
};

} // namespace

// The caller owns only the forwarder; the widget stays owned by `parent` and may outlive or
// predecease it.
std::unique_ptr<BrowserView> MakeBrowserView(QWidget* parent)
{
    return std::make_unique<BrowserForwarder>(parent);
}

} // namespace common
