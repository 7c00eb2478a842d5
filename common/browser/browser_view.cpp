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
    explicit BrowserForwarder(QWidget* parent)
        : m_browser(new Browser(parent))
    { }

    QWidget* widget() override { return m_browser; }
    void SetOffline(bool offline) override
    {
        if (m_browser)
            m_browser->SetOffline(offline);
    }
    void Navigate(const QString& pathOrAddress) override
    {
        if (m_browser)
            m_browser->Navigate(pathOrAddress);
    }
    void Refresh() override
    {
        if (m_browser)
            m_browser->Refresh();
    }
    void RefreshAtEnd() override
    {
        if (m_browser)
            m_browser->RefreshAtEnd();
    }
    bool GoBack() override { return m_browser && m_browser->GoBack(); }
    bool GoForward() override { return m_browser && m_browser->GoForward(); }
    bool GoHome() override { return m_browser && m_browser->GoHome(); }
    bool GoSearch() override { return m_browser && m_browser->GoSearch(); }
    void Stop() override
    {
        if (m_browser)
            m_browser->Stop();
    }
    void SetHomeAddress(const QString& pathOrAddress) override
    {
        if (m_browser)
            m_browser->SetHomeAddress(pathOrAddress);
    }
    void SetSearchAddress(const QString& pathOrAddress) override
    {
        if (m_browser)
            m_browser->SetSearchAddress(pathOrAddress);
    }
    void SetSize(int width, int height) override
    {
        if (m_browser)
            m_browser->SetSize(width, height);
    }

private:
    QPointer<Browser> m_browser;
};

} // namespace

std::unique_ptr<BrowserView> MakeBrowserView(QWidget* parent)
{
    return std::make_unique<BrowserForwarder>(parent);
}

} // namespace common
