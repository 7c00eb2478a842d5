// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/testing/shown_page_text.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// A one-page web server on the loopback interface, to see whether a browser reaches out.
class LoopbackServer : public QTcpServer
{
public:
    // Counts readyRead deliveries, not distinct requests, so a request that arrives in pieces adds
    // more than one; the tests only check that it stays zero or reaches at least one.
    int requests = 0;

    LoopbackServer()
    {
        // One newConnection signal may stand for several waiting connections, so the loop drains
        // them all until nextPendingConnection() returns null.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The socket is the context object, so the connection ends when the socket is
                // destroyed; each arrival of data is answered with the same fixed page.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request is read and thrown away so the buffer empties; only the fact
                    // that it arrived matters.
                    socket->readAll();
                    ++requests;
                    // HTTP/1.0 with no Content-Length means the client takes the end of the
                    // connection as the end of the body, which is why the socket is closed right
                    // after writing.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n"
                                  "<p>served</p>");
                    // disconnectFromHost() waits until the pending write has gone out before
                    // closing, so the page is not cut off.
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString address(const QString& path) const
    {
        return u"http://127.0.0.1:%1/%2"_s.arg(serverPort()).arg(path);
    }
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // Truncate matters because the tests rewrite the same file with shorter content; otherwise the
    // tail of the old page would remain.
    QFile file(path);
    // False if the file cannot be opened or fewer bytes are written than given; the && skips the
    // write when open fails.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size();
}

/// The page's text once loaded, without the space around it.
QString PageText(common::Browser& browser)
{
    // Trimmed so that line ends and spaces around the page's text do not affect comparisons with
    // plain strings.
    return common::testing::ShownPageText(browser).trimmed();
}

/// Runs `action` and waits for the load it starts; returns its outcome.
template<class Action>
std::optional<bool> Load(common::Browser& browser, Action action)
{
    // The spy is made before the action runs so a load that finishes quickly is still recorded.
    QSignalSpy finished(&browser, &common::Browser::loadFinished);
    action();
    // A timeout of 20 s yields nullopt, which compares unequal to both true and false, so a load
    // that never ends fails the QCOMPARE instead of passing.
    if (!finished.wait(20000))
        return std::nullopt;
    // Only the first loadFinished after the action counts; its first argument is the success flag.
    return finished.first().first().toBool();
}

} // namespace

// Each slot builds its own Browser and temporary files, so the slots do not depend on one another;
// each _data slot feeds rows to the slot of the same name.
class BrowserTests : public QObject
{
    Q_OBJECT
private slots:
    void offlineAllows_data();
    void offlineAllows();
    void navigationAddress_data();
    void navigationAddress();
    void sizeNeverNegative();
    void fallbackFontHoldsPolytonicLetters();
    void missingFacesFallBackToPolytonicFont();
    void rewrittenPageShowsNewContent();
    void refreshKeepsTheScrollPlaceOrGoesToTheEnd();
    void refreshInPlaceMatchesFreshLoad_data();
    void refreshInPlaceMatchesFreshLoad();
    void longParagraphOfLinesShowsAsWritten();
    void linesEditedInPlaceAreGroupedAsOnLoad();
    void decodePage_data();
    void decodePage();
    void missingFileShowsEmptyPage();
    void failedLoadShowsGreekMessage();
    void offlineLoadsNothingFromNetwork();
    void historyActionsReportWhenImpossible();
    void addressChangedFollowsThePageShown();
};

// Only local files, the blank page and inline data may load offline; every network scheme and the
// empty address are refused.
void BrowserTests::offlineAllows_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("local file") << u"file:///tmp/Veskara.htm"_s << true;
    // The scheme in capitals must still be taken as a local file.
    QTest::newRow("file scheme in capitals") << u"FILE:///tmp/a.htm"_s << true;
    QTest::newRow("blank page") << u"about:blank"_s << true;
    QTest::newRow("inline data") << u"data:text/html,<p>x</p>"_s << true;
    QTest::newRow("web page") << u"http://el.wikipedia.org/"_s << false;
    QTest::newRow("secure web page") << u"https://example.org/a.png"_s << false;
    QTest::newRow("file transfer") << u"ftp://example.org/a"_s << false;
    QTest::newRow("web socket") << u"ws://127.0.0.1:9/"_s << false;
    // A null QString gives an empty QUrl, which has no scheme and must be refused.
    QTest::newRow("no address") << QString() << false;
}

void BrowserTests::offlineAllows()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(common::OfflineAllows(QUrl(address)), allowed);
}

void BrowserTests::navigationAddress_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QUrl>("address");
    // Greek letters, '#', '?' and spaces in a path: parsed as a URL they would become a fragment
    // and a query, so the expected value is built with fromLocalFile.
    const QString odd = u"/tmp/σελίδες #1/a?b c.htm"_s;
    QTest::newRow("path with #, ? and spaces stays one file name")
        << odd << QUrl::fromLocalFile(odd);
    // The file does not exist, yet the result is still a file address and not a web search or a
    // host name.
    QTest::newRow("missing file is still a file address")
        << u"/nowhere/Veskara.htm"_s << QUrl(u"file:///nowhere/Veskara.htm"_s);
    QTest::newRow("typed host name") << u"el.wikipedia.org"_s << QUrl(u"http://el.wikipedia.org"_s);
    QTest::newRow("typed full address, spaces trimmed")
        << u"  https://el.wiktionary.org/wiki/λόγος "_s
        << QUrl(u"https://el.wiktionary.org/wiki/λόγος"_s);
    QTest::newRow("file address as typed")
        << u"file:///tmp/a.htm"_s << QUrl(u"file:///tmp/a.htm"_s);
    // Input of only spaces trims to nothing and becomes about:blank.
    QTest::newRow("blank") << u"  "_s << QUrl(u"about:blank"_s);
}

void BrowserTests::navigationAddress()
{
    QFETCH(QString, given);
    QFETCH(QUrl, address);
    QCOMPARE(common::NavigationAddress(given), address);
}

void BrowserTests::sizeNeverNegative()
{
    common::Browser browser;
    // A 4000 by 3000 twip window less the browser window's margins of 360 and 1240 twips.
    browser.setSize(common::TwipsToPixels(4000 - 360), common::TwipsToPixels(3000 - 1240));
    // The margins are taken off in twips before converting; 3640 by 1760 twips must come out as
    // 243 by 117 pixels.
    QCOMPARE(browser.size(), QSize(243, 117));
    // 300 - 360 gives a width of -60 twips and the height is -5 pixels; both are clamped to 0
    // rather than kept negative.
    browser.setSize(common::TwipsToPixels(300 - 360), -5);
    QCOMPARE(browser.size(), QSize(0, 0));
}

void BrowserTests::fallbackFontHoldsPolytonicLetters()
{
    const QString family = common::PolytonicFallbackFamily();
    // An empty family means neither font was found, so the test is skipped rather than failed.
    if (family.isEmpty())
        QSKIP("neither GFS Didot nor DejaVu Serif is installed (scripts/install-deps)");
    QFont font(family);
    // Font merging is turned off so that QFontInfo and QFontMetrics describe this font alone and
    // not other fonts filling in for it.
    font.setStyleStrategy(QFont::NoFontMerging);
    // If the family were not installed, QFontInfo would report a substitute and this comparison
    // would fail.
    QCOMPARE(QFontInfo(font).family(), family);
    const QFontMetrics metrics(font);
    // ᾅ, ῷ, ἀ, ὑ, ῥ, the ano teleia
    for (char32_t letter : {0x1F85, 0x1FF7, 0x1F00, 0x1F51, 0x1FE5, 0x0387})
        QVERIFY2(metrics.inFontUcs4(letter), qPrintable(QString::number(letter, 16)));
}

// Four spans hold the same text in different faces; the widths are read in the page after it
// loads.
void BrowserTests::missingFacesFallBackToPolytonicFont()
{
    const QString family = common::PolytonicFallbackFamily();
    if (family.isEmpty())
        QSKIP("neither GFS Didot nor DejaVu Serif is installed (scripts/install-deps)");
    // The same polytonic text in the page's own faces and in the fallback font: equal widths
    // show that the missing faces are drawn with the fallback font. A sans face is measured as
    // well, so that equal widths cannot come from every font measuring alike.
    const QString text = u"&#8069; &#7941;γιος &#8165;&#8134;μα &#8183;"_s;
    // The page declares ISO 8859-7 the way old pages do, with the face names in FONT tags.
    const QString html =
        u"<meta http-equiv=Content-Type content=\"Text/html; Charset=iso-8859-7\">"
        "<FONT face=Athena size=4><span id=athena>%1</span></FONT><br>"
        "<FONT face=\"Palatino Linotype\" size=4><span id=palatino>%1</span></FONT><br>"
        "<FONT face=\"%2\" size=4><span id=fallback>%1</span></FONT><br>"
        "<FONT face=\"DejaVu Sans\" size=4><span id=sans>%1</span></FONT>"_s.arg(text, family);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"fonts.htm"_s);
    QVERIFY(WriteFile(path, html.toLatin1()));
    common::Browser browser;
    // Offline, so the test depends on local content alone.
    browser.setOffline(true);
    browser.resize(800, 400);
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);

    QVariantList widths;
    bool done = false;
    // runJavaScript answers asynchronously; the callback stores the widths and sets done, which
    // the wait below polls.
    browser.view()->page()->runJavaScript(
        u"['athena', 'palatino', 'fallback', 'sans'].map("
        "id => document.getElementById(id).getBoundingClientRect().width)"_s,
        [&](const QVariant& result) {
            widths = result.toList();
            done = true;
        });
    // qWaitFor keeps the event loop running for up to 10 s, so the callback has a chance to run.
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
    QCOMPARE(widths.size(), 4);
    // A width above zero shows that the fallback text was actually laid out; otherwise four zero
    // widths would pass the equalities below.
    QVERIFY(widths[2].toDouble() > 0);
    // The Athena span must measure exactly as the fallback span does, which shows it was drawn in
    // the fallback font.
    QCOMPARE(widths[0].toDouble(), widths[2].toDouble());
    QCOMPARE(widths[1].toDouble(), widths[2].toDouble());
    // The sans face must differ, so the equal widths above cannot come from every face measuring
    // the same.
    QVERIFY(widths[3].toDouble() != widths[2].toDouble());
}

void BrowserTests::rewrittenPageShowsNewContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Veskara.htm"_s);
    common::Browser browser;
    browser.setOffline(true);
    browser.resize(400, 300);

    // The first load of the file is a plain navigation.
    QVERIFY(WriteFile(path, "<html><body><p>first</p></body></html>"));
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
    QCOMPARE(PageText(browser), u"first"_s);

    QVERIFY(WriteFile(path, "<html><body><p>second</p></body></html>"));
    // refresh() must pick up the file's new bytes from disk and not show a cached copy.
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
    QCOMPARE(PageText(browser), u"second"_s);
    QVERIFY(WriteFile(path, "<html><body><p>second, changed</p></body></html>"));
    // A second refresh in a row: per the rule tested in refreshInPlaceMatchesFreshLoad, this one
    // sends only what changed.
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
    QCOMPARE(PageText(browser), u"second, changed"_s);

    // The page's script has lost the text it was sent last (as it would after a load it was
    // not told of): the new text then goes whole.
    browser.view()->page()->runJavaScript(u"delete window.shownPageText"_s,
                                          QWebEngineScript::ApplicationWorld);
    QVERIFY(WriteFile(path, "<html><body><p>second, once more</p></body></html>"));
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
    QCOMPARE(PageText(browser), u"second, once more"_s);

    QVERIFY(WriteFile(path, "<html><body><p>third</p></body></html>"));
    // Navigating to the same path loads it fresh, and the address reported is the file's URL.
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
    QCOMPARE(PageText(browser), u"third"_s);
    QCOMPARE(browser.address(), QUrl::fromLocalFile(path));
}

void BrowserTests::refreshKeepsTheScrollPlaceOrGoesToTheEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"marlet.htm"_s);
    auto page = [](int paragraphs) {
        QByteArray html = "<html><body>";
        for (int i = 0; i < paragraphs; ++i)
            html += "<p>line " + QByteArray::number(i) + "</p>";
        return html + "</body></html>";
    };
    common::Browser browser;
    browser.setOffline(true);
    browser.resize(400, 300);
    browser.show();
    QVERIFY(WriteFile(path, page(200)));
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
    QWebEnginePage* shown = browser.view()->page();
    // scrollPosition() reports asynchronously, so the QTRY below waits for it to reach 900.
    shown->runJavaScript(u"window.scrollTo(0, 900)"_s);
    QTRY_COMPARE(shown->scrollPosition().y(), 900.0);
    // The shown page takes the file's new content in place: nothing is loaded, so the view
    // never shows the page's top in between.
    QSignalSpy loads(browser.view(), &QWebEngineView::loadStarted);

    // The page grows at its end, as a post being written does.
    QVERIFY(WriteFile(path, page(220)));
    // Load() waits for the browser's loadFinished, so an in-place refresh must emit it too even
    // though the view starts no load.
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
    // Twenty new paragraphs at the end leave the place at 900 unchanged.
    QTRY_COMPARE(shown->scrollPosition().y(), 900.0);

    QVERIFY(WriteFile(path, page(240)));
    QCOMPARE(Load(browser, [&] { browser.refreshAtEnd(); }), true);
    // refreshAtEnd() scrolls to the bottom; 240 paragraphs reach far more than 1000 pixels beyond
    // 900.
    QTRY_VERIFY(shown->scrollPosition().y() > 900.0 + 1000);
    const qreal end = shown->scrollPosition().y();
    // The same content written again; a plain refresh must keep the end position it now has, not
    // return to 900.
    QVERIFY(WriteFile(path, page(240)));
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
    QTRY_COMPARE(shown->scrollPosition().y(), end);
    // No refresh above started a load in the view itself.
    QCOMPARE(loads.size(), 0);
    // The end of the text shows that the last of the 240 paragraphs, numbered 239, is present.
    QVERIFY(PageText(browser).endsWith(u"line 239"_s));
}

void BrowserTests::refreshInPlaceMatchesFreshLoad_data()
{
    // Each row pairs the page as first shown with the page after the edit; the test checks that
    // refreshing to `after` gives the same document as loading it fresh.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The shared head carries a style, so a later row can change the style alone.
    const QByteArray head = "<html><head><style>p { color: black }</style></head>";
    QTest::newRow("one paragraph changed") << head + "<body><p>a</p><p>b</p><p>c</p></body></html>"
                                           << head + "<body><p>a</p><p>β</p><p>c</p></body></html>";
    QTest::newRow("text deep inside changed")
        << head + "<body><div><p>a <b>one</b> z</p></div><p>c</p></body></html>"
        << head + "<body><div><p>a <b>two</b> z</p></div><p>c</p></body></html>";
    QTest::newRow("paragraphs inserted in the middle")
        << head + "<body><p>a</p><p>c</p></body></html>"
        << head + "<body><p>a</p><p>b1</p>text<p>b2</p><p>c</p></body></html>";
    QTest::newRow("paragraphs removed at both ends")
        << head + "<body><p>a</p><p>b</p><p>c</p><p>d</p></body></html>"
        << head + "<body><p>b</p><p>c</p></body></html>";
    QTest::newRow("repeated paragraphs") << head + "<body><p>x</p><p>x</p><p>x</p></body></html>"
                                         << head + "<body><p>x</p><p>x</p></body></html>";
    QTest::newRow("attribute of an element changed")
        << head + "<body><p>a</p><p class=\"k\">b</p></body></html>"
        << head + "<body><p>a</p><p class=\"m\">b</p></body></html>";
    QTest::newRow("style and body changed")
        << head + "<body><p>a</p></body></html>"
        << QByteArray("<html><head><style>p { color: red }</style></head>"
                      "<body dir=\"rtl\"><p>a</p></body></html>");
    QByteArray lines, moreLines;
    for (int i = 0; i < 150; ++i) {
        lines += "line " + QByteArray::number(i) + "<br>\r\n";
        moreLines += (i == 70 ? "<b>new</b> line<br>\r\n" : QByteArray()) + "line " +
            QByteArray::number(i) + (i == 20 ? "x" : "") + "<br>\r\n";
    }
    QTest::newRow("long paragraph of lines, a line added and one changed")
        << head + "<body><p>\r\n" + lines + "</p></body></html>"
        << head + "<body><p>\r\n" + moreLines + "</p></body></html>";
    // A change within one run of text is made in its node, found among the runs of the same
    // text; where runs and nodes do not match one for one, the page is parsed whole.
    QTest::newRow("repeated runs, the second changed")
        << head + "<body><p>x</p><p>x</p><p>x</p></body></html>"
        << head + "<body><p>x</p><p>xy</p><p>x</p></body></html>";
    // The text "x" also appears between '>' and '<' inside a comment, so a search of the source
    // for the run finds more places than there are text nodes.
    QTest::newRow("the run also in a comment")
        << head + "<body><!-- >x< --><p>x</p><p>x</p></body></html>"
        << head + "<body><!-- >x< --><p>y</p><p>x</p></body></html>";
    // Likewise the run appears inside an attribute value, which is not a text node.
    QTest::newRow("the run also in an attribute")
        << head + "<body><p title=\"a>x<b\">x</p><p>x</p></body></html>"
        << head + "<body><p title=\"a>x<b\">x</p><p>xy</p></body></html>";
    // CRLF and a lone CR inside the run, which the parser turns into LF in the text node.
    QTest::newRow("line ends within the run") << head + "<body><p>a\r\nb\rc</p></body></html>"
                                              << head + "<body><p>a\r\nbd\rc</p></body></html>";
    // The HTML parser drops a newline right after <pre>, but not after <p>, so the same source run
    // gives different text in the two elements.
    QTest::newRow("first line end of a pre")
        << head + "<body><pre>\r\nab</pre><p>\r\nab</p></body></html>"
        << head + "<body><pre>\r\nabc</pre><p>\r\nab</p></body></html>";
    QTest::newRow("numbered references within the run")
        << head + "<body><p>&#7936;&#955; x</p><p>&#7936;&#955; x</p></body></html>"
        << head + "<body><p>&#7936;&#955; x</p><p>&#7936;&#955; &#8000;x</p></body></html>";
    QTest::newRow("a numbered reference changed") << head + "<body><p>a &#7936;</p></body></html>"
                                                  << head + "<body><p>a &#7937;</p></body></html>";
    // HTML maps &#128; to &#159; through windows-1252, so the text of &#150; is not code point
    // 150.
    QTest::newRow("a reference read in another code page") << head +
            "<body><p>a&#150;b</p></body></html>" << head + "<body><p>a&#150;bc</p></body></html>";
    QTest::newRow("character reference beside the change")
        << head + "<body><p>a &amp; b</p></body></html>"
        << head + "<body><p>a &amp; bc</p></body></html>";
    // The paragraph loses its only text node, so an edit must remove the node rather than leave it
    // empty.
    QTest::newRow("text emptied") << head + "<body><p>ab</p></body></html>"
                                  << head + "<body><p></p></body></html>";
    // Only the title in the head changes; the body is identical.
    QTest::newRow("title changed")
        << QByteArray("<html><head><title>τίτλος</title></head><body><p>a</p></body></html>")
        << QByteArray("<html><head><title>τίτλοι</title></head><body><p>a</p></body></html>");
    // The style, the paragraph and the comment all go.
    QTest::newRow("everything emptied") << head + "<body><p>a</p><!-- note --></body></html>"
                                        << QByteArray("<html><body></body></html>");
}

void BrowserTests::refreshInPlaceMatchesFreshLoad()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Veskara.htm"_s);
    common::Browser browser;
    browser.setOffline(true);
    browser.resize(400, 300);
    // Reads the whole document as serialized by the page, which covers head, attributes and
    // comments as well as text.
    auto shownDocument = [&] {
        return common::testing::Evaluate(browser.view()->page(),
                                         u"document.documentElement.outerHTML"_s)
            .toString();
    };

    // The fresh load of `after` is the reference that both in-place paths must match.
    QVERIFY(WriteFile(path, after));
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
    const QString loaded = shownDocument();

    // The first refresh after a load sends the page whole, the next only what changed.
    for (bool whole : {true, false}) {
        QVERIFY(WriteFile(path, before));
        QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
        if (!whole)
            QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
        QVERIFY(WriteFile(path, after));
        QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
        // The two paths must give the same serialization as the fresh load.
        QCOMPARE(shownDocument(), loaded);
    }
}

namespace {

/// The lines of a post of `count` lines: some bold, some empty, one in a larger font, one long
/// enough to wrap.
QByteArrayList PostLines(int count)
{
    QByteArrayList lines;
    for (int i = 0; i < count; ++i) {
        QByteArray line = "γραμμή " + QByteArray::number(i);
        if (i % 7 == 3)
            line = "<b>" + line + "</b> και <i>πλάγια</i>";
        if (i % 11 == 5)
            line.clear();
        if (i == count / 3)
            line = "<font size=\"6\">" + line + "</font>";
        // Twelve repeats make this line wrap across several screen lines at a width of 500 pixels.
        if (i == count / 2)
            line += QByteArray(" λέξεις που αναδιπλώνονται").repeated(12);
        lines += line;
    }
    return lines;
}

/// The page of a post: one paragraph, a <br> after each line.
QByteArray PostPage(const QByteArrayList& lines)
{
    // Justified text makes the position of every word depend on the whole line, so any difference
    // in layout shows up in the <br> positions.
    QByteArray page = "<html><head><style>p { text-align: justify }</style></head>"
                      "<body><p>\r\n";
    for (const QByteArray& line : lines)
        page += line + "<br>\r\n";
    return page + "</p></body></html>";
}

/// The page as shown: its text as a reader copies it, and where each line ends on the screen
/// (the place of every <br>).
QString ShownLines(QWebEnginePage* page)
{
    // Three parts joined by newlines: the copied text, the left and top of each <br> to one
    // decimal, and the document's height, so that any change in content, wrapping or line height
    // alters the string.
    return common::testing::Evaluate(page, uR"((function () {
    const ends = Array.from(document.querySelectorAll("br"), (br) => {
        const box = br.getBoundingClientRect();
        return box.left.toFixed(1) + "," + box.top.toFixed(1);
    });
    return document.body.innerText + "\n" + ends.join(" ") + "\n"
        + document.documentElement.scrollHeight;
})())"_s)
        .toString();
}

} // namespace

void BrowserTests::longParagraphOfLinesShowsAsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"marlet.htm"_s);
    common::Browser browser;
    browser.setOffline(true);
    browser.resize(500, 300);
    browser.show();
    QWebEnginePage* shown = browser.view()->page();
    // The same pages shown as they are written (as a page that is not a local file is), in the
    // browser's fonts.
    QWebEngineView plain;
    // The page is parented to `plain` and is deleted with it.
    plain.setPage(new QWebEnginePage(shown->profile(), &plain));
    plain.resize(500, 300);
    plain.show();
    // Shows the page in `plain`; its fonts may still be loading, so compare again until equal.
    auto showAsWritten = [&](const QByteArray& html) {
        QSignalSpy loaded(&plain, &QWebEngineView::loadFinished);
        plain.setHtml(QString::fromUtf8(html));
        return loaded.wait(20000);
    };
    // Counts the line-group elements placed directly inside a paragraph, the groups the browser
    // made of its lines.
    auto groups = [&] {
        return common::testing::Evaluate(shown,
                                         u"document.querySelectorAll('p > line-group').length"_s)
            .toInt();
    };

    QByteArrayList lines = PostLines(400);
    QVERIFY(WriteFile(path, PostPage(lines)));
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
    // 400 lines must be split into more than one group.
    QVERIFY(groups() > 1);
    QVERIFY(showAsWritten(PostPage(lines)));
    // Retried until equal, as the fonts of either view may still be loading when the first
    // comparison runs.
    QTRY_COMPARE(ShownLines(shown), ShownLines(plain.page()));

    // Edits in place, each of one line: the page shows as written, and only the group of the
    // line edited (and at most one beside it) is new.
    const std::function<void()> edits[] = {
        [&] { lines[200] = "γραμμή 200 αλλαγμένη"; },
        [&] { lines.insert(100, "μια νέα γραμμή"); },
        [&] { lines.removeAt(300); },
        [&] { lines[250] = "<u>υπογραμμισμένη</u> γραμμή"; },
        [&] { lines[5] = "η πέμπτη γραμμή"; },
    };
    for (int edit = 0; edit < int(std::size(edits)); ++edit) {
        // Marks every current group with an expando property; groups that the refresh creates lack
        // it, which is how new groups are counted below.
        common::testing::Evaluate(
            shown, u"document.querySelectorAll('line-group').forEach((g) => g.kept = true)"_s);
        edits[edit]();
        QVERIFY(WriteFile(path, PostPage(lines)));
        QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
        QVERIFY(showAsWritten(PostPage(lines)));
        QTRY_COMPARE(ShownLines(shown), ShownLines(plain.page()));
        // Counts groups without the mark, i.e. made or replaced by this refresh.
        const int fresh = common::testing::Evaluate(shown, uR"(Array.from(
    document.querySelectorAll('line-group')).filter((g) => !g.kept).length)"_s)
                              .toInt();
        // At most the edited line's group and one next to it may be new.
        QVERIFY2(fresh <= 2, qPrintable(u"edit %1: %2 groups new"_s.arg(edit).arg(fresh)));
    }
}

void BrowserTests::linesEditedInPlaceAreGroupedAsOnLoad()
{
    // Lines added, removed and changed at random places, many near one another: after each
    // edit the paragraph shown in place is the one a fresh load of the page shows, groups and
    // all.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"marlet.htm"_s);
    // `edited` is refreshed in place after each edit, `loaded` navigates afresh; their paragraphs
    // must match.
    common::Browser edited;
    common::Browser loaded;
    for (common::Browser* browser : {&edited, &loaded}) {
        browser->setOffline(true);
        browser->resize(500, 300);
    }
    auto paragraph = [](common::Browser& browser) {
        return common::testing::Evaluate(browser.view()->page(),
                                         u"document.querySelector('p').innerHTML"_s)
            .toString();
    };
    QByteArrayList lines = PostLines(300);
    QVERIFY(WriteFile(path, PostPage(lines)));
    QCOMPARE(Load(edited, [&] { edited.navigate(path); }), true);
    // A fixed seed of 20 makes the sequence of edits the same on every run.
    QRandomGenerator random(20);
    for (int edit = 0; edit < 40; ++edit) {
        const int at = edit % 2 ? 40 + random.bounded(30) : random.bounded(int(lines.size()));
        // Insert, remove or append "x", each with chance one in three.
        switch (random.bounded(3)) {
        case 0:
            lines.insert(at, "νέα " + QByteArray::number(edit));
            break;
        case 1:
            lines.removeAt(at);
            break;
        default:
            lines[at] += "x";
            break;
        }
        QVERIFY(WriteFile(path, PostPage(lines)));
        QCOMPARE(Load(edited, [&] { edited.refresh(); }), true);
        QCOMPARE(Load(loaded, [&] { loaded.navigate(path); }), true);
        // The first paragraph's innerHTML includes the line-group elements, so grouping must match
        // as well as text.
        QCOMPARE(paragraph(edited), paragraph(loaded));
    }
}

void BrowserTests::decodePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // "Γειά" in windows-1253 is C3 E5 E9 DC; Ά (A2 there, B6 in ISO 8859-7) tells them apart.
    QTest::newRow("declared ISO 8859-7")
        << QByteArray("<meta content=\"Text/html; Charset=iso-8859-7\">\xC3\xE5\xE9\xDC")
        << u"<meta content=\"Text/html; Charset=iso-8859-7\">Γειά"_s;
    QTest::newRow("declared windows-1253")
        << QByteArray("<meta charset=windows-1253>\xA2") << u"<meta charset=windows-1253>Ά"_s;
    // Valid UTF-8 with no declaration is read as UTF-8.
    QTest::newRow("undeclared UTF-8") << QByteArray("<p>\xCE\x93</p>") << u"<p>Γ</p>"_s;
    // A byte that is not valid UTF-8 with no declaration falls back to an 8-bit Greek code page.
    QTest::newRow("undeclared 8-bit Greek") << QByteArray("<p>\xC3</p>") << u"<p>Γ</p>"_s;
    // A byte-order mark wins over the declared charset and is not kept in the text.
    QTest::newRow("UTF-8 mark over a declaration")
        << QByteArray("\xEF\xBB\xBF<meta charset=iso-8859-7>\xCE\x93")
        << u"<meta charset=iso-8859-7>Γ"_s;
    // A UTF-16 little-endian mark; the expected text holds only the letter, without the mark.
    QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE\x93\x03", 4) << u"Γ"_s;
}

void BrowserTests::decodePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(common::DecodePage(bytes), text);
}

void BrowserTests::missingFileShowsEmptyPage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Veskara.htm"_s);
    common::Browser browser;
    browser.setOffline(true);
    // A missing file is a failed load, yet the address stays that of the file.
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), false);
    QCOMPARE(browser.address(), QUrl::fromLocalFile(path));
    // An empty page, not the engine's (English) error page.
    QCOMPARE(PageText(browser), QString());
    // Reloading tries the same file again: still an empty page until it exists.
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), false);
    QVERIFY(WriteFile(path, "<p>back</p>"));
    // Once the file exists, the same refresh succeeds.
    QCOMPARE(Load(browser, [&] { browser.refresh(); }), true);
    QCOMPARE(PageText(browser), u"back"_s);
}

void BrowserTests::failedLoadShowsGreekMessage()
{
    // A port that nobody listens on refuses the connection.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const QString address = u"http://127.0.0.1:%1/page"_s.arg(closedPort);
    common::Browser browser;
    // Online, the refused connection fails the load.
    QCOMPARE(Load(browser, [&] { browser.navigate(address); }), false);
    // Retried because the message may be shown after loadFinished; it names the address and says
    // the server refused the connection.
    QTRY_COMPARE(PageText(browser),
                 u"Η σελίδα %1 δεν ανοίγει: ο διακομιστής αρνήθηκε τη σύνδεση."_s.arg(address));

    // Offline, the same address is refused before any connection, and the message gives that
    // reason instead.
    browser.setOffline(true);
    QCOMPARE(Load(browser, [&] { browser.navigate(address); }), false);
    QTRY_COMPARE(
        PageText(browser),
        u"Η σελίδα %1 δεν ανοίγει: η διεύθυνση δεν επιτρέπεται εκτός σύνδεσης."_s.arg(address));
}

void BrowserTests::offlineLoadsNothingFromNetwork()
{
    LoopbackServer server;
    QVERIFY(server.isListening());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.htm"_s);
    const QString picture = server.address(u"picture.png"_s);
    // A local page whose only image lives on the loopback server.
    QVERIFY(WriteFile(path, "<p>local</p><img src=\"" + picture.toUtf8() + "\">"));

    common::Browser browser;
    browser.setOffline(true);
    QVERIFY(browser.offline());
    // The local page loads offline and shows its text, while the image address is never requested.
    QCOMPARE(Load(browser, [&] { browser.navigate(path); }), true);
    QCOMPARE(PageText(browser), u"local"_s);
    // Offline, navigating to the server fails, and the request count stays 0 after both attempts.
    QCOMPARE(Load(browser, [&] { browser.navigate(server.address(u"page"_s)); }), false);
    QCOMPARE(server.requests, 0);

    // Back online, the same address is fetched and served.
    browser.setOffline(false);
    QCOMPARE(Load(browser, [&] { browser.navigate(server.address(u"page"_s)); }), true);
    QCOMPARE(PageText(browser), u"served"_s);
    QVERIFY(server.requests >= 1);
}

void BrowserTests::historyActionsReportWhenImpossible()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"1.htm"_s);
    const QString second = dir.filePath(u"2.htm"_s);
    QVERIFY(WriteFile(first, "<p>one</p>"));
    QVERIFY(WriteFile(second, "<p>two</p>"));
    common::Browser browser;
    // A fresh browser has no history, home address or search, so each action reports false.
    QVERIFY(!browser.goBack());
    QVERIFY(!browser.goForward());
    QVERIFY(!browser.goHome());
    QVERIFY(!browser.goSearch());

    QCOMPARE(Load(browser, [&] { browser.navigate(first); }), true);
    QCOMPARE(Load(browser, [&] { browser.navigate(second); }), true);
    // The QVERIFY sits inside the action because goBack() must both report true and start the load
    // that Load() waits for.
    QCOMPARE(Load(browser, [&] { QVERIFY(browser.goBack()); }), true);
    QCOMPARE(PageText(browser), u"one"_s);
    QCOMPARE(Load(browser, [&] { QVERIFY(browser.goForward()); }), true);
    QCOMPARE(PageText(browser), u"two"_s);
    // The home address is given as a file path and is reported as a file URL.
    browser.setHomeAddress(first);
    QCOMPARE(Load(browser, [&] { QVERIFY(browser.goHome()); }), true);
    QCOMPARE(browser.address(), QUrl::fromLocalFile(first));
}

void BrowserTests::addressChangedFollowsThePageShown()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"1.htm"_s);
    const QString second = dir.filePath(u"2.htm"_s);
    QVERIFY(WriteFile(first, "<p>one</p>"));
    QVERIFY(WriteFile(second, "<p>two</p>"));
    common::Browser browser;
    QSignalSpy changed(&browser, &common::Browser::addressChanged);
    // The URL carried by the latest addressChanged emission.
    auto lastAddress = [&] { return changed.last().first().toUrl(); };

    QCOMPARE(Load(browser, [&] { browser.navigate(first); }), true);
    QCOMPARE(lastAddress(), QUrl::fromLocalFile(first));
    QCOMPARE(Load(browser, [&] { browser.navigate(second); }), true);
    QCOMPARE(lastAddress(), QUrl::fromLocalFile(second));
    QCOMPARE(Load(browser, [&] { QVERIFY(browser.goBack()); }), true);
    QCOMPARE(lastAddress(), QUrl::fromLocalFile(first));
    browser.setHomeAddress(second);
    // goHome() reports the home page's address like any other navigation.
    QCOMPARE(Load(browser, [&] { QVERIFY(browser.goHome()); }), true);
    QCOMPARE(lastAddress(), QUrl::fromLocalFile(second));

    // A page that fails keeps its own address, not the message shown in its place.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // The failing address built from the closed port.
    const QUrl failing(u"http://127.0.0.1:%1/page"_s.arg(closedPort));
    QCOMPARE(Load(browser, [&] { browser.navigate(failing.toString()); }), false);
    QTRY_VERIFY(PageText(browser).contains(failing.toString()));
    // The reported address is the address that failed.
    QCOMPARE(lastAddress(), failing);
    // Every emission is checked, because a data: address would mean the message page was reported
    // in place of the page asked for.
    for (const QList<QVariant>& signal : changed)
        QVERIFY(signal.first().toUrl().scheme() != u"data"_s);
}

int main(int argc, char** argv)
{
    // Runs before the QApplication is made; QtWebEngine settings such as application attributes
    // only take effect if set before that point.
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);
    BrowserTests tests;
    // qExec is given the command line, so the usual QTest options, such as choosing slots or rows,
    // apply.
    return QTest::qExec(&tests, argc, argv);
}

#include "browser_tests.moc"
