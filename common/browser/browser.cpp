// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"

#include "common/browser/screen_reader.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

// The library is static and nothing in it refers to its resources: they are registered by hand,
// by their .qrc file's name, outside any namespace.
static void RegisterPageScripts()
{
    Q_INIT_RESOURCE(browser_scripts);
}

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

QString DecodePage(const QByteArray& bytes)
{
    // The engine's own order: a byte-order mark, then the charset the page declares near its
    // start, then UTF-8 when the bytes are valid UTF-8, else windows-1253 (Greek pages).
    const QStringDecoder::Encoding marked[] = {QStringDecoder::Utf8, QStringDecoder::Utf16LE,
                                               QStringDecoder::Utf16BE};
    const QByteArray marks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    for (int i = 0; i < 3; ++i) {
        if (bytes.startsWith(marks[i]))
            return QStringDecoder(marked[i])(bytes.mid(marks[i].size()));
    }
    static const QRegularExpression declared(u"charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(bytes.left(1024)));
    if (match.hasMatch()) {
        QStringDecoder decoder(match.captured(1).toLatin1().constData());
        if (decoder.isValid())
            return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QStringDecoder("windows-1253")(bytes);
}

QString LoadFailureReason(int errorCode, bool httpError)
{
    if (httpError)
        return u"ο διακομιστής απάντησε με σφάλμα %1"_s.arg(errorCode);
    switch (errorCode) {
    case -3:
        return u"η φόρτωση διακόπηκε"_s;
    case -7:
    case -118:
        return u"ο διακομιστής δεν απάντησε εγκαίρως"_s;
    case -10:
        return u"δεν επιτρέπεται η πρόσβαση"_s;
    case -20:
    case -27:
        return u"η διεύθυνση δεν επιτρέπεται εκτός σύνδεσης"_s;
    case -100:
    case -101:
        return u"η σύνδεση διακόπηκε"_s;
    case -102:
        return u"ο διακομιστής αρνήθηκε τη σύνδεση"_s;
    case -105:
    case -137:
        return u"ο διακομιστής δεν βρέθηκε"_s;
    case -106:
        return u"δεν υπάρχει σύνδεση στο διαδίκτυο"_s;
    case -300:
        return u"η διεύθυνση δεν είναι έγκυρη"_s;
    case -301:
    case -302:
        return u"άγνωστο είδος διεύθυνσης"_s;
    default:
        break;
    }
    if (errorCode <= -200 && errorCode > -300)
        return u"το πιστοποιητικό ασφαλείας του διακομιστή δεν είναι έγκυρο"_s;
    if (errorCode <= -100 && errorCode > -200)
        return u"η σύνδεση με τον διακομιστή απέτυχε"_s;
    return u"η σελίδα δεν φορτώθηκε (σφάλμα %1)"_s.arg(errorCode);
}

QString LoadFailurePage(const QUrl& address, const QString& reason)
{
    return u"<p style=\"font-family: sans-serif\">Η σελίδα <b>%1</b> δεν ανοίγει: %2.</p>"_s.arg(
        address.toDisplayString().toHtmlEscaped(), reason.toHtmlEscaped());
}

namespace {

/// The text as a script's string literal.
QString JsonString(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact))
        .chopped(1)
        .mid(1);
}

} // namespace

const std::vector<std::pair<PageScript, QString>>& PageScriptFiles()
{
    static const std::vector<std::pair<PageScript, QString>> files = {
        {PageScript::LineGroups, u"line_groups.js"_s},
        {PageScript::PatchPage, u"patch_page.js"_s},
    };
    return files;
}

const QString& PageScriptText(PageScript script)
{
    // Read once: the resources do not change while the program runs.
    static const std::map<PageScript, QString> texts = [] {
        RegisterPageScripts();
        std::map<PageScript, QString> read;
        for (const auto& [each, file] : PageScriptFiles()) {
            read.emplace(each, ResourceText(u":/common/browser/scripts/"_s + file));
        }
        return read;
    }();
    return texts.at(script);
}

int TwipsToPixels(int twips)
{
    return static_cast<int>(std::nearbyint(twips / 15.0));
}

Browser::Browser(QWidget* parent)
    : QWidget(parent)
    // The engine starts with the first profile: told first whether to read its pages out.
    , m_profile((ExposePagesToScreenReaders(), new QWebEngineProfile(this))) // kept nowhere
    , m_interceptor(new OfflineInterceptor(this))
    , m_view(new QWebEngineView(this))
{
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setUrlRequestInterceptor(m_interceptor);
    // A page that fails to load gets the browser's own short Greek message (showLoadFailure),
    // never the engine's English error page.
    m_profile->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);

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

    // engine -> the load state, the scroll place of a reload or the message of a failed load,
    // then callers who want to know
    connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl& address) {
        if (address.isEmpty() || isFailureMessage(address))
            return;
        m_address = address;
        emit addressChanged(address);
    });
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                // The message of a failure is no page of its own: its load is nobody's business.
                if (isFailureMessage(info.url()))
                    return;
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    m_loading = true;
                    return;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                    loadEnded(true);
                    return;
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    loadEnded(false);
                    return;
                case QWebEngineLoadingInfo::LoadFailedStatus:
                    loadEnded(false);
                    showLoadFailure(info);
                    return;
                }
            });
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
    m_address = NavigationAddress(pathOrAddress);
    m_view->load(m_address);
}

void Browser::refresh()
{
    if (replaceShownPage(false))
        return;
    // The engine restores the place on some reloads and not on others (a page rewritten
    // shorter, a reload before the last one finished): put it back in every case.
    if (m_scrollAfterLoad == ScrollAfterLoad::Unchanged) {
        m_keptScroll = m_view->page()->scrollPosition();
        m_scrollAfterLoad = ScrollAfterLoad::Kept;
    }
    loadAgain();
}

void Browser::refreshAtEnd()
{
    if (replaceShownPage(true))
        return;
    m_scrollAfterLoad = ScrollAfterLoad::End;
    loadAgain();
}

void Browser::scrollAfterLoad(bool ok)
{
    const ScrollAfterLoad scroll = std::exchange(m_scrollAfterLoad, ScrollAfterLoad::Unchanged);
    if (!ok || scroll == ScrollAfterLoad::Unchanged)
        return;
    const QString script = scroll == ScrollAfterLoad::End
        ? u"window.scrollTo(window.scrollX, document.documentElement.scrollHeight)"_s
        : u"window.scrollTo(%1, %2)"_s.arg(m_keptScroll.x()).arg(m_keptScroll.y());
    // In the browser's own world, so that it also scrolls a page whose scripts are off.
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void Browser::loadEnded(bool ok)
{
    m_loading = false;
    m_pageShown = ok;
    // A new document: its script world has no page text yet.
    m_pageVersion = 0;
    if (ok && m_address.isLocalFile()) {
        // A local page is refreshed in place as it is edited: its long paragraphs are grouped
        // now, as each new version of the page will be, so that the first edit changes one
        // group too.
        m_view->page()->runJavaScript(u'(' + PageScriptText(PageScript::LineGroups) +
                                          u").groupAll()"_s,
                                      QWebEngineScript::ApplicationWorld,
                                      [this](const QVariant&) { emit loadFinished(true); });
        scrollAfterLoad(ok);
        return;
    }
    scrollAfterLoad(ok);
    emit loadFinished(ok);
}

bool Browser::isFailureMessage(const QUrl& address) const
{
    return !m_failureMessage.isEmpty() && address == m_failureMessage;
}

void Browser::loadAgain()
{
    // After a failure the engine shows an empty page or the message: try the address again.
    if (m_view->url() != m_address)
        m_view->load(m_address);
    else
        m_view->reload();
}

bool Browser::replaceShownPage(bool atEnd)
{
    // Only a local page that is shown whole, with no load under way, is replaced in place.
    const QUrl shown = address();
    if (!m_pageShown || m_loading || !shown.isLocalFile())
        return false;
    const FileRead page = ReadRegularFile(shown.toLocalFile(), MaxPageFileBytes);
    if (page.failure)
        return false;
    sendPage(DecodePage(page.bytes), atEnd);
    return true;
}

void Browser::sendPage(const QString& html, bool atEnd)
{
    // The script keeps the page text it was last given, in the browser's own script world
    // (which the page's scripts do not see): only the part that changed since is sent, with
    // the version it changes. A script that has no such text (a page was loaded since) answers
    // "whole", and the newest page goes again, whole.
    QString change;
    const QString& kept = m_pageInView;
    if (m_pageVersion > 0) {
        const qsizetype shorter = std::min(kept.size(), html.size());
        qsizetype start =
            std::mismatch(kept.begin(), kept.begin() + shorter, html.begin()).first - kept.begin();
        qsizetype end = 0;
        while (end < shorter - start && kept[kept.size() - 1 - end] == html[html.size() - 1 - end])
            ++end;
        // Never half a surrogate pair on either side of the change.
        if (start > 0 && html[start - 1].isHighSurrogate())
            --start;
        if (end > 0 && html[html.size() - end].isLowSurrogate())
            --end;
        change = u"{base: %1, start: %2, removed: %3, inserted: %4}"_s.arg(m_pageVersion)
                     .arg(start)
                     .arg(kept.size() - start - end)
                     .arg(JsonString(html.mid(start, html.size() - start - end)));
    } else {
        change = u"{text: %1}"_s.arg(JsonString(html));
    }
    m_pageInView = html;
    const quint64 version = ++m_pageVersion;
    const QString script = PageScriptText(PageScript::PatchPage) + u'(' + change + u", "_s +
        QString::number(version) + (atEnd ? u", true, "_s : u", false, "_s) +
        PageScriptText(PageScript::LineGroups) + u')';
    m_view->page()->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [this, version, atEnd](const QVariant& done) {
            if (done.toString() != u"whole"_s) {
                emit loadFinished(done.toBool());
            } else if (version == m_pageVersion && m_pageShown && !m_loading) {
                m_pageVersion = 0;
                sendPage(m_pageInView, atEnd);
            }
        });
}

void Browser::showLoadFailure(const QWebEngineLoadingInfo& info)
{
    // A page that is not there shows as an empty page; any other failure as a short message
    // with the address and the reason. Either stands for the address that failed, which the
    // engine does not report as shown.
    const QUrl address = info.url();
    emit addressChanged(address);
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile()))
        return;
    const QString page = LoadFailurePage(
        address,
        LoadFailureReason(info.errorCode(),
                          info.errorDomain() == QWebEngineLoadingInfo::HttpErrorDomain));
    m_failureMessage = QUrl(u"data:text/html;charset=UTF-8,"_s +
                            QString::fromLatin1(QUrl::toPercentEncoding(page)));
    m_view->load(m_failureMessage);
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
    return m_address;
}

} // namespace common
