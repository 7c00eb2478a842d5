// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/windows1253.h"
#include "common/testing/test_files.h"
#include "veskara/engine/conversions.h"
#include "veskara/page/page_document.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using veskara::PageFont;

Q_DECLARE_METATYPE(veskara::PageFont)

namespace {

// The opening markup of a paragraph line in each font; expected lines are built by appending the
// paragraph's text and "</P></FONT>". The size checks in newPageLineByLine pin their lengths, 42
// and 55 characters.
const QString AthenaTag = u"<FONT face=Athena color=#99ccff size=4><P>"_s;
const QString PalatinoTag = u"<FONT face=\"Palatino Linotype\" color=#99ccff size=4><P>"_s;
// The empty paragraph line written before each paragraph. An empty paragraph in a new page gets
// this line alone, which is why Spacer appears twice in a row in newPageLineByLine.
const QString Spacer = u"<p class=MsoNormal>&nbsp;</p>"_s;

// Pages as the editor writes them, byte for byte: the paragraphs "a", "" and "\nb" in each font.
// Line 73 is the font heading.
QString FixturePath(const QString& name)
{
    // GREEKSUITE_SOURCE_DIR is a string literal that is joined to the folder name at compile time,
    // so fixtures are read from the source tree wherever the test binary runs.
    return QStringLiteral(GREEKSUITE_SOURCE_DIR "/veskara/tests/data/") + name;
}

// The three closing lines that end a newly written page; newPageLineByLine expects them right
// after the body.
const QStringList Tail = {u"</div>"_s, u"</body>"_s, u"</html>"_s};

// Joins with CR LF and ends the last line with CR LF too, then encodes as windows-1253, so a
// hand-built page has the line endings the editor writes. For example, {"a", "b"} gives
// "a\r\nb\r\n".
QByteArray PageBytes(const QStringList& lines)
{
    return common::ToWindows1253(lines.join(u"\r\n"_s) + u"\r\n"_s);
}

// The file's lines as written: every line must end with CR LF.
QStringList WrittenLines(const QString& path)
{
    const QString text = common::FromWindows1253(common::FileBytes(path));
    // A file without the final CR LF gives one marker line instead of its lines, so any comparison
    // with expected lines fails and shows the cause in the output.
    if (!text.endsWith(u"\r\n"_s))
        return {u"<no final CR LF>"_s};
    // The final CR LF is chopped first so the split gives no empty last element.
    return text.chopped(2).split(u"\r\n"_s);
}

// Makes writes past `bytes` fail, as a full disk would, while it lives.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // test process. Only the soft limit is lowered, and the hard limit is kept, so the destructor
    // can raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limits, so the limit lasts only until the end of the enclosing block.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    // The limits in force before construction, restored on destruction.
    rlimit m_old {};
};

// A page written earlier, by hand or by another version: two "</div>" lines, old references.
const QStringList EarlierPage = {
    u"<html><body>"_s,
    u"<div align=justify>"_s,
    u"<h1>ATHENA</h1>"_s,
    Spacer,
    AthenaTag + u"&#7952;ν &#\u00B6;</P></FONT>"_s,
    u"</div>"_s,
    u"<div>"_s,
    u"</div>"_s,
    u"</body></html>"_s,
};

} // namespace

// QTest runs each private slot as a test; a slot with a matching _data slot runs once for each row
// that slot adds.
class PageTests : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. It removes the page so each case starts
    // without a file; readPageFont relies on this when it first expects the page to be missing.
    void init();
    void pagePath_data();
    void pagePath();
    void newPageLineByLine_data();
    void newPageLineByLine();
    void earlierPagesReadBackAndSwitch_data();
    void earlierPagesReadBackAndSwitch();
    void paragraphCharactersSurviveThePage();
    void newPageFailureGivesOneMessage();
    void appendBeforeEveryDivisionEnd();
    void appendToThePageBeforeEditing();
    void rewriteFailureKeepsThePage_data();
    void rewriteFailureKeepsThePage();
    void switchFont();
    void readPageFont_data();
    void readPageFont();
    void readPageParagraphs_data();
    void readPageParagraphs();
    void emptyParagraphsThroughNewAndAppendedPages();
    void samplePassage();

private:
    // One temporary folder for the whole test object, shared by all cases and removed when the
    // object is destroyed.
    QTemporaryDir m_dir;
    // The page path inside m_dir, as PagePath builds it; set again by init.
    QString m_page;
};

void PageTests::init()
{
    QVERIFY(m_dir.isValid());
    m_page = veskara::PagePath(m_dir.path());
    QFile::remove(m_page);
}

// The rows show that a trailing separator is not doubled, and that the root folder gives
// "/Veskara.htm" rather than "//Veskara.htm".
void PageTests::pagePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("copy");
    QTest::newRow("ordinary folder")
        << u"/opt/veskara"_s << u"/opt/veskara/Veskara.htm"_s << u"/opt/veskara/Veskara2.htm"_s;
    QTest::newRow("folder with separator")
        << u"/opt/veskara/"_s << u"/opt/veskara/Veskara.htm"_s << u"/opt/veskara/Veskara2.htm"_s;
    QTest::newRow("root gets one separator") << u"/"_s << u"/Veskara.htm"_s << u"/Veskara2.htm"_s;
}

void PageTests::pagePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, page);
    QFETCH(QString, copy);
    QCOMPARE(veskara::PagePath(folder), page);
    // The temporary copy is named from the page path, not the folder, and sits beside the page.
    QCOMPARE(veskara::TemporaryPagePath(page), copy);
}

void PageTests::newPageLineByLine_data()
{
    QTest::addColumn<PageFont>("font");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("Athena") << PageFont::Athena << u"<h1>ATHENA</h1>"_s << AthenaTag
                            << u"athena_page.htm"_s;
    QTest::newRow("Palatino Linotype")
        << PageFont::PalatinoLinotype << u"<h1>PALATINO LINOTYPE</h1>"_s << PalatinoTag
        << u"palatino_linotype_page.htm"_s;
}

void PageTests::newPageLineByLine()
{
    QFETCH(PageFont, font);
    QFETCH(QString, heading);
    QFETCH(QString, tag);
    QFETCH(QString, fixture);
    // The tag lengths are checked first, so a changed tag constant fails here rather than showing
    // up as an unexplained byte difference.
    QCOMPARE(AthenaTag.size(), 42);
    QCOMPARE(PalatinoTag.size(), 55);

    const veskara::PageWrite written =
        veskara::WriteNewPage(m_page, {u"a"_s, QString(), u"\nb"_s}, font);
    QVERIFY(written.ok);
    QVERIFY(written.message.isEmpty());
    const QByteArray expected = common::FileBytes(FixturePath(fixture));
    // A missing or empty fixture fails here, so the byte comparison below is made against real
    // content.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(common::FileBytes(m_page), expected);
    const QStringList lines = WrittenLines(m_page);
    // The head above the heading is covered by the byte comparison; from the heading on, lines are
    // compared one by one so that a failure names the differing line.
    QCOMPARE(lines.indexOf(heading), 72);
    const QStringList body = {heading,
                              Spacer,
                              tag + u"a</P></FONT>"_s,
                              Spacer, // the empty paragraph's spacer alone
                              Spacer,
                              tag + u"\nb</P></FONT>"_s};
    QCOMPARE(lines.mid(72), body + Tail);
    // The head's Greek is in windows-1253 bytes.
    QVERIFY(common::FileBytes(m_page).contains("<title>\xC1\xD1\xD7\xC1\xC9\xC1 "));
    // The font written must be the font read back.
    QCOMPARE(veskara::ReadPageFont(m_page).font, font);
}

void PageTests::earlierPagesReadBackAndSwitch_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<PageFont>("font");
    QTest::addColumn<QString>("switchedFixture");
    QTest::addColumn<PageFont>("switchedFont");
    QTest::newRow("Athena to Palatino Linotype")
        << u"athena_page.htm"_s << PageFont::Athena << u"palatino_linotype_page.htm"_s
        << PageFont::PalatinoLinotype;
    QTest::newRow("Palatino Linotype to Athena")
        << u"palatino_linotype_page.htm"_s << PageFont::PalatinoLinotype << u"athena_page.htm"_s
        << PageFont::Athena;
}

void PageTests::earlierPagesReadBackAndSwitch()
{
    // A page written by an earlier editor gives back its font and paragraphs, and switching its
    // font gives the page the editor writes in the other font.
    QFETCH(QString, fixture);
    QFETCH(PageFont, font);
    QFETCH(QString, switchedFixture);
    QFETCH(PageFont, switchedFont);
    // The fixture's bytes become the page, as if an earlier editor had written it.
    QVERIFY(common::WriteFileBytes(m_page, common::FileBytes(FixturePath(fixture))));
    QCOMPARE(veskara::ReadPageFont(m_page).font, font);
    const veskara::PageParagraphs read = veskara::ReadPageParagraphs(m_page);
    // The fixtures hold "a", an empty paragraph and "\nb"; the empty paragraph, written as a
    // spacer alone, is not read back.
    QCOMPARE(read.paragraphs, (QStringList {u"a"_s, u"\nb"_s}));
    QVERIFY(read.message.isEmpty());

    // Switching rewrites the page, and the result must equal the other font's fixture byte for
    // byte.
    QVERIFY(veskara::SwitchPageFont(m_page, switchedFont).ok);
    QCOMPARE(common::FileBytes(m_page), common::FileBytes(FixturePath(switchedFixture)));
    QCOMPARE(veskara::ReadPageFont(m_page).font, switchedFont);
}

void PageTests::paragraphCharactersSurviveThePage()
{
    // What an ISO 8859-7 reader would show differently (Ά's byte, ¶, curly quotes, the euro),
    // or windows-1253 lacks (é, a Greek Extended letter typed as is), is written as a reference
    // and read back as typed; the table's references stay for the markup conversion.
    const QString paragraph =
        u"\n\u0386\u00B6 \u201Cx\u201D \u20AC \u00E9 \u1F85 &#8069;&#894; ά α;"_s;
    QVERIFY(veskara::WriteNewPage(m_page, {paragraph}, PageFont::Athena).ok);
    const QByteArray bytes = common::FileBytes(m_page);
    // Each character that needs a decimal reference is written as one, while the last two letters
    // stay single windows-1253 bytes. The reference typed as text is written unchanged.
    QVERIFY(bytes.contains("<P>\n&#902;&#182; &#8220;x&#8221; &#8364; &#233; &#8069; &#8069;&#894; "
                           "\xDC \xE1;</P></FONT>\r\n"));
    const veskara::PageParagraphs read = veskara::ReadPageParagraphs(m_page);
    QVERIFY(read.message.isEmpty());
    // On reading, the references for ¶, € and é come back as characters, while &#902;, the curly
    // quotes and &#8069; stay as references.
    QCOMPARE(
        read.paragraphs,
        QStringList {u"\n&#902;\u00B6 &#8220;x&#8221; \u20AC \u00E9 &#8069; &#8069;&#894; ά α;"_s});
    // The typed ᾅ and the typed &#8069; both end up as the same markup key.
    QCOMPARE(veskara::ReferencesToMarkup(read.paragraphs.first()),
             u"\n\u0386\u00B6 \u201Cx\u201D \u20AC \u00E9 [/_α [/_α; ά α;"_s);
}

void PageTests::newPageFailureGivesOneMessage()
{
    // The "missing" folder is never created, so creating the page fails before any write; the
    // message quotes the path.
    const QString path = m_dir.filePath(u"missing/Veskara.htm"_s);
    const veskara::PageWrite written =
        veskara::WriteNewPage(path, QStringList(1000, u"x"_s), PageFont::Athena);
    QVERIFY(!written.ok);
    QCOMPARE(written.message, u"Λάθος κατά την δημιουργία του \""_s + path + u'"');

    // A write that fails half way leaves the earlier page whole.
    QVERIFY(veskara::WriteNewPage(m_page, {u"old"_s}, PageFont::Athena).ok);
    const QByteArray before = common::FileBytes(m_page);
    {
        // The limit leaves room for only 64 bytes more than the old page, far less than 1000
        // paragraphs need, so the write fails part way through.
        FileSizeLimit limit(before.size() + 64);
        QVERIFY(!veskara::WriteNewPage(m_page, QStringList(1000, u"new"_s), PageFont::Athena).ok);
    }
    // The old page is unchanged byte for byte, so the failed write did not truncate it.
    QCOMPARE(common::FileBytes(m_page), before);
}

void PageTests::appendBeforeEveryDivisionEnd()
{
    // EarlierPage has "</div>" at indices 5 and 7.
    QVERIFY(common::WriteFileBytes(m_page, PageBytes(EarlierPage)));
    const veskara::PageWrite written =
        veskara::AppendToPage(m_page, {u"x"_s, QString()}, PageFont::PalatinoLinotype);
    QVERIFY(written.ok);
    const QStringList block = {Spacer, PalatinoTag + u"x</P></FONT>"_s, Spacer,
                               PalatinoTag + u"</P></FONT>"_s};
    QCOMPARE(WrittenLines(m_page),
             EarlierPage.mid(0, 5) + block + EarlierPage.mid(5, 2) + block + EarlierPage.mid(7));
}

void PageTests::appendToThePageBeforeEditing()
{
    // The window keeps the page as it was when the editing began; each conversion of that
    // editing replaces the block it appended before.
    QVERIFY(common::WriteFileBytes(m_page, PageBytes(EarlierPage)));
    // The lines are read once, before the first append, and both appends are given these same
    // lines.
    const auto before = veskara::ReadPageLines(m_page);
    QVERIFY(before);
    // The second append starts again from the lines read before, so it replaces this block instead
    // of adding to it.
    QVERIFY(veskara::AppendToPage(m_page, *before, {u"first"_s}, PageFont::Athena).ok);
    QVERIFY(
        veskara::AppendToPage(m_page, *before, {u"first"_s, u"\nsecond"_s}, PageFont::Athena).ok);
    // The old paragraph, then the second append's paragraphs twice, once before each "</div>";
    // "first" from the first append is not doubled.
    QCOMPARE(veskara::ReadPageParagraphs(m_page).paragraphs,
             (QStringList {u"&#7952;ν &#\u00B6;"_s, u"first"_s, u"\nsecond"_s, u"first"_s,
                           u"\nsecond"_s}));
    // AppendedPageLines builds the same lines in memory, without a file.
    QCOMPARE(
        WrittenLines(m_page),
        veskara::AppendedPageLines(EarlierPage, {u"first"_s, u"\nsecond"_s}, PageFont::Athena));
}

void PageTests::rewriteFailureKeepsThePage_data()
{
    QTest::addColumn<bool>("append");
    QTest::newRow("append") << true;
    QTest::newRow("font switch") << false;
}

void PageTests::rewriteFailureKeepsThePage()
{
    QFETCH(bool, append);
    // The same copy message is expected for a missing page and for a failed rewrite.
    const QString message = u"Λάθος κατά την αντιγραφή του \""_s + m_page + u"\"σε \""_s +
        m_dir.filePath(u"Veskara2.htm"_s) + u'"';
    const auto run = [&] {
        return append ? veskara::AppendToPage(m_page, QStringList(200, u"more"_s), PageFont::Athena)
                      : veskara::SwitchPageFont(m_page, PageFont::PalatinoLinotype);
    };

    // With no page present, both operations fail with the copy message and create no page.
    const veskara::PageWrite missing = run();
    QVERIFY(!missing.ok);
    QCOMPARE(missing.message, message);
    QVERIFY(!QFile::exists(m_page));

    QVERIFY(veskara::WriteNewPage(m_page, QStringList(50, u"old"_s), PageFont::Athena).ok);
    const QByteArray before = common::FileBytes(m_page);
    {
        // The limit equals the old page's size. An append adds lines and the switch to the longer
        // Palatino tag lengthens each paragraph line, so either rewrite needs more bytes than the
        // limit allows.
        FileSizeLimit limit(before.size());
        const veskara::PageWrite failed = run();
        QVERIFY(!failed.ok);
        QCOMPARE(failed.message, message);
    }
    // The page keeps its old bytes, and no temporary copy is left beside it.
    QCOMPARE(common::FileBytes(m_page), before);
    QVERIFY(!QFile::exists(m_dir.filePath(u"Veskara2.htm"_s)));
}

void PageTests::switchFont()
{
    QStringList page = EarlierPage;
    // Three lines are added at indices 9, 10 and 11 to test what the switch recognises.
    page << u"  "_s + AthenaTag + u"y</P></FONT>"_s // indented by another editor
         << u"<FONT face=Athena color=#99ccff size=4>z"_s // without "<P>"
         << u" <h1>ATHENA</h1>"_s; // not a whole heading line
    QVERIFY(common::WriteFileBytes(m_page, PageBytes(page)));

    QVERIFY(veskara::SwitchPageFont(m_page, PageFont::PalatinoLinotype).ok);
    QStringList palatino = page;
    palatino[2] = u"<h1>PALATINO LINOTYPE</h1>"_s;
    palatino[4] = PalatinoTag + u"&#7952;ν &#\u00B6;</P></FONT>"_s;
    // Indentation is kept, and a font part without "<P>" is still switched; index 11 stays as it
    // was, since only a whole heading line is switched.
    palatino[9] = u"  "_s + PalatinoTag + u"y</P></FONT>"_s;
    palatino[10] = u"<FONT face=\"Palatino Linotype\" color=#99ccff size=4>z"_s;
    QCOMPARE(WrittenLines(m_page), palatino);
    const QByteArray switched = common::FileBytes(m_page);

    // Switching to the font the page already has leaves its bytes unchanged.
    QVERIFY(veskara::SwitchPageFont(m_page, PageFont::PalatinoLinotype).ok);
    QCOMPARE(common::FileBytes(m_page), switched);
    QVERIFY(veskara::SwitchPageFont(m_page, PageFont::Athena).ok);
    // Switching back restores every original line, so the switch undoes itself.
    QCOMPARE(WrittenLines(m_page), page);
}

void PageTests::readPageFont_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("found");
    QTest::addColumn<PageFont>("font");
    // The first line holding a font tag decides; the heading line alone is not a font line, and
    // later font lines do not change the answer.
    QTest::newRow("first font line is Palatino Linotype")
        << QStringList {u"<h1>ATHENA</h1>"_s, PalatinoTag + u"x</P></FONT>"_s,
                        AthenaTag + u"y</P></FONT>"_s}
        << true << PageFont::PalatinoLinotype;
    // A line holding both tags reads as Athena even though the Palatino tag comes first in the
    // text.
    QTest::newRow("Athena first within a line")
        << QStringList {PalatinoTag + AthenaTag} << true << PageFont::Athena;
    QTest::newRow("font part without the size")
        << QStringList {u"<FONT face=Athena color=#99ccff>"_s} << true << PageFont::Athena;
    QTest::newRow("no font line") << QStringList {u"<html>"_s, u"<h1>ATHENA</h1>"_s} << false
                                  << PageFont::Athena;
}

void PageTests::readPageFont()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, found);
    QFETCH(PageFont, font);
    // init removed the page, so before it is written the check reports it missing.
    QVERIFY(veskara::ReadPageFont(m_page).missing);
    QVERIFY(common::WriteFileBytes(m_page, PageBytes(lines)));
    const veskara::PageFontCheck check = veskara::ReadPageFont(m_page);
    QVERIFY(!check.missing);
    // A page with no font line is present but has no font.
    QCOMPARE(check.font.has_value(), found);
    if (found)
        QCOMPARE(*check.font, font);
}

void PageTests::readPageParagraphs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<bool>("failed");
    // Both tags are ASCII, so Latin-1 gives their exact bytes.
    const QByteArray athena = AthenaTag.toLatin1();
    const QByteArray palatino = PalatinoTag.toLatin1();
    // Raw bytes after the tag are read as windows-1253, while the references stay as written.
    QTest::newRow("one paragraph line")
        << "<html>\r\n" + athena + "&#7952;\xED &#8165;&#8053;\xEC\xE1\xF4\xE1</P></FONT>\r\n"
        << QStringList {u"&#7952;ν &#8165;&#8053;ματα"_s} << false;
    // Spaces around a paragraph line are dropped.
    QTest::newRow("Palatino Linotype line with spaces around") << "  " + palatino +
            "x</P></FONT>  \r\n" << QStringList {u"x"_s} << false;
    QTest::newRow("leading LF stays inside the line")
        << athena + "a</P></FONT>\r\n" + athena + "\nb</P></FONT>\r\n"
        << QStringList {u"a"_s, u"\nb"_s} << false;
    // The lines of a spread paragraph are trimmed and joined by single spaces; the last paragraph
    // is read even without a final CR LF.
    QTest::newRow("spread over lines by another editor")
        << athena + "one\r\n  two  \r\nthree</P></FONT>\r\n" + athena + "four</P></FONT>"
        << QStringList {u"one two three"_s, u"four"_s} << false;
    // A page that ends inside a paragraph still gives that paragraph, joined as "b c", together
    // with the read error message.
    QTest::newRow("page ends inside a paragraph")
        << athena + "a</P></FONT>\r\n" + athena + "b\r\nc\r\n"
        << QStringList {u"a"_s, u"b c"_s} << true;
    // Only the last closing on the line ends the paragraph, so earlier closings stay in its text.
    QTest::newRow("closing typed inside the paragraph belongs to it")
        << athena + "a</P></FONT>b</P></FONT>\r\n"
        << QStringList {u"a</P></FONT>b"_s} << false;
    QTest::newRow("text after the last closing dropped") << athena + "a</P></FONT> <br>\r\n"
                                                         << QStringList {u"a"_s} << false;
    // A paragraph still open when the next tag line starts is discarded, not joined to the next
    // one.
    QTest::newRow("unclosed paragraph restarted by the next tag") << athena + "lost\r\n" + athena +
            "kept</P></FONT>\r\n" << QStringList {u"kept"_s} << false;
    QTest::newRow("old references and raw windows-1253 bytes")
        << athena + "&#\xB6; &#-; \x92\x80\xA2</P></FONT>\r\n"
        << QStringList {u"&#\u00B6; &#-; \u2019\u20AC\u0386"_s} << false;
    // References for characters that the writer escapes come back as characters. Table references
    // stay, and "&#0233;" with its leading zero is kept as text.
    QTest::newRow("escaped characters come back, table references stay")
        << athena + "&#8364;&#233;&#902;&#8217;&#945;&#0233;</P></FONT>\r\n"
        << QStringList {u"\u20AC\u00E9&#902;&#8217;&#945;&#0233;"_s} << false;
    // A "<P>" line without the font tag is not a paragraph line, so the result is empty and gives
    // no message.
    QTest::newRow("no paragraph lines")
        << QByteArray("<html>\r\n<P>x</P>\r\n") << QStringList() << false;
}

void PageTests::readPageParagraphs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, paragraphs);
    QFETCH(bool, failed);
    QVERIFY(common::WriteFileBytes(m_page, bytes));
    const veskara::PageParagraphs read = veskara::ReadPageParagraphs(m_page);
    QCOMPARE(read.paragraphs, paragraphs);
    // A message is expected only in the failing row, and then it names the page's path.
    QCOMPARE(read.message,
             failed ? u"Λάθος κατά την ανάγνωση του αρχείου \""_s + m_page + u'"' : QString());
}

void PageTests::emptyParagraphsThroughNewAndAppendedPages()
{
    const QStringList paragraphs = {u"a"_s, QString(), u"\nb"_s};
    QVERIFY(veskara::WriteNewPage(m_page, paragraphs, PageFont::Athena).ok);
    // The empty paragraph of a new page is written as a spacer alone, so it is not read back.
    QCOMPARE(veskara::ReadPageParagraphs(m_page).paragraphs, (QStringList {u"a"_s, u"\nb"_s}));

    QVERIFY(veskara::WriteNewPage(m_page, {}, PageFont::Athena).ok);
    // Appended to a page with no paragraphs, the empty paragraph gets a tag line, so all three
    // come back.
    QVERIFY(veskara::AppendToPage(m_page, paragraphs, PageFont::Athena).ok);
    QCOMPARE(veskara::ReadPageParagraphs(m_page).paragraphs, paragraphs);

    // A file that does not exist gives no paragraphs and the read error message.
    const veskara::PageParagraphs gone = veskara::ReadPageParagraphs(m_dir.filePath(u"none"_s));
    QVERIFY(gone.paragraphs.isEmpty());
    QVERIFY(gone.message.startsWith(u"Λάθος κατά την ανάγνωση του αρχείου \""_s));
}

void PageTests::samplePassage()
{
    const QStringList sample = veskara::LoadSamplePassage();
    // The sample is two paragraphs, each starting with its verse number, 10 and 20.
    QCOMPARE(sample.size(), 2);
    QVERIFY(sample[0].startsWith(u"10 ο&#8016; πιστε&#8059;εις &#8005;τι &#7952;γ&#8060;"_s));
    QVERIFY(sample[0].endsWith(u"ζ&#8053;σεσθε."_s));
    QVERIFY(sample[1].startsWith(u"20 &#7952;ν &#7952;κε&#8055;ν&#8131; τ&#8135;"_s));
    QVERIFY(sample[1].endsWith(u" πιστε&#8059;σητε."_s));
    QVERIFY(veskara::ReferencesToMarkup(sample[0]).startsWith(u"10 ο]υ πιστε/υεις [/οτι ]εγ\\ω"_s));
    qInfo("sample passage: %lld and %lld characters", qint64(sample[0].size()),
          qint64(sample[1].size()));

    // Page form: plain Greek letters and ASCII only, so the page holds it byte for byte.
    for (const QString& paragraph : sample) {
        // Each sample paragraph passes to the page unchanged, and the markup round trip gives it
        // back exactly.
        QCOMPARE(veskara::ParagraphForPage(paragraph), paragraph);
        QCOMPARE(veskara::MarkupToReferences(veskara::ReferencesToMarkup(paragraph)), paragraph);
    }

    // The passage is the shared edition's John 14:10-29, verse by verse.
    QFile file(QStringLiteral(GREEKSUITE_SHARED_DATA) + u"/john14_10-29.txt"_s);
    // The check against the shared texts is skipped, not failed, when they are absent.
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("the shared Greek texts are not beside this source tree");
    const QStringList verses = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Verses 10 to 29 give 20 non-empty lines.
    QCOMPARE(verses.size(), 20);
    const QString unicode = veskara::ReferencesToCharacters(sample.join(u' '));
    QString expected = verses.join(u' ');
    const QString tonos = u"\u03AC\u03AD\u03AE\u03AF\u03CC\u03CD\u03CE"_s;
    const QString oxia = u"\u1F71\u1F73\u1F75\u1F77\u1F79\u1F7B\u1F7D"_s;
    for (QChar& c : expected) {
        if (tonos.contains(c))
            c = oxia[tonos.indexOf(c)];
        else if (c == u';')
            c = u'\u037E';
        else if (c == u'\u00B7')
            c = u'\u0387';
    }
    // The first word of each paragraph is written in small letters.
    expected.replace(u"10 Ο\u1F50"_s, u"10 ο\u1F50"_s).replace(u"20 \u1F18ν"_s, u"20 \u1F10ν"_s);
    // After these changes, the converted sample must equal the verses joined by spaces.
    QCOMPARE(unicode, expected);
}

QTEST_GUILESS_MAIN(PageTests)
#include "page_tests.moc"
