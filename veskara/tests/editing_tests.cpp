// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/line_breaks.h"
#include "common/testing/test_files.h"
#include "veskara/editing/editor_page.h"
#include "veskara/editing/editor_settings.h"
#include "veskara/page/page_document.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using veskara::PageFont;

// Each test works on a page file at PagePath in a temporary folder that init makes new.
class EditingTests : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void markupForBox_data();
    void markupForBox();
    void samplePassageSurvivesEditingAndConverting();
    void appendReplacesTheBlockOfTheSameEditing();
    void endedEditingStartsANewBlock();
    void editorTextOnThePageIsNeverAddedTwice_data();
    void editorTextOnThePageIsNeverAddedTwice();
    void appendToAnUnreadablePageLeavesItAlone();
    void translationConvertsEveryLine();
    void editorTextAsUnicode_data();
    void editorTextAsUnicode();
    void settingsFileKeepsItsKeys();

private:
    // Reads the page file again on each call, so it shows what is on disk, not what an EditorPage
    // holds.
    QStringList pageParagraphs() const { return veskara::ReadPageParagraphs(path).paragraphs; }

    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

void EditingTests::init()
{
    // init runs before every test function. Replacing the unique_ptr deletes the previous folder,
    // so no page carries over from one test to the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = veskara::PagePath(dir->path());
}

void EditingTests::markupForBox_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QString>("box");
    QTest::newRow("references become markup")
        << QStringList {u"&#7952;ν &#8165;&#8053;ματα"_s} << u"]εν [ρ/ηματα"_s;
    // A paragraph that starts with an LF uses it as its line break.
    QTest::newRow("a paragraph's own LF is its line break")
        << QStringList {u"a"_s, u"\nb"_s} << u"a\nb"_s;
    // A paragraph after the first that has no LF still gets a newline before it, so the box has
    // one line per paragraph.
    QTest::newRow("a paragraph without LF still starts a line")
        << QStringList {u"a"_s, u"b"_s, u"\nc"_s} << u"a\nb\nc"_s;
    QTest::newRow("an empty paragraph keeps an empty line")
        << QStringList {u"a"_s, QString(), u"\nb"_s} << u"a\n\nb"_s;
}

void EditingTests::markupForBox()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, box);
    QCOMPARE(veskara::MarkupForBox(paragraphs), box);
}

void EditingTests::samplePassageSurvivesEditingAndConverting()
{
    // Page -> editor box -> page: the two paragraphs stay two, with their text unchanged.
    const QStringList sample = veskara::LoadSamplePassage();
    QCOMPARE(sample.size(), 2);
    const QString box = veskara::MarkupForBox(sample);
    QVERIFY(box.startsWith(u"10 ο]υ πιστε/υεις [/οτι ]εγ\\ω"_s));
    QCOMPARE(box.count(u'\n'), 1);
    // The box goes through BoxToEngine, then ConvertEditorText. The second paragraph comes back
    // with a leading LF, the form in which paragraphs after the first are held.
    const QStringList again = veskara::ConvertEditorText(common::BoxToEngine(box));
    QCOMPARE(again, (QStringList {sample[0], u'\n' + sample[1]}));
}

void EditingTests::appendReplacesTheBlockOfTheSameEditing()
{
    QVERIFY(veskara::WriteNewPage(path, {u"old"_s}, PageFont::Athena).ok);
    veskara::EditorPage page(path);
    // A new EditorPage holds no block until it appends one.
    QVERIFY(!page.inBlock());
    QVERIFY(page.appendBlock({u"&#7937;"_s}, PageFont::Athena).ok);
    QVERIFY(page.inBlock());
    QCOMPARE(pageParagraphs(), (QStringList {u"old"_s, u"&#7937;"_s}));
    // The same editing, converted again with more text: the block is replaced, not repeated.
    QVERIFY(page.appendBlock({u"&#7937;ν"_s, u"\nb"_s}, PageFont::Athena).ok);
    // Each append by the same object replaces the paragraphs of its block, so only the last text
    // follows "old".
    QVERIFY(page.appendBlock({u"&#7937;ν"_s, u"\nbc"_s}, PageFont::Athena).ok);
    QCOMPARE(pageParagraphs(), (QStringList {u"old"_s, u"&#7937;ν"_s, u"\nbc"_s}));
}

void EditingTests::endedEditingStartsANewBlock()
{
    QVERIFY(veskara::WriteNewPage(path, {u"old"_s}, PageFont::Athena).ok);
    veskara::EditorPage page(path);
    QVERIFY(page.appendBlock({u"first"_s}, PageFont::Athena).ok);
    // endBlock closes the block, so the next append starts a new one and "first" stays on the
    // page.
    page.endBlock();
    QVERIFY(!page.inBlock());
    QVERIFY(page.appendBlock({u"second"_s}, PageFont::Athena).ok);
    QVERIFY(page.appendBlock({u"second!"_s}, PageFont::Athena).ok);
    QCOMPARE(pageParagraphs(), (QStringList {u"old"_s, u"first"_s, u"second!"_s}));
}

// The rows are four ways in which an EditorPage comes to hold, as its block, text that is already
// on the page.
void EditingTests::editorTextOnThePageIsNeverAddedTwice_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<PageFont>("font");
    QTest::newRow("written as a new page") << u"new page"_s << PageFont::Athena;
    QTest::newRow("written as a new page where none was") << u"missing"_s << PageFont::Athena;
    QTest::newRow("read back from the page") << u"read back"_s << PageFont::PalatinoLinotype;
    QTest::newRow("appended, then the font switched") << u"font"_s << PageFont::PalatinoLinotype;
}

void EditingTests::editorTextOnThePageIsNeverAddedTwice()
{
    QFETCH(QString, how);
    QFETCH(PageFont, font);
    veskara::EditorPage page(path);
    QStringList before;
    // "missing" calls writeNew where no file exists; "new page" calls it over a page holding
    // "old". Either way the page then holds only the new text, so before stays empty.
    if (how == u"new page" || how == u"missing") {
        if (how == u"new page")
            QVERIFY(veskara::WriteNewPage(path, {u"old"_s}, PageFont::Athena).ok);
        QVERIFY(page.writeNew({u"a"_s}, font).ok);
    } else if (how == u"read back") {
        QVERIFY(veskara::WriteNewPage(path, {u"a"_s}, font).ok);
        // The page is written with the text outside the object, and holdWholePage makes the object
        // take the whole page as its block.
        page.holdWholePage(font);
    } else {
        QVERIFY(veskara::WriteNewPage(path, {u"old"_s}, PageFont::Athena).ok);
        QVERIFY(page.appendBlock({u"a"_s}, PageFont::Athena).ok);
        // SwitchPageFont changes the font in the file and switchFont tells the object. After both,
        // the appended text is still the object's block.
        QVERIFY(veskara::SwitchPageFont(path, font).ok);
        page.switchFont(font);
        before = QStringList {u"old"_s};
    }
    QVERIFY(page.inBlock());
    // The same editing goes on in the append method: its text is replaced, not added again.
    QVERIFY(page.appendBlock({u"a b"_s}, font).ok);
    QVERIFY(page.appendBlock({u"a b"_s, u"\nc"_s}, font).ok);
    QCOMPARE(pageParagraphs(), before + QStringList({u"a b"_s, u"\nc"_s}));
    // The appends must also leave the page in the font of the row.
    QCOMPARE(veskara::ReadPageFont(path).font, font);
}

void EditingTests::appendToAnUnreadablePageLeavesItAlone()
{
    // A folder in the page's place: it cannot be read as a page, and must not be replaced.
    QVERIFY(QDir(dir->path()).mkdir(u"Veskara.htm"_s));
    // The folder takes the page's name, so this test depends on PagePath naming the page
    // Veskara.htm inside the folder.
    veskara::EditorPage page(path);
    const veskara::PageWrite written = page.appendBlock({u"a"_s}, PageFont::Athena);
    QVERIFY(!written.ok);
    // The message is the Greek error text followed by the page's path in quotes.
    QVERIFY(written.message.startsWith(u"Λάθος κατά την αντιγραφή του \""_s + path + u'"'));
    QVERIFY(!page.inBlock());
    QVERIFY(QFileInfo(path).isDir());
}

void EditingTests::translationConvertsEveryLine()
{
    // In the output every line ends in CR, even a last line that had none: 'ἐν\r\nὐ' gives
    // ']εν\r\n]υ\r', while 'ᾏ;\r' keeps its single CR.
    QCOMPARE(veskara::TranslateToMarkup(u"ἐν\r\nὐ"_s), u"]εν\r\n]υ\r"_s);
    QCOMPARE(veskara::TranslateToMarkup(u"ᾏ;\r"_s), u"[-_Α;\r"_s);
}

void EditingTests::editorTextAsUnicode_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("unicode");
    // The oxia of the page's references (U+1F75) comes out as the tonos it is equivalent to.
    QTest::newRow("keys become letters") << u"]εν [ρ/ηματα ..ι"_s << u"ἐν ῥ\u03AEματα ϊ"_s;
    // CR LF becomes LF, and a final line end is kept.
    QTest::newRow("lines stay lines, with LF") << u"[/_α\r\n-ω\r\n"_s << u"ᾅ\nῶ\n"_s;
    QTest::newRow("the page's tags are not text") << u"<b>]ε</b> <i>α</i><u>β</u>"_s << u"ἐ αβ"_s;
    // The Greek question mark's composed form is the semicolon.
    QTest::newRow("question mark and other text") << u"τί; abc 12"_s << u"τί; abc 12"_s;
    QTest::newRow("empty") << QString() << QString();
}

void EditingTests::editorTextAsUnicode()
{
    QFETCH(QString, box);
    QFETCH(QString, unicode);
    QCOMPARE(veskara::EditorTextAsUnicode(box), unicode);
}

QTEST_GUILESS_MAIN(EditingTests)
void EditingTests::settingsFileKeepsItsKeys()
{
    // A file an earlier editor wrote is read, and a change goes to the same key at once.
    const QString file = dir->filePath(u"veskara.ini"_s);
    // With no settings file yet, the splitter state is an empty byte array.
    QCOMPARE(veskara::EditorSettings(dir->path()).previewSplitter(), QByteArray());
    // The file is written in QSettings' ini form, in which @ByteArray(...) holds a byte-array
    // value.
    QVERIFY(common::WriteFileBytes(file, "[window]\npreviewSplitter=@ByteArray(earlier)\n"));
    veskara::EditorSettings settings(dir->path());
    QCOMPARE(settings.previewSplitter(), QByteArray("earlier"));
    // The file is read back while settings is still alive, so the change must reach the file at
    // once, not when the object is destroyed.
    settings.setPreviewSplitter("moved");
    const QByteArray written = common::FileBytes(file);
    QVERIFY2(written.startsWith("[window]\npreviewSplitter=@ByteArray(moved)"),
             written.constData());
    QCOMPARE(veskara::EditorSettings(dir->path()).previewSplitter(), QByteArray("moved"));
}

#include "editing_tests.moc"
