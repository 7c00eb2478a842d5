// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/page_view.h"

#include <QPointF>
#include <QUrl>
#include <QWidget>

#include <utility>
#include <vector>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace common {

class OfflineInterceptor;

/// Whether a browser in offline mode may load the address: local files and the engine's own
/// in-memory pages (about:, data:, blob:, qrc:), never anything from a network.
bool OfflineAllows(const QUrl& address);

/// The address that `Browser::navigate` loads for what it is given: an absolute path becomes a
/// file address (existing or not, with "#", "?" and spaces kept as part of the name); anything
/// else is read as an address typed by a user ("el.wikipedia.org" becomes an http address);
/// blank text becomes about:blank.
QUrl NavigationAddress(const QString& pathOrAddress);

/// The first installed font family that holds the Greek Extended letters, from a short list of
/// the fonts the install script provides ("GFS Didot", "DejaVu Serif"); empty when none is
/// installed. Needs a QGuiApplication.
QString PolytonicFallbackFamily();

/// Readies the browser engine; call it in main() before the QApplication is created, in every
/// program that shows a Browser.
void PrepareBrowserEngine();

/// The text of a page file's bytes, decoded as the engine decodes them: by a byte-order mark,
/// else by the charset the page declares, else as UTF-8 when valid, else as windows-1253.
QString DecodePage(const QByteArray& bytes);

/// Why a page did not load, in a few Greek words, from the engine's error code (a negative
/// network error, or the HTTP status when `httpError`).
QString LoadFailureReason(int errorCode, bool httpError);

/// The short page shown in place of a page that failed to load: its address and the reason.
QString LoadFailurePage(const QUrl& address, const QString& reason);

/// A script the browser runs in its pages. Each is a file of common/browser/scripts/, built into
/// the library as the resource ":/common/browser/scripts/<file>"; each file holds one expression.
enum class PageScript {
    /// line_groups.js, an object of functions. A paragraph of many lines broken by <br> (a forum
    /// post is one) is laid out as a whole on every change of its text: with a hundred kilobytes
    /// that is tens of milliseconds a keystroke. These functions put its lines in groups, each
    /// an inline block as wide as the paragraph, so that the engine lays out only the group that
    /// changed. The groups show as the lines did (a line ended by <br> ends the same way at the
    /// end of a group) and give the same text to copy. Where a group ends depends on the lines'
    /// own text, not on their count from the top, so a line inserted or removed changes one or
    /// two groups, not every group after it; and a new version of the paragraph is compared line
    /// by line with the shown groups, so that only the groups from the first change to where the
    /// groups meet again are made anew. Paragraphs of fewer lines are left as they are, and so is
    /// every paragraph of a page whose style indents the first line of a paragraph.
    LineGroups,
    /// patch_page.js, a function of the change, its version, whether to go to the end, and the
    /// line groups' object. It puts a new version of the page in place of the shown one. The new
    /// document takes the old one's place in one step, within one task of the page: nothing is
    /// painted in between, so the page never shows its top or an empty view, and it stays where
    /// the user scrolled it (or goes to its end). Only the nodes that differ are swapped: the
    /// rest keep their layout, so a small edit of a long page costs little.
    PatchPage,
};

/// Every page script with the name of its file.
const std::vector<std::pair<PageScript, QString>>& PageScriptFiles();

/// The text of the script's file, less the line end that ends the file: what the browser runs.
const QString& PageScriptText(PageScript script);

/// Twips (15 to a pixel at 96 dpi) as whole pixels, the nearest.
int TwipsToPixels(int twips);

/// The embedded web browser of the page programs and of the editor's browser window: a thin
/// layer over QWebEngineView with the operations the windows use. Calls never wait for a page
/// to load; `loadFinished` is there for those who want to know (tests).
///
/// Each browser has its own private profile: no disk storage, no HTTP cache (a page file
/// rewritten on disk is shown with its new content on navigate or refresh), and serif and
/// standard fonts that hold the polytonic letters, so that pages naming fonts the system lacks
/// (Athena, Palatino Linotype) still show every accent and breathing.
class Browser : public QWidget, public PageView
{
    Q_OBJECT
public:
    explicit Browser(QWidget* parent = nullptr);
    ~Browser() override;

    /// Offline (true): only local files load; any other address shows the short message that
    /// it is not allowed offline. Online (false, the default): everything loads.
    void setOffline(bool offline) override;
    bool offline() const;

    /// Loads a full file path or a typed address (see NavigationAddress).
    void navigate(const QString& pathOrAddress) override;
    /// Shows the current page again. A local page that is shown has its content replaced in
    /// place by the file's new content, so that the view neither moves nor flashes; anything
    /// else (also a failed page: its address is tried again) is reloaded.
    void refresh() override;
    void refreshAtEnd() override;

    /// History, home, search and stop. Each returns false, doing nothing, when it cannot be
    /// done: no earlier or later page, no home or search address set.
    bool goBack();
    bool goForward();
    bool goHome();
    bool goSearch();
    void stop();

    /// Where goHome and goSearch go (paths or addresses as for navigate); none at first.
    void setHomeAddress(const QString& pathOrAddress);
    void setSearchAddress(const QString& pathOrAddress);

    /// Sizes the browser in pixels; a negative width or height counts as 0, so a window smaller
    /// than its margins (minimized) never gives a negative size.
    void setSize(int width, int height);

    /// The address shown now (or being loaded, or that failed to load).
    QUrl address() const;

    /// The engine's view, for what this class does not wrap.
    QWebEngineView* view() const { return m_view; }

signals:
    /// A load or an in-place refresh ended: `ok` is false for a page that failed (missing
    /// file, blocked address).
    void loadFinished(bool ok);
    /// The page shown has a new address: navigated to, a link followed, history or home. A
    /// page that failed to load gives its own address, never that of the message shown.
    void addressChanged(const QUrl& address);

private:
    QWebEngineProfile* m_profile;
    OfflineInterceptor* m_interceptor;
    QWebEngineView* m_view;
    /// Where the reload under way leaves the page: where it was, or at its end.
    enum class ScrollAfterLoad { Unchanged, Kept, End };
    void scrollAfterLoad(bool ok);
    void loadEnded(bool ok);
    bool isFailureMessage(const QUrl& address) const;
    void loadAgain();
    bool replaceShownPage(bool atEnd);
    void sendPage(const QString& html, bool atEnd);
    void showLoadFailure(const QWebEngineLoadingInfo& info);
    bool m_loading = false;
    bool m_pageShown = false;
    /// The address of the message shown for the last failed load (an inline page).
    QUrl m_failureMessage;
    QUrl m_address;
    ScrollAfterLoad m_scrollAfterLoad = ScrollAfterLoad::Unchanged;
    QPointF m_keptScroll;
    /// The page text last sent to the shown document's script, and its version there (0: the
    /// script has none, the next goes whole).
    QString m_pageInView;
    quint64 m_pageVersion = 0;
    QString m_home;
    QString m_search;
};

} // namespace common
