// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/text_files.h"
#include "common/page/page_texts.h"
#include "common/testing/test_files.h"
#include "marlet/engine/forum_tags.h"
#include "marlet/engine/markup_commands.h"
#include "marlet/engine/post_page.h"
#include "reference.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

const QString dq = u"\""_s;

// The body of a page: the lines between "<p>" and "</p>".
QStringList Body(const QStringList& pageLines)
{
    // Takes the first line that is exactly "<p>" and the last that is exactly "</p>". A paragraph
    // written on one line, such as "<p>a<br></p>", is therefore not found here; with the writer's
    // layout the result is each post line ending in "<br>".
    const qsizetype open = pageLines.indexOf(u"<p>"_s);
    const qsizetype close = pageLines.lastIndexOf(u"</p>"_s);
    return pageLines.mid(open + 1, close - open - 1);
}

// A page as the writer lays it out around the given body lines, with a head cut short.
QStringList Page(const QStringList& body)
{
    // The head has no escaped-text line, so ReadPostLines() reports escaped as false for these
    // pages. The readPostLines rows check only count and text, so that flag is not tested there.
    return QStringList {u"<html>"_s, u"<head>"_s, u"</head>"_s, u"<body>"_s, u"<p>"_s} + body +
        QStringList {u"</p>"_s, u"</body>"_s, u"</html>"_s};
}

using common::FileBytes;

// The post the page gives back: a post that ends with one line break after a non-empty line
// looks on the page just like the same post without it.
QString ExpectedBack(const QString& post)
{
    // "a\r\n" gives "a", since its page matches the page of "a". "\r\n" stays, because its one
    // empty line reads back with its break. "a\r\n\r\n" also stays, because an empty last line
    // gets its CR LF back.
    if (post.endsWith(u"\r\n"_s) && post != u"\r\n"_s && !post.endsWith(u"\r\n\r\n"_s))
        return post.chopped(2);
    return post;
}

// Pieces of random lines: tags, things that look like tags or fragments but are not, HTML the
// user typed, and text in several scripts.
const QStringList SoupPieces = {u"[b]"_s,
                                u"[/b]"_s,
                                u"[i]"_s,
                                u"[/i]"_s,
                                u"[u]"_s,
                                u"[/u]"_s,
                                u"[quote]"_s,
                                u"[/quote]"_s,
                                u"[color=red]"_s,
                                u"[color=yellow]"_s,
                                u"[color=blue]"_s,
                                u"[color=green]"_s,
                                u"[color=brown]"_s,
                                u"[color=magenta]"_s,
                                u"[color=cyan]"_s,
                                u"[color=orange]"_s,
                                u"[/color]"_s,
                                u"[size=4]"_s,
                                u"[size=5]"_s,
                                u"[size=6]"_s,
                                u"[size=7]"_s,
                                u"[/size]"_s,
                                u"[size=3]"_s,
                                u"[url=a]"_s,
                                u"[/url]"_s,
                                u"[B]"_s,
                                u"[Color=red]"_s,
                                u"[b"_s,
                                u"b]"_s,
                                u"["_s,
                                u"]"_s,
                                u"[/"_s,
                                u"[color="_s,
                                u"<"_s,
                                u">"_s,
                                u"<b>"_s,
                                u"</font>"_s,
                                u"<font size=\"5\">"_s,
                                u"<font color=red>"_s,
                                u"<font size=\"3\">"_s,
                                u"</font"_s,
                                u"<br>"_s,
                                u"Γεια "_s,
                                u"Άλφα"_s,
                                u"’"_s,
                                u"€"_s,
                                u"—"_s,
                                u"x"_s,
                                u" "_s,
                                u"😀"_s};

// A count of 0 gives an empty line. Pieces repeat freely, so tags come unbalanced, crossed or cut
// short.
QString RandomSoup(QRandomGenerator& random, int pieces)
{
    QString line;
    for (int i = 0; i < pieces; ++i)
        line += SoupPieces[random.bounded(int(SoupPieces.size()))];
    return line;
}

// A random post line whose tags nest properly, so that its page gives it back unchanged.
QString WellFormedLine(QRandomGenerator& random, int depth)
{
    // Each pair wraps a whole nested line, so every opener meets its own closer in the same line.
    static const QList<std::pair<QString, QString>> pairs = {{u"[b]"_s, u"[/b]"_s},
                                                             {u"[i]"_s, u"[/i]"_s},
                                                             {u"[u]"_s, u"[/u]"_s},
                                                             {u"[quote]"_s, u"[/quote]"_s},
                                                             {u"[size=4]"_s, u"[/size]"_s},
                                                             {u"[size=7]"_s, u"[/size]"_s},
                                                             {u"[color=red]"_s, u"[/color]"_s},
                                                             {u"[color=orange]"_s, u"[/color]"_s},
                                                             {u"[color=cyan]"_s, u"[/color]"_s}};
    // These pieces look like tags or references but must come back exactly as typed: "&#65;",
    // "&amp;", "[B]", a lone "]", "[size=3]", and a link that is itself a complete pair.
    static const QStringList text = {
        u"Καλημέρα "_s,      u"Άρης"_s, u"“λέξη”"_s, u"‘α’"_s,   u"5 €"_s, u"–"_s,   u"…"_s,
        u"ἀρχῇ"_s,           u"😀"_s,    u"&#65;"_s,  u"&amp;"_s, u"]"_s,   u"[B]"_s, u"[size=3]"_s,
        u"[url=x]y[/url]"_s, u"abc"_s,  u" "_s,      u"\t"_s};
    QString line;
    // bounded(0, 5) gives 0 to 4 elements, so a line may be empty.
    const int elements = random.bounded(0, 5);
    for (int i = 0; i < elements; ++i) {
        // Below depth 3, about one element in three is a nested pair; at depth 3 only text is
        // added, so nesting ends.
        if (depth < 3 && random.bounded(3) == 0) {
            const auto& pair = pairs[random.bounded(int(pairs.size()))];
            line += pair.first + WellFormedLine(random, depth + 1) + pair.second;
        } else {
            line += text[random.bounded(int(text.size()))];
        }
    }
    return line;
}

} // namespace

// The slots form four groups: tags to HTML and back, the page lines and file, reading pages back,
// and the markup buttons and lists.
class EngineTests : public QObject
{
    Q_OBJECT
private slots:
    void tagsToHtml_data();
    void tagsToHtml();
    void earlierHtmlToTags_data();
    void earlierHtmlToTags();
    void postsComeBackFromTheirHtml();
    void earlierHtmlToTagsMatchesReferenceOnRandomText();
    void linearOnWorstShapes_data();
    void linearOnWorstShapes();

    void convertPostText_data();
    void convertPostText();
    void pageFileMatchesFixture();
    void pageOfAnEarlierVersionReadsBackAsBefore();
    void pageLinesEscapeWhatTheCharsetShowsWrongly_data();
    void pageLinesEscapeWhatTheCharsetShowsWrongly();
    void writeFailureKeepsEarlierPage();

    void readPostLines_data();
    void readPostLines();
    void roundTripThroughPageFile_data();
    void roundTripThroughPageFile();
    void randomPostsComeBackUnchanged();
    void firstStartAndMissingPage();
    void noLengthLimits();
    void pagePathAndTexts();

    void markupCommands_data();
    void markupCommands();
    void colourList_data();
    void colourList();
};

void EngineTests::tagsToHtml_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("html");
    QTest::newRow("bold Greek") << u"[b]Γεια[/b]"_s << u"<b>Γεια</b>"_s;
    // Each "<", ">" and "&" becomes an entity, even inside a typed "&amp;", which comes out as
    // "&amp;amp;". A typed "<br>" therefore cannot break a line in the preview.
    QTest::newRow("text is escaped")
        << u"<script>alert(1)</script> a<br>b &amp; R&D"_s
        << u"&lt;script&gt;alert(1)&lt;/script&gt; a&lt;br&gt;b &amp;amp; R&amp;D"_s;
    QTest::newRow("tags are case-sensitive")
        << u"[B]x[/B] [Color=red]y[/Color] [I]"_s << u"[B]x[/B] [Color=red]y[/Color] [I]"_s;
    QTest::newRow("an opening tag without its closer stays text") << u"[b]x"_s << u"[b]x"_s;
    QTest::newRow("closers that close nothing stay text")
        << u"[/color]a[/size]"_s << u"[/color]a[/size]"_s;
    // The stray "[/size]" is skipped as text, and the colour pair still matches around it.
    QTest::newRow("a closer of the other kind stays text")
        << u"[color=red]a[/size]b[/color]"_s << u"<font color=red>a[/size]b</font>"_s;
    // "[/b]" closes the bold. The "[i]" opened inside it is left without its closer, so both "[i]"
    // and the later "[/i]" stay text.
    QTest::newRow("crossed tags: the inner one stays text")
        << u"[b][i]x[/b][/i]"_s << u"<b>[i]x</b>[/i]"_s;
    // The inner colour and the outer size each close on their own closer. The third "[/size]"
    // finds nothing open and stays text.
    QTest::newRow("closers pair with the innermost")
        << u"[size=5][color=blue]a[/color][/size][/size]"_s
        << u"<font size=\"5\"><font color=blue>a</font></font>[/size]"_s;
    QTest::newRow("a pair over lines")
        << u"[quote]a\r\nb[/quote]"_s << u"<div style=\"background-color: #C0C0C0\">a\r\nb</div>"_s;
    // The CR LF inside the opener stops it being a tag, so its closer has no opener either.
    QTest::newRow("a tag holds no line break") << u"[b\r\n]x[/b]"_s << u"[b\r\n]x[/b]"_s;
    // The name is escaped like the text: "&" becomes "&amp;". A ": " separates the cite from the
    // quoted text.
    QTest::newRow("quote with a name")
        << u"[quote=Νίκος & Co]x[/quote]"_s
        << u"<div style=\"background-color: #C0C0C0\"><cite>Νίκος &amp; Co</cite>: x</div>"_s;
    QTest::newRow("quote with an empty name stays text")
        << u"[quote=]x[/quote]"_s << u"[quote=]x[/quote]"_s;
    QTest::newRow("named colours and #rrggbb")
        << u"[color=black]a[/color][color=#1A2b3C]b[/color]"_s
        << u"<font color=black>a</font><font color=#1A2b3C>b</font>"_s;
    // A #rrggbb colour needs exactly six hex digits: five digits, or a "g", leaves the whole pair
    // as text.
    QTest::newRow("other colours stay text")
        << u"[color=pink]a[/color][color=#12345]b[/color][color=#12345g]c[/color]"_s
        << u"[color=pink]a[/color][color=#12345]b[/color][color=#12345g]c[/color]"_s;
    QTest::newRow("sizes 1 to 7") << u"[size=1]a[/size][size=3]b[/size][size=7]c[/size]"_s
                                  << u"<font size=\"1\">a</font><font size=\"3\">b</font>"
                                     u"<font size=\"7\">c</font>"_s;
    QTest::newRow("other sizes stay text")
        << u"[size=0]a[/size][size=8]b[/size][size=10]c[/size]"_s
        << u"[size=0]a[/size][size=8]b[/size][size=10]c[/size]"_s;
    QTest::newRow("strike and center")
        << u"[s]a[/s][center]b[/center]"_s << u"<s>a</s><center>b</center>"_s;
    QTest::newRow("link with a text") << u"[url=https://a.gr/?x=1&y=2][b]ΑΒ[/b][/url]"_s
                                      << u"<a href=\"https://a.gr/?x=1&amp;y=2\"><b>ΑΒ</b></a>"_s;
    QTest::newRow("an address with a quote or a space stays text")
        << u"[url=http://a.gr/\"x]y[/url] [url=http://a b]c[/url]"_s
        << u"[url=http://a.gr/\"x]y[/url] [url=http://a b]c[/url]"_s;
    // The address holds "<" and ">", so the pair stays text and only its characters are escaped.
    QTest::newRow("link of its address")
        << u"[url]http://a.gr/<x>[/url]"_s << u"[url]http://a.gr/&lt;x&gt;[/url]"_s;
    // A link that shows its own address gets the class "bare", which tells it apart from a link
    // with a text.
    QTest::newRow("link of its address, plain")
        << u"[url]mailto:a@b.gr[/url]"_s
        << u"<a class=\"bare\" href=\"mailto:a@b.gr\">mailto:a@b.gr</a>"_s;
    QTest::newRow("only http, https and mailto are links")
        << u"[url=javascript:alert(1)]x[/url] [url]file:///etc/passwd[/url] [url=]y[/url]"_s
        << u"[url=javascript:alert(1)]x[/url] [url]file:///etc/passwd[/url] [url=]y[/url]"_s;
    QTest::newRow("picture") << u"[img]https://a.gr/p.png[/img]"_s
                             << u"<img src=\"https://a.gr/p.png\">"_s;
    QTest::newRow("picture of another scheme stays text")
        << u"[img]data:image/png,x[/img]"_s << u"[img]data:image/png,x[/img]"_s;
    QTest::newRow("lists with items")
        << u"[list][*]a[*]b[/list][list=1][*]c[/list]"_s << u"<ul><li>a<li>b</ul><ol><li>c</ol>"_s;
    QTest::newRow("an item outside a list stays text")
        << u"[*]a [list=2][*]b[/list]"_s << u"[*]a [list=2][*]b[/list]"_s;
    QTest::newRow("code keeps the tags inside as text")
        << u"[code][b]x[/b] <y>[/code]"_s << u"<code>[b]x[/b] &lt;y&gt;</code>"_s;
    // Without "[/code]" the opener stays text and the tags after it convert as usual.
    QTest::newRow("code without its closer stays text")
        << u"[code][b]x[/b]"_s << u"[code]<b>x</b>"_s;
    // Only the inner "[b]" is a tag; the outer brackets stay as typed.
    QTest::newRow("brackets around a tag") << u"[[b]]x[/b]"_s << u"[<b>]x</b>"_s;
    QTest::newRow("unfinished tags stay") << u"[b [/b [color=red"_s << u"[b [/b [color=red"_s;
    QTest::newRow("repeated tag, all replaced") << u"[b][b]x[/b][/b]"_s << u"<b><b>x</b></b>"_s;
    QTest::newRow("no tag") << u"Καλημέρα κόσμε"_s << u"Καλημέρα κόσμε"_s;
    QTest::newRow("empty") << QString() << QString();
}

void EngineTests::tagsToHtml()
{
    QFETCH(QString, post);
    QFETCH(QString, html);
    // Every row also checks HtmlToTags() on the expected HTML, so each rule must be reversible.
    QCOMPARE(marlet::TagsToHtml(post), html);
    // Each rule reads back exactly.
    QCOMPARE(marlet::HtmlToTags(html), post);
}

void EngineTests::earlierHtmlToTags_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("tags");
    QTest::newRow("bold Greek") << u"<b>Γεια</b>"_s << u"[b]Γεια[/b]"_s;
    // An earlier page closed every font with "</font>". The closer takes the kind of the font it
    // pairs with: size here, colour in the next row.
    QTest::newRow("size closer comes back as size")
        << u"<font size=\"5\">x</font>"_s << u"[size=5]x[/size]"_s;
    QTest::newRow("colour closer comes back as colour")
        << u"<font color=green>x</font>"_s << u"[color=green]x[/color]"_s;
    QTest::newRow("size inside colour") << u"<font color=red><font size=\"7\">x</font></font>"_s
                                        << u"[color=red][size=7]x[/size][/color]"_s;
    QTest::newRow("colour inside size") << u"<font size=\"4\">a<font color=blue>b</font>c</font>"_s
                                        << u"[size=4]a[color=blue]b[/color]c[/size]"_s;
    QTest::newRow("unmatched closer stays colour") << u"x</font>"_s << u"x[/color]"_s;
    // The typed "[size=3]" is plain text, so the "</font>" has no opener and turns into
    // "[/color]".
    QTest::newRow("closer of a size 3 is unmatched")
        << u"[size=3]x</font>"_s << u"[size=3]x[/color]"_s;
    QTest::newRow("one size, then a stray closer")
        << u"<font size=\"6\">a</font>b</font>"_s << u"[size=6]a[/size]b[/color]"_s;
    QTest::newRow("pairing runs across lines")
        << u"<font size=\"5\">a\r\nb</font>\r\n</font>"_s << u"[size=5]a\r\nb[/size]\r\n[/color]"_s;
    // "<font size=\"3\">" is not a fragment of the earlier writer, so it stays HTML and its closer
    // counts as unmatched.
    QTest::newRow("an unknown font opener is no fragment")
        << u"<font size=\"3\">x</font>"_s << u"<font size=\"3\">x[/color]"_s;
    QTest::newRow("fragments are case-sensitive")
        << u"<B>x</B><FONT color=red>"_s << u"<B>x</B><FONT color=red>"_s;
    QTest::newRow("quote") << u"<div style=\"background-color: #C0C0C0\">x</div>"_s
                           << u"[quote]x[/quote]"_s;
    QTest::newRow("other HTML and references stay") << u"a<br>b<p> &amp;"_s << u"a<br>b<p> &amp;"_s;
    // Only the inner "<b>" is a fragment; the outer angle brackets stay.
    QTest::newRow("lone angle brackets") << u"<<b>> <"_s << u"<[b]> <"_s;
    QTest::newRow("empty") << QString() << QString();
}

void EngineTests::earlierHtmlToTags()
{
    QFETCH(QString, html);
    QFETCH(QString, tags);
    QCOMPARE(marlet::EarlierHtmlToTags(html), tags);
    // The same rows hold for marlet::reference::HtmlToTags(), which the random test below takes as
    // the expected result.
    QCOMPARE(marlet::reference::HtmlToTags(html), tags);
}

void EngineTests::postsComeBackFromTheirHtml()
{
    // Any text at all, tags well formed or not: the HTML gives back the very post, and holds
    // no "<" but the tags'.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 3000; ++round) {
        QString post;
        // 1 to 3 lines, each of 0 to 29 pieces and each ending in CR LF.
        for (int line = random.bounded(1, 4); line > 0; --line)
            post += RandomSoup(random, random.bounded(0, 30)) + u"\r\n"_s;
        const QString html = marlet::TagsToHtml(post);
        QCOMPARE(marlet::HtmlToTags(html), post);
        // The soup holds a typed "<br>" piece, which must come out as "&lt;br&gt;", so the HTML
        // may hold no "<br>" at all.
        QVERIFY(!html.contains(u"<script"_s) && !html.contains(u"<br>"_s));
    }
}

void EngineTests::earlierHtmlToTagsMatchesReferenceOnRandomText()
{
    QRandomGenerator random(4242);
    for (int round = 0; round < 2000; ++round) {
        // Lines as the earlier writer converted them give many fragments; the soup around them
        // gives stray ones.
        QString text;
        // 1 to 4 lines of up to 19 pieces, converted by marlet::reference::TagsToHtml(), so both
        // readers see the same fragment-rich text.
        for (int line = random.bounded(1, 5); line > 0; --line)
            text += marlet::reference::TagsToHtml(RandomSoup(random, random.bounded(0, 20))) +
                u"\r\n"_s;
        QCOMPARE(marlet::EarlierHtmlToTags(text), marlet::reference::HtmlToTags(text));
    }
}

void EngineTests::linearOnWorstShapes_data()
{
    QTest::addColumn<QString>("post");
    // 1 << 20 is 1048576 characters. filled() repeats a piece megabyte / size times: "[b]" of 3
    // characters gives 349525 copies, 1048575 characters.
    const qsizetype megabyte = 1 << 20;
    const auto filled = [megabyte](const QString& piece) {
        return piece.repeated(megabyte / piece.size());
    };
    QTest::newRow("openers without closers") << filled(u"[b]"_s);
    QTest::newRow("closers without openers") << filled(u"[/b]"_s);
    // "[quote]" is 7 characters, so left(524288) keeps 74898 openers and ends in "[q". "[/quote]"
    // is 8 characters, so it gives exactly 65536 closers.
    QTest::newRow("nested pairs") << filled(u"[quote]"_s).left(megabyte / 2) +
            filled(u"[/quote]"_s).left(megabyte / 2);
    QTest::newRow("crossed closers under a deep stack")
        << filled(u"[i]"_s).left(megabyte / 2) + filled(u"[/b]"_s).left(megabyte / 2);
    QTest::newRow("unfinished tags") << filled(u"[url=http://a"_s);
    QTest::newRow("code openers without a closer") << filled(u"[code]"_s);
    QTest::newRow("bare links without a closer") << filled(u"[url]http://a"_s);
    // One list holding about 349525 items, each "[*]" of 3 characters.
    QTest::newRow("items") << u"[list]"_s + filled(u"[*]"_s) + u"[/list]"_s;
    QTest::newRow("escaped text") << filled(u"<&>"_s);
}

void EngineTests::linearOnWorstShapes()
{
    // A megabyte of the worst shapes found: a linear engine takes a small fraction of a second
    // (see marlet/bench); one that goes back over the text for each tag takes minutes.
    QFETCH(QString, post);
    QElapsedTimer clock;
    clock.start();
    const QString html = marlet::TagsToHtml(post);
    QCOMPARE(marlet::HtmlToTags(html), post);
    // The bound is 10000 ms. The message prints the time taken when the check fails.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void EngineTests::convertPostText_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QStringList>("postLines");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("one line") << u"[b]Γεια[/b]"_s << QStringList {u"<b>Γεια</b>"_s, QString()} << 1;
    QTest::newRow("final line break is not doubled")
        << u"a\r\nb\r\n"_s << QStringList {u"a"_s, u"b"_s, QString()} << 2;
    QTest::newRow("no final line break")
        << u"a\r\nb"_s << QStringList {u"a"_s, u"b"_s, QString()} << 2;
    // Two empty lines, then the writer's own empty entry. The count is 2: the final break ends the
    // second line and does not add a third.
    QTest::newRow("empty lines") << u"\r\n\r\n"_s << QStringList {QString(), QString(), QString()}
                                 << 2;
    // Only CR LF splits lines; a lone LF stays inside its line.
    QTest::newRow("lone LF stays in its line")
        << u"a\nb"_s << QStringList {u"a\nb"_s, QString()} << 1;
    // The CR LF splits "[b" from "]". The "[b]" after them still pairs with "[/b]" on the second
    // line.
    QTest::newRow("a tag does not span lines")
        << u"[b\r\n][b]x[/b]"_s << QStringList {u"[b"_s, u"]<b>x</b>"_s, QString()} << 2;
    // The pair's HTML is split with the text: "<i>" opens on the first line and "</i>" closes on
    // the second.
    QTest::newRow("a pair encloses lines")
        << u"[i]a\r\nb[/i]"_s << QStringList {u"<i>a"_s, u"b</i>"_s, QString()} << 2;
}

void EngineTests::convertPostText()
{
    QFETCH(QString, post);
    QFETCH(QStringList, postLines);
    QFETCH(int, lineCount);
    const marlet::ConvertedPost converted = marlet::ConvertPostText(post);
    QCOMPARE(converted.postLines, postLines);
    QCOMPARE(converted.lineCount, lineCount);
}

void EngineTests::pageFileMatchesFixture()
{
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    const marlet::ConvertedPost post = marlet::ConvertPostText(u"[b]Γεια[/b]"_s);
    QCOMPARE(marlet::WritePostPage(path, post.postLines), std::nullopt);
    // The counter shows lineCount, here 1 for the one post line.
    QCOMPARE(common::ParagraphCounterCaption(post.lineCount), u"Παράγραφοι = 1"_s);
    const QByteArray expected =
        FileBytes(QStringLiteral(GREEKSUITE_SOURCE_DIR "/marlet/tests/data/greeting_page.htm"));
    // An empty read means the fixture was not found; checking it first reports that rather than a
    // byte mismatch.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(FileBytes(path), expected);
}

void EngineTests::pageOfAnEarlierVersionReadsBackAsBefore()
{
    // A page written before text was escaped holds the text as typed: its "<br>" splits a line,
    // its fragments are tags, and its references stay as typed.
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    QVERIFY(QFile::copy(QStringLiteral(GREEKSUITE_SOURCE_DIR "/marlet/tests/data/earlier_page.htm"),
                        path));
    const marlet::PostReadBack back = marlet::LoadPostFromPage(path);
    // The page has no escaped-text line, so LoadPostFromPage() reads it with EarlierHtmlToTags().
    QVERIFY(!back.escaped);
    QCOMPARE(back.count, 3);
    QCOMPARE(back.text, u"[b]Γεια[/b] &amp; [i]x[/i] a\r\nb\r\n[size=5]Ά[/size][/color]"_s);

    // Written again, the page is of today's kind and gives back the same post.
    const marlet::ConvertedPost converted = marlet::ConvertPostText(back.text);
    // The converted lines are written by today's writer, which adds the escaped-text line to the
    // head.
    QCOMPARE(marlet::WritePostPage(path, converted.postLines), std::nullopt);
    const marlet::PostReadBack again = marlet::LoadPostFromPage(path);
    QVERIFY(again.escaped);
    QCOMPARE(again.text, back.text);
}

void EngineTests::pageLinesEscapeWhatTheCharsetShowsWrongly_data()
{
    QTest::addColumn<QString>("postLine");
    QTest::addColumn<QString>("bodyLine");
    // Only "Ά" of these Greek letters is escaped, as 902; the next row shows "Έ", "Ώ" and "ΐ"
    // written as they are.
    QTest::newRow("capital alpha with tonos") << u"Άρης"_s << u"&#902;ρης<br>"_s;
    QTest::newRow("other Greek letters as they are") << u"Έλα Ώρα ΐ"_s << u"Έλα Ώρα ΐ<br>"_s;
    QTest::newRow("curly quotes and dashes")
        << u"‘α’ “β” – —"_s << u"&#8216;α&#8217; &#8220;β&#8221; &#8211; &#8212;<br>"_s;
    QTest::newRow("euro and ellipsis") << u"5 € …"_s << u"5 &#8364; &#8230;<br>"_s;
    // Each character is written as the decimal of its full code point, not of its surrogates: ἀ is
    // U+1F00 = 7936, and 😀 is U+1F600 = 128512.
    QTest::newRow("outside windows-1253") << u"ἀ 😀"_s << u"&#7936; &#128512;<br>"_s;
    // The typed "&#65;" becomes "&amp;#65;", so RestoreEscapedCharacters() leaves it as text when
    // the page is read back.
    QTest::newRow("typed references and HTML are text")
        << u"&#65; &amp; <br>"_s << u"&amp;#65; &amp;amp; &lt;br&gt;<br>"_s;
}

void EngineTests::pageLinesEscapeWhatTheCharsetShowsWrongly()
{
    QFETCH(QString, postLine);
    QFETCH(QString, bodyLine);
    const QStringList postLines = marlet::ConvertPostText(postLine).postLines;
    const QStringList page = marlet::PageLines(postLines);
    // The body is the post line, then the "<br>" of the empty entry that ConvertPostText() adds.
    QCOMPARE(Body(page), (QStringList {bodyLine, u"<br>"_s}));
    // Every character of the page is one that an ISO 8859-7 reader shows as written.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.htm"_s);
    QCOMPARE(marlet::WritePostPage(path, postLines), std::nullopt);
    // None of these post lines holds a '?', so any '?' in the file comes from how a character was
    // written.
    QVERIFY(!FileBytes(path).contains('?'));
    QCOMPARE(marlet::LoadPostFromPage(path).text, postLine);
}

void EngineTests::writeFailureKeepsEarlierPage()
{
    QTemporaryDir dir;
    // The folder does not exist, so the write fails. The message puts the path between double
    // quotes.
    const QString missingFolder = dir.filePath(u"nowhere/marlet.htm"_s);
    QCOMPARE(
        marlet::WritePostPage(missingFolder, {QString()}),
        std::optional<QString>(u"Λάθος κατά την δημιουργία του \""_s + missingFolder + u"\""_s));

    const QString path = marlet::PagePath(dir.path());
    QCOMPARE(marlet::WritePostPage(path, marlet::ConvertPostText(u"παλιά"_s).postLines),
             std::nullopt);
    // The bytes of the good page, to compare after the failed rewrite.
    const QByteArray before = FileBytes(path);

    // A file-size limit makes the rewrite fail part way, as a full disk would.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default. Ignoring it makes
    // the write fail with an error instead, and std::signal() returns the handler to restore.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 bytes is well short of a page with its head, so the rewrite cannot complete.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto failure = marlet::WritePostPage(path, marlet::ConvertPostText(u"νέα"_s).postLines);
    // The limit and the handler are restored before any check, because a failing QCOMPARE returns
    // from the test at once and would leave them in place for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(failure, std::optional<QString>(marlet::WriteFailedMessage(path)));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(marlet::LoadPostFromPage(path).text, u"παλιά"_s);
}

void EngineTests::readPostLines_data()
{
    QTest::addColumn<QStringList>("pageLines");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Split at "<br>", "abc<br><br>" gives "abc", "" and "". The reader drops the piece after the
    // last "<br>" and the writer's empty line, leaving one line.
    QTest::newRow("one line") << Page({u"abc<br>"_s, u"<br>"_s}) << 1 << u"abc"_s;
    // The reader splits at every "<br>", so a "<br>" found in a line of the page makes two post
    // lines.
    QTest::newRow("user's <br> gives two lines")
        << Page({u"a<br>b<br>"_s, u"<br>"_s}) << 2 << u"a\r\nb"_s;
    QTest::newRow("empty lines in the middle")
        << Page({u"a<br>"_s, u"<br>"_s, u"<br>"_s, u"b<br>"_s, u"<br>"_s}) << 4
        << u"a\r\n\r\n\r\nb"_s;
    // The pieces are "a", "", "" and "". Dropping two leaves "a" and "", count 2. The text is
    // "a\r\n", and the empty last line adds one more CR LF.
    QTest::newRow("empty last line keeps its break")
        << Page({u"a<br>"_s, u"<br>"_s, u"<br>"_s}) << 2 << u"a\r\n\r\n"_s;
    // The pieces "", "" and "" shrink to one empty line: count 1, text "\r\n".
    QTest::newRow("page of a deleted content") << Page({u"<br>"_s, u"<br>"_s}) << 1 << u"\r\n"_s;
    // The pieces "" and "" both drop: count 0, so the box is left as it is.
    QTest::newRow("page written at first start") << Page({u"<br>"_s}) << 0 << QString();
    QTest::newRow("no paragraph") << QStringList {u"<html>"_s, u"abc<br>"_s, u"</html>"_s} << 0
                                  << QString();
    // Text before "<p>" on its line is ignored, and the "</p>" at the end is cut off before
    // splitting.
    QTest::newRow("paragraph on one line")
        << QStringList {u"x <p>a<br>b<br><br></p>"_s} << 2 << u"a\r\nb"_s;
    // The first paragraph's block is just "</p>". Once that is cut off, the block splits into one
    // empty piece, which is kept as a line.
    QTest::newRow("empty paragraph is one empty line")
        << QStringList {u"<p>"_s, u"</p>"_s, u"<p>"_s, u"a<br>"_s, u"<br>"_s, u"</p>"_s} << 2
        << u"\r\na"_s;
    QTest::newRow("two paragraphs, in file order")
        << QStringList {u"<p>a<br><br></p>"_s, u"<p>"_s, u"b<br>"_s, u"<br>"_s, u"</p>"_s} << 2
        << u"a\r\nb"_s;
    // With no "</p>" the block runs to the last line, and the final "cd" is kept as a line.
    QTest::newRow("paragraph cut off by the end of the file")
        << QStringList {u"<p>"_s, u"ab<br>"_s, u"cd"_s} << 2 << u"ab\r\ncd"_s;
    // 902, 8217 and 128512 are references the writer makes. 128512 is above 0xFFFF, so it comes
    // back as a surrogate pair.
    QTest::newRow("written references come back")
        << Page({u"&#902;&#8217;&#128512;<br>"_s, u"<br>"_s}) << 1 << u"Ά’😀"_s;
    // These stay as they are: 65 is a character the writer puts on the page unescaped, #x is hex,
    // 0902 has a leading zero, one has no ';', one has no digits, and 9999999 is above 0x10FFFF.
    QTest::newRow("other references stay")
        << Page({u"&#65;&#x386;&#0902;&#902&#;&#9999999;<br>"_s, u"<br>"_s}) << 1
        << u"&#65;&#x386;&#0902;&#902&#;&#9999999;"_s;
    // ReadPostLines() only splits lines and restores references; turning fragments into tags is
    // left to LoadPostFromPage().
    QTest::newRow("fragments stay for HtmlToTags")
        << Page({u"<font size=\"5\">x</font><br>"_s, u"<br>"_s}) << 1
        << u"<font size=\"5\">x</font>"_s;
}

void EngineTests::readPostLines()
{
    QFETCH(QStringList, pageLines);
    QFETCH(int, count);
    QFETCH(QString, text);
    const marlet::PostReadBack back = marlet::ReadPostLines(pageLines);
    QCOMPARE(back.count, count);
    QCOMPARE(back.text, text);
}

void EngineTests::roundTripThroughPageFile_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("count");
    QTest::newRow("sizes and colours")
        << u"[size=5]Μεγάλα[/size] και [color=blue]μπλε[/color] [size=7]x[/size]"_s
        << u"[size=5]Μεγάλα[/size] και [color=blue]μπλε[/color] [size=7]x[/size]"_s << 1;
    QTest::newRow("size inside colour") << u"[color=red][size=4]x[/size][/color]"_s
                                        << u"[color=red][size=4]x[/size][/color]"_s << 1;
    QTest::newRow("size across lines")
        << u"[size=6]α\r\nβ[/size]"_s << u"[size=6]α\r\nβ[/size]"_s << 2;
    QTest::newRow("Greek with tonos capitals, quotes, dashes, euro")
        << u"Άρης “είπε” ‘ναι’ – 5 € — ™ …"_s << u"Άρης “είπε” ‘ναι’ – 5 € — ™ …"_s << 1;
    QTest::newRow("polytonic and emoji") << u"ἀρχῇ 😀"_s << u"ἀρχῇ 😀"_s << 1;
    QTest::newRow("quote, bold and link")
        << u"[quote][b]Γεια[/b][/quote]\r\n[url=http://a.gr]b[/url]"_s
        << u"[quote][b]Γεια[/b][/quote]\r\n[url=http://a.gr]b[/url]"_s << 2;
    QTest::newRow("empty lines in the middle") << u"a\r\n\r\n\r\nb"_s << u"a\r\n\r\n\r\nb"_s << 4;
    QTest::newRow("empty lines at the end") << u"a\r\n\r\n\r\n"_s << u"a\r\n\r\n\r\n"_s << 3;
    QTest::newRow("one empty line") << u"\r\n"_s << u"\r\n"_s << 1;
    // "a\r\n" writes the same lines as "a", so it comes back without its break.
    QTest::newRow("one final line break looks like none") << u"a\r\n"_s << u"a"_s << 1;
    // "[size=3]" is a tag on writing and reads back as the same tag from an escaped page.
    QTest::newRow("closer of a size that is no tag comes back as written")
        << u"[size=3]τρία[/size]"_s << u"[size=3]τρία[/size]"_s << 1;
    QTest::newRow("stray closers come back as written")
        << u"[/size]α[/color]\r\n[/size]"_s << u"[/size]α[/color]\r\n[/size]"_s << 2;
    QTest::newRow("crossed closers come back as written")
        << u"[color=red][size=5]x[/color][/size]"_s << u"[color=red][size=5]x[/color][/size]"_s
        << 1;
    QTest::newRow("colour closed on a later line")
        << u"[color=red]α\r\nβ[/color][/color]"_s << u"[color=red]α\r\nβ[/color][/color]"_s << 2;
}

void EngineTests::roundTripThroughPageFile()
{
    QFETCH(QString, post);
    QFETCH(QString, back);
    QFETCH(int, count);
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    QString text = post;
    // Every start of the program reads the page back and the next key release writes it again:
    // the post stays as it came back the first time.
    for (int start = 0; start < 3; ++start) {
        const marlet::ConvertedPost converted = marlet::ConvertPostText(text);
        // The line count must stay the same on every start, not only the text.
        QCOMPARE(converted.lineCount, count);
        QCOMPARE(marlet::WritePostPage(path, converted.postLines), std::nullopt);
        const marlet::PostReadBack loaded = marlet::LoadPostFromPage(path);
        QCOMPARE(loaded.text, back);
        QCOMPARE(loaded.count, count);
        text = loaded.text;
    }
}

void EngineTests::randomPostsComeBackUnchanged()
{
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    QRandomGenerator random(1253);
    // 300 rounds with a fixed seed. One page file is rewritten each round.
    for (int round = 0; round < 300; ++round) {
        QString post;
        // 1 to 5 lines, each a well-formed line followed by CR LF.
        for (int line = random.bounded(1, 6); line > 0; --line)
            post += WellFormedLine(random, 0) + u"\r\n"_s;
        // Half of the posts lose their final CR LF, covering both endings of ExpectedBack().
        if (random.bounded(2) == 0)
            post.chop(2);
        // An empty post is written as EmptyPostLines() after the question, not through
        // ConvertPostText(), so it is no case here.
        if (post.isEmpty())
            continue;
        const marlet::ConvertedPost converted = marlet::ConvertPostText(post);
        QCOMPARE(marlet::WritePostPage(path, converted.postLines), std::nullopt);
        const marlet::PostReadBack loaded = marlet::LoadPostFromPage(path);
        QCOMPARE(loaded.text, ExpectedBack(post));
        // The count read back equals the count shown when the post was written.
        QCOMPARE(loaded.count, converted.lineCount);
    }
}

void EngineTests::firstStartAndMissingPage()
{
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    // A fresh temporary folder holds no page yet.
    QVERIFY(marlet::PageMissing(path));
    QVERIFY(marlet::PageMissing(dir.path())); // a folder is no page
    const marlet::PostReadBack missing = marlet::LoadPostFromPage(path);
    QCOMPARE(missing.count, 0);
    QCOMPARE(missing.text, QString());

    // The page written at first start holds the empty post: nothing to put into the box.
    QCOMPARE(marlet::WritePostPage(path, marlet::NewPagePostLines()), std::nullopt);
    QVERIFY(!marlet::PageMissing(path));
    // At first start the body is one "<br>" line. It reads back as count 0 with no text, like a
    // missing page.
    QCOMPARE(Body(*common::ReadLines(path)), QStringList {u"<br>"_s});
    const marlet::PostReadBack first = marlet::LoadPostFromPage(path);
    QCOMPARE(first.count, 0);
    QCOMPARE(first.text, QString());

    // Confirming an empty post, or deleting the page's content, leaves one empty line.
    QCOMPARE(marlet::WritePostPage(path, marlet::EmptyPostLines()), std::nullopt);
    // Two "<br>" lines read back as one empty line, count 1, so this page is not taken for a
    // first-start page.
    QCOMPARE(Body(*common::ReadLines(path)), (QStringList {u"<br>"_s, u"<br>"_s}));
    QCOMPARE(marlet::LoadPostFromPage(path).count, 1);
}

void EngineTests::noLengthLimits()
{
    // More lines than a 16-bit counter holds, and tags far beyond character 32767 of a line.
    QStringList lines(40000, u"[i]Γ[/i]"_s);
    // The last line holds 40000 "α" characters followed by a size pair, so its tag starts after
    // character 40000.
    lines.last() = QString(40000, u'α') + u"[size=6]Ά[/size]"_s;
    const QString post = lines.join(u"\r\n"_s);
    QTemporaryDir dir;
    const QString path = marlet::PagePath(dir.path());
    const marlet::ConvertedPost converted = marlet::ConvertPostText(post);
    QCOMPARE(converted.lineCount, 40000);
    QVERIFY(converted.postLines[39999].endsWith(u"<font size=\"6\">Ά</font>"_s));
    QCOMPARE(marlet::WritePostPage(path, converted.postLines), std::nullopt);
    const marlet::PostReadBack loaded = marlet::LoadPostFromPage(path);
    QCOMPARE(loaded.count, 40000);
    // The post has no final CR LF, so it comes back exactly.
    QCOMPARE(loaded.text, post);
}

void EngineTests::pagePathAndTexts()
{
    QCOMPARE(marlet::PagePath(u"/opt/marlet"_s), u"/opt/marlet/marlet.htm"_s);
    // A folder of "/" still gives one separator, not "//marlet.htm".
    QCOMPARE(marlet::PagePath(u"/"_s), u"/marlet.htm"_s);
    QCOMPARE(marlet::EmptyPostQuestion(u"/a/marlet.htm"_s),
             u"Δεν έχετε γράψει τίποτα. Οι τυχόν πληροφορίες στο αρχείο \"/a/marlet.htm\" θα "
             u"χαθούν. Θέλετε να συνεχίσετε;"_s);
    QCOMPARE(marlet::MessageCaption(), u"Marlet"_s);
    QCOMPARE(common::ParagraphCounterCaption(12), u"Παράγραφοι = 12"_s);
}

void EngineTests::markupCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("result");
    QTest::newRow("bold at the end") << u"b"_s << u"abc"_s << u"abc[b][/b]"_s;
    QTest::newRow("italic") << u"i"_s << QString() << u"[i][/i]"_s;
    // The pair goes after the final CR LF, on a new last line, not at the end of "x".
    QTest::newRow("underline") << u"u"_s << u"x\r\n"_s << u"x\r\n[u][/u]"_s;
    QTest::newRow("quote") << u"\" \""_s << u"a"_s << u"a[quote][/quote]"_s;
    QTest::newRow("link") << u"http"_s << u"a"_s << u"a[url=][/url]"_s;
    QTest::newRow("size 5") << u"5"_s << u"a"_s << u"a[size=5][/size]"_s;
    QTest::newRow("size 3") << u"3"_s << u"a"_s << u"a[size=3][/size]"_s;
}

void EngineTests::markupCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, post);
    QFETCH(QString, result);
    // A command that is no button caption gives -1 and is looked up in the size list instead; the
    // check before AddSizePair() catches a row that is neither.
    const qsizetype button = marlet::TagButtonCaptions().indexOf(command);
    if (button >= 0) {
        QCOMPARE(marlet::AddTagButtonPair(post, int(button)), result);
    } else {
        QVERIFY(marlet::SizeListItems().contains(command));
        QCOMPARE(marlet::AddSizePair(post, command), result);
    }
}

void EngineTests::colourList_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("swatch");
    QTest::addColumn<QString>("result");
    QTest::newRow("red") << u"Κόκκινο"_s << 1 << u"a[color=red][/color]"_s;
    // Black adds no tag but still shows swatch 0.
    QTest::newRow("black adds nothing") << u"Μαύρο"_s << 0 << u"a"_s;
    QTest::newRow("orange") << u"Πορτοκαλί"_s << 2 << u"a[color=orange][/color]"_s;
    QTest::newRow("magenta") << u"Ματζέντα"_s << 7 << u"a[color=magenta][/color]"_s;
    QTest::newRow("brown") << u"Καφέ"_s << 8 << u"a[color=brown][/color]"_s;
    // A typed name shows no swatch (-1) and adds an empty colour pair.
    QTest::newRow("typed text names no colour") << u"ροζ"_s << -1 << u"a[color=][/color]"_s;
}

void EngineTests::colourList()
{
    QFETCH(QString, shown);
    QFETCH(int, swatch);
    QFETCH(QString, result);
    const marlet::ColourChoice choice = marlet::ChooseColour(u"a"_s, shown);
    QCOMPARE(choice.swatch, swatch);
    QCOMPARE(choice.post, result);
    // The table holds only the colours of these rows. A missing name gives 1, which matches no
    // swatch, so the check would fail.
    if (swatch >= 0) {
        // The swatch shown has the colour the tag names.
        static const QHash<QString, quint32> rgb = {{u"black"_s, 0x000000},
                                                    {u"red"_s, 0xFF0000},
                                                    {u"orange"_s, 0xFF8000},
                                                    {u"brown"_s, 0xC04000},
                                                    {u"magenta"_s, 0xFF00FF}};
        QCOMPARE(marlet::SwatchColours().at(swatch),
                 rgb.value(marlet::ColourValues().at(swatch), 1));
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication: none of these tests needs a window.
QTEST_GUILESS_MAIN(EngineTests)
#include "engine_tests.moc"
