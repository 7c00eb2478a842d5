// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/find_child.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/window_checks.h"
#include "common/widgets/about_window.h"
#include "greeklish/windows/converter_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// QtTest runs each private slot as a test, with init before it and cleanup after it, so every test
// starts with a new window and an empty clipboard.
class WindowTests : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void convertsBothWays();
    void convertsToElot743();
    void emptySourceLeavesResult();
    void clearEmptiesBoth();
    void pasteConvertsAtOnce();
    void copyTakesTheSelectionOfTheDirection();
    void directionChangesOnlyCaptions();
    void infoOpensAboutWindow();
    void opensToFitWithFocusInTheSourceBox();
    void spelledGreekMarksWordsAndOffersSpellings();
    void spelledGreekMarksOnlyRealChoices();
    void spelledGreekWithoutDictionary();
    void keyboardReachesEveryControl();
    void everyControlHasItsOwnGreekName();
    void tabFollowsTheEye();

private:
    template<typename T>
    T* child(const QString& name)
    {
        // Looks up a descendant of the current window by object name; each test finds controls by
        // the names the window sets.
        return common::FindChild<T>(form, name);
    }
    QPlainTextEdit* source() { return child<QPlainTextEdit>(u"sourceBox"_s); }
    QPlainTextEdit* result() { return child<QPlainTextEdit>(u"resultBox"_s); }
    // QAbstractButton::click emits clicked, so the window's handler runs as it would for a user's
    // press.
    void click(const QString& name) { child<QPushButton>(name)->click(); }
    // The controls that Tab reaches, in the window's focus chain from the source box.
    QList<QWidget*> tabChain()
    {
        // Walks nextInFocusChain from the source box until it comes back to it. It keeps only
        // widgets that take Tab focus, are visible within the window and are enabled, so a
        // disabled option drops out.
        QList<QWidget*> chain;
        QWidget* widget = source();
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form) &&
                widget->isEnabled())
                chain.append(widget);
            widget = widget->nextInFocusChain();
        } while (widget != source());
        return chain;
    }
    // Writes a word list for the dictionary's direction and points the window to it.
    void useWordList(QTemporaryDir& folder, const QString& words)
    {
        // Test mode makes QStandardPaths return locations meant for tests, kept apart from the
        // user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        const QString list = folder.filePath(u"el_GR.dic"_s);
        QFile file(list);
        // QVERIFY returns from this helper alone, so on failure the calling test carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(words.toUtf8());
        file.close();
        // The tests that call this unset the variable at their end.
        qputenv("GREEKSUITE_GREEK_WORDS", list.toUtf8());
    }

    // Handed to the window as its program services; shell is kept by the window for its about
    // window.
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    // Owned by the test: made in init, deleted in cleanup.
    greeklish::ConverterWindow* form = nullptr;
};

void WindowTests::init()
{
    // Services are given as dialogs, shell, an empty string and a default-built value.
    form = new greeklish::ConverterWindow({dialogs, shell, QString(), {}});
    // Shown so that the visibility, focus and geometry checks act on a laid-out window.
    form->show();
    // Cleared so that one test's copy cannot feed another test's paste.
    QApplication::clipboard()->clear();
}

void WindowTests::cleanup()
{
    delete form;
    form = nullptr;
}

void WindowTests::startState()
{
    QCOMPARE(form->windowTitle(), u"Μετατροπές Greeklish"_s);
    QVERIFY(child<QRadioButton>(u"toGreekOption"_s)->isChecked());
    QCOMPARE(child<QRadioButton>(u"toGreekOption"_s)->text(), u"σε Ελληνικά"_s);
    QCOMPARE(child<QRadioButton>(u"toGreeklishOption"_s)->text(), u"σε Greeklish"_s);
    QCOMPARE(child<QRadioButton>(u"elot743Option"_s)->text(), u"σε Λατινικά ΕΛΟΤ 743"_s);
    QVERIFY(!child<QRadioButton>(u"elot743Option"_s)->isChecked());
    QCOMPARE(child<QGroupBox>(u"sourceGroup"_s)->title(), u"Greeklish"_s);
    QCOMPARE(child<QGroupBox>(u"resultGroup"_s)->title(), u"Ελληνικά"_s);
    const QStringList captions {u"Μετατροπή"_s, u"Καθάρισμα"_s, u"Επικόλληση"_s, u"Αντιγραφή"_s};
    const QStringList buttons {u"convertButton"_s, u"clearButton"_s, u"pasteButton"_s,
                               u"copyButton"_s};
    // buttons[i] is paired with captions[i]; both lists hold four entries.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QPushButton>(buttons[i])->text(), captions[i]);
    QVERIFY(source()->toPlainText().isEmpty() && result()->toPlainText().isEmpty());
}

// The expected text's final sigma shows that the converter's word-end rule reads a line break as
// the end of a word, not as a letter.
void WindowTests::convertsBothWays()
{
    // The small s before a line break is final: the engine sees the box's break as CR LF.
    source()->setPlainText(u"logos\nkai 8eos"_s);
    click(u"convertButton"_s);
    QCOMPARE(result()->toPlainText(), u"λογος\nκαι θεος"_s);
    // The whole result is selected after a conversion. selectedText() gives the line break as one
    // U+2029 character, so the lengths still match: 5 + 1 + 3 + 1 + 4 = 14.
    QCOMPARE(result()->textCursor().selectedText().size(), result()->toPlainText().size());
    // Converting leaves the source box as it was.
    QCOMPARE(source()->toPlainText(), u"logos\nkai 8eos"_s);

    child<QRadioButton>(u"toGreeklishOption"_s)->click();
    source()->setPlainText(u"Καλημέρα ψυχή"_s);
    click(u"convertButton"_s);
    QCOMPARE(result()->toPlainText(), u"Kalhmera psyxh"_s);
    QCOMPARE(result()->textCursor().selectionStart(), 0);
    // "Kalhmera psyxh" is 8 + 1 + 5 = 14 characters, so a selection from 0 to 14 covers the whole
    // result.
    QCOMPARE(result()->textCursor().selectionEnd(), 14);
}

void WindowTests::convertsToElot743()
{
    child<QRadioButton>(u"elot743Option"_s)->click();
    QCOMPARE(child<QGroupBox>(u"sourceGroup"_s)->title(), u"Ελληνικά"_s);
    QCOMPARE(child<QGroupBox>(u"resultGroup"_s)->title(), u"ΕΛΟΤ 743"_s);
    source()->setPlainText(u"Καλημέρα, Χανιά;\nΕΥΧΑΡΙΣΤΩ"_s);
    click(u"convertButton"_s);
    QCOMPARE(result()->toPlainText(), u"Kalimera, Chania?\nEFCHARISTO"_s);
    // Its result is copied, as the Greeklish one.
    click(u"copyButton"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"Kalimera, Chania?\nEFCHARISTO"_s);
    // Switching to Greeklish keeps the source text. The same Greek text then comes out in the
    // other Latin scheme (X for Χ, V for Ω, Y for Υ), which shows the two options run different
    // conversions.
    child<QRadioButton>(u"toGreeklishOption"_s)->click();
    QCOMPARE(child<QGroupBox>(u"resultGroup"_s)->title(), u"Greeklish"_s);
    click(u"convertButton"_s);
    QCOMPARE(result()->toPlainText(), u"Kalhmera, Xania?\nEYXARISTV"_s);
}

void WindowTests::emptySourceLeavesResult()
{
    // With an empty source, onConvertClicked returns before it touches the result box, so old text
    // stays.
    result()->setPlainText(u"παλιό"_s);
    click(u"convertButton"_s);
    QCOMPARE(result()->toPlainText(), u"παλιό"_s);
}

void WindowTests::clearEmptiesBoth()
{
    source()->setPlainText(u"abc"_s);
    click(u"convertButton"_s);
    click(u"clearButton"_s);
    QVERIFY(source()->toPlainText().isEmpty() && result()->toPlainText().isEmpty());
    // The source is now empty, so this convert is a no-op; the result stays empty only because
    // Clear emptied it.
    click(u"convertButton"_s);
    QVERIFY(result()->toPlainText().isEmpty());
}

void WindowTests::pasteConvertsAtOnce()
{
    QApplication::clipboard()->setText(u"kalhmera"_s);
    // Pasting puts the clipboard text into the source box and converts it straight away.
    click(u"pasteButton"_s);
    QCOMPARE(source()->toPlainText(), u"kalhmera"_s);
    QCOMPARE(result()->toPlainText(), u"καλημερα"_s);
}

void WindowTests::copyTakesTheSelectionOfTheDirection()
{
    // Towards Greek: the source box's selection (here nothing) and a new conversion.
    QApplication::clipboard()->setText(u"πριν"_s);
    source()->setPlainText(u"psari"_s);
    // Nothing is selected in the source box, so the clipboard keeps "πριν". The copy button still
    // runs a conversion, which fills the result.
    click(u"copyButton"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"πριν"_s);
    QCOMPARE(result()->toPlainText(), u"ψαρι"_s);

    QTextCursor cursor = source()->textCursor();
    cursor.setPosition(0);
    // The anchor stays at 0 and the cursor moves to 2, which selects "ps".
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    source()->setTextCursor(cursor);
    click(u"copyButton"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"ps"_s);

    // Towards Greeklish: the whole result, selected by the last conversion, no-break spaces and
    // line breaks as the box holds them.
    child<QRadioButton>(u"toGreeklishOption"_s)->click();
    // U+00A0 is a no-break space. It must reach the clipboard unchanged, which depends on
    // UnicodeTextBox's own copy.
    source()->setPlainText(u"Θεός\u00A0και\nψυχή"_s);
    click(u"convertButton"_s);
    click(u"copyButton"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"8eos\u00A0kai\npsyxh"_s);
}

void WindowTests::directionChangesOnlyCaptions()
{
    source()->setPlainText(u"abc"_s);
    click(u"convertButton"_s);
    child<QRadioButton>(u"toGreeklishOption"_s)->click();
    QCOMPARE(child<QGroupBox>(u"sourceGroup"_s)->title(), u"Ελληνικά"_s);
    QCOMPARE(child<QGroupBox>(u"resultGroup"_s)->title(), u"Greeklish"_s);
    // Changing the direction does not convert again: the result still holds the earlier Greek
    // conversion of "abc".
    QCOMPARE(result()->toPlainText(), u"αβψ"_s);
    child<QRadioButton>(u"toGreekOption"_s)->click();
    QCOMPARE(child<QGroupBox>(u"sourceGroup"_s)->title(), u"Greeklish"_s);
    QCOMPARE(child<QGroupBox>(u"resultGroup"_s)->title(), u"Ελληνικά"_s);
}

void WindowTests::infoOpensAboutWindow()
{
    VERIFY_NO_FAULT(common::CheckAboutActionOpensOneAboutWindow(*form, u"Πληροφορίες"_s));
}

void WindowTests::opensToFitWithFocusInTheSourceBox()
{
    VERIFY_NO_FAULT(common::CheckOpensToFitWithFocusIn(*form, u"sourceBox"_s));
}

void WindowTests::spelledGreekMarksWordsAndOffersSpellings()
{
    // QTemporaryDir removes the folder and the word list when the test ends.
    QTemporaryDir folder;
    // The first line is the count of words that follow. Both πού and που are listed, so πού has
    // two spellings.
    useWordList(folder, u"4\nπού\nπου\nείσαι\nθάλασσα\n"_s);

    // Converting before the dictionary is ready converts once it is.
    child<QRadioButton>(u"spelledGreekOption"_s)->click();
    source()->setPlainText(u"pou eisai?\nthalasa xyz"_s);
    click(u"convertButton"_s);
    // QTRY_COMPARE polls because the dictionary loads in the background; the conversion is held
    // until the load ends. "xyz" is not in the list and comes out letter by letter.
    QTRY_COMPARE(result()->toPlainText(), u"πού είσαι;\nθάλασσα χυζ"_s);
    QVERIFY(!child<QLabel>(u"dictionaryStatus"_s)->isVisible());
    QCOMPARE(child<QGroupBox>(u"resultGroup"_s)->title(), u"Ελληνικά"_s);
    // πού has another spelling, χυζ is not in the dictionary.
    QCOMPARE(result()->extraSelections().size(), 2);

    QTextCursor at(result()->document());
    at.setPosition(1);
    // Position 1 lies inside πού (positions 0 to 3). The click is a press and release at the same
    // point, which the window's event filter treats as a click and not a drag.
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, result()->cursorRect(at).center());
    auto* menu = form->findChild<QMenu*>(u"spellingMenu"_s);
    QVERIFY(menu);
    // The menu lists every spelling except the first, so only που is offered.
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), u"που"_s);
    menu->actions().first()->trigger();
    menu->close();
    // The menu has WA_DeleteOnClose and is deleted later, so the check waits until it is gone.
    QTRY_VERIFY(!form->findChild<QMenu*>(u"spellingMenu"_s));
    QCOMPARE(result()->toPlainText(), u"που είσαι;\nθάλασσα χυζ"_s);
    // The replacement is made with m_fillingResult set, so textChanged keeps the marks, and
    // markSpelledWords draws them again.
    QCOMPARE(result()->extraSelections().size(), 2);
    // A click on a word with one spelling offers nothing.
    at.setPosition(6);
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, result()->cursorRect(at).center());
    QVERIFY(!form->findChild<QMenu*>(u"spellingMenu"_s));
    // The user's own editing ends the marks.
    result()->appendPlainText(u"!"_s);
    QVERIFY(result()->extraSelections().isEmpty());
    // The variable is unset so that later tests in the same run do not load this word list.
    qunsetenv("GREEKSUITE_GREEK_WORDS");
}

void WindowTests::spelledGreekMarksOnlyRealChoices()
{
    // καλήμερα is in the list but no choice beside the common καλημέρα; the English words, the
    // link and the emoticon stay as written and are no words to mark.
    QTemporaryDir folder;
    useWordList(folder, u"3\nκαλημέρα\nκαλήμερα\nφίλε\n"_s);
    child<QRadioButton>(u"spelledGreekOption"_s)->click();
    source()->setPlainText(u"kalimera file! see www.in.gr xD"_s);
    click(u"convertButton"_s);
    // Only the Latin letters the dictionary knows become Greek words. The mixed English text, the
    // link and "xD" come out as typed.
    QTRY_COMPARE(result()->toPlainText(), u"καλημέρα φίλε! see www.in.gr xD"_s);
    QVERIFY(result()->extraSelections().isEmpty());
    qunsetenv("GREEKSUITE_GREEK_WORDS");
}

void WindowTests::spelledGreekWithoutDictionary()
{
    // A path that does not exist makes the background load fail.
    qputenv("GREEKSUITE_GREEK_WORDS", "/nonexistent/el_GR.dic");
    auto* option = child<QRadioButton>(u"spelledGreekOption"_s);
    option->click();
    // The failure is reported from the background load, so the check polls until the option is
    // disabled.
    QTRY_VERIFY(!option->isEnabled());
    // The status label shows the load's problem text, which names the hunspell-el package.
    QVERIFY(child<QLabel>(u"dictionaryStatus"_s)->text().contains(u"hunspell-el"_s));
    // The failed load moves the check back to the letter-by-letter option.
    QVERIFY(child<QRadioButton>(u"toGreekOption"_s)->isChecked());
    source()->setPlainText(u"logos"_s);
    click(u"convertButton"_s);
    // Letter-by-letter conversion still works without a dictionary.
    QCOMPARE(result()->toPlainText(), u"λογος"_s);
    qunsetenv("GREEKSUITE_GREEK_WORDS");
}

void WindowTests::keyboardReachesEveryControl()
{
    // Tab leaves the source box for the controls below it, typing no tab; so does the result box.
    QApplication::setActiveWindow(form);
    // Key events reach focus only in the active window, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(form));
    source()->setFocus();
    QTest::keyClicks(source(), u"logos kai"_s);
    // Both boxes have setTabChangesFocus on, so Tab moves the focus instead of typing a tab
    // character.
    QTest::keyClick(source(), Qt::Key_Tab);
    QCOMPARE(source()->toPlainText(), u"logos kai"_s);
    QVERIFY(!source()->hasFocus());
    result()->setFocus();
    QTest::keyClick(result(), Qt::Key_Tab);
    QVERIFY(!result()->hasFocus());
    QVERIFY(!result()->toPlainText().contains(u'\t'));

    // Each button is pressed with Alt and a letter of its caption.
    for (const QString& name :
         {u"convertButton"_s, u"clearButton"_s, u"pasteButton"_s, u"copyButton"_s}) {
        const QKeySequence shortcut = child<QPushButton>(name)->shortcut();
        QVERIFY2(!shortcut.isEmpty(), qPrintable(name));
        // shortcut[0] is the first key combination. Its modifiers must be Alt alone.
        QCOMPARE(shortcut[0].keyboardModifiers(), Qt::AltModifier);
        // The key's code, read as a character, must appear in the upper-cased caption; a letter's
        // Qt key code equals its upper-case character.
        QVERIFY(child<QPushButton>(name)->text().toUpper().contains(QChar(shortcut[0].key())));
    }
}

void WindowTests::everyControlHasItsOwnGreekName()
{
    // What a screen reader says: each control that takes the focus has a name of its own, in
    // Greek, that is neither its group's title nor its text's.
    const QStringList titles {child<QGroupBox>(u"sourceGroup"_s)->title(),
                              child<QGroupBox>(u"resultGroup"_s)->title()};
    QStringList names;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Only widgets that take Tab focus and are visible within the window are checked; the menu
        // bar and the hidden status label fall outside this.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(form))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        const QString what = widget->objectName();
        // \p{Greek} needs at least one character of the Greek script in the name.
        QVERIFY2(name.contains(QRegularExpression(u"\\p{Greek}"_s)), qPrintable(what));
        QVERIFY2(!titles.contains(name), qPrintable(what + u": "_s + name));
        QVERIFY2(!names.contains(name), qPrintable(what + u": "_s + name));
        names.append(name);
    }
    // Ten controls: two text boxes, four direction options and four buttons, the same set
    // tabFollowsTheEye lists.
    QCOMPARE(names.size(), 10);
    // The boxes are named for what they hold, whatever they hold.
    source()->setPlainText(u"kalimera"_s);
    // The accessible name stays fixed after the text changes, so it does not follow the box's
    // contents.
    QCOMPARE(QAccessible::queryAccessibleInterface(source())->text(QAccessible::Name),
             u"Κείμενο προς μετατροπή"_s);
}

void WindowTests::tabFollowsTheEye()
{
    QStringList order;
    for (const QWidget* widget : tabChain())
        order.append(widget->objectName());
    // The expected order is the one the window sets with setTabOrder.
    QCOMPARE(order,
             (QStringList {u"sourceBox"_s, u"toGreekOption"_s, u"spelledGreekOption"_s,
                           u"toGreeklishOption"_s, u"elot743Option"_s, u"convertButton"_s,
                           u"clearButton"_s, u"pasteButton"_s, u"copyButton"_s, u"resultBox"_s}));
    // Each control after the one before it as the eye reads: below it, or to its right on the
    // same row.
    const QList<QWidget*> chain = tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // Both rectangles are in the window's coordinates, so controls in different group boxes
        // can be compared.
        const QRect before(chain[i - 1]->mapTo(form, QPoint()), chain[i - 1]->size());
        const QRect after(chain[i]->mapTo(form, QPoint()), chain[i]->size());
        // Two controls share a row when their vertical ranges overlap.
        const bool sameRow = after.top() < before.bottom() && after.bottom() > before.top();
        // QRect::right() and bottom() are the last pixel inside, so left + width - 1. For a
        // control at x 10 with width 80, right() is 89, and a next control on the same row may
        // start at 89 or later.
        QVERIFY2(sameRow ? after.left() >= before.right() : after.top() >= before.bottom(),
                 qPrintable(chain[i]->objectName()));
    }
}

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowTests)
#include "window_tests.moc"
