// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/browser/page_view.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/page/page_texts.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/find_child.h"
#include "common/testing/recording_browser.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/window_checks.h"
#include "common/widgets/about_window.h"
#include "marlet/windows/previewer_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;
using common::Answer;
using common::Buttons;

namespace {

/// Counts the key events that reach any object of the program.
class KeyCounter : public QObject
{
public:
    int keys = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++keys;
        return false;
    }
};

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

Q_DECLARE_METATYPE(common::Answer)

class WindowTests : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartInEmptyFolder();
    void ctrlTabLeavesTheEditorAndEveryTagButtonHasAKey();
    void postSurvivesRestarts_data();
    void postSurvivesRestarts();
    void htmlTypedByUserComesBackAsTyped();
    void everyKeyReleaseConverts_data();
    void everyKeyReleaseConverts();
    void typingFollowsEachKey();
    void previewFollowsTheEndFromTheLastLinesOnly();
    void heldKeyConvertsOnceWhenLetGo();
    void typingNeverAsksAboutAnEmptyPost();
    void emptyPostAsksFirst_data();
    void emptyPostAsksFirst();
    void unwritablePageIsReported();
    void fullDiskWhileTypingIsSaidOnceAndKeysKept();
    void releaseOfAnsweringKeyIsNotTyping();
    void composedLetterAfterAnswerConverts();
    void tagButtonsAddAtTheEnd_data();
    void tagButtonsAddAtTheEnd();
    void sizeListAddsPair_data();
    void sizeListAddsPair();
    void colourListShowsSwatch_data();
    void colourListShowsSwatch();
    void blackAfterColourOnlyShowsSwatch();
    void returnThatChoseItemIsNotTyping_data();
    void returnThatChoseItemIsNotTyping();
    void pasteLandsAtTheEnd();
    void cutWithNothingSelectedEmptiesClipboard();
    void copyTakesSelectionAndSelectAllSelectsPost();
    void deletePage_data();
    void deletePage();
    void iexplorerOpensPageThroughShell();
    void reloadClearAndReadBack();
    void infoOpensAboutWindow();
    void opensToFitWithFocusInThePostBox();
    void previewRendersPost();
    void pageScriptsNeverRunInThePreview();
    void everyControlHasItsOwnName();

private:
    /// Starts the program in the test's folder, with a recording preview.
    void start()
    {
        form.reset();
        browsers->calls.clear();
        form = std::make_unique<marlet::PreviewerWindow>(common::ProgramServices {
            dialogs, shell, folder->path(), RecordingBrowser::maker(browsers)});
        form->show();
    }

    template<typename T>
    T* child(const QString& name)
    {
        return common::FindChild<T>(form.get(), name);
    }
    QPlainTextEdit* box() { return child<QPlainTextEdit>(u"editBox"_s); }
    QString counter() { return child<QLabel>(u"paragraphCounter"_s)->text(); }
    /// The box's text as typed: toPlainText() would show a non-breaking space as a plain one.
    QString boxText()
    {
        return box()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }
    void click(const QString& name) { child<QPushButton>(name)->click(); }
    QString pagePath() const { return folder->filePath(u"marlet.htm"_s); }

    /// The post as the user leaves it: typed in, then a key released.
    void type(const QString& post)
    {
        box()->setPlainText(post);
        QTest::keyClick(box(), Qt::Key_End);
    }

    /// What the window's status line says; empty when it says nothing or there is none.
    QString noticeLine()
    {
        auto* line = form->findChild<QStatusBar*>(u"noticeLine"_s);
        return line ? line->currentMessage() : QString();
    }

    /// The lines of the page's paragraph, between "<p>" and "</p>".
    QStringList pageBody()
    {
        const std::optional<QStringList> lines = common::ReadLines(pagePath());
        if (!lines)
            return {u"(no page)"_s};
        const qsizetype open = lines->indexOf(u"<p>"_s);
        const qsizetype close = lines->indexOf(u"</p>"_s);
        if (open < 0 || close < open)
            return {u"(no paragraph)"_s};
        return lines->mid(open + 1, close - open - 1);
    }

    /// Chooses an item of a list as the user does: from its open list, with Return.
    void choose(const QString& comboName, const QString& item)
    {
        auto* combo = child<QComboBox>(comboName);
        const int index = combo->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QVERIFY(!combo->view()->isVisible());
    }

    /// The colour the user sees where the swatches lie.
    QColor swatchSeen()
    {
        auto* swatches = child<QWidget>(u"Swatches"_s);
        const QImage image = swatches->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    void select(int start, int end)
    {
        QTextCursor cursor(box()->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }

    std::unique_ptr<QTemporaryDir> folder;
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    std::shared_ptr<BrowserCalls> browsers = std::make_shared<BrowserCalls>();
    /// What the window asked of its preview, in order.
    QStringList calls() const { return browsers->of(u"previewerWindow"_s); }
    std::unique_ptr<marlet::PreviewerWindow> form;
};

void WindowTests::ctrlTabLeavesTheEditorAndEveryTagButtonHasAKey()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    box()->setFocus();
    box()->setPlainText(u"α"_s);
    box()->moveCursor(QTextCursor::End);
    QTest::keyClick(box(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() != box());
    QCOMPARE(box()->toPlainText(), u"α"_s);
    // "b", "i", "u", the quote and "http": each is pressed with Alt and a key.
    for (int i = 0; i < 5; ++i) {
        auto* tag = child<QPushButton>(u"tagButton%1"_s.arg(i));
        QVERIFY2(!tag->shortcut().isEmpty(), qPrintable(tag->text()));
    }
}

void WindowTests::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    dialogs = {};
    shell.opened.clear();
    QApplication::clipboard()->clear();
    start();
}

void WindowTests::cleanup()
{
    form.reset();
    folder.reset();
}

void WindowTests::firstStartInEmptyFolder()
{
    QCOMPARE(form->windowTitle(), u"Marlet"_s);
    QCOMPARE(pageBody(), QStringList {u"<br>"_s});
    // A page with no post line reads back as no post: the box and the preview stay as they are.
    QCOMPARE(calls(), QStringList({u"offline"_s, u"navigate "_s + pagePath()}));
    QCOMPARE(box()->toPlainText(), QString());
    QCOMPARE(counter(), u"Παράγραφοι = 0"_s);
    QCOMPARE(child<QLineEdit>(u"pagePathBox"_s)->text(), pagePath());
    QCOMPARE(child<QComboBox>(u"sizeList"_s)->currentText(), u"3"_s);
    QCOMPARE(child<QComboBox>(u"colourList"_s)->currentText(), u"Μαύρο"_s);
    QCOMPARE(swatchSeen(), QColor(Qt::black));
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(child<QPlainTextEdit>(u"clipboardBox"_s)->isHidden());

    // A second start reads the page the first one wrote, and writes nothing new.
    const QByteArray written = [this] {
        QFile page(pagePath());
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }();
    start();
    QFile page(pagePath());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), written);
    QCOMPARE(box()->toPlainText(), QString());
}

void WindowTests::postSurvivesRestarts_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<int>("lines");
    QTest::newRow("size and colour closings")
        << u"[size=5]μεγάλο[/size] [color=red]x[/color]"_s << 1;
    QTest::newRow("size closed inside a colour")
        << u"[color=blue]a [size=7]b[/size] c[/color]"_s << 1;
    QTest::newRow("greek page characters") << u"Ά “εισαγωγικά” – 5€ …"_s << 1;
    QTest::newRow("empty lines in the middle") << u"[b]α[/b]\n\n\n[quote]β[/quote]"_s << 4;
    QTest::newRow("empty line at the end") << u"α\nβ\n\n"_s << 3;
    QTest::newRow("untouched brackets") << u"[B]x[/B] [size=3]y [url=a]b[/url]"_s << 1;
    QTest::newRow("only an empty line") << u"\n"_s << 1;
    QTest::newRow("non-breaking spaces") << u"5\u00A0€ και\u00A0[b]τέλος[/b]"_s << 1;
}

void WindowTests::postSurvivesRestarts()
{
    QFETCH(QString, post);
    QFETCH(int, lines);
    type(post);
    const QString caption = u"Παράγραφοι = %1"_s.arg(lines);
    QCOMPARE(counter(), caption);
    for (int run = 1; run <= 3; ++run) {
        start();
        QCOMPARE(boxText(), post);
        QCOMPARE(counter(), caption);
        QCOMPARE(calls().last(), u"navigate "_s + pagePath());
        // Converting what came back writes the very same page.
        const QStringList before = pageBody();
        QTest::keyClick(box(), Qt::Key_Shift);
        QCOMPARE(pageBody(), before);
    }
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::htmlTypedByUserComesBackAsTyped()
{
    // Written to the page as text, a typed "<br>" no longer splits the line, nor "&amp;" turns
    // into "&", at the next start.
    type(u"πρώτη<br>δεύτερη &amp; <b>"_s);
    QCOMPARE(counter(), u"Παράγραφοι = 1"_s);
    QCOMPARE(pageBody().first(), u"πρώτη&lt;br&gt;δεύτερη &amp;amp; &lt;b&gt;<br>"_s);
    start();
    QCOMPARE(box()->toPlainText(), u"πρώτη<br>δεύτερη &amp; <b>"_s);
    QCOMPARE(counter(), u"Παράγραφοι = 1"_s);
}

void WindowTests::everyKeyReleaseConverts_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("arrow left") << int(Qt::Key_Left);
    QTest::newRow("arrow down") << int(Qt::Key_Down);
    QTest::newRow("shift alone") << int(Qt::Key_Shift);
    QTest::newRow("control alone") << int(Qt::Key_Control);
    QTest::newRow("home") << int(Qt::Key_Home);
    QTest::newRow("function key") << int(Qt::Key_F5);
}

void WindowTests::everyKeyReleaseConverts()
{
    QFETCH(int, key);
    box()->setPlainText(u"[b]x[/b]\n[color=green]y[/color]"_s);
    browsers->calls.clear();
    QCOMPARE(pageBody(), QStringList {u"<br>"_s}); // no key yet, no conversion

    QTest::keyClick(box(), Qt::Key(key));
    QCOMPARE(box()->toPlainText(), u"[b]x[/b]\n[color=green]y[/color]"_s);
    QCOMPARE(pageBody(),
             QStringList({u"<b>x</b><br>"_s, u"<font color=green>y</font><br>"_s, u"<br>"_s}));
    QCOMPARE(counter(), u"Παράγραφοι = 2"_s);
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});
}

void WindowTests::typingFollowsEachKey()
{
    const QString typed = u"[b]x[/b]"_s;
    QTest::keyClicks(box(), typed);
    QCOMPARE(box()->toPlainText(), typed);
    QCOMPARE(calls().count(u"refresh at end"_s), typed.size());
    QCOMPARE(pageBody(), QStringList({u"<b>x</b><br>"_s, u"<br>"_s}));
    QCOMPARE(counter(), u"Παράγραφοι = 1"_s);
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::previewFollowsTheEndFromTheLastLinesOnly()
{
    box()->setPlainText(u"α\nβ\nγ\nδ\nε"_s);
    browsers->calls.clear();
    // Writing higher up keeps the preview where the user scrolled it.
    QTest::keyClick(box(), Qt::Key_Right);
    QTest::keyClick(box(), Qt::Key_Down);
    QCOMPARE(calls(), (QStringList {u"refresh"_s, u"refresh"_s}));
    // On the last two lines, where a post grows, the preview shows its end.
    QTest::keyClick(box(), Qt::Key_Down);
    QTest::keyClick(box(), Qt::Key_Down);
    QTest::keyClick(box(), Qt::Key_Down);
    QCOMPARE(calls().mid(2),
             (QStringList {u"refresh"_s, u"refresh at end"_s, u"refresh at end"_s}));
}

void WindowTests::heldKeyConvertsOnceWhenLetGo()
{
    box()->setPlainText(u"[i]x[/i]"_s);
    browsers->calls.clear();
    QTest::keyPress(box(), Qt::Key_Right);
    // While the key is held, each repeat comes as a release and a press marked as repeats.
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(box(), &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(box(), &press);
    }
    QVERIFY(calls().isEmpty());
    QCOMPARE(pageBody(), QStringList {u"<br>"_s});

    QTest::keyRelease(box(), Qt::Key_Right);
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});
    QCOMPARE(pageBody(), QStringList({u"<i>x</i><br>"_s, u"<br>"_s}));
}

void WindowTests::emptyPostAsksFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("previewCalls");
    QTest::newRow("ok writes two empty lines")
        << Answer::Ok << QStringList {u"<br>"_s, u"<br>"_s} << QStringList {u"refresh at end"_s};
    QTest::newRow("cancel keeps the page")
        << Answer::Cancel << QStringList {u"<b>x</b><br>"_s, u"<br>"_s} << QStringList();
}

void WindowTests::typingNeverAsksAboutAnEmptyPost()
{
    // Select all and Backspace, then type on: no question takes the keys, the page stays as it
    // was while the post is empty, and the first letter typed is converted.
    type(u"[b]x[/b]"_s);
    QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
    browsers->calls.clear();
    QTest::keyClick(box(), Qt::Key_Backspace);
    QTest::keyClick(box(), Qt::Key_Backspace);
    QVERIFY(box()->toPlainText().isEmpty());
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(calls().isEmpty());
    QCOMPARE(pageBody(), QStringList({u"<b>x</b><br>"_s, u"<br>"_s}));

    type(u"y"_s);
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(pageBody(), QStringList({u"y<br>"_s, u"<br>"_s}));
}

void WindowTests::emptyPostAsksFirst()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, body);
    QFETCH(QStringList, previewCalls);
    type(u"[b]x[/b]"_s);
    box()->clear();
    browsers->calls.clear();
    dialogs.answers.enqueue(answer);

    // Only the command asks: the user empties the page on purpose.
    click(u"convertButton"_s);
    QCOMPARE(dialogs.shown.size(), 1);
    const common::ShownDialog& asked = dialogs.shown.first();
    QCOMPARE(asked.text,
             u"Δεν έχετε γράψει τίποτα. Οι τυχόν πληροφορίες στο αρχείο \""_s + pagePath() +
                 u"\" θα χαθούν. Θέλετε να συνεχίσετε;"_s);
    QCOMPARE(asked.caption, u"Marlet"_s);
    QCOMPARE(asked.buttons, Buttons::OkCancel);
    QCOMPARE(pageBody(), body);
    QCOMPARE(calls(), previewCalls);
    QCOMPARE(counter(), u"Παράγραφοι = 1"_s); // an empty post leaves the counter alone
}

void WindowTests::unwritablePageIsReported()
{
    // A folder in the page's place can be neither read as a page nor replaced by one: the start
    // says so once, and the page is read-only.
    form.reset();
    QVERIFY(QFile::remove(pagePath()));
    QVERIFY(QDir(folder->path()).mkdir(u"marlet.htm"_s));
    start();
    QCOMPARE(dialogs.messageTexts(),
             QStringList {common::PageRefusedMessage(pagePath(), common::NotRegularFileReason())});
    QCOMPARE(dialogs.shown.first().caption, u"Marlet"_s);
    QCOMPARE(counter(), u"Παράγραφοι = 0"_s);
    QCOMPARE(calls(), QStringList {u"offline"_s}); // the preview never loads it

    // Typing converts and asks nothing; the status line says nothing is saved.
    type(u"α"_s);
    QCOMPARE(dialogs.messageTexts().size(), 1);
    QCOMPARE(counter(), u"Παράγραφοι = 1"_s);
    QCOMPARE(noticeLine(), common::ReadOnlyPageNotice(pagePath()));
    QVERIFY(QFileInfo(pagePath()).isDir());
}

void WindowTests::fullDiskWhileTypingIsSaidOnceAndKeysKept()
{
    type(u"πρώτο"_s);
    QCOMPARE(pageBody(), QStringList({u"πρώτο<br>"_s, u"<br>"_s}));
    {
        // No file can grow past 64 bytes: each write of the page fails as on a full disk.
        common::FileSizeLimit fullDisk(64);
        QTest::keyClicks(box(), u" kai deytero"_s);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(noticeLine().count(u"δεν γράφεται"_s), 1);
        QVERIFY(noticeLine().contains(pagePath()));
        QCOMPARE(pageBody(), QStringList({u"πρώτο<br>"_s, u"<br>"_s})); // the old page is whole
        fullDisk.lift();
        // Written again without another key once there is room, and the status line clears.
        QTRY_COMPARE_WITH_TIMEOUT(pageBody().value(0), u"πρώτο kai deytero<br>"_s, 15000);
        QTRY_VERIFY(noticeLine().isEmpty());
    }
    QCOMPARE(box()->toPlainText(), u"πρώτο kai deytero"_s); // every key kept
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::releaseOfAnsweringKeyIsNotTyping()
{
    // "Μετατροπή" on an empty post asks first; the user answers with Return.
    box()->clear();
    dialogs.answers.enqueue(Answer::Cancel);
    click(u"convertButton"_s);
    QCOMPARE(dialogs.shown.size(), 1);

    // The key that answered the message box was pressed there; its release comes to the box.
    browsers->calls.clear();
    QTest::keyRelease(box(), Qt::Key_Return);
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(calls().isEmpty());

    // The next keystroke in the box converts again.
    QTest::keyClick(box(), Qt::Key_A);
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});
    QCOMPARE(dialogs.shown.size(), 1);
}

void WindowTests::composedLetterAfterAnswerConverts()
{
    click(u"convertButton"_s);
    QCOMPARE(dialogs.messageTexts().size(), 1);
    // A letter made with a dead key reaches the box as a composed text, without a key press.
    QInputMethodEvent composed;
    composed.setCommitString(u"ά"_s);
    QApplication::sendEvent(box(), &composed);
    QTest::keyRelease(box(), Qt::Key_A);
    QCOMPARE(box()->toPlainText(), u"ά"_s);
    QCOMPARE(pageBody(), QStringList({u"ά<br>"_s, u"<br>"_s}));
    QCOMPARE(dialogs.messageTexts().size(), 1);
}

void WindowTests::tagButtonsAddAtTheEnd_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pair");
    QTest::newRow("bold") << 0 << u"b"_s << u"[b][/b]"_s;
    QTest::newRow("italic") << 1 << u"i"_s << u"[i][/i]"_s;
    QTest::newRow("underline") << 2 << u"u"_s << u"[u][/u]"_s;
    QTest::newRow("quotation") << 3 << u"\" \""_s << u"[quote][/quote]"_s;
    QTest::newRow("link") << 4 << u"http"_s << u"[url=][/url]"_s;
}

void WindowTests::tagButtonsAddAtTheEnd()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, pair);
    type(u"abc"_s);
    const QStringList page = pageBody();
    select(1, 1);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    child<QLineEdit>(u"pagePathBox"_s)->setFocus();
    browsers->calls.clear();

    auto* button = child<QPushButton>(u"tagButton%1"_s.arg(index));
    QCOMPARE(button->text(), caption);
    button->click();
    QCOMPARE(box()->toPlainText(), u"abc"_s + pair);
    // The caret waits between the two tags, in the editing box.
    QCOMPARE(box()->textCursor().position(), int(3 + pair.indexOf(u"[/"_s)));
    QVERIFY(box()->hasFocus());
    // The page and the preview follow at once, at the end where the tags went.
    QVERIFY(pageBody() != page);
    QVERIFY(pageBody().first().startsWith(u"abc"_s));
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});
}

void WindowTests::sizeListAddsPair_data()
{
    QTest::addColumn<QString>("size");
    QTest::newRow("size 5") << u"5"_s;
    QTest::newRow("size 3") << u"3"_s;
    QTest::newRow("size 7, the last") << u"7"_s;
}

void WindowTests::sizeListAddsPair()
{
    QFETCH(QString, size);
    auto* list = child<QComboBox>(u"sizeList"_s);
    QCOMPARE(list->count(), 5);
    type(u"x"_s);
    browsers->calls.clear();
    choose(u"sizeList"_s, size);
    QCOMPARE(box()->toPlainText(), u"x[size=%1][/size]"_s.arg(size));
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});

    QCOMPARE(pageBody().first(), u"x<font size=\"%1\"></font><br>"_s.arg(size));
}

void WindowTests::colourListShowsSwatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QColor>("swatch");
    QTest::newRow("black adds nothing") << u"Μαύρο"_s << QString() << QColor(QRgb(0x000000));
    QTest::newRow("red") << u"Κόκκινο"_s << u"[color=red][/color]"_s << QColor(QRgb(0xFF0000));
    QTest::newRow("orange") << u"Πορτοκαλί"_s << u"[color=orange][/color]"_s
                            << QColor(QRgb(0xFF8000));
    QTest::newRow("yellow") << u"Κίτρινο"_s << u"[color=yellow][/color]"_s
                            << QColor(QRgb(0xFFFF00));
    QTest::newRow("green") << u"Πράσινο"_s << u"[color=green][/color]"_s << QColor(QRgb(0x00FF00));
    QTest::newRow("cyan") << u"Κυανό"_s << u"[color=cyan][/color]"_s << QColor(QRgb(0x00FFFF));
    QTest::newRow("blue") << u"Μπλε"_s << u"[color=blue][/color]"_s << QColor(QRgb(0x0000FF));
    QTest::newRow("magenta") << u"Ματζέντα"_s << u"[color=magenta][/color]"_s
                             << QColor(QRgb(0xFF00FF));
    QTest::newRow("brown") << u"Καφέ"_s << u"[color=brown][/color]"_s << QColor(QRgb(0xC04000));
}

void WindowTests::colourListShowsSwatch()
{
    QFETCH(QString, name);
    QFETCH(QString, added);
    QFETCH(QColor, swatch);
    type(u"x"_s);
    browsers->calls.clear();
    choose(u"colourList"_s, name);
    QCOMPARE(box()->toPlainText(), u"x"_s + added);
    QCOMPARE(swatchSeen(), swatch);
    // A pair that went in is converted at once; black changes nothing and converts nothing.
    QCOMPARE(calls(), added.isEmpty() ? QStringList() : QStringList {u"refresh at end"_s});
}

void WindowTests::blackAfterColourOnlyShowsSwatch()
{
    choose(u"colourList"_s, u"Κόκκινο"_s);
    QCOMPARE(swatchSeen(), QColor(Qt::red));
    choose(u"colourList"_s, u"Μαύρο"_s);
    QCOMPARE(box()->toPlainText(), u"[color=red][/color]"_s);
    QCOMPARE(swatchSeen(), QColor(Qt::black));
    // The swatches keep their black border whatever is shown.
    const QImage image = child<QWidget>(u"Swatches"_s)->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
}

void WindowTests::returnThatChoseItemIsNotTyping_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("added");
    QTest::newRow("size list") << u"sizeList"_s << u"5"_s << u"[size=5][/size]"_s;
    QTest::newRow("colour list") << u"colourList"_s << u"Κόκκινο"_s << u"[color=red][/color]"_s;
}

void WindowTests::returnThatChoseItemIsNotTyping()
{
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QString, added);
    type(u"x"_s);
    const QStringList page = pageBody();
    browsers->calls.clear();

    // Return is pressed in the open list; the pair goes in, the caret goes to the editing box,
    // and the key is let go there.
    auto* combo = child<QComboBox>(list);
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(combo->findText(item), 0));
    QTest::keyPress(combo->view(), Qt::Key_Return);
    QCOMPARE(box()->toPlainText(), u"x"_s + added);
    // The chosen pair is converted once, when it goes in; the Return's release is not typing.
    QTest::keyRelease(box(), Qt::Key_Return);
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});
    QVERIFY(pageBody() != page);

    // The next keystroke in the box converts.
    QTest::keyClick(box(), Qt::Key_End);
    QCOMPARE(calls().size(), 2);
}

void WindowTests::pasteLandsAtTheEnd()
{
    type(u"αρχή τέλος"_s);
    select(4, 4);
    QApplication::clipboard()->setText(u"[b]νέο[/b]"_s);
    browsers->calls.clear();
    click(u"pasteButton"_s);
    QCOMPARE(box()->toPlainText(), u"αρχή τέλος[b]νέο[/b]"_s);
    QCOMPARE(pageBody().first(), u"αρχή τέλος<b>νέο</b><br>"_s);
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});

    // Cut converts too; an emptied post waits for the next key, which asks first.
    select(0, 4);
    click(u"cutButton"_s);
    QCOMPARE(pageBody().first(), u" τέλος<b>νέο</b><br>"_s);
    QCOMPARE(calls().size(), 2);
    click(u"selectAllButton"_s);
    click(u"cutButton"_s);
    QCOMPARE(calls().size(), 2);
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::cutWithNothingSelectedEmptiesClipboard()
{
    type(u"μήνυμα"_s);
    QApplication::clipboard()->setText(u"παλιό"_s);
    select(2, 2);
    click(u"cutButton"_s);
    QCOMPARE(Clipboard(), QString());
    QCOMPARE(box()->toPlainText(), u"μήνυμα"_s);

    select(0, 2);
    click(u"cutButton"_s);
    QCOMPARE(Clipboard(), u"μή"_s);
    QCOMPARE(box()->toPlainText(), u"νυμα"_s);
}

void WindowTests::copyTakesSelectionAndSelectAllSelectsPost()
{
    type(u"ένα\nδύο"_s);
    select(4, 7);
    click(u"copyButton"_s);
    QCOMPARE(Clipboard(), u"δύο"_s);
    QCOMPARE(box()->toPlainText(), u"ένα\nδύο"_s);

    click(u"selectAllButton"_s);
    click(u"copyButton"_s);
    QCOMPARE(Clipboard(), u"ένα\nδύο"_s);
}

void WindowTests::deletePage_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("previewCalls");
    const QStringList navigate {u"navigate %1"_s};
    QTest::newRow("yes deletes the page")
        << Answer::Yes << QStringList {u"(no page)"_s} << navigate;
    QTest::newRow("no empties the page")
        << Answer::No << QStringList {u"<br>"_s, u"<br>"_s} << navigate;
    QTest::newRow("cancel changes nothing")
        << Answer::Cancel << QStringList {u"<i>x</i><br>"_s, u"<br>"_s} << QStringList();
}

void WindowTests::deletePage()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, body);
    QFETCH(QStringList, previewCalls);
    type(u"[i]x[/i]"_s);
    browsers->calls.clear();
    dialogs.answers.enqueue(answer);

    auto* button = child<QPushButton>(u"deleteButton"_s);
    QCOMPARE(button->text(), u"Σβήσιμο"_s);
    button->click();
    QCOMPARE(dialogs.messageTexts(),
             QStringList {u"Θέλετε να σβήσετε ολόκληρη την σελίδα \""_s + pagePath() +
                          u"\" ή το περιεχόμενό της; Ναι για όλη, όχι για το περιεχόμενο, "
                          u"Ακύρωση για έξοδο..."_s});
    QCOMPARE(dialogs.shown.first().caption, u"Marlet"_s);
    QCOMPARE(dialogs.shown.first().buttons, Buttons::YesNoCancel);
    QCOMPARE(pageBody(), body);
    for (QString& call : previewCalls)
        call = call.arg(pagePath());
    QCOMPARE(calls(), previewCalls);
    QCOMPARE(box()->toPlainText(), u"[i]x[/i]"_s);
    QCOMPARE(counter(), u"Παράγραφοι = 1"_s);
}

void WindowTests::iexplorerOpensPageThroughShell()
{
    type(u"x"_s);
    auto* button = child<QPushButton>(u"openInBrowserButton"_s);
    QCOMPARE(button->text(), u"Iexplorer"_s);
    KeyCounter keys;
    qApp->installEventFilter(&keys);
    button->click();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&keys);
    QCOMPARE(shell.opened, QList<QUrl> {QUrl::fromLocalFile(pagePath())});
    QCOMPARE(keys.keys, 0); // no key goes to any window to make it reload
    QVERIFY(dialogs.shown.isEmpty());

    // The shell refusing is not reported.
    shell.accept = false;
    button->click();
    QCOMPARE(shell.opened.size(), 2);
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::reloadClearAndReadBack()
{
    type(u"[u]α[/u]\nβ"_s);
    const QStringList page = pageBody();
    browsers->calls.clear();

    click(u"reloadButton"_s); // "Ανανέωση" shows the page file again
    QCOMPARE(calls(), QStringList {u"navigate "_s + pagePath()});

    browsers->calls.clear();
    click(u"clearButton"_s); // "Καθαρισμός" empties the box only
    QCOMPARE(box()->toPlainText(), QString());
    QCOMPARE(counter(), u"Παράγραφοι = 0"_s);
    QCOMPARE(pageBody(), page);
    QVERIFY(calls().isEmpty());

    click(u"readBackButton"_s); // "Επεξεργασία" brings the stored post back
    QCOMPARE(box()->toPlainText(), u"[u]α[/u]\nβ"_s);
    QCOMPARE(counter(), u"Παράγραφοι = 2"_s);
    QCOMPARE(calls(), QStringList {u"navigate "_s + pagePath()});

    box()->setPlainText(u"[b]γ[/b]"_s);
    browsers->calls.clear();
    click(u"convertButton"_s); // "Μετατροπή" converts like a key release
    QCOMPARE(pageBody(), QStringList({u"<b>γ</b><br>"_s, u"<br>"_s}));
    QCOMPARE(calls(), QStringList {u"refresh at end"_s});
}

void WindowTests::infoOpensAboutWindow()
{
    VERIFY_NO_FAULT(common::CheckAboutActionOpensOneAboutWindow(*form, u"Πληροφορίες"_s));
}

void WindowTests::opensToFitWithFocusInThePostBox()
{
    VERIFY_NO_FAULT(common::CheckOpensToFitWithFocusIn(*form, u"editBox"_s));
}

void WindowTests::previewRendersPost()
{
    // The real browser, on the page the window writes.
    form.reset();
    form = std::make_unique<marlet::PreviewerWindow>(
        common::ProgramServices {dialogs, shell, folder->path(), common::MakeBrowserView});
    auto* browser = form->findChild<common::Browser*>(u"preview"_s);
    QVERIFY(browser);
    QVERIFY(browser->offline());
    QSignalSpy loads(browser, &common::Browser::loadFinished);
    form->show();
    QVERIFY(loads.wait(30000));

    type(u"[b]Γεια[/b] [color=red]Ά[/color] [size=5]€[/size]\n[quote]“παράθεση”[/quote]"_s);
    auto evaluate = [browser](const QString& script) {
        QVariant value;
        bool done = false;
        // The page's own scripts are off: the test asks in the browser's own world.
        browser->view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                               [&](const QVariant& result) {
                                                   value = result;
                                                   done = true;
                                               });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return u"(no answer)"_s;
        return value.toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"document.querySelector('b') ? "
                                       "document.querySelector('b').textContent : ''"_s),
                              u"Γεια"_s, 30000);
    QCOMPARE(evaluate(u"document.querySelector('font[color=red]').textContent"_s), u"Ά"_s);
    QCOMPARE(evaluate(u"document.querySelector('font[size=\"5\"]').textContent"_s), u"€"_s);
    QCOMPARE(evaluate(u"getComputedStyle(document.querySelector('div')).backgroundColor"_s),
             u"rgb(192, 192, 192)"_s);
    QCOMPARE(evaluate(u"document.querySelector('div').textContent"_s), u"“παράθεση”"_s);

    // What looks like HTML in a post is shown as the text it is, and runs nothing.
    type(u"\n<script>document.title='ran'</script><b>x</b> [url]https://a.gr[/url]"_s);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"document.body.textContent.includes('<script>') ? "
                                       "'shown' : ''"_s),
                              u"shown"_s, 30000);
    QCOMPARE(evaluate(u"document.title"_s), u"MARLET"_s);
    QCOMPARE(evaluate(u"document.querySelectorAll('b').length"_s), u"0"_s);
    QCOMPARE(evaluate(u"document.querySelector('a').getAttribute('href')"_s), u"https://a.gr"_s);
}

void WindowTests::everyControlHasItsOwnName()
{
    // The names a screen reader says: one for each control the keyboard reaches, none the
    // title of its group, a lone letter or the control's value, no two alike.
    const QStringList groupTitles {u"Προεπισκόπηση"_s, u"Σελίδα Επεξεργασίας"_s, u"Ενέργεια"_s,
                                   u"Επεξεργασία"_s};
    QStringList names;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus ||
            widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s) ||
            !widget->parentWidget() || widget->parentWidget()->objectName() == u"preview"_s)
            continue;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        const QString what = widget->objectName() + u": "_s + name;
        QVERIFY2(name.size() > 4, qPrintable(what));
        QVERIFY2(!groupTitles.contains(name), qPrintable(what));
        QVERIFY2(!names.contains(name), qPrintable(what));
        if (auto* list = qobject_cast<QComboBox*>(widget))
            QVERIFY2(name != list->currentText(), qPrintable(what));
        names.append(name);
    }
    QVERIFY(names.contains(u"Έντονα"_s) && names.contains(u"Σύνδεσμος"_s));
    QVERIFY(names.contains(u"Μέγεθος γραμμάτων"_s) && names.contains(u"Χρώμα γραμμάτων"_s));
}

void WindowTests::pageScriptsNeverRunInThePreview()
{
    // A page file with a script of its own, as an earlier version wrote a typed "<script>": the
    // preview shows it with its scripts off.
    form.reset();
    QFile page(pagePath());
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>MARLET</title></head><body><p>\r\n"
               "a<script>document.title='ran'</script><br>\r\n<br>\r\n</p>\r\n</body></html>\r\n");
    page.close();
    form = std::make_unique<marlet::PreviewerWindow>(
        common::ProgramServices {dialogs, shell, folder->path(), common::MakeBrowserView});
    auto* browser = form->findChild<common::Browser*>(u"preview"_s);
    QVERIFY(browser);
    QSignalSpy loads(browser, &common::Browser::loadFinished);
    form->show();
    QVERIFY(loads.wait(30000));
    QVariant title;
    bool done = false;
    browser->view()->page()->runJavaScript(u"document.title"_s, QWebEngineScript::ApplicationWorld,
                                           [&](const QVariant& result) {
                                               title = result;
                                               done = true;
                                           });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QCOMPARE(title.toString(), u"MARLET"_s);
    QVERIFY(
        !browser->view()->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    // The earlier page's text comes back as it was typed.
    QCOMPARE(box()->toPlainText(), u"a<script>document.title='ran'</script>"_s);
}

int main(int argc, char** argv)
{
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);
    WindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "window_tests.moc"
