// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// A paragraph of many lines broken by <br> (a forum post is one) is laid out as a whole on
// every change of its text: with a hundred kilobytes that is tens of milliseconds a keystroke.
// These scripts put its lines in groups, each an inline block as wide as the paragraph, so that
// the engine lays out only the group that changed. The groups show as the lines did (a line
// ended by <br> ends the same way at the end of a group) and give the same text to copy. Where
// a group ends depends on the lines' own text, not on their count from the top, so a line
// inserted or removed changes one or two groups, not every group after it; and a new version
// of the paragraph is compared line by line with the shown groups, so that only the groups from
// the first change to where the groups meet again are made anew. Paragraphs of fewer lines are
// left as they are, and so is every paragraph of a page whose style indents the first line of
// a paragraph.
const QString LineGroupsScript = uR"({
    fewest: 64,
    least: 16,
    most: 128,
    // A node's children. Walking from sibling to sibling is much faster than reading a list of
    // nodes by index or through Array methods (each such read goes through the engine's
    // bindings), and a paragraph has thousands of them.
    children(node) {
        const nodes = [];
        for (let child = node.firstChild; child; child = child.nextSibling)
            nodes.push(child);
        return nodes;
    },
    // Whether the paragraph has at least as many lines ended by <br> as a grouped one.
    isLong(paragraph) {
        let count = 0;
        for (let child = paragraph.firstChild; child && count < this.fewest;
             child = child.nextSibling) {
            if (child.nodeName === "BR")
                ++count;
        }
        return count >= this.fewest;
    },
    // Whether a group ends after the node; `state` goes from one node to the next.
    ends(node, state) {
        if (node.nodeName !== "BR") {
            const text = node.textContent;
            const last = text.length ? text.charCodeAt(text.length - 1) : 0;
            state.hash = (state.hash * 31 + text.length * 7 + last) | 0;
            return false;
        }
        ++state.count;
        const ends = (state.count >= this.least && (state.hash & 15) === 0)
            || state.count >= this.most;
        state.hash = 0;
        if (ends)
            state.count = 0;
        return ends;
    },
    // The nodes put in new groups of the shown document.
    make(nodes) {
        const groups = [], state = {count: 0, hash: 0};
        let group = null;
        for (const node of nodes) {
            if (!group) {
                group = document.createElement("line-group");
                group.setAttribute("style", "display: inline-block; width: 100%");
                groups.push(group);
            }
            group.appendChild(node);
            if (this.ends(node, state))
                group = null;
        }
        return groups;
    },
    // Groups the lines of every long paragraph of the shown document not grouped yet.
    groupAll() {
        if (!document.querySelector("p > br"))
            return;
        const long = Array.from(document.querySelectorAll("p"))
            .filter((paragraph) => this.isLong(paragraph));
        const indented = (paragraph) => parseFloat(getComputedStyle(paragraph).textIndent) !== 0;
        if (long.length === 0 || Array.from(document.querySelectorAll("p")).some(indented))
            return;
        for (const paragraph of long)
            paragraph.append(...this.make(this.children(paragraph)));
    },
    // Where two lists of nodes differ: from the first node that is not equal in both to past
    // the last one, in each list.
    changed(old, now) {
        let first = 0, oldEnd = old.length, newEnd = now.length;
        while (first < oldEnd && first < newEnd && old[first].isEqualNode(now[first]))
            ++first;
        while (oldEnd > first && newEnd > first && old[oldEnd - 1].isEqualNode(now[newEnd - 1])) {
            --oldEnd;
            --newEnd;
        }
        return {first, oldEnd, newEnd};
    },
    // Whether the shown paragraph is grouped and its new version `next` is to be grouped too.
    regroups(shown, next) {
        if (shown.nodeName !== "P" || next.nodeName !== "P" || shown.firstChild === null)
            return false;
        for (let child = shown.firstChild; child; child = child.nextSibling) {
            if (child.nodeName !== "LINE-GROUP")
                return false;
        }
        return this.isLong(next);
    },
    // Brings the shown grouped paragraph to its new version `next` (a paragraph of another
    // document, its lines not grouped).
    update(shown, next) {
        const groups = this.children(shown);
        const old = [], groupOf = [], starts = [];
        groups.forEach((group, index) => {
            starts.push(old.length);
            for (let node = group.firstChild; node; node = node.nextSibling) {
                old.push(node);
                groupOf.push(index);
            }
        });
        const groupStarts = new Set(starts);
        groupStarts.add(old.length);
        const now = this.children(next);
        const {first, oldEnd, newEnd} = this.changed(old, now);
        if (first === oldEnd && first === newEnd)
            return;
        // The new groups start where the group of the first change starts, and end where a new
        // group ends past the change at the end of a shown group: from there on they are the
        // same.
        const from = first < old.length ? groupOf[first] : groups.length - 1;
        const start = starts[from], shift = oldEnd - newEnd, state = {count: 0, hash: 0};
        let end = now.length;
        for (let i = start; i < now.length; ++i) {
            if (this.ends(now[i], state) && i + 1 >= newEnd && groupStarts.has(i + 1 + shift)) {
                end = i + 1;
                break;
            }
        }
        const kept = end === now.length ? groups.length : groupOf[end + shift];
        const made = this.make(now.slice(start, end).map((node) => document.adoptNode(node)));
        const before = kept < groups.length ? groups[kept] : null;
        for (let i = kept - 1; i >= from; --i)
            shown.removeChild(groups[i]);
        const part = document.createDocumentFragment();
        part.append(...made);
        shown.insertBefore(part, before);
    },
})"_s;

/// The text as a script's string literal.
QString JsonString(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact))
        .chopped(1)
        .mid(1);
}

// Puts a new version of the page in place of the shown one. The new document takes the old
// one's place in one step, within one task of the page: nothing is painted in between, so the
// page never shows its top or an empty view, and it stays where the user scrolled it (or goes
// to its end). Only the nodes that differ are swapped: the rest keep their layout, so a small
// edit of a long page costs little.
const QString PatchScript = uR"((function (change, version, atEnd, lines) {
    const kept = window.shownPageText;
    let html;
    if (change.text !== undefined)
        html = change.text;
    else if (kept && kept.version === change.base)
        html = kept.text.slice(0, change.start) + change.inserted
            + kept.text.slice(change.start + change.removed);
    else
        return "whole";
    window.shownPageText = {version: version, text: html};
    const x = window.scrollX, y = window.scrollY;
    // A text node gets only the characters by which its text differs from `b`.
    const retext = (node, b) => {
        const a = node.data;
        let head = 0, tail = 0;
        while (head < a.length && head < b.length && a[head] === b[head])
            ++head;
        while (tail < a.length - head && tail < b.length - head
               && a[a.length - 1 - tail] === b[b.length - 1 - tail])
            ++tail;
        node.replaceData(head, a.length - head - tail, b.slice(head, b.length - tail));
    };
    // A change within one run of plain text between two tags (no markup; no character
    // reference but the numbered ones the programs write for the letters their pages' code page
    // lacks) is made in the text node that shows the run, and nothing is parsed: the typing of
    // a letter. The run is found by its place among the runs of the same text, in the
    // page text and in the document's text nodes; where the two do not match one for one (the
    // run also in a comment or an attribute, a page changed by its own scripts), the page is
    // parsed as a whole.
    const changedRun = () => {
        if (change.text !== undefined)
            return false;
        const old = kept.text, start = change.start, end = change.start + change.removed;
        const from = old.lastIndexOf(">", start - 1) + 1, to = old.indexOf("<", end);
        if (from <= 0 || from > start || to < 0 || !/[A-Za-z\/!]/.test(old.charAt(to + 1)))
            return false;
        const run = old.slice(from, to);
        // The run's text as the engine reads it: a line end as a single LF, a numbered
        // reference as its character (only those the engine takes as they are: no control
        // characters, none it reads in another code page, no halves of a pair).
        const read = (raw) => {
            if (!/^(?:[^<>&\0]|&#[0-9]{1,7};)*$/.test(raw))
                return null;
            let valid = true;
            const character = (reference, digits) => {
                const code = Number(digits);
                if (code < 0x20 || (code >= 0x7F && code <= 0x9F)
                    || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                    valid = false;
                return valid ? String.fromCodePoint(code) : "";
            };
            const text = raw.replace(/\r\n?/g, "\n").replace(/&#([0-9]+);/g, character);
            return valid && /\S/.test(text) ? text : null;
        };
        const was = read(run);
        const is = read(old.slice(from, start) + change.inserted + old.slice(end, to));
        if (was === null || is === null)
            return false;
        const marked = ">" + run + "<";
        let runs = 0, place = -1;
        for (let at = old.indexOf(marked); at >= 0; at = old.indexOf(marked, at + 1)) {
            if (at + 1 === from)
                place = runs;
            ++runs;
        }
        const texts = document.createTreeWalker(document, NodeFilter.SHOW_TEXT);
        let node = null, nodes = 0;
        for (let text = texts.nextNode(); text; text = texts.nextNode()) {
            if (text.data === was) {
                if (nodes === place)
                    node = text;
                ++nodes;
            }
        }
        if (nodes !== runs || node === null)
            return false;
        retext(node, is);
        return true;
    };
    if (changedRun()) {
        window.scrollTo(x, atEnd ? document.documentElement.scrollHeight : y);
        return true;
    }
    const fresh = new DOMParser().parseFromString(html, "text/html");
    const sameShell = (a, b) => a.cloneNode(false).isEqualNode(b.cloneNode(false));
    const patch = (shown, next) => {
        if (lines.regroups(shown, next))
            return lines.update(shown, next);
        const old = lines.children(shown), now = lines.children(next);
        const {first, oldEnd, newEnd} = lines.changed(old, now);
        if (oldEnd - first === 1 && newEnd - first === 1) {
            const was = old[first], is = now[first];
            // One element changed within: change only what differs inside it.
            if (was.nodeType === Node.ELEMENT_NODE && sameShell(was, is))
                return patch(was, is);
            // One text changed: its node keeps its place and gets only the characters that
            // differ.
            if (was.nodeType === Node.TEXT_NODE && is.nodeType === Node.TEXT_NODE)
                return retext(was, is.data);
        }
        const before = oldEnd < old.length ? old[oldEnd] : null;
        for (let i = oldEnd - 1; i >= first; --i)
            shown.removeChild(old[i]);
        const part = document.createDocumentFragment();
        for (let i = first; i < newEnd; ++i)
            part.appendChild(document.adoptNode(now[i]));
        shown.insertBefore(part, before);
    };
    if (!document.head.isEqualNode(fresh.head))
        document.head.replaceWith(document.adoptNode(fresh.head));
    if (document.body && sameShell(document.body, fresh.body))
        patch(document.body, fresh.body);
    else
        document.body.replaceWith(document.adoptNode(fresh.body));
    lines.groupAll();
    window.scrollTo(x, atEnd ? document.documentElement.scrollHeight : y);
    return true;
}))"_s;

} // namespace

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
    m_view->page()->runJavaScript(script);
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
        m_view->page()->runJavaScript(u'(' + LineGroupsScript + u").groupAll()"_s,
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
    QFile file(shown.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    sendPage(DecodePage(file.readAll()), atEnd);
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
    const QString script = PatchScript + u'(' + change + u", "_s + QString::number(version) +
        (atEnd ? u", true, "_s : u", false, "_s) + LineGroupsScript + u')';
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
