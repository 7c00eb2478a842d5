// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <atomic>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace common {

/// Blocks every request an offline browser may not make. The engine calls it on its own
/// threads, hence the atomic flag.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    std::atomic<bool> offline {false};

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (offline.load() && !OfflineAllows(info.requestUrl()))
            info.block(true);
    }
};

bool OfflineAllows(const QUrl& address)
{
    static const QStringList local = {u"file"_s, u"about"_s, u"data"_s, u"blob"_s, u"qrc"_s};
    return address.isValid() && local.contains(address.scheme().toLower());
}

QUrl NavigationAddress(const QString& pathOrAddress)
{
    const QString text = pathOrAddress.trimmed();
    if (text.isEmpty())
        return QUrl(u"about:blank"_s);
    // A path is taken whole as a file name; parsing it as an address would cut it at "#" or "?".
    if (QDir::isAbsolutePath(pathOrAddress))
        return QUrl::fromLocalFile(pathOrAddress);
    return QUrl::fromUserInput(text);
}

QString PolytonicFallbackFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {u"GFS Didot"_s, u"DejaVu Serif"_s}) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

void PrepareBrowserEngine()
{
    // The engine draws with OpenGL contexts shared with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

int TwipsToPixels(int twips)
{
    return static_cast<int>(std::nearbyint(twips / 15.0));
}

Browser::Browser(QWidget* parent)
    : QWidget(parent)
    , m_profile(new QWebEngineProfile(this)) // no storage name: nothing is kept on disk
    , m_interceptor(new OfflineInterceptor(this))
    , m_view(new QWebEngineView(this))
{
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setUrlRequestInterceptor(m_interceptor);

    const QString family = PolytonicFallbackFamily();
    if (!family.isEmpty()) {
        QWebEngineSettings* settings = m_profile->settings();
        settings->setFontFamily(QWebEngineSettings::StandardFont, family);
        settings->setFontFamily(QWebEngineSettings::SerifFont, family);
    }

    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    m_view->setObjectName(u"view"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // engine -> the scroll place of a reload, then callers who want to know
    connect(m_view, &QWebEngineView::loadFinished, this, &Browser::scrollAfterLoad);
    connect(m_view, &QWebEngineView::loadFinished, this, &Browser::loadFinished);
}

Browser::~Browser()
{
    // The page must go before its profile.
    delete m_view;
}

void Browser::setOffline(bool offline)
{
    m_interceptor->offline = offline;
}

bool Browser::offline() const
{
    return m_interceptor->offline.load();
}

void Browser::navigate(const QString& pathOrAddress)
{
    m_scrollAfterLoad = ScrollAfterLoad::Unchanged; // a new page starts at its top
    m_view->load(NavigationAddress(pathOrAddress));
}

void Browser::refresh()
{
    // The engine restores the place on some reloads and not on others (a page rewritten
    // shorter, a reload before the last one finished): put it back in every case.
    if (m_scrollAfterLoad == ScrollAfterLoad::Unchanged) {
        m_keptScroll = m_view->page()->scrollPosition();
        m_scrollAfterLoad = ScrollAfterLoad::Kept;
    }
    m_view->reload();
}

void Browser::refreshAtEnd()
{
    m_scrollAfterLoad = ScrollAfterLoad::End;
    m_view->reload();
}

void Browser::scrollAfterLoad(bool ok)
{
    const ScrollAfterLoad scroll = std::exchange(m_scrollAfterLoad, ScrollAfterLoad::Unchanged);
    if (!ok || scroll == ScrollAfterLoad::Unchanged)
        return;
    const QString script = scroll == ScrollAfterLoad::End
        ? u"window.scrollTo(window.scrollX, document.documentElement.scrollHeight)"_s
        : u"window.scrollTo(%1, %2)"_s.arg(m_keptScroll.x()).arg(m_keptScroll.y());
    m_view->page()->runJavaScript(script);
}

bool Browser::goBack()
{
    if (!m_view->history()->canGoBack())
        return false;
    m_view->back();
    return true;
}

bool Browser::goForward()
{
    if (!m_view->history()->canGoForward())
        return false;
    m_view->forward();
    return true;
}

bool Browser::goHome()
{
    if (m_home.trimmed().isEmpty())
        return false;
    navigate(m_home);
    return true;
}

bool Browser::goSearch()
{
    if (m_search.trimmed().isEmpty())
        return false;
    navigate(m_search);
    return true;
}

void Browser::stop()
{
    m_view->stop();
}

void Browser::setHomeAddress(const QString& pathOrAddress)
{
    m_home = pathOrAddress;
}

void Browser::setSearchAddress(const QString& pathOrAddress)
{
    m_search = pathOrAddress;
}

void Browser::setSize(int width, int height)
{
    resize(std::max(width, 0), std::max(height, 0));
}

QUrl Browser::address() const
{
    return m_view->url();
}

} // namespace common
