// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/core/text_files.h"
#include "common/page/page_texts.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/find_child.h"
#include "common/testing/recording_browser.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/test_files.h"
#include "common/testing/window_checks.h"
#include "veskara/editing/beta_code_editing.h"
#include "veskara/page/page_document.h"
#include "veskara/windows/browser_window.h"
#include "veskara/windows/editor_window.h"
#include "veskara/windows/instructions_window.h"
#include "veskara/windows/keyboard_picture.h"
#include "veskara/windows/keyboard_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using common::Answer;
using common::Icon;
using veskara::PageFont;

using common::FileBytes;

/// The editor's clipboard buttons and the browser window's navigation buttons, in the order the
/// windows show them.
const QString ClipboardButtons[] = {u"monotonicButton"_s, u"translateButton"_s,
                                    u"copyResultButton"_s};
// The order of both arrays matters: the clipboard tests index ClipboardButtons with 0 for the
// monotonic button and 1 for the markup button, and the browser window tests index
// NavigationButtons with 0 to 6 alongside their own caption lists and data rows.
const QString NavigationButtons[] = {u"backButton"_s, u"forwardButton"_s, u"refreshButton"_s,
                                     u"homeButton"_s, u"searchButton"_s,  u"stopButton"_s,
                                     u"goButton"_s};

// A Qt Test fixture. Before each test function, and before each data row, it gets a fresh
// temporary folder. The editor window writes its page there under the name Veskara.htm, and the
// recording services stand in for dialogs, the desktop shell and the preview browsers.
class WindowTests : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartWritesAndShowsTheSample();
    void opensToFitWithFocusInTheEditBox();
    void everyButtonShowsWithoutScrolling();
    void previewSplitterKeepsItsPlace();
    void orthographicChoiceIsKeptAcrossStarts();
    void everyControlHasItsOwnName();
    void tabFollowsTheEyeAndCtrlTabLeavesTheEditor();
    void startTakesTheFontOfThePage();
    // Each _data slot adds the rows that QTest runs its namesake once for, one row at a time, with
    // init and cleanup around every row.
    void keyReleaseConverts_data();
    void keyReleaseConverts();
    void previewFollowsWritingAtTheEnd_data();
    void previewFollowsWritingAtTheEnd();
    void emptyTextAsksFirst_data();
    void emptyTextAsksFirst();
    void appendToMissingPageWarnsAndWritesOnce();
    void secondCopyOnTheSamePageWritesNothing();
    void releaseOfAnsweringKeyIsNotTyping_data();
    void releaseOfAnsweringKeyIsNotTyping();
    void appendKeepsOneBlockPerEditing_data();
    void appendKeepsOneBlockPerEditing();
    void appendAfterTheBoxWasWrittenNeverDoubles_data();
    void appendAfterTheBoxWasWrittenNeverDoubles();
    void fontSwitchesOnMouseReleaseOnly();
    void pageRelease_data();
    void pageRelease();
    void clearEmptiesOnlyTheEditor();
    void editingAMissingPageReportsIt();
    void editorClipboardButtons();
    void betaCodeButtons();
    void clipboardConversions_data();
    void clipboardConversions();
    void clipboardConversionsNeedText_data();
    void clipboardConversionsNeedText();
    void iexplorerHandsThePageToTheDesktop();
    void menuWindowsAreModeless();

    void keyboardWindowListsEveryCharacter();
    void keyboardWindowFollowsTheOrderOfMarks_data();
    void keyboardWindowFollowsTheOrderOfMarks();
    void instructionsShowOneLayoutAtATime_data();
    void instructionsShowOneLayoutAtATime();
    void keyboardWindowNarrowsToTheChosenMarks_data();
    void keyboardWindowNarrowsToTheChosenMarks();
    void keyboardWindowOffersTheMarkupOfALine_data();
    void keyboardWindowOffersTheMarkupOfALine();
    void keyboardWindowLinesTypeIntoTheEditor();
    void instructionsSpeakOfThisDesktop_data();
    void instructionsSpeakOfThisDesktop();
    void browserWindowStartsWithItsAddresses();
    void browserWindowAddsTheAddressItLeaves();
    void browserWindowLoadsTheTypedAddressOnEnter_data();
    void browserWindowLoadsTheTypedAddressOnEnter();
    void browserWindowBoxFollowsThePageShown();
    void editorOpensTheBrowserOnItsPage();
    void browserWindowReportsFailedCommands_data();
    void browserWindowReportsFailedCommands();
    void browserWindowKeepsItsMargins_data();
    void browserWindowKeepsItsMargins();

private:
    // Builds and shows the editor window on the current temporary folder. Tests that check what
    // survives a restart call form.reset() and then open() again in the same folder, so the second
    // window reads what the first one left there.
    void open();
    template<typename T>
    T* child(const QString& name, QObject* parent = nullptr)
    {
        // With no parent given, the search runs from the editor window, so such calls need open()
        // first. Tests of the keyboard, instructions and browser windows build those windows on
        // their own and pass them as the parent.
        return common::FindChild<T>(parent ? parent : form.get(), name);
    }
    // The box is looked up on every call rather than kept, so after a reset and reopen the helper
    // finds the new window's editor.
    QPlainTextEdit* editor() { return child<QPlainTextEdit>(u"editBox"_s); }
    void click(const QString& name) { child<QPushButton>(name)->click(); }
    /// Types the text and then the key at the end of the editor box, and lets the key go.
    void typeAndRelease(const QString& text, Qt::Key key = Qt::Key_Space);
    // Sends only a key release, with no press before it. Nothing is typed, so the test reaches the
    // window's release handling on its own; autoRepeat marks the release as part of a held key.
    void release(Qt::Key key, bool autoRepeat = false);
    // Reads the page file from disk on every call, so it shows what the window has actually
    // written, not what the editor box holds.
    QStringList paragraphs() const { return veskara::ReadPageParagraphs(path).paragraphs; }
    // Only the calls recorded for the object named editorWindow, so navigations made by the
    // separate browser window do not mix into the preview's calls.
    QStringList previewCalls() const { return browsers->of(u"editorWindow"_s); }

    // Kept behind a pointer so that cleanup can delete the folder at a chosen moment, after the
    // window.
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    // Answers queued here are used up by the dialogs the window shows next, and every dialog shown
    // is recorded with its text, caption, buttons, icon and owner.
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    // Shared with the maker handed to each window, so the test sees the calls made by browsers
    // that the windows create internally.
    std::shared_ptr<BrowserCalls> browsers;
    std::unique_ptr<veskara::EditorWindow> form;
};

/// The home page the browser window tests give the window: the editor's page of a folder.
const QString HomePage = u"/home/writer/.local/share/veskara/Veskara.htm"_s;

void WindowTests::init()
{
    // A fresh folder for every test, so the page does not exist yet and the first open() writes
    // the sample passage.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath(u"Veskara.htm"_s);
    // Assigning fresh objects drops answers left queued and dialogs recorded by the previous test.
    dialogs = {};
    shell = {};
    // A new record of calls, so one test's navigations cannot show up in the next test's
    // comparisons.
    browsers = std::make_shared<BrowserCalls>();
}

void WindowTests::cleanup()
{
    // The window goes first, while its folder still exists. Dropping the folder first would delete
    // the files under a live window.
    form.reset();
    dir.reset();
}

void WindowTests::open()
{
    // The window gets the scripted dialogs, the recording shell, the temporary folder as the place
    // for its page, and a maker that logs every browser it builds into browsers.
    form = std::make_unique<veskara::EditorWindow>(
        common::ProgramServices {dialogs, shell, dir->path(), RecordingBrowser::maker(browsers)});
    // Shown so that geometry, focus and visibility checks see a laid-out window.
    form->show();
}

void WindowTests::release(Qt::Key key, bool autoRepeat)
{
    // The event carries no text. Only the key code and the auto-repeat flag tell the editor what
    // was let go.
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    // sendEvent delivers the event at once, so any conversion, page write and preview call that
    // the release triggers has happened by the time it returns.
    QApplication::sendEvent(editor(), &event);
}

void WindowTests::typeAndRelease(const QString& text, Qt::Key key)
{
    // The caret goes to the end first, so the text is added after whatever the box holds. For
    // example, typeAndRelease of "]α" on an empty box leaves "]α " in it, then converts on the
    // space's release.
    editor()->moveCursor(QTextCursor::End);
    editor()->insertPlainText(text);
    // The press goes through the editor's own key handling, so a space or a line break really
    // lands in the text before the release arrives.
    QTest::keyPress(editor(), key); // types the space or the line break
    release(key);
}

void WindowTests::firstStartWritesAndShowsTheSample()
{
    // Something is placed on the clipboard beforehand, so the test can show at the end that
    // starting neither used it nor replaced it.
    QApplication::clipboard()->setText(u"left over"_s);
    open();
    QCOMPARE(form->windowTitle(), u"Veskara"_s);
    QCOMPARE(form->pagePath(), path);
    // The folder was empty, so the start wrote the sample passage as the page, in the first font.
    QCOMPARE(paragraphs(), veskara::LoadSamplePassage());
    QCOMPARE(veskara::ReadPageFont(path).font, PageFont::Athena);
    // Each paragraph on a line of its own, as markup.
    const QStringList lines = editor()->toPlainText().split(u'\n');
    // The sample holds two paragraphs, and the box shows each on a line of its own as markup.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(u"10 ο]υ πιστε/υεις [/οτι ]εγ\\ω"_s));
    QVERIFY(lines[1].startsWith(u"20 ]εν ]εκε/ιν_η τ-_η"_s));
    QCOMPARE(child<QLabel>(u"paragraphCounter"_s)->text(), u"Παράγραφοι = 2"_s);
    // The user's clipboard is left as it was.
    QCOMPARE(QApplication::clipboard()->text(), u"left over"_s);
    QCOMPARE(child<QLineEdit>(u"pagePathBox"_s)->text(), path);
    QVERIFY(child<QRadioButton>(u"fontOption0"_s)->isChecked());
    QVERIFY(child<QRadioButton>(u"newPageOption"_s)->isChecked());
    QVERIFY(!form->appendMode());
    QVERIFY(dialogs.shown.isEmpty());
    // Offline before anything is shown; then the page, once by the start and once by reading it.
    QCOMPARE(previewCalls(),
             (QStringList {u"offline"_s, u"navigate "_s + path, u"navigate "_s + path}));

    auto* list = child<QListWidget>(u"signList"_s);
    // The sign list has twelve entries. The first, the fourth and the last are checked for their
    // exact wording.
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->item(0)->text(), u"[ για δασεία,"_s);
    QCOMPARE(list->item(3)->text(), u"\\ για βαρεία,"_s);
    QCOMPARE(list->item(11)->text(), u"<u> </u> για αρχή και τέλος υπογράμμισης."_s);
}

void WindowTests::opensToFitWithFocusInTheEditBox()
{
    open();
    // The shared check returns a fault description; VERIFY_NO_FAULT fails the test with it when
    // one is returned.
    VERIFY_NO_FAULT(common::CheckOpensToFitWithFocusIn(*form, u"editBox"_s));
}

void WindowTests::everyButtonShowsWithoutScrolling()
{
    // Run on each screen the editor is used on (see CMakeLists.txt): the window opens as large
    // as the screen lets it, and every button is there whole, with nothing scrolled away.
    open();
    // Geometry, scroll bars and visible regions only reflect the real layout once the window is
    // exposed on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect available = form->screen()->availableGeometry();
    // On narrower screens the layout is allowed to scroll, so the test is skipped rather than
    // failed.
    if (available.width() < 1024)
        QSKIP("on a screen narrower than 1024 pixels the boxes below the preview may scroll");
    const QString screen = u"%1x%2 at %3 dpi"_s.arg(available.width())
                               .arg(available.height())
                               .arg(form->logicalDpiY());
    // findChildren also returns text boxes and lists, which may scroll their own content. Only
    // QScrollArea containers, which hold parts of the layout, must show no scroll bar.
    for (const QAbstractScrollArea* area : form->findChildren<QAbstractScrollArea*>()) {
        if (!qobject_cast<const QScrollArea*>(area))
            continue;
        QVERIFY2(!area->verticalScrollBar()->isVisible() &&
                     !area->horizontalScrollBar()->isVisible(),
                 qPrintable(area->objectName() + u" scrolls on "_s + screen));
    }
    const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
    QVERIFY(buttons.contains(child<QPushButton>(u"fromBetaCodeButton"_s)));
    for (const QAbstractButton* button : buttons) {
        // Hidden buttons and unnamed ones are left out, so the check covers the window's own named
        // buttons.
        if (!button->isVisibleTo(form.get()) || button->objectName().isEmpty())
            continue;
        // The button's rectangle is mapped into window coordinates, so it can be checked against
        // the window's rectangle.
        const QRect inWindow(button->mapTo(form.get(), QPoint(0, 0)), button->size());
        // Whatever part of the button is clipped or covered. An empty region means the whole
        // button is drawn.
        const QRegion hidden = QRegion(button->rect()) - button->visibleRegion();
        QVERIFY2(form->rect().contains(inWindow) && hidden.isEmpty(),
                 qPrintable(u"%1 is not all in view on %2: %3,%4 %5x%6 in a window %7x%8"_s
                                .arg(button->objectName(), screen)
                                .arg(inWindow.x())
                                .arg(inWindow.y())
                                .arg(inWindow.width())
                                .arg(inWindow.height())
                                .arg(form->width())
                                .arg(form->height())));
    }
    // The preview keeps its third of the window.
    const auto* preview = child<QGroupBox>(u"previewGroup"_s);
    // The preview must be at least a third of the window's height. For example, a window 900
    // pixels high needs a preview of at least 300.
    QVERIFY2(
        preview->height() * 3 >= form->height(),
        qPrintable(
            u"preview %1 of %2 on %3"_s.arg(preview->height()).arg(form->height()).arg(screen)));
}

void WindowTests::previewSplitterKeepsItsPlace()
{
    // On the small test screen the preview gets at least a third of the window's height.
    open();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* splitter = child<QSplitter>(u"previewSplitter"_s);
    auto* preview = child<QGroupBox>(u"previewGroup"_s);
    QCOMPARE(splitter->widget(0), preview);
    QVERIFY2(preview->height() * 3 >= form->height(),
             qPrintable(u"preview %1 of %2"_s.arg(preview->height()).arg(form->height())));

    // The user moves the border down; the next start finds it there.
    const QList<int> moved {splitter->sizes()[0] + 60, splitter->sizes()[1] - 60};
    splitter->setSizes(moved);
    // setSizes does not emit splitterMoved, so the signal is emitted here to make the window react
    // as it does when the user drags the border.
    emit splitter->splitterMoved(moved[0], 1);
    // The window is destroyed and rebuilt in the same folder. The sizes can only match if the
    // first window stored them and the second restored them.
    form.reset();
    open();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(child<QSplitter>(u"previewSplitter"_s)->sizes(), moved);
}

void WindowTests::orthographicChoiceIsKeptAcrossStarts()
{
    open();
    auto* orthographic = child<QCheckBox>(u"orthographicBox"_s);
    QVERIFY(!orthographic->isChecked());
    // A click toggles the box on. The next lines show that the choice survives a restart.
    orthographic->click();
    form.reset();
    open();
    QVERIFY(child<QCheckBox>(u"orthographicBox"_s)->isChecked());
    // The next monotonic conversion follows it: the monosyllable loses its accent.
    QGuiApplication::clipboard()->setText(u"ἡ μὲν"_s);
    click(u"monotonicButton"_s);
    QCOMPARE(child<QPlainTextEdit>(u"clipboardBox"_s)->toPlainText(), u"η μεν"_s);
    // Turning it off must persist as well, so both directions of the stored choice are tested.
    child<QCheckBox>(u"orthographicBox"_s)->click();
    form.reset();
    open();
    QVERIFY(!child<QCheckBox>(u"orthographicBox"_s)->isChecked());
}

void WindowTests::everyControlHasItsOwnName()
{
    // What a screen reader says for each control the keyboard reaches: a name of its own.
    open();
    QMap<QString, QString> named;
    QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* widget : controls) {
        // Controls that Tab can reach are the ones a keyboard user meets and a screen reader
        // names.
        const bool focusable = widget->focusPolicy() & Qt::TabFocus;
        // The preview and the menu bar are checked even though Tab may not reach them.
        const bool shown = widget->objectName() == u"preview"_s || widget == form->menuBar();
        if (!(focusable || shown) || widget->objectName().isEmpty() && widget != form->menuBar())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        // The menu bar has no object name, so the failure messages call it "menu bar".
        const QString what = widget->objectName().isEmpty() ? u"menu bar"_s : widget->objectName();
        QVERIFY2(!name.isEmpty(), qPrintable(what));
        // The map is keyed by the spoken name. A second control with the same name fails the test,
        // and the message names both controls.
        QVERIFY2(!named.contains(name),
                 qPrintable(u"%1 and %2: %3"_s.arg(what, named.value(name), name)));
        named.insert(name, what);
    }
    // Among them those that had none or another's.
    for (const QString& name :
         {u"preview"_s, u"menu bar"_s, u"signList"_s, u"editBox"_s, u"readBackButton"_s,
          u"copyButton"_s, u"copyResultButton"_s, u"monotonicButton"_s, u"clipboardBox"_s})
        QVERIFY2(named.values().contains(name), qPrintable(name));
}

void WindowTests::tabFollowsTheEyeAndCtrlTabLeavesTheEditor()
{
    open();
    form->show();
    // Key clicks only move focus within the active window, so the test waits until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The clipboard group's controls row by row: "Ορθογραφικό" right after "Μονοτονικό".
    auto* monotonic = child<QPushButton>(u"monotonicButton"_s);
    monotonic->setFocus();
    // Tab from the monotonic button goes to the orthographic box and then to the markup button,
    // the order in which the row shows them.
    QTest::keyClick(monotonic, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(u"orthographicBox"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(u"translateButton"_s));

    // The editor keeps Tab for its text; Ctrl+Tab goes on to the sign list, Ctrl+Shift+Tab back.
    editor()->setFocus();
    editor()->setPlainText(u"α"_s);
    editor()->moveCursor(QTextCursor::End);
    // A plain Tab stays in the editor as a tab character, so "α" becomes "α\t".
    QTest::keyClick(editor(), Qt::Key_Tab);
    QCOMPARE(editor()->toPlainText(), u"α\t"_s);
    // Ctrl+Tab moves focus to the sign list and leaves the text as it was.
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), child<QListWidget>(u"signList"_s));
    QCOMPARE(editor()->toPlainText(), u"α\t"_s);
    editor()->setFocus();
    // Ctrl+Shift+Tab arrives as Backtab and goes back to the control before the editor, the append
    // option.
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), child<QRadioButton>(u"appendOption"_s));
}

void WindowTests::startTakesTheFontOfThePage()
{
    // A page in the second font, holding one paragraph written as a character reference and a
    // second one that begins with its line break.
    QVERIFY(veskara::WriteNewPage(path, {u"&#7952;ν"_s, u"\nb"_s}, PageFont::PalatinoLinotype).ok);
    const QByteArray before = FileBytes(path);
    open();
    QVERIFY(child<QRadioButton>(u"fontOption1"_s)->isChecked());
    QCOMPARE(form->fontChoice(), PageFont::PalatinoLinotype);
    // The reference is shown back as markup, and the paragraph's leading break becomes the line
    // break between the two lines.
    QCOMPARE(editor()->toPlainText(), u"]εν\nb"_s);
    // Reading the page at start must not rewrite it; the bytes stay identical.
    QCOMPARE(FileBytes(path), before);
}

void WindowTests::keyReleaseConverts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("converts");
    // Space, Return and the keypad's Enter convert when released. A letter does not, and neither
    // does an auto-repeated space that is still held down.
    QTest::newRow("space") << int(Qt::Key_Space) << false << true;
    QTest::newRow("return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false << false;
    QTest::newRow("a space still held") << int(Qt::Key_Space) << true << false;
}

void WindowTests::keyReleaseConverts()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, converts);
    open();
    const QByteArray before = FileBytes(path);
    // Calls made while the window started are dropped, so only the release's own calls are
    // compared.
    browsers->calls.clear();
    // Set directly, so nothing is typed. Any write must come from the release. The two lines
    // become two paragraphs, and the second keeps its leading line break.
    editor()->setPlainText(u"[/_α ]εν\n..ι"_s);
    release(Qt::Key(key), autoRepeat);
    if (converts) {
        // For example, "[/_α ]εν" is written as "&#8069; &#7952;ν", and "..ι" on the next line as
        // "\n&#970;".
        QCOMPARE(paragraphs(), (QStringList {u"&#8069; &#7952;ν"_s, u"\n&#970;"_s}));
        // A converting release refreshes the preview once and does not navigate.
        QCOMPARE(previewCalls(), QStringList {u"refresh"_s});
    } else {
        QCOMPARE(FileBytes(path), before);
        QVERIFY(previewCalls().isEmpty());
    }
}

void WindowTests::previewFollowsWritingAtTheEnd_data()
{
    QTest::addColumn<int>("caretParagraph");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("previewCall");
    // Paragraph 2 is the last of the three. Writing there refreshes at the end of the page;
    // writing in paragraph 0 or 1 gives a plain refresh.
    QTest::newRow("space at the end") << 2 << Qt::Key_Space << u"refresh at end"_s;
    QTest::newRow("return at the end") << 2 << Qt::Key_Return << u"refresh at end"_s;
    QTest::newRow("space in the first paragraph") << 0 << Qt::Key_Space << u"refresh"_s;
    QTest::newRow("return in the middle") << 1 << Qt::Key_Return << u"refresh"_s;
}

void WindowTests::previewFollowsWritingAtTheEnd()
{
    // The preview shows the end of the page after text typed in the last paragraph, and stays
    // where the user left it after text typed further up.
    QFETCH(int, caretParagraph);
    QFETCH(Qt::Key, key);
    QFETCH(QString, previewCall);
    open();
    editor()->setPlainText(u"]α\n[ο\n]ε"_s);
    // Puts the caret at the end of the chosen paragraph, so the key is typed there.
    QTextCursor caret(editor()->document()->findBlockByNumber(caretParagraph));
    caret.movePosition(QTextCursor::EndOfBlock);
    editor()->setTextCursor(caret);
    browsers->calls.clear();
    // A click is a press and a release, so the key is typed and then converted.
    QTest::keyClick(editor(), key);
    QCOMPARE(previewCalls(), QStringList {previewCall});
    // Return splits off a new paragraph, so the three paragraphs become four; a space keeps three.
    QCOMPARE(paragraphs().size(), key == Qt::Key_Return ? 4 : 3);
}

void WindowTests::emptyTextAsksFirst_data()
{
    // Whether the append option is chosen before converting, and the answer the dialog gets.
    QTest::addColumn<bool>("append");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("OK writes an empty page") << false << Answer::Ok;
    QTest::newRow("OK writes an empty page in append mode too") << true << Answer::Ok;
    QTest::newRow("Cancel changes nothing") << false << Answer::Cancel;
}

void WindowTests::emptyTextAsksFirst()
{
    QFETCH(bool, append);
    QFETCH(Answer, answer);
    open();
    if (append)
        child<QRadioButton>(u"appendOption"_s)->click();
    const QByteArray before = FileBytes(path);
    // An empty box makes the convert button ask before the page is overwritten.
    editor()->clear();
    browsers->calls.clear();
    // The queued answer is used by the next dialog the window shows.
    dialogs.answers.enqueue(answer);
    click(u"convertButton"_s);

    // Exactly one question, with the page's path in its text and the OK and Cancel buttons.
    QCOMPARE(dialogs.shown.size(), 1);
    const common::ShownDialog& asked = dialogs.shown.first();
    QCOMPARE(asked.text,
             u"Δεν έχετε γράψει τίποτα. Οι τυχόν πληροφορίες στο αρχείο \""_s + path +
                 u"\" θα χαθούν. Θέλετε να συνεχίσετε;"_s);
    QCOMPARE(asked.caption, u"Veskara"_s);
    QCOMPARE(asked.buttons, common::Buttons::OkCancel);
    QCOMPARE(asked.icon, Icon::None);
    if (answer == Answer::Ok) {
        // One empty paragraph: a spacer line and no paragraph line.
        QCOMPARE(common::ReadLines(path).value_or(QStringList()),
                 veskara::NewPageLines({QString()}, PageFont::Athena));
        QCOMPARE(form->paragraphs(), QStringList {QString()});
        QCOMPARE(previewCalls(), QStringList {u"refresh"_s});
    } else {
        QCOMPARE(FileBytes(path), before);
        // Cancel keeps the window's paragraphs as the sample that the start loaded, and the file
        // as its bytes were.
        QCOMPARE(form->paragraphs(), veskara::LoadSamplePassage());
        QVERIFY(previewCalls().isEmpty());
    }
}

void WindowTests::appendToMissingPageWarnsAndWritesOnce()
{
    open();
    child<QRadioButton>(u"appendOption"_s)->click();
    QVERIFY(form->appendMode());
    // The page is removed after append mode is chosen, so the append finds no file to add to.
    QVERIFY(QFile::remove(path));
    editor()->clear();
    // The first converting release warns once, with an exclamation icon, and creates the page
    // holding just this editing.
    typeAndRelease(u"]α"_s);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].text,
             u"Δεν υπάρχει το αρχείο \""_s + path +
                 u"\". Το αρχείο θα δημιουργηθεί εκ του μηδενός και δεν θα γίνει προσωρινά "
                 u"προσάρτιση."_s);
    QCOMPARE(dialogs.shown[0].icon, Icon::Exclamation);
    // The trailing space is the space whose release triggered the conversion.
    QCOMPARE(paragraphs(), QStringList {u"&#7936; "_s});
    // The same editing goes on: the page now holds it once, and no second warning comes.
    typeAndRelease(u"[ο"_s);
    QCOMPARE(paragraphs(), QStringList {u"&#7936; &#8001; "_s});
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(form->appendMode());
}

void WindowTests::secondCopyOnTheSamePageWritesNothing()
{
    open();
    const QStringList page = paragraphs();
    common::ScriptedDialogs secondDialogs;
    // A second window on the same folder while the first is still open.
    veskara::EditorWindow second(common::ProgramServices {secondDialogs, shell, dir->path(),
                                                          RecordingBrowser::maker(browsers)});
    // It reports that the page is in use, with this process's id, and the first window shows
    // nothing.
    QCOMPARE(secondDialogs.messageTexts(),
             QStringList {common::PageInUseMessage(path, QCoreApplication::applicationPid())});
    QVERIFY(dialogs.shown.isEmpty());

    // What the second copy converts stays out of the page; the first still writes it.
    auto* secondEditor = second.findChild<QPlainTextEdit*>(u"editBox"_s);
    QVERIFY(secondEditor);
    secondEditor->setPlainText(u"]ο"_s);
    // The second window's conversion leaves the page unchanged and shows one message of its own.
    second.findChild<QPushButton*>(u"convertButton"_s)->click();
    QCOMPARE(paragraphs(), page);
    QCOMPARE(secondDialogs.shown.size(), 1);
    // The first window still owns the page and writes to it.
    typeAndRelease(u"]α"_s);
    QVERIFY(paragraphs() != page);
    QVERIFY(paragraphs().join(QString()).contains(u"&#7936;"_s));
}

void WindowTests::releaseOfAnsweringKeyIsNotTyping_data()
{
    QTest::addColumn<bool>("unwritable");
    QTest::newRow("write failure answered with return") << true;
    QTest::newRow("append warning answered with return") << false;
}

void WindowTests::releaseOfAnsweringKeyIsNotTyping()
{
    // Two ways to get a message box from a release: a failed write, or the warning about a missing
    // page in append mode.
    QFETCH(bool, unwritable);
    open();
    // No file can grow past 64 bytes: the page's write fails as on a full disk.
    std::optional<common::FileSizeLimit> fullDisk;
    if (unwritable) {
        // The limit lasts as long as the optional holds it, to the end of the function, so the
        // later write fails again too.
        fullDisk.emplace(64);
    } else {
        child<QRadioButton>(u"appendOption"_s)->click();
        // Append mode with no page gives the warning instead.
        QVERIFY(QFile::remove(path));
    }
    // Earlier dialogs are dropped, so the counts below refer only to this test's steps.
    dialogs.shown.clear();
    typeAndRelease(u"]α"_s);
    QCOMPARE(dialogs.shown.size(), 1);

    // The Return that answered the message box was pressed there; its release comes to the box.
    browsers->calls.clear();
    // A Return release with no press in the box, as after pressing Return to close the message
    // box. It must not convert, write or show another message.
    release(Qt::Key_Return);
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(previewCalls().isEmpty());

    // The next keystroke in the box converts again.
    typeAndRelease(u"[ο"_s);
    // The next typed space converts again. With the size limit still in force the write fails once
    // more, giving two messages, while the missing-page warning is not repeated.
    QCOMPARE(previewCalls(), QStringList {u"refresh at end"_s});
    QCOMPARE(dialogs.shown.size(), unwritable ? 2 : 1);
}

void WindowTests::appendKeepsOneBlockPerEditing_data()
{
    // What the page keeps besides the box's text "β": the sample it started with, the editing
    // before, or nothing once the box held the whole page.
    QTest::addColumn<QString>("between");
    // "sample" means the page keeps the sample, with the box's block replaced. "both" means the
    // earlier block stays as well. "nothing" means the page is only the box's text.
    QTest::addColumn<QString>("kept");
    QTest::newRow("typing on is the same editing") << QString() << u"sample"_s;
    QTest::newRow("Μετατροπή is the same editing") << u"convertButton"_s << u"sample"_s;
    QTest::newRow("Ανανέωση is the same editing") << u"reloadButton"_s << u"sample"_s;
    QTest::newRow("a change of method is the same editing") << u"method"_s << u"sample"_s;
    QTest::newRow("a font switch is the same editing") << u"font"_s << u"sample"_s;
    QTest::newRow("Καθαρισμός starts a new one") << u"clearButton"_s << u"both"_s;
    QTest::newRow("Επεξεργασία puts the whole page in the box")
        << u"readBackButton"_s << u"nothing"_s;
}

void WindowTests::appendKeepsOneBlockPerEditing()
{
    QFETCH(QString, between);
    QFETCH(QString, kept);
    open();
    const QStringList sample = veskara::LoadSamplePassage();
    child<QRadioButton>(u"appendOption"_s)->click();
    // Clearing in append mode starts a new editing block after the sample.
    click(u"clearButton"_s);

    // Every release converts the whole editing, and the page still holds it once.
    typeAndRelease(u"[α"_s);
    // No text, only a Return, so the next text goes on a new line and becomes a paragraph starting
    // with a line break.
    typeAndRelease(QString(), Qt::Key_Return);
    typeAndRelease(u"-ω"_s);
    const QStringList first {u"&#7937; "_s, u"\n&#8182; "_s};
    // Three releases, yet the page holds the block once: each release rewrote the block instead of
    // adding it again.
    QCOMPARE(paragraphs(), sample + first);

    if (between == u"method") {
        // A change of method to a new page and back to append.
        child<QRadioButton>(u"newPageOption"_s)->click();
        child<QRadioButton>(u"appendOption"_s)->click();
    } else if (between == u"font") {
        // A mouse click, since the font changes only on a mouse release.
        QTest::mouseClick(child<QRadioButton>(u"fontOption1"_s), Qt::LeftButton);
    } else if (!between.isEmpty()) {
        click(between);
    }
    editor()->setPlainText(u"β"_s);
    // The box now holds only "β", and the release converts the whole box.
    release(Qt::Key_Space);
    // For example, "both" expects sample + first + β, "sample" expects sample + β, and "nothing"
    // expects β alone.
    const QStringList expected = kept == u"both" ? sample + first
        : kept == u"sample"                      ? sample
                                                 : QStringList();
    QCOMPARE(paragraphs(), expected + QStringList {u"β"_s});
    // None of the steps may show a dialog.
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::appendAfterTheBoxWasWrittenNeverDoubles_data()
{
    QTest::addColumn<bool>("readBack");
    QTest::newRow("typing in Νέα, going on in Προσάρτηση") << false;
    QTest::newRow("Επεξεργασία, then Space in Προσάρτηση") << true;
}

void WindowTests::appendAfterTheBoxWasWrittenNeverDoubles()
{
    QFETCH(bool, readBack);
    open();
    const QStringList sample = veskara::LoadSamplePassage();
    QStringList onPage = sample;
    // Without read-back, typing in new-page mode first makes the page just "[α".
    if (!readBack) {
        editor()->clear();
        typeAndRelease(u"[α"_s);
        onPage = QStringList {u"&#7937; "_s};
        QCOMPARE(paragraphs(), onPage);
    }
    child<QRadioButton>(u"appendOption"_s)->click();
    if (readBack)
        click(u"readBackButton"_s);
    release(Qt::Key_Space);
    // Appending what the box holds adds nothing, since the box's text already is the page.
    QCOMPARE(paragraphs().size(), onPage.size());
    typeAndRelease(u"]ω"_s);
    QStringList grown = paragraphs();
    QCOMPARE(grown.size(), onPage.size());
    // New text grows the last paragraph instead of adding the page a second time.
    QVERIFY(grown.last().endsWith(u"&#8032; "_s));
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::fontSwitchesOnMouseReleaseOnly()
{
    open();
    auto* athena = child<QRadioButton>(u"fontOption0"_s);
    auto* palatino = child<QRadioButton>(u"fontOption1"_s);
    const QByteArray athenaPage = FileBytes(path);

    // The keyboard moves the selection only.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    athena->setFocus();
    QTRY_VERIFY(athena->hasFocus());
    // The arrow key moves the check to the second font, but the window's choice and the page stay
    // on the first.
    QTest::keyClick(athena, Qt::Key_Down);
    QVERIFY(palatino->isChecked());
    QCOMPARE(form->fontChoice(), PageFont::Athena);
    QCOMPARE(FileBytes(path), athenaPage);

    browsers->calls.clear();
    // A mouse click switches the font: the page is rewritten with the new heading, the same
    // paragraphs, and one navigation of the preview.
    QTest::mouseClick(palatino, Qt::LeftButton);
    QCOMPARE(form->fontChoice(), PageFont::PalatinoLinotype);
    const QStringList lines = common::ReadLines(path).value_or(QStringList());
    QVERIFY(lines.contains(u"<h1>PALATINO LINOTYPE</h1>"_s));
    QVERIFY(!lines.contains(u"<h1>ATHENA</h1>"_s));
    QCOMPARE(paragraphs(), veskara::LoadSamplePassage());
    QCOMPARE(previewCalls(), QStringList {u"navigate "_s + path});

    // Releasing over the font the page has rewrites it unchanged; any button counts.
    const QByteArray palatinoPage = FileBytes(path);
    // Any mouse button counts. Releasing over the font already chosen rewrites the page byte for
    // byte as it was.
    QTest::mouseClick(palatino, Qt::RightButton);
    QCOMPARE(FileBytes(path), palatinoPage);
    QTest::mouseClick(athena, Qt::LeftButton);
    // Switching back to the first font gives exactly the bytes the page had at start.
    QCOMPARE(FileBytes(path), athenaPage);
    QVERIFY(athena->isChecked());

    // Pressed on an option and let go off it: nothing is chosen.
    browsers->calls.clear();
    QTest::mousePress(palatino, Qt::LeftButton);
    // Released 20 pixels left of the option, outside it. The click is abandoned, so nothing is
    // chosen, written or shown.
    QTest::mouseRelease(palatino, Qt::LeftButton, {}, QPoint(-20, palatino->height() / 2));
    QCOMPARE(form->fontChoice(), PageFont::Athena);
    QVERIFY(athena->isChecked());
    QCOMPARE(FileBytes(path), athenaPage);
    QVERIFY(previewCalls().isEmpty());
}

void WindowTests::pageRelease_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes deletes the page") << Answer::Yes;
    QTest::newRow("No empties the page") << Answer::No;
    QTest::newRow("Cancel leaves everything") << Answer::Cancel;
}

void WindowTests::pageRelease()
{
    QFETCH(Answer, answer);
    open();
    const QByteArray before = FileBytes(path);
    browsers->calls.clear();
    dialogs.answers.enqueue(answer);
    // The delete button asks with Yes, No and Cancel, with the page's path in the question.
    click(u"deleteButton"_s);
    QCOMPARE(dialogs.messageTexts(), QStringList {common::PageReleaseQuestion(path)});
    QCOMPARE(dialogs.shown[0].buttons, common::Buttons::YesNoCancel);
    switch (answer) {
    case Answer::Yes:
        // Yes removes the file and points the preview at the page's path again.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(previewCalls(), QStringList {u"navigate "_s + path});
        break;
    case Answer::No:
        // No leaves the page with one empty paragraph.
        QCOMPARE(common::ReadLines(path).value_or(QStringList()),
                 veskara::NewPageLines({QString()}, PageFont::Athena));
        QCOMPARE(previewCalls(), QStringList {u"navigate "_s + path});
        break;
    default:
        QCOMPARE(FileBytes(path), before);
        QVERIFY(previewCalls().isEmpty());
    }
    // In all three cases the editor keeps its text.
    QVERIFY(!editor()->toPlainText().isEmpty());
}

void WindowTests::clearEmptiesOnlyTheEditor()
{
    open();
    const QByteArray before = FileBytes(path);
    browsers->calls.clear();
    const QString text = editor()->toPlainText();
    // Clearing touches only the box. The page, the preview and the file stay as they were; only
    // the counter drops to 0.
    click(u"clearButton"_s);
    QVERIFY(editor()->toPlainText().isEmpty());
    QCOMPARE(child<QLabel>(u"paragraphCounter"_s)->text(), u"Παράγραφοι = 0"_s);
    QCOMPARE(FileBytes(path), before);
    QVERIFY(previewCalls().isEmpty());

    // The clearing is one step of the box's undo history.
    editor()->setFocus();
    // A single Ctrl+Z brings back all the text, so the clearing is one undo step.
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor()->toPlainText(), text);
}

void WindowTests::editingAMissingPageReportsIt()
{
    open();
    const QString editing = editor()->toPlainText();
    // The page is removed, so read-back fails.
    QVERIFY(QFile::remove(path));
    browsers->calls.clear();
    click(u"readBackButton"_s);
    QCOMPARE(dialogs.messageTexts(),
             QStringList {u"Λάθος κατά την ανάγνωση του αρχείου \""_s + path + u'"'});
    QCOMPARE(dialogs.shown[0].icon, Icon::None);
    QCOMPARE(child<QLabel>(u"paragraphCounter"_s)->text(), u"Παράγραφοι = 0"_s);
    QCOMPARE(editor()->toPlainText(), editing);
    QVERIFY(previewCalls().isEmpty());
}

void WindowTests::editorClipboardButtons()
{
    open();
    editor()->setPlainText(u"[/_α\n]ε"_s);
    // Copy puts the box's markup on the clipboard as it stands.
    click(u"copyButton"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"[/_α\n]ε"_s);

    QApplication::clipboard()->setText(u"-ω"_s);
    editor()->moveCursor(QTextCursor::Start);
    // Paste inserts the clipboard at the caret, which is at the start here.
    click(u"pasteButton"_s);
    QCOMPARE(editor()->toPlainText(), u"-ω[/_α\n]ε"_s);

    // "Αντιγραφή Unicode": the letters themselves, not the markup nor the page around them.
    const QByteArray page = FileBytes(path);
    auto* copyUnicode = child<QPushButton>(u"copyUnicodeButton"_s);
    QCOMPARE(copyUnicode->text(), u"Αντιγραφή Unicode"_s);
    QCOMPARE(copyUnicode->parentWidget(), child<QPushButton>(u"copyButton"_s)->parentWidget());
    editor()->setPlainText(u"<b>[/_α</b>\n]εν"_s);
    // Converts the markup to letters, drops the tags and keeps the line break. The page file is
    // not written.
    copyUnicode->click();
    QCOMPARE(QApplication::clipboard()->text(), u"ᾅ\nἐν"_s);
    QCOMPARE(FileBytes(path), page);
}

void WindowTests::betaCodeButtons()
{
    open();
    // "Από Beta Code": the clipboard's Beta Code as markup at the caret, on the page at once.
    auto* fromBetaCode = child<QPushButton>(u"fromBetaCodeButton"_s);
    QCOMPARE(fromBetaCode->text(), u"Από Beta Code"_s);
    QCOMPARE(fromBetaCode->parentWidget(),
             child<QPushButton>(u"translateButton"_s)->parentWidget());
    // The caret goes to the end of the first line, "10 ", where the conversion is inserted.
    editor()->setPlainText(u"10 \nτέλος"_s);
    editor()->moveCursor(QTextCursor::Start);
    editor()->moveCursor(QTextCursor::EndOfLine);
    // Two lines of Beta Code separated by CRLF. They arrive as two lines of markup, with the CRLF
    // becoming a single line break.
    QApplication::clipboard()->setText(u"*)/ANDRA MOI\r\nmou=sa:"_s);
    fromBetaCode->click();
    QCOMPARE(editor()->toPlainText(), u"10 ]/Ανδρα μοι\nμο-υσα*\nτέλος"_s);
    QVERIFY(dialogs.shown.isEmpty());
    const QByteArray page = FileBytes(path);
    // The inserted text is written to the page at once, with no key release needed.
    QVERIFY(page.contains("10 &#7948;"));
    QVERIFY(page.contains("&#8166;\xF3\xE1&#903;")); // ῦσα·

    // What cannot be read comes in as written, and the user is told how much.
    editor()->clear();
    QApplication::clipboard()->setText(u"e= j"_s);
    // The part that cannot be converted stays as written, and an informational message reports the
    // count the window gives for it.
    fromBetaCode->click();
    QCOMPARE(editor()->toPlainText(), u"ε= j"_s);
    QCOMPARE(dialogs.messageTexts(), QStringList {veskara::UnreadBetaCodeMessage(2)});
    QCOMPARE(dialogs.shown[0].icon, Icon::Information);

    dialogs.shown.clear();
    // An empty clipboard gives its own message and changes nothing in the box.
    QApplication::clipboard()->clear();
    fromBetaCode->click();
    QCOMPARE(dialogs.messageTexts(), QStringList {veskara::EmptyBetaCodeClipboardMessage()});
    QCOMPARE(editor()->toPlainText(), u"ε= j"_s);

    // "Αντιγραφή Beta Code": the letters that "Αντιγραφή Unicode" copies, in Beta Code.
    dialogs.shown.clear();
    auto* copyBetaCode = child<QPushButton>(u"copyBetaCodeButton"_s);
    QCOMPARE(copyBetaCode->text(), u"Αντιγραφή Beta Code"_s);
    QCOMPARE(copyBetaCode->parentWidget(),
             child<QPushButton>(u"copyUnicodeButton"_s)->parentWidget());
    const QByteArray pageBefore = FileBytes(path);
    // Tags are dropped and the markup is written in Beta Code. For example, "]εν;*" becomes
    // "e)n;:". The page is not written.
    editor()->setPlainText(u"<b>[/_α</b>\n]εν;*"_s);
    copyBetaCode->click();
    QCOMPARE(QApplication::clipboard()->text(), u"a(/|\ne)n;:"_s);
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(FileBytes(path), pageBefore);

    editor()->setPlainText(u"ab ]α"_s);
    // "ab" are Latin letters with no Beta Code form. They pass through unchanged, and the message
    // reports 2.
    copyBetaCode->click();
    QCOMPARE(QApplication::clipboard()->text(), u"ab a)"_s);
    QCOMPARE(dialogs.messageTexts(), QStringList {veskara::UnwrittenBetaCodeMessage(2)});
}

void WindowTests::clipboardConversions_data()
{
    // index picks the button from ClipboardButtons: 0 converts to monotonic, 1 converts to markup.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("orthographic");
    QTest::newRow("monotonic") << 0 << u"ἀγάπη ᾧ ῥ ῼ ᾼ Ῥ Ὸ"_s << u"αγάπη ώ ρ Ω Α Ρ Ό"_s << false;
    QTest::newRow("monotonic, letter by letter")
        << 0 << u"καὶ τὸν ἤ πῶς"_s << u"καί τόν ή πώς"_s << false;
    // With the orthographic rule, the monosyllables "καὶ τὸν" lose their accents, while "ἤ πῶς"
    // keep an acute.
    QTest::newRow("monotonic by its rules")
        << 0 << u"καὶ τὸν ἤ πῶς"_s << u"και τον ή πώς"_s << true;
    // Every line of the markup ends with a line break, the last one included.
    QTest::newRow("markup, every line") << 1 << u"ἐν\nὐ ᾎ;"_s << u"]εν\n]υ ]-_Α;\n"_s << false;
}

void WindowTests::clipboardConversions()
{
    QFETCH(int, index);
    QFETCH(QString, clipboard);
    QFETCH(QString, box);
    QFETCH(bool, orthographic);
    open();
    const QString editing = editor()->toPlainText();
    const QByteArray page = FileBytes(path);
    auto* orthographicBox = child<QCheckBox>(u"orthographicBox"_s);
    QCOMPARE(orthographicBox->text(), u"Ορθογραφικό"_s);
    QVERIFY(!orthographicBox->isChecked());
    orthographicBox->setChecked(orthographic);
    auto* clipboardBox = child<QPlainTextEdit>(u"clipboardBox"_s);
    // Earlier text in the box, so the test can show that the result replaces it.
    clipboardBox->setPlainText(u"earlier"_s);
    QApplication::clipboard()->setText(clipboard);
    click(ClipboardButtons[index]);
    QCOMPARE(clipboardBox->toPlainText(), box);
    QVERIFY(clipboardBox->isEnabled());
    QVERIFY(dialogs.shown.isEmpty());

    // "Αντιγραφή" puts the result on the clipboard; the editor and the page are not touched.
    click(u"copyResultButton"_s);
    QCOMPARE(QApplication::clipboard()->text(), box);
    QCOMPARE(editor()->toPlainText(), editing);
    QCOMPARE(FileBytes(path), page);
}

void WindowTests::clipboardConversionsNeedText_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("monotonic") << 0;
    QTest::newRow("markup") << 1;
}

void WindowTests::clipboardConversionsNeedText()
{
    QFETCH(int, index);
    open();
    auto* clipboardBox = child<QPlainTextEdit>(u"clipboardBox"_s);
    clipboardBox->setPlainText(u"earlier"_s);
    // With no text on the clipboard, both buttons show the same informational prompt and leave the
    // box as it was.
    QApplication::clipboard()->clear();
    click(ClipboardButtons[index]);
    QCOMPARE(dialogs.messageTexts(),
             QStringList {u"Επιλέξτε πρώτα από οποιοδήποτε άλλη εφαρμογή και αντιγράψτε στην "
                          u"μνήμη με δεξί κλικ, το πολυτονικό κείμενο που θέλετε να "
                          u"μετατρέψετε σε μονοτονικό"_s});
    QCOMPARE(dialogs.shown[0].icon, Icon::Information);
    QCOMPARE(clipboardBox->toPlainText(), u"earlier"_s);

    // Copying an empty box leaves the clipboard empty.
    clipboardBox->clear();
    QApplication::clipboard()->setText(u"before"_s);
    click(u"copyResultButton"_s);
    QVERIFY(QApplication::clipboard()->text().isEmpty());
}

void WindowTests::iexplorerHandsThePageToTheDesktop()
{
    open();
    // The button hands the page to the desktop shell as a local file URL; no dialog is shown.
    click(u"openInBrowserButton"_s);
    QCOMPARE(shell.opened, QList<QUrl> {QUrl::fromLocalFile(path)});
    QVERIFY(dialogs.shown.isEmpty());

    // When the shell refuses, the window shows the no-browser message with an exclamation icon.
    shell.accept = false;
    click(u"openInBrowserButton"_s);
    QCOMPARE(dialogs.messageTexts(), QStringList {common::NoBrowserMessage(path)});
    QCOMPARE(dialogs.shown[0].icon, Icon::Exclamation);
}

void WindowTests::menuWindowsAreModeless()
{
    open();
    const QStringList items {u"keyboardAction"_s, u"browserAction"_s, u"instructionsAction"_s,
                             u"aboutAction"_s};
    const QStringList windows {u"keyboardWindow"_s, u"browserWindow"_s, u"instructionsWindow"_s,
                               u"aboutWindow"_s};
    const QStringList captions {u"Εικονικό Πληκτρολόγιο"_s, u"Πλοήγηση Διαδικτύου"_s,
                                u"Πληροφορίες"_s, u"Προγραμματισμός"_s};
    QCOMPARE(child<QMenu>(u"helpMenu"_s)->title(), u"?"_s);
    // Each menu item is triggered twice. The first three windows must then exist once, be visible,
    // not be modal and fit within the screen; the fourth is only triggered.
    for (int i = 0; i < items.size(); ++i) {
        QAction* item = child<QAction>(items[i]);
        QCOMPARE(item->text(), captions[i]);
        item->trigger();
        item->trigger(); // a second time shows the same window
        // A lookup by object name: two triggers still leave a single child window.
        const QList<QWidget*> shown = form->findChildren<QWidget*>(windows[i]);
        if (i < 3) {
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown[0]->isVisible());
            QVERIFY(!shown[0]->isModal());
            const QRect available = shown[0]->screen()->availableGeometry();
            QVERIFY2(shown[0]->width() <= available.width() &&
                         shown[0]->height() <= available.height(),
                     qPrintable(windows[i]));
        }
    }
    // The editor stays usable with these windows open, and no modal widget is active.
    QVERIFY(form->isEnabled());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Closed, a window is gone; the next opening loads it afresh.
    auto* keyboard = form->findChild<veskara::KeyboardWindow*>();
    // Choosing the subscript disables the first mark button, as the order-of-marks test shows.
    child<QPushButton>(u"markButton5"_s, keyboard)->click();
    QVERIFY(!child<QPushButton>(u"markButton0"_s, keyboard)->isEnabled());
    // QPointer becomes null once the window is deleted. QTRY waits for that, so closing must also
    // destroy the window.
    QPointer<veskara::KeyboardWindow> closed = keyboard;
    keyboard->close();
    QTRY_VERIFY(!closed);
    child<QAction>(u"keyboardAction"_s)->trigger();
    keyboard = form->findChild<veskara::KeyboardWindow*>();
    // The window opened again starts fresh, with the first mark button enabled again.
    QVERIFY(keyboard && child<QPushButton>(u"markButton0"_s, keyboard)->isEnabled());
}

void WindowTests::keyboardWindowListsEveryCharacter()
{
    veskara::KeyboardWindow keyboard;
    QCOMPARE(keyboard.windowTitle(), u"Εικονικό Πληκτρολόγιο"_s);
    QCOMPARE(child<QGroupBox>(u"marksGroup"_s, &keyboard)->title(), u"Εκτεταμένη Σήμανση"_s);
    const QString text = child<QPlainTextEdit>(u"characterBox"_s, &keyboard)->toPlainText();
    // Empty lines are skipped. Each entry reads as a space, the character's number, a colon and
    // the character, 204 entries in all.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 204);
    QCOMPARE(lines.first(), u" 8077:ᾍ"_s);
    QCOMPARE(lines[1], u" 8075:ᾋ"_s);
    QCOMPARE(lines[192], u" 903:\u0387"_s); // row 193, the ano teleia
    QCOMPARE(lines.last(), u" 8226:•"_s);
    // The static list separates its lines with CRLF, while the box's text is split on \n.
    QVERIFY(veskara::KeyboardWindow::characterList().endsWith(u" 8226:•\r\n"_s));
}

void WindowTests::keyboardWindowFollowsTheOrderOfMarks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<bool>>("enabled");
    // Columns: the mark buttons clicked in turn, and the enabled state of all six afterwards. For
    // example, dasia then oxia leaves only the subscript enabled.
    QTest::newRow("a breathing leaves accents and the subscript")
        << QList<int> {0} << QList<bool> {false, false, true, true, true, true};
    QTest::newRow("dasia then oxia leaves only the subscript")
        << QList<int> {1, 2} << QList<bool> {false, false, false, false, false, true};
    QTest::newRow("perispomeni leaves only the subscript")
        << QList<int> {4} << QList<bool> {false, false, false, false, false, true};
    QTest::newRow("the subscript first disables all six")
        << QList<int> {5} << QList<bool> {false, false, false, false, false, false};
}

void WindowTests::keyboardWindowFollowsTheOrderOfMarks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<bool>, enabled);
    veskara::KeyboardWindow keyboard;
    const QStringList captions {u"Ψιλή"_s,   u"Δασεία"_s,      u"Οξεία"_s,
                                u"Βαρεία"_s, u"Περισπωμένη"_s, u"Υπογεγραμμένη"_s};
    // All six start enabled, with their captions in button order.
    for (int i = 0; i < 6; ++i) {
        auto* button = child<QPushButton>(u"markButton%1"_s.arg(i), &keyboard);
        QCOMPARE(button->text(), captions[i]);
        QVERIFY(button->isEnabled());
    }
    for (int index : clicks)
        child<QPushButton>(u"markButton%1"_s.arg(index), &keyboard)->click();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(child<QPushButton>(u"markButton%1"_s.arg(i), &keyboard)->isEnabled(), enabled[i]);
}

void WindowTests::keyboardWindowNarrowsToTheChosenMarks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("letters");
    // The letters expected once the list is narrowed to those carrying every chosen mark, in list
    // order.
    QTest::newRow("dasia, oxia, subscript") << QList<int> {1, 2, 5} << u"ᾍᾝᾭᾅᾕᾥ"_s;
    QTest::newRow("psili, perispomeni") << QList<int> {0, 4} << u"ᾎᾞᾮᾆᾖᾦἎἮἾὮἆἦἶὖὦ"_s;
    QTest::newRow("varia, subscript") << QList<int> {3, 5} << u"ᾋᾊᾛᾚᾫᾪᾃᾂᾓᾒᾣᾢᾲῂῲ"_s;
    // The capital alpha with tonos is the alpha with oxia; the spacing tonos is no letter.
    QTest::newRow("oxia")
        << QList<int> {2}
        << u"ᾍᾌᾝᾜᾭᾬᾅᾄᾕᾔ\u1FD3\u1FE3ᾥᾤἍἌἝἜἭἬἽἼὍὌὝὭὬἅἄᾴἕἔἥἤῄἵἴὅὄὕὔὥὤῴ\u1F71\u1F73\u1F75\u1F77\u1F79\u1F7B\u1F7D\u0386"_s;
}

void WindowTests::keyboardWindowNarrowsToTheChosenMarks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, letters);
    veskara::KeyboardWindow keyboard;
    auto* box = child<QPlainTextEdit>(u"characterBox"_s, &keyboard);
    const QStringList whole = box->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    for (int index : clicks)
        child<QPushButton>(u"markButton%1"_s.arg(index), &keyboard)->click();

    // Only the lines of the letters with every mark chosen, as the whole list writes them and
    // in its order.
    const QStringList shown = box->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QString shownLetters;
    qsizetype from = 0;
    for (const QString& line : shown) {
        // The search starts after the last match, so a shown line that is missing from the whole
        // list, or out of its order, makes indexOf return -1.
        const qsizetype at = whole.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line));
        from = at + 1;
        // The text after the colon is the character itself.
        shownLetters += line.section(u':', 1);
    }
    QCOMPARE(shownLetters, letters);
    // The buttons still follow the order of writing.
    QVERIFY(!child<QPushButton>(u"markButton%1"_s.arg(clicks.last()), &keyboard)->isEnabled());

    auto* showAll = child<QPushButton>(u"showAllButton"_s, &keyboard);
    QCOMPARE(showAll->text(), u"Όλα"_s);
    QCOMPARE(showAll->parentWidget(), child<QGroupBox>(u"marksGroup"_s, &keyboard));
    // "Όλα" restores the whole list and enables all six buttons.
    showAll->click();
    QCOMPARE(box->toPlainText().split(u'\n', Qt::SkipEmptyParts), whole);
    for (int i = 0; i < 6; ++i)
        QVERIFY(child<QPushButton>(u"markButton%1"_s.arg(i), &keyboard)->isEnabled());
    // A new choice narrows the whole list again.
    child<QPushButton>(u"markButton%1"_s.arg(clicks.first()), &keyboard)->click();
    QVERIFY(box->toPlainText().split(u'\n', Qt::SkipEmptyParts).size() < whole.size());
}

void WindowTests::keyboardWindowOffersTheMarkupOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("markup"); // empty: the line is not the list's, Return breaks it
    // A line matching the list gives its markup. A number that disagrees with its letter, free
    // text, anything after the letter, or a number not in the table gives none.
    QTest::newRow("a letter") << u" 8069:ᾅ"_s << u"[/_α"_s;
    QTest::newRow("the first line") << u" 8077:ᾍ"_s << u"[/_Α"_s;
    QTest::newRow("keyed as itself") << u" 902:\u0386"_s << u"\u0386"_s;
    QTest::newRow("ano teleia") << u" 903:\u0387"_s << u"*"_s;
    QTest::newRow("ellipsis") << u" 8230:…"_s << u"…"_s;
    QTest::newRow("number and letter disagree") << u" 8069:ᾄ"_s << QString();
    QTest::newRow("free text") << u"λόγος"_s << QString();
    QTest::newRow("more after the letter") << u" 8069:ᾅ λόγος"_s << QString();
    QTest::newRow("not in the table") << u" 945:α"_s << QString();
}

void WindowTests::keyboardWindowOffersTheMarkupOfALine()
{
    QFETCH(QString, line);
    QFETCH(QString, markup);
    veskara::KeyboardWindow keyboard;
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    auto* box = child<QPlainTextEdit>(u"characterBox"_s, &keyboard);
    // Records each markupChosen emission with its argument.
    QSignalSpy chosen(&keyboard, &veskara::KeyboardWindow::markupChosen);
    const QString list = box->toPlainText();
    box->moveCursor(QTextCursor::End);
    // The line is added at the end of the list, and the caret goes to its start.
    box->insertPlainText(line);
    box->moveCursor(QTextCursor::StartOfLine);

    QTest::keyClick(box, Qt::Key_Return);
    if (markup.isEmpty()) {
        QCOMPARE(chosen.count(), 0);
        // No markup: Return breaks the line as usual, inserting \n before it, since the caret was
        // at its start.
        QCOMPARE(box->toPlainText(), list + u'\n' + line); // an ordinary line break
        return;
    }
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen[0][0].toString(), markup);
    // When markup is chosen, the Return is taken and nothing is typed.
    QCOMPARE(box->toPlainText(), list + line); // nothing typed

    // A double-click on the line chooses it too, also with the keypad's Enter.
    const QPoint onLine = box->cursorRect(box->textCursor()).center();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, onLine);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    // The double-click and the keypad Enter each choose once more, for three emissions in all.
    QCOMPARE(chosen.count(), 3);
    QCOMPARE(chosen[1][0].toString(), markup);
    QCOMPARE(chosen[2][0].toString(), markup);
    QCOMPARE(box->toPlainText(), list + line);
}

void WindowTests::keyboardWindowLinesTypeIntoTheEditor()
{
    open();
    editor()->setPlainText(u"λόγος"_s);
    editor()->moveCursor(QTextCursor::Start);
    // Shown twice, the window offers each line to the editor once.
    child<QAction>(u"keyboardAction"_s)->trigger();
    child<QAction>(u"keyboardAction"_s)->trigger();
    auto* keyboard = form->findChild<veskara::KeyboardWindow*>();
    QVERIFY(keyboard);
    // After the dasia choice the list still shows the ᾅ line.
    child<QPushButton>(u"markButton1"_s, keyboard)->click(); // dasia
    auto* box = child<QPlainTextEdit>(u"characterBox"_s, keyboard);
    const QTextBlock line =
        box->document()->find(u"ᾅ"_s, 0, QTextDocument::FindCaseSensitively).block();
    QCOMPARE(line.text(), u" 8069:ᾅ"_s);
    // The caret is put on that line, so Return chooses it.
    box->setTextCursor(QTextCursor(line));
    QTest::keyClick(box, Qt::Key_Return);
    // The markup is inserted once at the editor's caret, which is at its start.
    QCOMPARE(editor()->toPlainText(), u"[/_αλόγος"_s);
}

void WindowTests::instructionsShowOneLayoutAtATime_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << 0 << u"Κανονικό"_s;
    QTest::newRow("capitals") << 1 << u"Κεφαλαία"_s;
    QTest::newRow("shift") << 2 << u"Shift"_s;
    QTest::newRow("alt gr") << 3 << u"Alt Gr"_s;
}

void WindowTests::instructionsShowOneLayoutAtATime()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    veskara::InstructionsWindow instructions;
    instructions.show();
    QCOMPARE(instructions.windowTitle(), u"Οδηγίες Χρήσης"_s);
    auto picture = [&](int i) {
        return child<veskara::KeyboardPicture>(u"layerPicture%1"_s.arg(i), &instructions);
    };
    // At first only the first layer's picture is visible.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(picture(i)->isVisible(), i == 0);
    QVERIFY(child<veskara::MarkKeysPicture>(u"markKeysPicture"_s, &instructions)->isVisible());
    QVERIFY(child<QPlainTextEdit>(u"helpBox"_s, &instructions)
                ->toPlainText()
                .startsWith(u"Το πρόγραμμα Veskara"_s));

    auto* button = child<QPushButton>(u"layerButton%1"_s.arg(index), &instructions);
    QCOMPARE(button->text(), caption);
    // Clicking the same button twice keeps the same picture shown, with no toggling off.
    for (int twice = 0; twice < 2; ++twice) {
        button->click();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(picture(i)->isVisible(), i == index);
    }
    // The picture shown draws the layer matching its index.
    QCOMPARE(picture(index)->layer(), veskara::KeyboardLayer(index));
}

void WindowTests::instructionsSpeakOfThisDesktop_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("named");
    // Places and programs of another desktop, and two misspellings.
    QTest::newRow("Windows") << u"Windows"_s << false;
    QTest::newRow("Internet Explorer") << u"Internet Explorer"_s << false;
    QTest::newRow("start menu") << u"Έναρξη"_s << false;
    QTest::newRow("control panel") << u"Πίνακας Ελέγχου"_s << false;
    QTest::newRow("a drive letter") << u"C:\\"_s << false;
    QTest::newRow("misspelt append") << u"ΠΡΟΣΑΡΤΙΣΗ"_s << false;
    QTest::newRow("misspelt regardless") << u"ανεξαρτήτου"_s << false;
    // What is true here.
    QTest::newRow("the preview's font") << u"GFS Didot"_s << true;
    QTest::newRow("its second font") << u"DejaVu Serif"_s << true;
    QTest::newRow("the font packages") << u"fonts-gfs-didot"_s << true;
    QTest::newRow("the user's fonts folder") << u"~/.local/share/fonts"_s << true;
    QTest::newRow("the user's own browser") << u"στον φυλλομετρητή σας"_s << true;
    QTest::newRow("the keyboard settings") << u"ρυθμίσεις πληκτρολογίου"_s << true;
    QTest::newRow("the polytonic layout") << u"Ελληνικά (πολυτονικά)"_s << true;
    QTest::newRow("copy as Unicode") << u"ΑΝΤΙΓΡΑΦΗ UNICODE = "_s << true;
    QTest::newRow("copy as Beta Code") << u"ΑΝΤΙΓΡΑΦΗ BETA CODE = "_s << true;
    QTest::newRow("from Beta Code") << u"ΑΠΟ BETA CODE = "_s << true;
    QTest::newRow("append") << u"ΠΡΟΣΑΡΤΗΣΗ = "_s << true;
    QTest::newRow("regardless") << u"ανεξαρτήτως πληκτρολογίου"_s << true;
}

void WindowTests::instructionsSpeakOfThisDesktop()
{
    QFETCH(QString, phrase);
    QFETCH(bool, named);
    veskara::InstructionsWindow instructions;
    // Gathers the help text, group titles and button captions into the one text a user sees.
    QString shown = child<QPlainTextEdit>(u"helpBox"_s, &instructions)->toPlainText();
    for (const QGroupBox* group : instructions.findChildren<QGroupBox*>())
        shown += u'\n' + group->title();
    for (const QPushButton* button : instructions.findChildren<QPushButton*>())
        shown += u'\n' + button->text();
    // Named phrases must appear with their exact case. The others must be absent in any case.
    if (named)
        QVERIFY2(shown.contains(phrase), qPrintable(phrase));
    else
        QVERIFY2(!shown.contains(phrase, Qt::CaseInsensitive), qPrintable(phrase));
}

void WindowTests::browserWindowStartsWithItsAddresses()
{
    // Built directly, with no editor window: the dialogs, the browser maker and the home page.
    veskara::BrowserWindow explorer(dialogs, RecordingBrowser::maker(browsers), HomePage);
    QCOMPARE(explorer.windowTitle(), u"Πλοήγηση Διαδικτύου"_s);
    auto* combo = child<QComboBox>(u"addressBox"_s, &explorer);
    // The list starts as the three fixed addresses, shown in order, with the home page in the box.
    QCOMPARE(explorer.addresses(), veskara::BrowserWindow::fixedAddresses());
    QCOMPARE(explorer.addresses().size(), 3);
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(combo->itemText(i), explorer.addresses()[i]);
    QCOMPARE(combo->currentText(), HomePage);
    QCOMPARE(child<QLineEdit>(u"noticeBox"_s, &explorer)->text(),
             u"ΠΡΟΣΟΧΗ! Επισκεφτείτε μόνο ασφαλείς ιστοτοποθεσίες με τον συγκεκριμένο πλοηγό!"_s);
    const QStringList captions {u"Πίσω"_s,      u"Μπροστά"_s, u"Ανανέωση"_s, u"Σπίτι"_s,
                                u"Αναζήτηση"_s, u"Σταμάτα"_s, u"Πήγαινε"_s};
    // The captions follow the order of NavigationButtons.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(child<QPushButton>(NavigationButtons[i], &explorer)->text(), captions[i]);
    // It opens on its home page, which "Σπίτι" shows again.
    QCOMPARE(browsers->of(u"browserWindow"_s), QStringList {u"navigate "_s + HomePage});
}

void WindowTests::browserWindowAddsTheAddressItLeaves()
{
    veskara::BrowserWindow explorer(dialogs, RecordingBrowser::maker(browsers), HomePage);
    explorer.show();
    QVERIFY(QTest::qWaitForWindowActive(&explorer));
    auto* combo = child<QComboBox>(u"addressBox"_s, &explorer);
    auto* go = child<QPushButton>(u"goButton"_s, &explorer);
    // Focus enters the box, the address is typed, and focus leaves for the go button; leaving adds
    // the typed address as a fourth entry.
    combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    combo->setEditText(u"el.wikisource.org"_s);
    go->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(go->hasFocus());
    QCOMPARE(explorer.addresses().size(), 4);
    QCOMPARE(explorer.addresses().last(), u"el.wikisource.org"_s);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(3), u"el.wikisource.org"_s);
    go->click();
    QCOMPARE(browsers->of(u"browserWindow"_s),
             (QStringList {u"navigate "_s + HomePage, u"navigate el.wikisource.org"_s,
                           u"navigate el.wikisource.org"_s}));

    // Leaving it again adds it again, also when it is already in the list.
    combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    go->setFocus(Qt::TabFocusReason);
    // Leaving the box again adds the address a second time, giving five entries. QTRY waits for
    // the focus change to be handled.
    QTRY_COMPARE(explorer.addresses().size(), 5);
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::browserWindowLoadsTheTypedAddressOnEnter_data()
{
    QTest::addColumn<QString>("typed");
    // Host names get https. Surrounding spaces are trimmed. Local paths and ~ become file URLs,
    // and blank input loads nothing.
    QTest::addColumn<QUrl>("loaded"); // empty: nothing
    QTest::newRow("a host name") << u"el.wikisource.org"_s << QUrl(u"https://el.wikisource.org"_s);
    QTest::newRow("a host and port")
        << u"localhost:8080/page"_s << QUrl(u"https://localhost:8080/page"_s);
    QTest::newRow("a full address, spaces trimmed")
        << u"  https://el.wiktionary.org/wiki/λόγος "_s
        << QUrl(u"https://el.wiktionary.org/wiki/λόγος"_s);
    QTest::newRow("an address of its own scheme")
        << u"http://example.org/a"_s << QUrl(u"http://example.org/a"_s);
    QTest::newRow("a local path with # and a space")
        << u"/tmp/σελίδα #1.htm"_s << QUrl::fromLocalFile(u"/tmp/σελίδα #1.htm"_s);
    QTest::newRow("a path in the home folder")
        << u"~/Έγγραφα/Veskara.htm"_s
        << QUrl::fromLocalFile(QDir::homePath() + u"/Έγγραφα/Veskara.htm"_s);
    QTest::newRow("a file address") << u"file:///tmp/a.htm"_s << QUrl(u"file:///tmp/a.htm"_s);
    QTest::newRow("a blank page") << u"about:blank"_s << QUrl(u"about:blank"_s);
    QTest::newRow("blank") << u"  "_s << QUrl();
}

void WindowTests::browserWindowLoadsTheTypedAddressOnEnter()
{
    QFETCH(QString, typed);
    QFETCH(QUrl, loaded);
    veskara::BrowserWindow explorer(dialogs, RecordingBrowser::maker(browsers), HomePage);
    auto* combo = child<QComboBox>(u"addressBox"_s, &explorer);
    combo->setEditText(typed);
    // Return in the box loads what was typed.
    QTest::keyClick(combo, Qt::Key_Return);
    const QStringList calls = browsers->of(u"browserWindow"_s);
    QCOMPARE(calls.first(), u"navigate "_s + HomePage);
    if (loaded.isEmpty()) {
        QCOMPARE(calls.size(), 1);
        return;
    }
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls[1].startsWith(u"navigate "_s));
    // "navigate " is 9 characters, so mid(9) leaves the address passed to the browser.
    const QString address = calls[1].mid(9);
    // What the browser makes of it, and what the box shows.
    QCOMPARE(common::NavigationAddress(address), loaded);
    QCOMPARE(combo->currentText(), address);
    // Unlike leaving the box, Return does not add to the address list.
    QCOMPARE(explorer.addresses(), veskara::BrowserWindow::fixedAddresses());
}

void WindowTests::browserWindowBoxFollowsThePageShown()
{
    veskara::BrowserWindow explorer(dialogs, RecordingBrowser::maker(browsers), HomePage);
    explorer.show();
    QVERIFY(QTest::qWaitForWindowActive(&explorer));
    auto* combo = child<QComboBox>(u"addressBox"_s, &explorer);
    const QString window = u"browserWindow"_s;

    // A link followed: the address as the user would type it, Greek and all.
    browsers->showPage(
        window, QUrl(u"https://el.wikipedia.org/wiki/%CE%8C%CE%BC%CE%B7%CF%81%CE%BF%CF%82"_s));
    QCOMPARE(combo->currentText(), u"https://el.wikipedia.org/wiki/Όμηρος"_s);
    // Home: the editor's page, shown as its path.
    child<QPushButton>(u"homeButton"_s, &explorer)->click();
    // The home button sends "home". The box changes only when the page is reported as shown, and
    // then shows the path.
    QCOMPARE(browsers->of(window).last(), u"home"_s);
    browsers->showPage(window, QUrl::fromLocalFile(HomePage));
    QCOMPARE(combo->currentText(), HomePage);

    // What the user is typing stays; once it is loaded the box follows again.
    combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    // Everything is selected, so the typed text replaces it. A page shown while typing does not
    // overwrite the typing.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, u"el.wikis"_s);
    browsers->showPage(window, QUrl(u"https://el.wiktionary.org/"_s));
    QCOMPARE(combo->currentText(), u"el.wikis"_s);
    QTest::keyClick(combo, Qt::Key_Return);
    // Return navigates to the typed text with https added.
    QCOMPARE(browsers->of(window).last(), u"navigate https://el.wikis"_s);
    // Once a page is shown after Return, the box follows the page again.
    browsers->showPage(window, QUrl(u"https://el.wikisource.org/"_s));
    QCOMPARE(combo->currentText(), u"https://el.wikisource.org/"_s);
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::editorOpensTheBrowserOnItsPage()
{
    open();
    // The menu item opens the browser window on the editor's page, whose path shows in the box.
    child<QAction>(u"browserAction"_s)->trigger();
    auto* explorer = form->findChild<veskara::BrowserWindow*>();
    QVERIFY(explorer);
    QCOMPARE(browsers->of(u"browserWindow"_s), QStringList {u"navigate "_s + path});
    QCOMPARE(child<QComboBox>(u"addressBox"_s, explorer)->currentText(), path);
    QVERIFY(QFile::exists(path));
}

void WindowTests::browserWindowReportsFailedCommands_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("call");
    // Back, forward, home and search report a browser refusal. Refresh, stop and go never show a
    // message.
    QTest::addColumn<bool>("canFail");
    QTest::newRow("back") << 0 << u"back"_s << true;
    QTest::newRow("forward") << 1 << u"forward"_s << true;
    QTest::newRow("refresh") << 2 << u"refresh"_s << false;
    QTest::newRow("home") << 3 << u"home"_s << true;
    QTest::newRow("search") << 4 << u"search"_s << true;
    QTest::newRow("stop") << 5 << u"stop"_s << false;
    QTest::newRow("go") << 6 << QString(u"navigate "_s + HomePage) << false;
}

void WindowTests::browserWindowReportsFailedCommands()
{
    QFETCH(int, index);
    QFETCH(QString, call);
    QFETCH(bool, canFail);
    veskara::BrowserWindow explorer(dialogs, RecordingBrowser::maker(browsers), HomePage);
    auto* button = child<QPushButton>(NavigationButtons[index], &explorer);
    // The first click, with the browser accepting, shows nothing.
    button->click();
    QVERIFY(dialogs.shown.isEmpty());
    // The browser now refuses, and the same button is clicked again.
    browsers->canNavigateHistory = false;
    button->click();
    // Both clicks are recorded after the opening navigation, whether or not they failed.
    QCOMPARE(browsers->of(u"browserWindow"_s),
             (QStringList {u"navigate "_s + HomePage, call, call}));
    if (!canFail) {
        QVERIFY(dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(dialogs.shown.size(), 1);
    // The text is a fixed first line followed by the notice box's text.
    QCOMPARE(dialogs.shown[0].text,
             u"Λάθος στην εύρεση της διεύθυνσης URL:\n"_s +
                 child<QLineEdit>(u"noticeBox"_s, &explorer)->text());
    QCOMPARE(dialogs.shown[0].caption, u"Error"_s);
    QCOMPARE(dialogs.shown[0].icon, Icon::Critical);
    // Over the browser window, where the address was typed, not over the editor.
    QCOMPARE(dialogs.shown[0].over, u"browserWindow"_s);
}

void WindowTests::browserWindowKeepsItsMargins_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("page");
    // 360 and 1240 twips are 24 and 83 pixels.
    QTest::newRow("4,000 by 3,000 twips") << QSize(267, 200) << QSize(243, 117);
    QTest::newRow("a large window") << QSize(1000, 700) << QSize(976, 617);
    // A window smaller than its margins leaves the page 0x0, never a negative size.
    QTest::newRow("smaller than the margins") << QSize(20, 40) << QSize(0, 0);
}

void WindowTests::browserWindowKeepsItsMargins()
{
    QFETCH(QSize, window);
    QFETCH(QSize, page);
    veskara::BrowserWindow explorer(dialogs, RecordingBrowser::maker(browsers), HomePage);
    explorer.show();
    // Resized after showing, so the layout applies the margins to the new size.
    explorer.resize(window);
    QCOMPARE(explorer.size(), window);
    QCOMPARE(child<QWidget>(u"page"_s, &explorer)->size(), page);
}

// QTEST_MAIN builds the application and runs every private slot in turn. The moc include provides
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(WindowTests)
#include "window_tests.moc"
