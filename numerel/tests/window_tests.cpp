// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/windows1253.h"
#include "common/testing/find_child.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/window_checks.h"
#include "common/widgets/about_window.h"
#include "numerel/engine/number_search.h"
#include "numerel/windows/calculator_window.h"
#include "numerel/windows/numeral_chart_window.h"
#include "numerel/windows/texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;
using common::Icon;

// Registers common::Icon with the meta-type system so that the validation rows can carry the
// expected icon in a QTest data column and QFETCH can read it back.
Q_DECLARE_METATYPE(common::Icon)

class WindowTests : public QObject
{
    Q_OBJECT
private slots:
    // Each test slot runs between init and cleanup, so every test starts from a newly built window
    // with its opening text, sum and stigma mode.
    void init();
    void cleanup();
    void startState();
    void liveSumWhileTyping_data();
    void liveSumWhileTyping();
    void doubleClickEmptiesTheWordBox();
    void stigmaButton();
    void validationMessages_data();
    void validationMessages();
    void searchOnTheSamplePassage();
    void searchOnTheWordBox();
    void noBreakSpaceEndsAWord();
    void wholeNewTestamentStaysResponsive();
    void loadFile_data();
    void loadFile();
    void unreadableFile_data();
    void unreadableFile();
    void cancelledDialogChangesNothing();
    void helpMenu();
    void opensToFitWithFocusInTheWordBox();
    void enterSearchesAndAClickSelectsTheFind();
    void everyControlHasItsOwnName();
    void tabOrderFollowsTheEye();
    void sumAndFindsAreAnnouncedWithoutMovingTheFocus();
    void dictionaryWordsOfTheNumber();
    void dictionaryWordsWithoutDictionary();

private:
    // Looks a child of the window up by its object name through the shared finder; every helper
    // below goes through this one lookup.
    template<typename T>
    T* child(const QString& name)
    {
        return common::FindChild<T>(form, name);
    }
    // Shorthands for the widget types the tests touch most, so that each check names only the
    // object name it needs.
    QPlainTextEdit* box(const QString& name) { return child<QPlainTextEdit>(name); }
    QLineEdit* line(const QString& name) { return child<QLineEdit>(name); }
    QPushButton* button(const QString& name) { return child<QPushButton>(name); }
    QAction* action(const QString& name) { return child<QAction>(name); }
    // Returns false at once when the window refused to start, which is how the validation tests
    // tell that a check stopped the search.
    bool search();
    bool listDictionaryWords();
    bool load(const QString& path);
    QString writeFile(const QString& name, const QByteArray& bytes);
    // Types Greek text key by key, as a Greek keyboard layout sends it.
    static void type(QWidget* widget, const QString& text)
    {
        // Each character goes as its own key click with no key code and only the text, so the box
        // inserts it as typed and the live sum is recomputed after every letter.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Stands in for every message and file dialog. It records what each one showed in `shown`, and
    // open-file dialogs take their answers from the `files` queue, so an empty queue leaves a
    // dialog with no file chosen.
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    // Owned by the test: built in init, shown, and deleted in cleanup.
    numerel::CalculatorWindow* form = nullptr;
    // Holds the files that writeFile creates; they stay until the test object is destroyed, so
    // names written in one test remain on disk for later ones.
    QTemporaryDir dir;
};

void WindowTests::init()
{
    // Clears the recorded dialogs and any queued file names, since several tests compare the exact
    // number of dialogs shown.
    dialogs = {};
    // The window receives the scripted dialogs and the recording shell, so nothing it shows
    // reaches a real dialog during the tests.
    form = new numerel::CalculatorWindow({dialogs, shell, QString(), {}});
    form->show();
}

void WindowTests::cleanup()
{
    // Deleting the window after every test also removes child windows such as the correspondences
    // chart; nulling the pointer keeps a stale window out of the next lookup.
    delete form;
    form = nullptr;
}

// Clicks "Εύρεση σε" and waits for the results; false when no search started.
bool WindowTests::search()
{
    // The spy is connected before the click, so the completion signal is caught however soon the
    // search reports.
    QSignalSpy finished(form, &numerel::CalculatorWindow::searchFinished);
    button(u"searchButton"_s)->click();
    // A search that passes its checks leaves the window busy right after the click; not busy here
    // means a message was shown instead.
    if (!form->busy())
        return false;
    // While a search runs, its button must be disabled; a second start is treated as fatal and
    // ends the whole run, not just this test.
    if (button(u"searchButton"_s)->isEnabled())
        qFatal("a second search could start");
    // False when no searchFinished arrives within 60 seconds.
    return finished.wait(60000);
}

// Clicks "Λέξεις λεξικού" and waits for the listing.
bool WindowTests::listDictionaryWords()
{
    QSignalSpy listed(form, &numerel::CalculatorWindow::dictionaryWordsListed);
    button(u"dictionaryWordsButton"_s)->click();
    // As with the search, a refused number leaves the window idle, and the helper returns false
    // without waiting.
    if (!form->busy())
        return false;
    return listed.wait(60000);
}

// Chooses the file in the open-file dialog and waits for it to be read.
bool WindowTests::load(const QString& path)
{
    QSignalSpy loaded(form, &numerel::CalculatorWindow::fileLoaded);
    // Queued before the action fires, so the scripted open-file dialog answers with this path.
    dialogs.files.enqueue(path);
    action(u"fileAction"_s)->trigger();
    return loaded.wait(60000);
}

QString WindowTests::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    // A short write counts as a failure too, so a test never reads a file that holds only part of
    // its bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// The opening sum is that of Αποκάλυψη: 1+80+70+20+1+30+400+700+8 = 1310, and the search number
// starts at the same value.
void WindowTests::startState()
{
    QCOMPARE(form->windowTitle(), u"NUMEREL"_s);
    QCOMPARE(box(u"wordBox"_s)->toPlainText(), u"Αποκάλυψη"_s);
    QCOMPARE(line(u"sumBox"_s)->text(), u"1310"_s);
    QVERIFY(line(u"sumBox"_s)->isReadOnly());
    QCOMPARE(line(u"searchNumberBox"_s)->text(), u"1310"_s);
    QCOMPARE(box(u"fileTextBox"_s)->toPlainText(), numerel::SamplePassage());
    QVERIFY(numerel::SamplePassage().startsWith(
        u"Αυτό το βιβλίο περιέχει την αποκάλυψη που έδωσε ο Θεός στον Ιησού Χριστό"_s));
    QVERIFY(line(u"occurrenceBox"_s)->text().isEmpty() && line(u"occurrenceBox"_s)->isReadOnly());
    QCOMPARE(line(u"resultsHeading"_s)->text(), u"Αποτελέσματα (Θέση Έναρξης - Μήκος)"_s);
    QVERIFY(box(u"resultsBox"_s)->toPlainText().isEmpty() && box(u"resultsBox"_s)->isReadOnly());
    QVERIFY(child<QRadioButton>(u"fileTextOption"_s)->isChecked());
    QCOMPARE(child<QRadioButton>(u"fileTextOption"_s)->text(), u"Αρχείο"_s);
    QCOMPARE(child<QRadioButton>(u"wordTextOption"_s)->text(), u"Εισαγωγής"_s);
    QCOMPARE(button(u"sumButton"_s)->text(), u"Αποτέλεσμα"_s);
    QCOMPARE(button(u"stigmaButton"_s)->text(), u" ς' = %"_s);
    QCOMPARE(button(u"searchButton"_s)->text(), u"Εύρεση σε"_s);
    QCOMPARE(child<QLabel>(u"progressLabel"_s)->text(), u"0%"_s);
    QCOMPARE(child<QLabel>(u"searchNumberLabel"_s)->text(), u"Αριθμ. Αναζήτησης"_s);
    QCOMPARE(child<QLabel>(u"occurrenceLabel"_s)->text(), u"Πλήθος Εμφάνισης"_s);
    QCOMPARE(child<QProgressBar>(u"progressBar"_s)->value(), 0);
    // Group boxes and their titles are paired by index, so the two lists must keep the same length
    // and order.
    const QStringList frames {u"wordGroup"_s, u"stigmaGroup"_s, u"searchGroup"_s,
                              u"searchedTextGroup"_s};
    const QStringList titles {u"Εισαγωγή"_s, u"Ορισμός στίγματος"_s, u"Αρχείο"_s, u"Κείμενο"_s};
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(child<QGroupBox>(frames[i])->title(), titles[i]);
    // Actions and captions are paired by index in the same way.
    const QStringList actions {u"fileAction"_s, u"numbersAction"_s, u"informationAction"_s,
                               u"aboutAction"_s};
    const QStringList captions {u"Αρχείο"_s, u"Αριθμοί"_s, u"Πληροφορίες"_s, u"Κατασκευή"_s};
    for (int i = 0; i < actions.size(); ++i)
        QCOMPARE(action(actions[i])->text(), captions[i]);
    // Stigma mode starts off, which matches the button caption " ς' = %".
    QCOMPARE(form->stigmaMode(), numerel::StigmaMode::Off);
}

void WindowTests::liveSumWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("numeral");
    // σ200+τ300+α1+υ400+ρ100+ό70+ς200 = 1271, written as ͵α (1000), σ, ο, α and the keraia U+0374;
    // accents and final sigma change nothing.
    QTest::newRow("accented small letters") << u"σταυρός"_s << u"1271"_s << u"͵ασοα\u0374"_s;
    // The space between the words adds nothing: 70 + (30+70+3+70+200) = 443, written as υμγʹ.
    QTest::newRow("two words") << u"ο λόγος"_s << u"443"_s << u"υμγ\u0374"_s;
    // A text with no letters sums to 0, and no numeral is shown.
    QTest::newRow("only spaces") << u"   "_s << u"0"_s << QString();
    QTest::newRow("stand-ins") << u"%+/"_s << u"996"_s << u"ϡϟϛ\u0374"_s;
    QTest::newRow("old letters") << u"χξϛ"_s << u"666"_s << u"χξϛ\u0374"_s;
}

void WindowTests::liveSumWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, sum);
    QFETCH(QString, numeral);
    QPlainTextEdit* words = box(u"wordBox"_s);
    // Clearing the box must already bring the sum down to 0 before any typing starts.
    words->clear();
    QCOMPARE(line(u"sumBox"_s)->text(), u"0"_s);
    type(words, typed);
    QCOMPARE(words->toPlainText(), typed); // the box keeps what was typed
    QCOMPARE(line(u"sumBox"_s)->text(), sum);
    QCOMPARE(line(u"greekNumeralBox"_s)->text(), numeral);
    // The sum button gives the same value as the live sum, so clicking it changes nothing.
    button(u"sumButton"_s)->click();
    QCOMPARE(line(u"sumBox"_s)->text(), sum);
}

void WindowTests::doubleClickEmptiesTheWordBox()
{
    QPlainTextEdit* words = box(u"wordBox"_s);
    // A double-click anywhere in the word box empties it, and the sum follows to 0.
    QTest::mouseDClick(words->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(words->toPlainText().isEmpty());
    QCOMPARE(line(u"sumBox"_s)->text(), u"0"_s);
}

void WindowTests::stigmaButton()
{
    // Setting the text programmatically updates the sum just as typing does.
    box(u"wordBox"_s)->setPlainText(u"Σταυρός"_s);
    QCOMPARE(line(u"sumBox"_s)->text(), u"1271"_s);
    button(u"stigmaButton"_s)->click();
    QCOMPARE(form->stigmaMode(), numerel::StigmaMode::On);
    QCOMPARE(button(u"stigmaButton"_s)->text(), u"ς' = ΣΤ"_s);
    // With stigma on, the pair ΣΤ counts 6: 6+1+400+100+70+200 = 777.
    QCOMPARE(line(u"sumBox"_s)->text(), u"777"_s);
    type(box(u"wordBox"_s), u" στ"_s);
    // The typed " στ" is one more ΣΤ pair, so it adds 6 and gives 783.
    QCOMPARE(line(u"sumBox"_s)->text(), u"783"_s);
    button(u"stigmaButton"_s)->click();
    QCOMPARE(form->stigmaMode(), numerel::StigmaMode::Off);
    QCOMPARE(button(u"stigmaButton"_s)->text(), u"ς' = %"_s);
    // With stigma off again, the text Σταυρός στ counts Σ and Τ on their own: 1271+200+300 = 1771.
    QCOMPARE(line(u"sumBox"_s)->text(), u"1771"_s);
}

void WindowTests::validationMessages_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("wordBox");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Icon>("icon");
    // What the number box holds after the message: an empty box for letters, 30000 for too large a
    // number, and otherwise the number as typed.
    QTest::addColumn<QString>("numberAfter");
    QTest::newRow("letters") << u"χίλια"_s << false << QString()
                             << u"Πληκτρολογήστε τον αριθμό που αναζητείτε"_s << Icon::None
                             << QString();
    QTest::newRow("above 30000") << u"30001"_s << false << QString() << u"Πολύ μεγάλος αριθμός"_s
                                 << Icon::Exclamation << u"30000"_s;
    QTest::newRow("zero") << u"0"_s << false << QString()
                          << u"Πληκτρολογήστε έναν αριθμό μεγαλύτερο του μηδενός"_s
                          << Icon::Exclamation << u"0"_s;
    QTest::newRow("negative") << u"-5"_s << false << QString()
                              << u"Πληκτρολογήστε έναν αριθμό μεγαλύτερο του μηδενός"_s
                              << Icon::Exclamation << u"-5"_s;
    // 0.4 is refused with the same message as zero.
    QTest::newRow("0.4") << u"0.4"_s << false << QString()
                         << u"Πληκτρολογήστε έναν αριθμό μεγαλύτερο του μηδενός"_s
                         << Icon::Exclamation << u"0.4"_s;
    // A valid number with the word box chosen as the text to search, but with nothing in it.
    QTest::newRow("empty word box")
        << u"6"_s << true << QString()
        << u"Δεν υπάρχει κείμενο εις το οποίο θα γίνει η αναζήτηση. Ορίστε ένα..."_s
        << Icon::Exclamation << u"6"_s;
}

void WindowTests::validationMessages()
{
    QFETCH(QString, number);
    QFETCH(bool, wordBox);
    QFETCH(QString, words);
    QFETCH(QString, message);
    QFETCH(Icon, icon);
    QFETCH(QString, numberAfter);
    // Results of an earlier search stay when a check fails.
    QVERIFY(search());
    const QString results = box(u"resultsBox"_s)->toPlainText();

    box(u"wordBox"_s)->setPlainText(words);
    if (wordBox)
        child<QRadioButton>(u"wordTextOption"_s)->click();
    line(u"searchNumberBox"_s)->setText(number);
    // The refused search shows exactly one message, with the program's caption and an OK button.
    QVERIFY(!search());
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].text, message);
    QCOMPARE(dialogs.shown[0].caption, u"Numerel"_s);
    QCOMPARE(dialogs.shown[0].buttons, common::Buttons::Ok);
    QCOMPARE(dialogs.shown[0].icon, icon);
    QCOMPARE(line(u"searchNumberBox"_s)->text(), numberAfter);
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"1"_s);
    QCOMPARE(box(u"resultsBox"_s)->toPlainText(), results);
    QCOMPARE(child<QLabel>(u"progressLabel"_s)->text(), u"100%"_s);
}

void WindowTests::searchOnTheSamplePassage()
{
    // The expected context below depends on this exact length of the sample passage.
    QCOMPARE(numerel::SamplePassage().size(), 454);
    // The search uses the opening search number of 1310, so it looks for the value of Αποκάλυψη.
    QVERIFY(search());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"1"_s);
    // The find starts at position 29 and is 9 letters long, so it ends at 37; the context runs 31
    // characters further, which gives the first 68 characters.
    const QString context = numerel::SamplePassage().left(68);
    QVERIFY(context.endsWith(u"Χρ"_s)); // 31 characters after the find
    QCOMPARE(box(u"resultsBox"_s)->toPlainText(),
             u"αποκάλυψη :  (29-9 ) \""_s + context + u"\"\n\n"_s);
    QCOMPARE(child<QLabel>(u"progressLabel"_s)->text(), u"100%"_s);
    QCOMPARE(child<QProgressBar>(u"progressBar"_s)->value(), 100);
    QVERIFY(button(u"searchButton"_s)->isEnabled());
    QVERIFY(action(u"fileAction"_s)->isEnabled());
    QVERIFY(dialogs.shown.isEmpty());
}

void WindowTests::searchOnTheWordBox()
{
    // The word box's line breaks reach the search as CR LF: the find after one is reported
    // once, from its first letter, and the positions count both characters.
    child<QRadioButton>(u"wordTextOption"_s)->click();
    // With CR LF the text reaches the search as Α1 Β2 Γ3 CR4 LF5 Δ6 Ε7, so ΔΕ (4+5 = 9) is
    // reported from position 6.
    box(u"wordBox"_s)->setPlainText(u"ΑΒΓ\nΔΕ"_s);
    line(u"searchNumberBox"_s)->setText(u"8.5"_s); // 8, halves to even: no run of 8
    QVERIFY(search());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"0"_s);
    QVERIFY(box(u"resultsBox"_s)->toPlainText().isEmpty());
    line(u"searchNumberBox"_s)->setText(u"9"_s);
    QVERIFY(search());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"1"_s);
    QCOMPARE(box(u"resultsBox"_s)->toPlainText(), u"ΔΕ :  (6-2 ) \"ΑΒΓ\nΔΕ\"\n\n"_s);
}

void WindowTests::noBreakSpaceEndsAWord()
{
    // Texts written on Windows often hold no-break spaces: like any character that is not a
    // letter, one ends a word, and the context keeps it as typed.
    const QString text = u"ΑΒΓ\u00A0Δ ΑΒΓ"_s;
    box(u"fileTextBox"_s)->setPlainText(text);
    line(u"searchNumberBox"_s)->setText(u"6"_s);
    QVERIFY(search());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"2"_s);
    // toPlainText would turn the no-break space into an ordinary space; the raw text keeps it but
    // marks line breaks with paragraph separators.
    QString results = box(u"resultsBox"_s)->document()->toRawText(); // keeps the no-break space
    // Turns those paragraph separators back into line feeds, so the expected text can be written
    // with \n.
    results.replace(QChar::ParagraphSeparator, u'\n');
    QCOMPARE(results,
             u"ΑΒΓ :  (1-3 ) \""_s + text + u"\"\n\nΑΒΓ :  (7-3 ) \""_s + text + u"\"\n\n"_s);
}

void WindowTests::wholeNewTestamentStaysResponsive()
{
    // Test data shared by the suite, located through a path given at build time; the test is
    // skipped when it cannot be read.
    QFile nt(QStringLiteral(GREEKSUITE_SHARED_DATA) + u"/polytonic_nt.txt"_s);
    if (!nt.open(QIODevice::ReadOnly))
        QSKIP("the shared Greek texts are absent");
    // Goes through the open-file path, not setPlainText, so the full text is read the same way a
    // user's file would be.
    QVERIFY(load(writeFile(u"nt.txt"_s, nt.readAll())));
    QVERIFY(box(u"fileTextBox"_s)->toPlainText().size() > 850000);

    // The largest number the validation accepts.
    line(u"searchNumberBox"_s)->setText(u"30000"_s);
    QSignalSpy finished(form, &numerel::CalculatorWindow::searchFinished);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    // The 1 ms timer counts how often the window's event loop gets to run while the search is
    // going on.
    timer.start(1);
    button(u"searchButton"_s)->click();
    // While the search runs, both the search button and the file action are disabled.
    QVERIFY(!button(u"searchButton"_s)->isEnabled());
    QVERIFY(!action(u"fileAction"_s)->isEnabled());
    QVERIFY(finished.wait(60000));
    QVERIFY(ticks > 0); // the window's thread kept running its events
    QCOMPARE(child<QLabel>(u"progressLabel"_s)->text(), u"100%"_s);
    QCOMPARE(child<QProgressBar>(u"progressBar"_s)->value(), 100);
    // The engine is given the box text with \n turned into \r\n, the form in which the window
    // hands its text to the search.
    const auto expected =
        numerel::NumberSearch(box(u"fileTextBox"_s)->toPlainText().replace(u"\n"_s, u"\r\n"_s),
                              30000, numerel::StigmaMode::Off);
    // The cast picks a QString::number overload for the list size.
    QCOMPARE(line(u"occurrenceBox"_s)->text(), QString::number(qsizetype(expected->finds.size())));
    QVERIFY(button(u"searchButton"_s)->isEnabled());
}

void WindowTests::loadFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Leading and trailing spaces and a CR LF break, all Greek, so both encodings must decode to
    // the same text.
    const QString text = u"  Καλημέρα, κόσμε\r\nδεύτερη γραμμή  "_s;
    QTest::newRow("UTF-8") << text.toUtf8();
    // The same text encoded as Windows-1253; the window must read it as well as it reads the UTF-8
    // version.
    QTest::newRow("windows-1253") << common::ToWindows1253(text);
}

void WindowTests::loadFile()
{
    QFETCH(QByteArray, bytes);
    // The Greek file name checks that a non-ASCII path opens.
    QVERIFY(load(writeFile(u"κείμενο.txt"_s, bytes)));
    // Gives any late message time to appear, so the count below proves that only the file dialog
    // was shown.
    QTest::qWait(200); // nothing more is reported once the file is shown
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, common::ShownDialog::Kind::OpenFile);
    QCOMPARE(dialogs.shown[0].text, u"Αρχείο κειμένου TXT"_s);
    // The open-file dialog offers a single filter, for TXT files.
    QCOMPARE(dialogs.shown[0].extra, u"*.txt (*.txt)"_s);
    // Leading spaces go; the spaces at the end of the last line stay before its line break.
    QCOMPARE(box(u"fileTextBox"_s)->toPlainText(), u"Καλημέρα, κόσμε\nδεύτερη γραμμή  \n"_s);
    QVERIFY(button(u"searchButton"_s)->isEnabled());

    // Γ3+Ρ100+Α1+Μ40+Μ40+Η8 = 192.
    line(u"searchNumberBox"_s)->setText(u"192"_s); // ΓΡΑΜΜΗ
    QVERIFY(search());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"1"_s);
    // Positions follow the loaded text: "Καλημέρα, κόσμε" is 15 characters, then CR 16 and LF 17,
    // "δεύτερη" at 18–24, a space at 25, and γ at 26.
    QVERIFY(box(u"resultsBox"_s)->toPlainText().startsWith(u"γραμμή :  (26-6 ) \""_s));
}

void WindowTests::unreadableFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << false;
    QTest::newRow("empty file") << true;
}

void WindowTests::unreadableFile()
{
    QFETCH(bool, exists);
    const QString path =
        exists ? writeFile(u"empty.txt"_s, QByteArray()) : dir.filePath(u"missing.txt"_s);
    // fileLoaded is still emitted, so the helper returns true even though nothing was read.
    QVERIFY(load(path));
    // The first dialog is the open-file dialog; the second is the error.
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[1].text, u"Λάθος κατά την ανάγνωση του αρχείου \""_s + path + u"\"."_s);
    QCOMPARE(dialogs.shown[1].icon, Icon::Exclamation);
    // After the error the sample passage remains in the box.
    QCOMPARE(box(u"fileTextBox"_s)->toPlainText(), numerel::SamplePassage());
    QVERIFY(button(u"searchButton"_s)->isEnabled());
}

void WindowTests::cancelledDialogChangesNothing()
{
    // No file is queued, so the scripted dialog returns no choice, as a cancelled dialog would.
    action(u"fileAction"_s)->trigger();
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(!form->busy());
    QCOMPARE(box(u"fileTextBox"_s)->toPlainText(), numerel::SamplePassage());
    // Nothing was read, so the progress label stays at its opening 0%.
    QCOMPARE(child<QLabel>(u"progressLabel"_s)->text(), u"0%"_s);
}

void WindowTests::helpMenu()
{
    action(u"informationAction"_s)->trigger();
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].text, numerel::InformationText());
    QVERIFY(numerel::InformationText().startsWith(
        u"Μια εφαρμογή μετατροπής των ελληνικών γραμμάτων των λέξων ή προτάσεων"_s));
    QCOMPARE(numerel::InformationText().size(), 315);
    QCOMPARE(dialogs.shown[0].caption, u"Πρόγραμμα Numerel 3.0"_s);
    QCOMPARE(dialogs.shown[0].buttons, common::Buttons::Ok);

    // The correspondences window opens without blocking, once, with its text and chart.
    action(u"numbersAction"_s)->trigger();
    // A second trigger must bring back the same window rather than open another one.
    action(u"numbersAction"_s)->trigger();
    // The chart window is a child of the form; that is how it is found here and why it is deleted
    // along with the form.
    const auto windows = form->findChildren<numerel::NumeralChartWindow*>();
    QCOMPARE(windows.size(), 1);
    numerel::NumeralChartWindow* numbers = windows.first();
    QVERIFY(numbers->isVisible());
    QCOMPARE(numbers->windowTitle(), u"Αντιστοιχίες"_s);
    const QRect available = numbers->screen()->availableGeometry();
    // The window must fit within the usable area of the screen it opened on.
    QVERIFY(numbers->width() <= available.width() && numbers->height() <= available.height());
    QCOMPARE(numbers->findChild<QPlainTextEdit*>(u"helpBox"_s)->toPlainText(),
             numerel::CorrespondencesHelp());
    QCOMPARE(numbers->findChild<QLabel*>(u"standInsLabel"_s)->text(),
             u"Στίγμα=\"%\",    Κόππα=\"+\",   Σαμπσί =\"/\""_s);
    QWidget* chart = numbers->findChild<QWidget*>(u"chart"_s);
    QVERIFY(chart);
    const QImage drawn = chart->grab().toImage();
    QVERIFY(drawn.width() > 400 && drawn.height() > 200);
    QSet<QRgb> colours;
    // Samples every third pixel in each direction, enough to count the colours drawn without
    // reading the whole image.
    for (int y = 0; y < drawn.height(); y += 3) {
        for (int x = 0; x < drawn.width(); x += 3)
            colours.insert(drawn.pixel(x, y));
    }
    QVERIFY(colours.size() > 10); // letters, values and lines drawn, not an empty box

    VERIFY_NO_FAULT(
        common::CheckAboutActionOpensOneAboutWindow(*form, action(u"aboutAction"_s)->text()));
}

void WindowTests::opensToFitWithFocusInTheWordBox()
{
    // The window opens at a size that fits, with the keyboard focus in the word box.
    VERIFY_NO_FAULT(common::CheckOpensToFitWithFocusIn(*form, u"wordBox"_s));
    // Every control lies whole inside the window, none squeezed below its smallest size.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Hidden widgets, widgets that take no focus, unnamed ones and Qt's internal parts, whose
        // names start with qt_, are skipped.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus ||
            widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue;
        const QRect placed(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(placed), qPrintable(widget->objectName()));
        QVERIFY2(widget->height() >= widget->minimumSizeHint().height(),
                 qPrintable(widget->objectName()));
    }
}

void WindowTests::enterSearchesAndAClickSelectsTheFind()
{
    child<QRadioButton>(u"wordTextOption"_s)->click();
    auto* words = box(u"wordBox"_s);
    // With CR LF the finds are ΔΕ at 6 (4+5) and Θ at 10 (9), after ",8" and a space at 9.
    words->setPlainText(u"ΑΒΓ\nΔΕ, Θ"_s);
    line(u"searchNumberBox"_s)->setText(u"9"_s);
    QSignalSpy finished(form, &numerel::CalculatorWindow::searchFinished);
    // Return in the number box starts a search without a click on the button.
    QTest::keyClick(line(u"searchNumberBox"_s), Qt::Key_Return);
    QVERIFY(finished.wait(60000));
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"2"_s);

    // A click, Return or Space on the line of a find selects its words, without the comma.
    auto* results = box(u"resultsBox"_s);
    const auto entryCursor = [&](const QString& entry) {
        QTextCursor at(results->document());
        // Two characters into the entry, so the cursor falls inside that line rather than at its
        // very start.
        at.setPosition(int(results->toPlainText().indexOf(entry)) + 2);
        return at;
    };
    const auto selection = [&] {
        const QTextCursor selected = words->textCursor();
        return std::pair(selected.selectionStart(), selected.selectionEnd());
    };
    auto clickFind = [&](const QString& entry) {
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->cursorRect(entryCursor(entry)).center());
        return selection();
    };
    auto pressOnFind = [&](const QString& entry, Qt::Key key) {
        results->setFocus();
        results->setTextCursor(entryCursor(entry));
        QTest::keyClick(results, key);
        return selection();
    };
    // A find's position counts CR and LF; in the box each break is one character, so position 6
    // becomes offset 4, and ΔΕ covers 4 to 6.
    QCOMPARE(clickFind(u"ΔΕ :  (6-2 )"_s), std::pair(4, 6));
    // Θ at search position 10 becomes box offset 8, covering 8 to 9.
    QCOMPARE(pressOnFind(u"Θ :  (10-1 )"_s, Qt::Key_Return), std::pair(8, 9));
    // Waits until the window is active again before the next key presses are sent to it.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(pressOnFind(u"ΔΕ :  (6-2 )"_s, Qt::Key_Space), std::pair(4, 6));
    QCOMPARE(pressOnFind(u"Θ :  (10-1 )"_s, Qt::Key_Enter), std::pair(8, 9));
    QCOMPARE(QApplication::focusWidget(), results); // the keyboard stays in the list
    // The arrow keys move through the list.
    const int before = results->textCursor().position();
    // The arrow key moves the cursor, so selecting finds from the keyboard does not stop movement
    // through the list.
    QTest::keyClick(results, Qt::Key_Up);
    QVERIFY(results->textCursor().position() < before);

    // Once the searched text has changed, the positions no longer fit it: nothing is selected.
    words->setPlainText(u"ΑΒΓ ΔΕ"_s);
    // Equal start and end means an empty selection.
    const auto unselected = clickFind(u"ΔΕ :  (6-2 )"_s);
    QCOMPARE(unselected.first, unselected.second);
}

void WindowTests::everyControlHasItsOwnName()
{
    // The names a screen reader says: one for each control the keyboard reaches, none the
    // title of its group or the control's value, no two alike.
    const QStringList groupTitles {u"Εισαγωγή"_s, u"Ορισμός στίγματος"_s, u"Αρχείο"_s,
                                   u"Κείμενο"_s};
    QStringList names;
    int focusable = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Progress bars and the results heading take no focus but still need a name, so they are
        // checked too.
        const bool named =
            qobject_cast<QProgressBar*>(widget) || widget->objectName() == u"resultsHeading"_s;
        if (!widget->isVisible() || (widget->focusPolicy() == Qt::NoFocus && !named) ||
            widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue;
        ++focusable;
        // Each counted widget must have an accessible interface with a non-empty name that is not
        // a group title, not already used and not its own text.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(!groupTitles.contains(name), qPrintable(widget->objectName() + u": "_s + name));
        QVERIFY2(!names.contains(name), qPrintable(widget->objectName() + u": "_s + name));
        if (auto* lineEdit = qobject_cast<QLineEdit*>(widget);
            lineEdit && !lineEdit->text().isEmpty())
            QVERIFY2(name != lineEdit->text(), qPrintable(widget->objectName()));
        names.append(name);
    }
    // At least 15 named controls must have been checked, so a window where the lookup found
    // nothing cannot pass.
    QVERIFY(focusable >= 15);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(line(u"searchNumberBox"_s))->text(QAccessible::Name),
        u"Αριθμός αναζήτησης"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(line(u"sumBox"_s))->text(QAccessible::Name),
             u"Άθροισμα λέξεων"_s);
}

void WindowTests::tabOrderFollowsTheEye()
{
    const QStringList expected {
        u"wordBox"_s,         u"stigmaButton"_s,          u"sumButton"_s,      u"sumBox"_s,
        u"greekNumeralBox"_s, u"fileTextBox"_s,           u"fileTextOption"_s, u"searchNumberBox"_s,
        u"searchButton"_s,    u"dictionaryWordsButton"_s, u"occurrenceBox"_s,  u"resultsBox"_s};
    // Key presses only reach the widgets once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QStringList order;
    box(u"wordBox"_s)->setFocus();
    // Records the focused widget and then presses Tab, once per expected name, so every box in the
    // list has to pass Tab on to the next control rather than insert it.
    for (int step = 0; step < expected.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        order.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(order, expected);
}

void WindowTests::sumAndFindsAreAnnouncedWithoutMovingTheFocus()
{
    // What a reader says of a change: the description the change carries, while the focus
    // stays where the user types.
    const auto description = [](QWidget* widget) {
        // The description is read from each widget's accessible interface.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* words = box(u"wordBox"_s);
    words->setFocus();
    words->clear();
    type(words, u"χξϛ"_s);
    QCOMPARE(line(u"sumBox"_s)->text(), u"666"_s);
    QCOMPARE(line(u"greekNumeralBox"_s)->text(), u"χξϛ\u0374"_s);
    // The sum box's description joins the sum and its numeral, so a reader announces both values.
    QCOMPARE(description(line(u"sumBox"_s)), u"666, χξϛ\u0374"_s);
    QCOMPARE(QApplication::focusWidget(), words);

    words->setPlainText(u"Αποκάλυψη"_s);
    QVERIFY(search());
    // After a search, the results box announces how many finds there were.
    QCOMPARE(description(box(u"resultsBox"_s)), u"Πλήθος εμφάνισης: 1"_s);
    QCOMPARE(QApplication::focusWidget(), words);
}

void WindowTests::dictionaryWordsOfTheNumber()
{
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line is a count and is not taken as a word; Αποκάλυψη and αποκάλυψη both sum to
    // 1310, στο to 6+70, λόγος to 443 and σα to 201.
    file.write(u"5\nστο\nΑποκάλυψη\nαποκάλυψη\nλόγος\nσα\n"_s.toUtf8());
    file.close();
    // Points the window at this word list instead of an installed dictionary.
    qputenv("GREEKSUITE_GREEK_WORDS", list.toUtf8());
    // Keeps standard-path lookups out of the user's real folders for the rest of the run.
    QStandardPaths::setTestModeEnabled(true);

    QCOMPARE(button(u"dictionaryWordsButton"_s)->text(), u"Λέξεις λεξικού"_s);
    // Uses the opening search number of 1310; the listing gives its heading, a blank line, and
    // then the matching words.
    QVERIFY(listDictionaryWords());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"2"_s);
    QCOMPARE(box(u"resultsBox"_s)->toPlainText(),
             u"Λέξεις του λεξικού με αριθμό 1310: 2\n\nαποκάλυψη\nΑποκάλυψη"_s);
    // The stigma rule of the live sum: ΣΤ counts 6.
    button(u"stigmaButton"_s)->click();
    // With stigma on, στο counts ΣΤ as 6 plus ο 70 = 76, and it is the only word in the list with
    // that value.
    line(u"searchNumberBox"_s)->setText(u"76"_s);
    QVERIFY(listDictionaryWords());
    QCOMPARE(line(u"occurrenceBox"_s)->text(), u"1"_s);
    QVERIFY(box(u"resultsBox"_s)->toPlainText().endsWith(u"\n\nστο"_s));
    // The number is checked as for the search.
    line(u"searchNumberBox"_s)->setText(u"abc"_s);
    // A number made of letters is refused with a single message, and no listing starts.
    QVERIFY(!listDictionaryWords());
    QCOMPARE(dialogs.shown.size(), 1);
    // Removes the variable, so later tests do not pick up this word list.
    qunsetenv("GREEKSUITE_GREEK_WORDS");
}

void WindowTests::dictionaryWordsWithoutDictionary()
{
    // A path with no file behind it, standing for a missing dictionary.
    qputenv("GREEKSUITE_GREEK_WORDS", "/nonexistent/el_GR.dic");
    // The listing still finishes, with one message; that message names the hunspell-el package.
    QVERIFY(listDictionaryWords());
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().text.contains(u"hunspell-el"_s));
    // The button remains usable after a missing dictionary, and a later search is not affected.
    QVERIFY(button(u"dictionaryWordsButton"_s)->isEnabled());
    QVERIFY(search()); // the search works as before
    qunsetenv("GREEKSUITE_GREEK_WORDS");
}

// Creates the application and runs every private slot as a test in declaration order, each with
// its own data rows.
QTEST_MAIN(WindowTests)
#include "window_tests.moc"
