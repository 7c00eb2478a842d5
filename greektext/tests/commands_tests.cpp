// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/shared_text.h"
#include "greektext/cli.h"
#include "veskara/engine/conversions.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each program's commands as a user runs them: what they write for an input, with its line
// breaks, and how they report a problem.
class CommandsTests : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void searchAndValues_data();
    void searchAndValues();
    void betaCodeCountsWhatItLeaves_data();
    void betaCodeCountsWhatItLeaves();
    void orthographicMonotonicIsTheEngines();
    void markupRoundTripOnNewTestament();
};

// Each row is a command with its options, the input as text and the exact output; every row must
// also succeed with an empty error stream.
void CommandsTests::conversions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // greeklish
    QTest::newRow("to-greek keeps every line break as it came")
        << QStringList {u"to-greek"_s} << u"as\nas\r\nas\r"_s << u"ας\nας\r\nας\r"_s;
    QTest::newRow("to-greek, CR LF throughout")
        << QStringList {u"to-greek"_s} << u"8eos kai psyxh\r\nlogos\r\n"_s
        << u"θεος και ψυχη\r\nλογος\r\n"_s;
    QTest::newRow("to-greeklish keeps CR LF")
        << QStringList {u"to-greeklish"_s} << u"Καλημέρα\r\nψυχή\r\n"_s
        << u"Kalhmera\r\npsyxh\r\n"_s;
    QTest::newRow("to-greeklish keeps LF")
        << QStringList {u"to-greeklish"_s} << u"Θεός\nΩμέγα\n"_s << u"8eos\nVmega\n"_s;
    // --elot743 gives a different romanisation from the default, with ch for χ where the default
    // writes x, and the Greek question mark written as ?.
    QTest::newRow("to-greeklish --elot743") << QStringList {u"to-greeklish"_s, u"--elot743"_s}
                                            << u"Χανιά; Ευχαριστώ\n"_s << u"Chania? Efcharisto\n"_s;
    // veskara
    QTest::newRow("markup-to-refs line by line, no break added after the last line")
        << QStringList {u"markup-to-refs"_s} << u"[/_α;\r\n]εν"_s << u"&#8069;&#894;\r\n&#7952;ν"_s;
    QTest::newRow("refs-to-markup line by line")
        << QStringList {u"refs-to-markup"_s} << u"&#7952;ν\n&#-;\n"_s << u"]εν\n\u2013\n"_s;
    // Characters that the markup does not cover, such as the em dash, pass through unchanged.
    QTest::newRow("markup-to-unicode") << QStringList {u"markup-to-unicode"_s}
                                       << u"[/_α; \u2014 x"_s << u"\u1F85\u037E \u2014 x"_s;
    QTest::newRow("unicode-to-markup")
        << QStringList {u"unicode-to-markup"_s} << u"\u1F10ν\u037E\n\u1F50"_s << u"]εν;\n]υ"_s;
    // monotonic works on the whole input rather than line by line, and still keeps CR LF and a
    // lone CR where they were.
    QTest::newRow("monotonic whole input")
        << QStringList {u"monotonic"_s} << u"\u1FA7\r\n\u1FE5"_s << u"\u03CE\r\n\u03C1"_s;
    QTest::newRow("monotonic keeps a lone CR")
        << QStringList {u"monotonic"_s} << u"\u1FA7\r\u1FE5\n"_s << u"\u03CE\r\u03C1\n"_s;
    // A trailing LF CR pair is kept in that order, not read as one break.
    QTest::newRow("to-betacode keeps every line end as it came")
        << QStringList {u"to-betacode"_s} << u"ἐν ἀρχῇ\r\nἦν ὁ λόγος\n\r"_s
        << u"e)n a)rxh=|\r\nh)=n o( lo/gos\n\r"_s;
    // Upper-case Beta Code is read as well, with * marking a capital letter.
    QTest::newRow("from-betacode reads the upper-case form, line ends as they came")
        << QStringList {u"from-betacode"_s} << u"E)N A)RXH=|\r\n*)IHSOU=S\r"_s
        << u"ἐν ἀρχῇ\r\nἸησοῦς\r"_s;
    // Empty input gives empty output and status 0, not an error.
    QTest::newRow("empty input") << QStringList {u"markup-to-refs"_s} << QString() << QString();
    // marlet
    QTest::newRow("to HTML, line by line")
        << QStringList {u"bbcode-to-html"_s} << u"[b]Γεια[/b]\n[size=5]x[/size]\r\n"_s
        << u"<b>Γεια</b>\n<font size=\"5\">x</font>\r\n"_s;
    // No final break in, none out.
    QTest::newRow("to HTML keeps a missing final break")
        << QStringList {u"bbcode-to-html"_s} << u"[i]a[/i]"_s << u"<i>a</i>"_s;
    // Non-ASCII letters and symbols are written as characters, not as character references.
    QTest::newRow("to HTML writes characters as they are")
        << QStringList {u"bbcode-to-html"_s} << u"Ά €"_s << u"Ά €"_s;
    // The opener on the first line is closed on the next; the second closer has no opener, yet the
    // expected output still writes a closing tag for it.
    QTest::newRow("to tags pairs closers across lines")
        << QStringList {u"html-to-bbcode"_s} << u"<font size=\"5\">a\r\n</font></font>\r\n"_s
        << u"[size=5]a\r\n[/size][/color]\r\n"_s;
}

void CommandsTests::conversions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, output);
    // The input is encoded to UTF-8, as standard input would carry it.
    const greektext::Outcome run = greektext::RunOn(arguments, input.toUtf8());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, output);
    QVERIFY(run.err.isEmpty());
    // None of them takes an operand.
    const greektext::Outcome extra =
        greektext::RunOn(arguments + QStringList {u"extra"_s}, input.toUtf8());
    // Every conversion command answers an operand with the usage status and one line naming the
    // command and the operand.
    QCOMPARE(extra.status, int(greektext::Usage));
    QCOMPARE(extra.err,
             u"greektext: "_s + arguments[0] +
                 u": unexpected argument \"extra\"; see greektext --help\n"_s);
}

// These rows add an expected status and exact error text, since these commands can fail on their
// operand or their input.
void CommandsTests::searchAndValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The empty, spaces-only and Latin lines each give 0, and the last value has no break because
    // the last line had none.
    QTest::newRow("values, each line's own break")
        << QStringList {u"isopsephy"_s} << u"Αποκάλυψη\nΣταυρός\r\n\n  \nabc"_s << 0
        << u"1310\n1271\r\n0\n0\n0"_s << QString();
    QTest::newRow("values with stigma") << QStringList {u"isopsephy"_s, u"--stigma"_s}
                                        << u"Σταυρός\n"_s << 0 << u"777\n"_s << QString();
    // isopsephy takes only options; a number operand is a usage error, status 2.
    QTest::newRow("values take no number")
        << QStringList {u"isopsephy"_s, u"12"_s} << u"α"_s << 2 << QString()
        << u"greektext: isopsephy: unexpected argument \"12\"; see greektext --help\n"_s;
    // With LF input the listing uses LF, and with CR LF input (next row) it uses CR LF, even
    // inside the quoted run.
    QTest::newRow("line breaks reach the engine as CR LF")
        << QStringList {u"search"_s, u"9"_s} << u"ΑΒΓ\nΔΕ\n"_s << 0
        << u"ΔΕ :  (6-2 ) \"ΑΒΓ\nΔΕ\n\"\n\n"_s << QString();
    QTest::newRow("a CR LF input gives a CR LF listing")
        << QStringList {u"search"_s, u"9"_s} << u"ΑΒΓ\r\nΔΕ"_s << 0
        << u"ΔΕ :  (6-2 ) \"ΑΒΓ\r\nΔΕ\"\r\n\r\n"_s << QString();
    // Punctuation after a word does not count toward its value, yet the quoted run keeps it.
    QTest::newRow("stigma, punctuation after the word")
        << QStringList {u"search"_s, u"777"_s, u"--stigma"_s} << u"ο Σταυρός."_s << 0
        << u"Σταυρός :  (3-7 ) \"ο Σταυρός.\"\n\n"_s << QString();
    // A comma after the word is also left out of its value.
    QTest::newRow("the window's search and the tool's agree on punctuation")
        << QStringList {u"search"_s, u"888"_s} << u"ο Ἰησοῦς, ο"_s << 0
        << u"Ἰησοῦς :  (3-6 ) \"ο Ἰησοῦς, ο\"\n\n"_s << QString();
    // Letters no longer in the alphabet carry values too.
    QTest::newRow("old letters count")
        << QStringList {u"isopsephy"_s} << u"χξϛ\nϟϡ\n"_s << 0 << u"666\n990\n"_s << QString();
    // greek-numeral takes its number as an operand and reads no input.
    QTest::newRow("Greek numeral") << QStringList {u"greek-numeral"_s, u"2026"_s} << QString() << 0
                                   << u"͵βκϛʹ\n"_s << QString();
    QTest::newRow("Greek numeral of a whole thousand")
        << QStringList {u"greek-numeral"_s, u"1000"_s} << QString() << 0 << u"͵α\n"_s << QString();
    // The accepted range is 1 to 999999, and both ends are checked: 1000000 and 0 each fail with
    // status 1.
    QTest::newRow("Greek numeral out of range")
        << QStringList {u"greek-numeral"_s, u"1000000"_s} << QString() << 1 << QString()
        << u"greektext: the number is out of range (1 to 999999): \"1000000\"\n"_s;
    QTest::newRow("Greek numeral of zero")
        << QStringList {u"greek-numeral"_s, u"0"_s} << QString() << 1 << QString()
        << u"greektext: the number is out of range (1 to 999999): \"0\"\n"_s;
    // Text that is not a whole number gets its own message, distinct from out of range.
    QTest::newRow("Greek numeral of a word")
        << QStringList {u"greek-numeral"_s, u"έξι"_s} << QString() << 1 << QString()
        << u"greektext: not a whole number: \"έξι\"\n"_s;
    QTest::newRow("a negative value is out of range, not a word")
        << QStringList {u"words-of-value"_s, u"-1"_s} << QString() << 1 << QString()
        << u"greektext: the value is out of range (0 or more): \"-1\"\n"_s;
    // --stigma may come before or after the number.
    QTest::newRow("stigma, found")
        << QStringList {u"search"_s, u"--stigma"_s, u"777"_s} << u"ο Σταυρός"_s << 0
        << u"Σταυρός :  (3-7 ) \"ο Σταυρός\"\n\n"_s << QString();
    // No match gives no output and status 0.
    QTest::newRow("nothing found")
        << QStringList {u"search"_s, u"5"_s} << u"ΑΒΓ"_s << 0 << QString() << QString();
    QTest::newRow("not a number") << QStringList {u"search"_s, u"ένα"_s} << u"ΑΒΓ"_s << 1
                                  << QString()
                                  << u"greektext: the number to search for is not a number\n"_s;
    // The largest number the search allows is 30000.
    QTest::newRow("too large")
        << QStringList {u"search"_s, u"30001"_s} << u"ΑΒΓ"_s << 1 << QString()
        << u"greektext: the number to search for is too large (at most 30000)\n"_s;
    QTest::newRow("negative")
        << QStringList {u"search"_s, u"-5"_s} << u"ΑΒΓ"_s << 1 << QString()
        << u"greektext: the number to search for must be greater than zero\n"_s;
    // -.5 is taken as the number, not as an unknown option, and is refused as not above zero.
    QTest::newRow("negative fraction is a number, not an option")
        << QStringList {u"search"_s, u"-.5"_s} << u"ΑΒΓ"_s << 1 << QString()
        << u"greektext: the number to search for must be greater than zero\n"_s;
    // Empty input is a failure for search, unlike the conversions.
    QTest::newRow("empty input")
        << QStringList {u"search"_s, u"6"_s} << QString() << 1 << QString()
        << u"greektext: there is no text to search (the input is empty)\n"_s;
    // A missing number is a usage problem (status 2), unlike a bad number (status 1).
    QTest::newRow("no number") << QStringList {u"search"_s} << u"ΑΒΓ"_s << 2 << QString()
                               << u"greektext: search: missing NUMBER; see greektext --help\n"_s;
}

void CommandsTests::searchAndValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const greektext::Outcome run = greektext::RunOn(arguments, input.toUtf8());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void CommandsTests::betaCodeCountsWhatItLeaves_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // Two places are left as written: the = after a space, with no letter to carry it, and j,
    // which is not a Beta Code letter.
    QTest::newRow("from-betacode: a mark no letter carries, an unknown code")
        << u"from-betacode"_s << u"e= j"_s << u"ε= j"_s
        << u"greektext: from-betacode: places kept as written, not readable as Beta Code: 2\n"_s;
    // The two Latin letters are kept and counted, because read back as Beta Code they would turn
    // into Greek letters.
    QTest::newRow("to-betacode: Latin letters")
        << u"to-betacode"_s << u"ab α"_s << u"ab a"_s
        << u"greektext: to-betacode: characters kept as they are, which would read back as "
           u"something else: 2\n"_s;
}

// What cannot be converted is kept in the output, and the error stream says how much; the run
// still succeeds.
void CommandsTests::betaCodeCountsWhatItLeaves()
{
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, error);
    const greektext::Outcome run = greektext::RunOn({command}, input.toUtf8());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, output);
    QCOMPARE(run.err, error);
}

void CommandsTests::orthographicMonotonicIsTheEngines()
{
    // The option reaches the engine as its options; the text passes as it is.
    const QString polytonic = u"Καὶ ἰδού, φωνὴ ἐκ τῶν οὐρανῶν,\r\nλέγουσα, Οὗτός ἐστιν\n"_s;
    // These are the options that --orthographic must produce; the tool's output must equal the
    // engine's own result with them.
    veskara::MonotonicOptions options;
    options.orthographic = true;
    const greektext::Outcome run =
        greektext::RunOn({u"monotonic"_s, u"--orthographic"_s}, polytonic.toUtf8());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, veskara::ToMonotonic(polytonic, options));
    // The check means something only if the option changes this text, so the engine's default
    // result must differ.
    QVERIFY(run.out != veskara::ToMonotonic(polytonic));
}

// Converts a shared New Testament text to markup and back, and expects the same text apart from
// the question mark.
void CommandsTests::markupRoundTripOnNewTestament()
{
    const QString text = common::SharedText(u"polytonic_nt.txt"_s);
    if (text.isEmpty())
        QSKIP("the shared Greek texts are not beside this source tree");
    // Both the conversion and the comparison start from the TonosToOxia form of the text, so any
    // difference comes from the round trip itself.
    const QString unicode = common::TonosToOxia(text);
    const greektext::Outcome markup = greektext::RunOn({u"unicode-to-markup"_s}, unicode.toUtf8());
    QCOMPARE(markup.status, 0);
    const greektext::Outcome back = greektext::RunOn({u"markup-to-unicode"_s}, markup.out.toUtf8());
    QCOMPARE(back.status, 0);
    // ";" is the question mark's key, so it comes back as the Greek question mark.
    QCOMPARE(back.out, QString(unicode).replace(u';', u'\u037E'));
}

QTEST_GUILESS_MAIN(CommandsTests)
#include "commands_tests.moc"
