// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/line_breaks.h"
#include "common/testing/shared_text.h"
#include "numerel/engine/dictionary_words.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"
#include "reference.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <clocale>

using namespace Qt::StringLiterals;
using numerel::SearchProblem;
using numerel::StigmaMode;

// Registers SearchProblem with Qt's meta-type system, which QTest needs before the enum can be a
// data column in checkSearch_data.
Q_DECLARE_METATYPE(numerel::SearchProblem)

namespace {

// A text of ../shared/data with its line breaks as a text box hands them over (CR LF).
QString SharedText(const QString& name)
{
    // Every LF of the shared file becomes CR LF, so the engine sees the same breaks it gets from a
    // text box.
    return common::SharedText(name).replace(u"\n"_s, u"\r\n"_s);
}

// The polytonic text as a modern reader would type it: every mark dropped, in capitals, so that
// nearly every letter counts.
QString Stripped(const QString& text)
{
    // Decomposing to NFD splits each accent, breathing and iota subscript off as a non-spacing
    // mark, which the loop then drops; recomposing and upper-casing turns what is left into plain
    // capitals, with final ς becoming Σ.
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.normalized(QString::NormalizationForm_C).toUpper();
}

StigmaMode Mode(bool stigma)
{
    return stigma ? StigmaMode::On : StigmaMode::Off;
}

// The characters are drawn with equal odds from the alphabet string, so a character written
// several times in it (the spaces, Σ, Τ, the breaks) comes up that much more often. Lone CR and LF
// sit beside CR LF pairs, along with Latin letters and a digit that count nothing.
QString RandomText(QRandomGenerator& random, qsizetype length)
{
    // Weighted towards what makes the rules bite: separators, Σ and Τ, letters of every value.
    static const QString alphabet =
        u"     \r\n\r\n\n\r..,,ΣΣΣΤΤΤσςτΑΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΥΦΧΨΩάέήίόύώΆΈΉΊΌΎΏϊΐΰ%+/ϛabc1"_s;
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the rows that the
// slot of the same name without it is run once for. Most tests check the engine against
// numerel::reference as well as against fixed results.
class EngineTests : public QObject
{
    Q_OBJECT
private slots:
    void wordSum_data();
    void wordSum();
    void normalisationKeepsTheLength_data();
    void normalisationKeepsTheLength();
    void letterStep_data();
    void letterStep();
    void greekNumeral_data();
    void greekNumeral();
    void checkSearch_data();
    void checkSearch();
    void sameUnderAnotherLocale();
    void numberSearch_data();
    void numberSearch();
    void findsReportTheTextAsTyped();
    void listingPositionsLeadBackToTheirFinds();
    void noSixteenBitLimits();
    void listingIsBounded_data();
    void listingIsBounded();
    void longQuotesAreCut();
    void worstCaseStaysSmall();
    void longRunsTakeLinearTime_data();
    void longRunsTakeLinearTime();
    void newTestamentSearchFindsMarkedWords();
    void progressAndCancel();
    void progressRule();
    void matchesReferenceOnRandomText();
    void matchesReferenceOnRealText_data();
    void matchesReferenceOnRealText();
    void dictionaryWordsOfValue_data();
    void dictionaryWordsOfValue();
    void dictionaryWordsMatchTheWordSum();
};

// Each sum follows the letter values: Αποκάλυψη is 1+80+70+20+1+30+400+700+8 = 1310, and Σταυρός
// is 200+300+1+400+100+70+200 = 1271 plain, or 6+1+400+100+70+200 = 777 when ΣΤ counts 6.
void EngineTests::wordSum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stigma");
    QTest::addColumn<qint64>("sum");
    QTest::newRow("sample word") << u"Αποκάλυψη"_s << false << qint64(1310);
    QTest::newRow("same in capitals") << u"ΑΠΟΚΑΛΥΨΗ"_s << false << qint64(1310);
    QTest::newRow("same in small letters") << u"αποκάλυψη"_s << false << qint64(1310);
    QTest::newRow("stauros, plain") << u"Σταυρός"_s << false << qint64(1271);
    QTest::newRow("stauros, stigma") << u"Σταυρός"_s << true << qint64(777);
    QTest::newRow("seven accented capitals") << u"ΆΈΉΊΌΎΏ"_s << false << qint64(1294);
    QTest::newRow("seven accented small") << u"άέήίόύώ"_s << false << qint64(1294);
    QTest::newRow("final sigma counts 200") << u"ς"_s << false << qint64(200);
    // Ι and Υ each appear three times with a diaeresis, in capitals, small letters and with a
    // tonos as well, so the row sums 3 × (10 + 400).
    QTest::newRow("diaeresis letters count as their letter")
        << u"ΪΫϊϋΐΰ"_s << false << qint64(3 * 410);
    QTest::newRow("Iesous with breathing and circumflex") << u"Ἰησοῦς"_s << false << qint64(888);
    QTest::newRow("proion keeps its iota") << u"προϊόν"_s << false << qint64(380);
    QTest::newRow("breathing, accent, iota subscript") << u"ᾅᾯῷ"_s << false << qint64(1601);
    QTest::newRow("rough breathing on rho") << u"ῥῬ"_s << false << qint64(200);
    QTest::newRow("length marks") << u"ᾰᾱῐῑῠῡ"_s << false << qint64(822);
    QTest::newRow("decomposed marks count 0, the letter counts")
        << u"ι\u0308\u0301"_s << false << qint64(10);
    // ε 5 + στ 6 + ω 800 = 811: the accent on ε does not keep Σ and Τ from forming the pair.
    QTest::newRow("marks do not break the pair") << u"ἔστω"_s << true << qint64(811);
    QTest::newRow("Latin look-alikes count 0") << u"ABEHKMNOPTXYZ"_s << false << qint64(0);
    QTest::newRow("digits, punctuation, breaks count 0")
        << u"0123456789 .,;!\r\n\t"_s << false << qint64(0);
    QTest::newRow("stand-ins, plain") << u"%+/"_s << false << qint64(996);
    QTest::newRow("stand-ins, stigma") << u"%+/"_s << true << qint64(996);
    QTest::newRow("old letters count as their stand-ins") << u"ϛϟϙϡϚϞϘϠ"_s << false << qint64(2172);
    QTest::newRow("number of the beast") << u"χξϛ"_s << false << qint64(666);
    QTest::newRow("stigma letter counts 6 in stigma mode too") << u"ϛ%"_s << true << qint64(12);
    // A space between them leaves Σ 200 and Τ 300 apart, 500 in all. In ΣΣΤ only the second sigma
    // pairs with Τ: 200 + 6 = 206.
    QTest::newRow("space breaks the pair") << u"Σ Τ"_s << true << qint64(500);
    QTest::newRow("pair after a sigma") << u"ΣΣΤ"_s << true << qint64(206);
    QTest::newRow("small pair") << u"στ"_s << true << qint64(6);
    QTest::newRow("mixed-case pair") << u"Στ"_s << true << qint64(6);
    QTest::newRow("tau then sigma is no pair") << u"ΤΣ"_s << true << qint64(500);
    QTest::newRow("sigma at the end") << u"ΑΣ"_s << true << qint64(201);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("only spaces") << u"    "_s << true << qint64(0);
    // 2.4 million slashes at 900 each sum 2,160,000,000, more than a signed 32-bit integer holds,
    // so the sum has to be 64-bit.
    QTest::newRow("wider than 32 bits")
        << u"/"_s.repeated(2'400'000) << false << qint64(2'160'000'000);
}

void EngineTests::wordSum()
{
    QFETCH(QString, text);
    QFETCH(bool, stigma);
    QFETCH(qint64, sum);
    QCOMPARE(numerel::WordSum(numerel::NormaliseGreek(text), Mode(stigma)), sum);
    // The reference is run only on texts below 1000 characters, which leaves out the
    // 2.4-million-character row.
    if (text.size() < 1000)
        QCOMPARE(numerel::reference::WordSum(numerel::reference::NormaliseGreek(text), stigma),
                 sum);
}

void EngineTests::normalisationKeepsTheLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");
    // Spaces at the ends are cut, while tabs and line breaks are kept.
    QTest::newRow("spaces off both ends only") << u"  αβ γ  "_s << u"ΑΒ Γ"_s;
    QTest::newRow("tabs and breaks stay") << u"\tα\r\n"_s << u"\tΑ\r\n"_s;
    QTest::newRow("tonos and diaeresis go") << u"άϊό"_s << u"ΑΙΟ"_s;
    QTest::newRow("diaeresis with tonos goes") << u"ΐΰ"_s << u"ΙΥ"_s;
    // A full capital of ß would be the two letters SS; it stays as it is so that each character
    // keeps its place. The same holds for the letter outside the basic plane, which stays a
    // surrogate pair.
    QTest::newRow("sharp s keeps its length") << u"ß"_s << u"ß"_s;
    QTest::newRow("polytonic letters lose their marks") << u"ἀἘᾗῥ"_s << u"ΑΕΗΡ"_s;
    QTest::newRow("spacing marks stay") << u"΅᾿"_s << u"΅᾿"_s;
    QTest::newRow("final sigma") << u"λόγος"_s << u"ΛΟΓΟΣ"_s;
    QTest::newRow("outside the basic plane") << u"𐐨x"_s << u"𐐀X"_s;
}

void EngineTests::normalisationKeepsTheLength()
{
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QCOMPARE(numerel::NormaliseGreek(text), normalised);
    QCOMPARE(numerel::reference::NormaliseGreek(text), normalised);
}

void EngineTests::letterStep_data()
{
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("stigma");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    // A step's width is how many characters the value took. The pair is only two wide in stigma
    // mode; Τ read on its own after Σ is a plain 300.
    QTest::newRow("letter") << u"ΩΑ"_s << 0 << false << 800 << 1;
    QTest::newRow("pair, stigma") << u"ΣΤ"_s << 0 << true << 6 << 2;
    QTest::newRow("pair, plain") << u"ΣΤ"_s << 0 << false << 200 << 1;
    QTest::newRow("tau of the pair alone") << u"ΣΤ"_s << 1 << true << 300 << 1;
    QTest::newRow("sigma last") << u"ΑΣ"_s << 1 << true << 200 << 1;
    QTest::newRow("not a letter") << u"x"_s << 0 << true << 0 << 1;
}

void EngineTests::letterStep()
{
    QFETCH(QString, normalised);
    QFETCH(int, index);
    QFETCH(bool, stigma);
    QFETCH(int, value);
    QFETCH(int, width);
    QCOMPARE(numerel::LetterStep(normalised, index, Mode(stigma)), (numerel::Step {value, width}));
    int refValue = -1, refWidth = -1;
    // The reference counts positions from 1 and hands its value and width back through the two
    // variables.
    numerel::reference::LetterStep(normalised, index + 1, stigma, refValue, refWidth);
    QCOMPARE(refValue, value);
    QCOMPARE(refWidth, width);
}

void EngineTests::greekNumeral_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("numeral");
    QTest::newRow("one") << qint64(1) << u"α\u0374"_s;
    QTest::newRow("six is stigma") << qint64(6) << u"ϛ\u0374"_s;
    QTest::newRow("ninety is koppa") << qint64(90) << u"ϟ\u0374"_s;
    QTest::newRow("nine hundred is sampi") << qint64(900) << u"ϡ\u0374"_s;
    QTest::newRow("a missing ten") << qint64(105) << u"ρε\u0374"_s;
    QTest::newRow("Iesous") << qint64(888) << u"ωπη\u0374"_s;
    QTest::newRow("the beast") << qint64(666) << u"χξϛ\u0374"_s;
    QTest::newRow("whole thousand, no keraia") << qint64(1000) << u"͵α"_s;
    QTest::newRow("year") << qint64(2026) << u"͵βκϛ\u0374"_s;
    QTest::newRow("each thousand's letter its sign") << qint64(12345) << u"͵ι͵βτμε\u0374"_s;
    QTest::newRow("largest") << qint64(999999) << u"͵ϡ͵ϟ͵θϡϟθ\u0374"_s;
    QTest::newRow("zero") << qint64(0) << QString();
    QTest::newRow("negative") << qint64(-6) << QString();
    QTest::newRow("a million") << qint64(1000000) << QString();
}

void EngineTests::greekNumeral()
{
    QFETCH(qint64, number);
    QFETCH(QString, numeral);
    const std::optional<QString> written = numerel::GreekNumeral(number);
    QCOMPARE(written.has_value(), !numeral.isEmpty());
    if (written) {
        QCOMPARE(*written, numeral);
        // The keraia U+0374 ends the numeral only when the hundreds, tens or units are not all
        // zero: 1000 is ͵α with none.
        QVERIFY(written->contains(QChar(0x0374)) == (number % 1000 != 0));
        // Read back by the calculator, the letters give the number's hundreds, tens and units
        // and the thousands' units: the signs count nothing.
        QCOMPARE(numerel::WordSum(numerel::NormaliseGreek(*written), StigmaMode::Off),
                 number % 1000 + number / 1000);
    }
}

void EngineTests::checkSearch_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<SearchProblem>("problem");
    QTest::addColumn<int>("target");
    const QString t = u"ΑΒΓ"_s;
    QTest::newRow("plain number") << u"1310"_s << t << SearchProblem::None << 1310;
    QTest::newRow("spaces and plus sign") << u"  +12 "_s << t << SearchProblem::None << 12;
    // Halves round to even, so 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("2.5 rounds to even 2") << u"2.5"_s << t << SearchProblem::None << 2;
    QTest::newRow("3.5 rounds to even 4") << u"3.5"_s << t << SearchProblem::None << 4;
    QTest::newRow("comma as decimal point") << u"2,5"_s << t << SearchProblem::None << 2;
    QTest::newRow("point without decimals") << u"5."_s << t << SearchProblem::None << 5;
    // .6 rounds up to 1 and is accepted, while 0.4 and 0.5 below round to 0 and fail as not
    // positive.
    QTest::newRow("decimals without integer part") << u".6"_s << t << SearchProblem::None << 1;
    QTest::newRow("30000 is accepted") << u"30000"_s << t << SearchProblem::None << 30000;
    QTest::newRow("letters") << u"αβγ"_s << t << SearchProblem::NotNumeric << 0;
    QTest::newRow("empty field") << QString() << t << SearchProblem::NotNumeric << 0;
    // A sign with no digits is not a number. -5 below is one, so it fails later, at the check for
    // a number of at least 1.
    QTest::newRow("sign alone") << u"-"_s << t << SearchProblem::NotNumeric << 0;
    QTest::newRow("two points") << u"1.2.3"_s << t << SearchProblem::NotNumeric << 0;
    QTest::newRow("digits then letters") << u"12abc"_s << t << SearchProblem::NotNumeric << 0;
    QTest::newRow("exponent") << u"1e3"_s << t << SearchProblem::NotNumeric << 0;
    QTest::newRow("just above 30000") << u"30001"_s << t << SearchProblem::TooLarge << 0;
    // 30000.4 would round to 30000, but the limit is checked on the value before it is rounded, so
    // it fails as too large.
    QTest::newRow("30000 and a bit") << u"30000.4"_s << t << SearchProblem::TooLarge << 0;
    QTest::newRow("twenty digits")
        << u"99999999999999999999"_s << t << SearchProblem::TooLarge << 0;
    QTest::newRow("zero") << u"0"_s << t << SearchProblem::NotPositive << 0;
    QTest::newRow("negative") << u"-5"_s << t << SearchProblem::NotPositive << 0;
    QTest::newRow("0.4 rounds to 0") << u"0.4"_s << t << SearchProblem::NotPositive << 0;
    QTest::newRow("0.5 rounds to even 0") << u"0.5"_s << t << SearchProblem::NotPositive << 0;
    QTest::newRow("no text") << u"6"_s << QString() << SearchProblem::NoText << 0;
    QTest::newRow("the number is checked before the text")
        << u"abc"_s << QString() << SearchProblem::NotNumeric << 0;
    // The text check only asks for a non-empty string, so two spaces pass, although they hold
    // nothing to find.
    QTest::newRow("text of spaces is a text") << u"6"_s << u"  "_s << SearchProblem::None << 6;
}

void EngineTests::checkSearch()
{
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(SearchProblem, problem);
    QFETCH(int, target);
    const numerel::SearchRequest request = numerel::CheckSearch(number, text);
    QCOMPARE(request.problem, problem);
    if (problem == SearchProblem::None)
        QCOMPARE(request.number, target);
}

void EngineTests::sameUnderAnotherLocale()
{
    // Neither the decimal point nor the capitals may follow the user's locale.
    const QLocale before;
    // Both the Qt default locale and the C library locale are switched, and put back before any
    // QCOMPARE, so that a failing test does not leave them set for the later ones.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where it exists, its decimal point is ","
    const auto two = numerel::CheckSearch(u"2.5"_s, u"x"_s);
    const auto comma = numerel::CheckSearch(u"3,5"_s, u"x"_s);
    // Under Turkish rules a capital that followed the locale would turn i into İ; the expected II
    // shows that the normalisation ignores the locale.
    const QString upper = numerel::NormaliseGreek(u"iı στ"_s);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(before);
    QCOMPARE(two.number, 2);
    QCOMPARE(comma.number, 4);
    QCOMPARE(upper, u"II ΣΤ"_s);
}

void EngineTests::numberSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("stigma");
    QTest::addColumn<QString>("results");

    // A listing line is the quote, then the start and the length in brackets, then the context in
    // quotes, and an empty line follows it. A run of 6 is ΑΒΓ: 1 + 2 + 3.
    QTest::newRow("word alone") << u"ΑΒΓ"_s << 6 << false << u"ΑΒΓ :  (1-3 ) \"ΑΒΓ\"\r\n\r\n"_s;
    QTest::newRow("word before a space")
        << u"ΑΒΓ Ω"_s << 6 << false << u"ΑΒΓ :  (1-3 ) \"ΑΒΓ Ω\"\r\n\r\n"_s;
    QTest::newRow("comma after the word")
        << u"ΑΒΓ,"_s << 6 << false << u"ΑΒΓ :  (1-3 ) \"ΑΒΓ,\"\r\n\r\n"_s;
    QTest::newRow("full stop after the word")
        << u"ΑΒΓ. Ω"_s << 6 << false << u"ΑΒΓ :  (1-3 ) \"ΑΒΓ. Ω\"\r\n\r\n"_s;
    QTest::newRow("punctuation on both sides stays out of the find")
        << u"ο «Ἰησοῦς», ο"_s << 888 << false << u"Ἰησοῦς :  (4-6 ) \"ο «Ἰησοῦς», ο\"\r\n\r\n"_s;
    QTest::newRow("a run over punctuation between words")
        << u"(ΑΒ, Γ)"_s << 6 << false << u"ΑΒ, Γ :  (2-5 ) \"(ΑΒ, Γ)\"\r\n\r\n"_s;
    QTest::newRow("digits end a word")
        << u"2ΑΒΓ3"_s << 6 << false << u"ΑΒΓ :  (2-3 ) \"2ΑΒΓ3\"\r\n\r\n"_s;
    QTest::newRow("tabs end a word")
        << u"\tΑΒΓ\t"_s << 6 << false << u"ΑΒΓ :  (2-3 ) \"\tΑΒΓ\t\"\r\n\r\n"_s;
    QTest::newRow("letters that count nothing belong to the word")
        << u"ΑΒΓx y"_s << 6 << false << u"ΑΒΓx :  (1-4 ) \"ΑΒΓx y\"\r\n\r\n"_s;
    // Runs start only at a word's first character. From Ω the sum is already 800, and the ΑΒΓ
    // inside the word is never a start.
    QTest::newRow("a find begins at a word, not inside one")
        << u"ΩΑΒΓ"_s << 6 << false << QString();
    QTest::newRow("stand-ins are letters of a word")
        << u"(%)"_s << 6 << false << u"% :  (2-1 ) \"(%)\"\r\n\r\n"_s;
    QTest::newRow("old letters are letters of a word")
        << u"χξϛ."_s << 666 << false << u"χξϛ :  (1-3 ) \"χξϛ.\"\r\n\r\n"_s;
    QTest::newRow("run over two words")
        << u"ΑΒ Γ"_s << 6 << false << u"ΑΒ Γ :  (1-4 ) \"ΑΒ Γ\"\r\n\r\n"_s;
    // Α + Ε reach 6 at Ε, but Ζ follows inside the word and counts, so the run would end in the
    // middle of a word.
    QTest::newRow("number reached inside a word") << u"ΑΕΖ"_s << 6 << false << QString();
    // From the first Α the sum reaches 6 at Ε and a counting Α follows, so that start is dropped.
    // From the last Α the next word adds Ω 800, far past 6.
    QTest::newRow("start abandoned when the next letter counts")
        << u"ΑΕΑ. ΩΩ"_s << 6 << false << QString();
    QTest::newRow("sum passes the number") << u"ΑΒΔ"_s << 6 << false << QString();
    // ΑΒΓ sums 6 and Δ takes it to 10, past 9, so only ΔΕ (4 + 5) is found, and only once: the
    // break before it is no start of its own.
    QTest::newRow("found once after a line break")
        << u"ΑΒΓ\r\nΔΕ"_s << 9 << false << u"ΔΕ :  (6-2 ) \"ΑΒΓ\r\nΔΕ\"\r\n\r\n"_s;
    QTest::newRow("found once after two spaces")
        << u"Ω  ΔΕ"_s << 9 << false << u"ΔΕ :  (4-2 ) \"Ω  ΔΕ\"\r\n\r\n"_s;
    QTest::newRow("found once after a line break and spaces")
        << u"ΑΒΓ\r\n  ΔΕ"_s << 9 << false << u"ΔΕ :  (8-2 ) \"ΑΒΓ\r\n  ΔΕ\"\r\n\r\n"_s;
    QTest::newRow("quote as written")
        << u"η αποκάλυψη"_s << 1310 << false << u"αποκάλυψη :  (3-9 ) \"η αποκάλυψη\"\r\n\r\n"_s;
    QTest::newRow("pair counts 6 and the run ends on the tau")
        << u"Ω στ Ω"_s << 6 << true << u"στ :  (3-2 ) \"Ω στ Ω\"\r\n\r\n"_s;
    // The pair counts 6 and Α 1, so ΣΤΑ reaches 7. Without stigma mode Σ alone is 200, which
    // passes 6 at once.
    QTest::newRow("pair then a letter")
        << u"ΣΤΑ"_s << 7 << true << u"ΣΤΑ :  (1-3 ) \"ΣΤΑ\"\r\n\r\n"_s;
    QTest::newRow("no pair without stigma") << u"ΣΤ"_s << 6 << false << QString();
    QTest::newRow("pair plain") << u"ΣΤ"_s << 500 << false << u"ΣΤ :  (1-2 ) \"ΣΤ\"\r\n\r\n"_s;
    QTest::newRow("pair passes 500 in stigma mode") << u"ΣΤ"_s << 500 << true << QString();
    QTest::newRow("only spaces") << u"     "_s << 5 << false << QString();
    QTest::newRow("marked letters count, positions as written")
        << u"ὁ Ἰησοῦς λέγει"_s << 888 << false << u"Ἰησοῦς :  (3-6 ) \"ὁ Ἰησοῦς λέγει\"\r\n\r\n"_s;
    // The decomposed diaeresis is a character of the word, so the find's length of 7 counts it
    // where it stands.
    QTest::newRow("decomposed marks keep their places")
        << u"προι\u0308όν ω"_s << 380 << false
        << u"προι\u0308όν :  (1-7 ) \"προι\u0308όν ω\"\r\n\r\n"_s;
    QTest::newRow("trailing spaces stay out of the context")
        << u"ΑΒΓ   "_s << 6 << false << u"ΑΒΓ :  (1-3 ) \"ΑΒΓ\"\r\n\r\n"_s;

    // Thirty characters before the find and thirty-one after it, cut at the text's ends.
    const QString before = u"ΩΩΩΩΩΩΩΩΩ "_s.repeated(4);
    const QString after = u" ΨΨΨΨΨΨΨΨΨ"_s.repeated(4);
    const QString text = before + u"ΑΕ"_s + after;
    QTest::newRow("context of 30 before and 31 after")
        << text << 6 << false
        << u"ΑΕ :  (41-2 ) \""_s + text.mid(10, 30 + 2 + 31) + u"\"\r\n\r\n"_s;
}

void EngineTests::numberSearch()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, stigma);
    QFETCH(QString, results);
    const auto found = numerel::NumberSearch(text, number, Mode(stigma));
    QVERIFY(found);
    QCOMPARE(found->text, results);
    // Each shown find adds one CR LF CR LF to the listing, so counting these gives the number of
    // finds.
    QCOMPARE(qsizetype(found->finds.size()), results.count(u"\r\n\r\n"_s));
    QCOMPARE(numerel::reference::NumberSearch(text, number, stigma).text, results);
}

void EngineTests::findsReportTheTextAsTyped()
{
    // A text that begins with spaces: the positions count them, and the quote and the context
    // are the run and its surroundings exactly as typed.
    const QString text = u"   Ο Θεός, η Αποκάλυψη\r\nκαι"_s;
    // Three spaces, Ο, a space, Θεός, a comma and a space, η and a space fill positions 1 to 13,
    // so Αποκάλυψη starts at 14. The context begins at Ο, leaving out the spaces at the start.
    const auto found = numerel::NumberSearch(text, 1310, StigmaMode::Off);
    QVERIFY(found);
    QCOMPARE(found->finds.size(), size_t(1));
    const numerel::Find& find = found->finds.front();
    QCOMPARE(find.start, 14);
    QCOMPARE(find.length, 9);
    QCOMPARE(find.quote, u"Αποκάλυψη"_s);
    QCOMPARE(text.mid(find.start - 1, find.length), find.quote);
    QCOMPARE(find.context, u"Ο Θεός, η Αποκάλυψη\r\nκαι"_s);
    QCOMPARE(found->text, numerel::reference::NumberSearch(text, 1310, false).text);
}

void EngineTests::listingPositionsLeadBackToTheirFinds()
{
    // Contexts that hold line breaks make an entry shorter in the box than in the listing.
    const QString text = u"Αποκάλυψη\r\nκαι Αποκάλυψη\r\n\r\nΑποκάλυψη"_s;
    const auto found = numerel::NumberSearch(text, 1310, StigmaMode::Off);
    QVERIFY(found);
    QVERIFY(found->finds.size() >= 3);
    // In the box the breaks are LF, so each entry is its line plus two characters, one shorter for
    // each CR LF that a context holds.
    const QString box = common::EngineToBox(found->text);
    const numerel::ListingPositions listing(found->finds);
    QCOMPARE(listing.findAt(-1), std::nullopt);
    qsizetype entryStart = 0;
    for (size_t i = 0; i < found->finds.size(); ++i) {
        const QString line = common::EngineToBox(numerel::FindLine(found->finds[i]));
        QCOMPARE(box.mid(entryStart, line.size()), line);
        // The entry's first character, its line's end and its empty line lead to the find.
        for (const qsizetype position :
             {entryStart, entryStart + line.size(), entryStart + line.size() + 1})
            QCOMPARE(listing.findAt(position), std::optional<size_t>(i));
        entryStart += line.size() + 2;
    }
    QCOMPARE(entryStart, box.size());
    // A default-built map holds no entries, so even position 0 finds nothing.
    QCOMPARE(numerel::ListingPositions().findAt(0), std::nullopt);
}

void EngineTests::noSixteenBitLimits()
{
    // A find at a position far beyond 32,767.
    const QString text = u"Ω "_s.repeated(20000) + u"Α"_s;
    const auto found = numerel::NumberSearch(text, 1, StigmaMode::Off);
    QVERIFY(found);
    QCOMPARE(found->count, 1);
    QCOMPARE(found->finds.back().start, 40001);
    QCOMPARE(found->finds.back().quote, u"Α"_s);
}

void EngineTests::listingIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("one more than listed")
        << u"Α "_s.repeated(10001) << qsizetype(10001) << u"… και άλλο 1 εύρημα"_s;
    QTest::newRow("thousands grouped")
        << u"Α "_s.repeated(40000) << qsizetype(40000) << u"… και άλλα 30.000 ευρήματα"_s;
    // With exactly 10,000 finds no closing line is added. The last Α is at 2 × 10000 − 1 = 19999,
    // and its context holds the 30 characters before it, 15 copies of "Α ", and none after, the
    // space at the end being cut, so 16 Α are quoted.
    QTest::newRow("exactly as many as listed")
        << u"Α "_s.repeated(10000) << qsizetype(10000)
        << u"Α :  (19999-1 ) \"Α Α Α Α Α Α Α Α Α Α Α Α Α Α Α Α\""_s;
}

void EngineTests::listingIsBounded()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QFETCH(QString, lastLine);
    const auto found = numerel::NumberSearch(text, 1, StigmaMode::Off);
    QVERIFY(found);
    QCOMPARE(found->count, count);
    QCOMPARE(qsizetype(found->finds.size()), std::min(count, numerel::ListedFindLimit));
    const QStringList lines = found->text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), std::min(count, numerel::ListedFindLimit + 1));
    QCOMPARE(lines.back(), lastLine);
    QCOMPARE(found->text, numerel::reference::NumberSearch(text, 1, false).text);
}

void EngineTests::longQuotesAreCut()
{
    // Blank lines count nothing, so the run from the first letter to the second holds them all.
    const QString text = u"α"_s + u"\r\n"_s.repeated(600) + u"α"_s;
    const auto found = numerel::NumberSearch(text, 2, StigmaMode::Off);
    QVERIFY(found);
    QCOMPARE(found->count, 1);
    const numerel::Find& find = found->finds.front();
    QCOMPARE(find.length, 1202);
    QCOMPARE(find.quote, text.left(500) + u"…"_s);
    QCOMPARE(find.context, text.left(500) + u"…"_s);
    QCOMPARE(found->text, numerel::reference::NumberSearch(text, 2, false).text);

    // A surrogate pair at the cut is not split.
    const QString wide = u"α"_s + u"😀"_s.repeated(300) + u" α"_s;
    const auto cut = numerel::NumberSearch(wide, 2, StigmaMode::Off);
    QVERIFY(cut);
    QCOMPARE(cut->finds.front().quote, wide.left(499) + u"…"_s);
    QCOMPARE(numerel::ShownText(QStringView(wide).mid(1)), wide.mid(1, 500) + u"…"_s);
}

void EngineTests::worstCaseStaysSmall()
{
    // Latin words count nothing: every start before the letter is a find of the whole stretch.
    // The listing grows with the limits, not with the square of the text.
    const QString text = u"lorem ipsum dolor sit amet "_s.repeated(4000) + u"α"_s;
    const auto found = numerel::NumberSearch(text, 1, StigmaMode::Off);
    QVERIFY(found);
    QCOMPARE(found->count, qsizetype(4000 * 5 + 1));
    QVERIFY(found->text.size() < numerel::ListedFindLimit * (2 * numerel::ShownTextLimit + 64));
}

void EngineTests::longRunsTakeLinearTime_data()
{
    // A million characters of the shapes that cost a search the most: a run of words of one
    // letter each (a find at every start, runs as long as the number allows), one word of a
    // million letters, a letter with a million marks, a million signs that end no word. A search
    // whose time grew with the square of the length would take minutes on them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<qsizetype>("count");
    const qsizetype n = 1'000'000;
    // From each of the first 500,000 − 30,000 + 1 words, 30,000 words of 1 end exactly on the
    // number. A later start runs out of text first.
    QTest::newRow("half a million words of value 1, runs of 30000")
        << u"α "_s.repeated(n / 2) << 30000 << qsizetype(n / 2 - 30000 + 1);
    QTest::newRow("half a million words of value 1, runs of 1")
        << u"α "_s.repeated(n / 2) << 1 << qsizetype(n / 2);
    // One word means one start, and after the first α the next letter counts, so that start is
    // dropped.
    QTest::newRow("one word of a million letters") << u"α"_s.repeated(n) << 1 << qsizetype(0);
    // The marks all belong to the α's word and count nothing, so the run from α to the last mark
    // is the single find.
    QTest::newRow("a letter with a million marks")
        << u"α"_s + u"\u0301"_s.repeated(n) << 1 << qsizetype(1);
    // Each % is worth 6 and the million make one word: 6 is reached at the first sign, but the
    // next one counts.
    QTest::newRow("a million signs") << u"%"_s.repeated(n) << 6 << qsizetype(0);
    QTest::newRow("a million spaces, then a letter")
        << u" "_s.repeated(n) + u"α"_s << 1 << qsizetype(1);
}

void EngineTests::longRunsTakeLinearTime()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(qsizetype, count);
    const auto found = numerel::NumberSearch(text, number, StigmaMode::Off);
    QVERIFY(found);
    QCOMPARE(found->count, count);
}

void EngineTests::newTestamentSearchFindsMarkedWords()
{
    const QString nt = SharedText(u"polytonic_nt.txt"_s);
    if (nt.isEmpty())
        QSKIP("the shared Greek texts are absent");
    // Every Ἰησοῦς that stands as a word of its own is a find of 888, as written in the text,
    // also where punctuation touches it.
    const QRegularExpression word(u"(?<![\\p{L}\\p{M}%+/])Ἰησοῦς(?![\\p{L}\\p{M}%+/])"_s);
    qsizetype expected = 0;
    for (auto match = word.globalMatch(nt); match.hasNext(); match.next())
        ++expected;
    QVERIFY(expected > 100);
    const auto found = numerel::NumberSearch(nt, 888, StigmaMode::Off);
    QVERIFY(found);
    QVERIFY(found->count <= numerel::ListedFindLimit);
    qsizetype named = 0;
    for (const numerel::Find& find : found->finds) {
        // Each quote must be cut from the text at its stated start and length, with marks and all.
        QCOMPARE(nt.mid(find.start - 1, find.length), find.quote);
        // Every find whose quote is exactly the name is counted. Other finds of 888 are allowed,
        // but they do not count towards this total.
        named += find.quote == u"Ἰησοῦς"_s;
    }
    QCOMPARE(named, expected);
}

void EngineTests::progressAndCancel()
{
    const QString text = u"ΑΒΓ ΔΕ "_s.repeated(50000);
    QList<qsizetype> reports;
    numerel::SearchControl control;
    control.progress = [&](qsizetype done, qsizetype total) {
        // The text ends with a space, and the total reported is one less than its length.
        QCOMPARE(total, text.size() - 1);
        reports.append(done);
    };
    QVERIFY(numerel::NumberSearch(text, 6, StigmaMode::Off, control));
    QVERIFY(reports.size() > 2);
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    QCOMPARE(reports.last(), text.size() - 1);

    int asked = 0;
    control.progress = nullptr;
    // The second question answers true. The search must then stop without asking again, and return
    // nothing.
    control.cancelled = [&] { return ++asked == 2; };
    QVERIFY(!numerel::NumberSearch(text, 6, StigmaMode::Off, control));
    QCOMPARE(asked, 2);
}

void EngineTests::progressRule()
{
    // The percentage follows every report; the bar moves only by whole percent.
    numerel::ProgressRule rule;
    QCOMPARE(rule.show(0, 1000).percent, 0);
    QVERIFY(!rule.show(4, 1000).barMoves);
    // 5 of 1000 is 0.5 %, which rounds to the even 0. The bar is already at 0, so it stays.
    const auto one = rule.show(5, 1000); // 0.5 % rounds to even 0
    QCOMPARE(one.percent, 0);
    QVERIFY(!one.barMoves);
    // 1.5 % rounds to 2, above the last fill of 0, so the bar moves. 2.4 % after it rounds to 2
    // again and leaves the bar alone.
    const auto two = rule.show(15, 1000); // 1.5 % rounds to 2
    QCOMPARE(two.percent, 2);
    QVERIFY(two.barMoves);
    QVERIFY(!rule.show(24, 1000).barMoves);
    QVERIFY(rule.show(1000, 1000).barMoves);
    // The report at 1000 of 1000 is made twice. The percentage is 100 both times, while only the
    // first moved the bar.
    QCOMPARE(rule.show(1000, 1000).percent, 100);
}

void EngineTests::matchesReferenceOnRandomText()
{
    // A fixed seed makes the same 3000 texts every run, so a failure repeats.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 3000; ++round) {
        QString text = RandomText(random, random.bounded(1, 400));
        // Every fifth text starts with two spaces, which the positions have to count.
        if (round % 5 == 0)
            text.prepend(u"  "_s);
        const bool stigma = round % 2;
        // Every third round the number may be anything up to the limit. The rest stay below 1500,
        // where finds in short texts are more common.
        const int number = round % 3 == 0 ? random.bounded(1, 30001) : random.bounded(1, 1500);
        const auto found = numerel::NumberSearch(text, number, Mode(stigma));
        QVERIFY(found);
        const auto expected = numerel::reference::NumberSearch(text, number, stigma);
        if (found->text != expected.text)
            qWarning() << "text" << text << "number" << number << "stigma" << stigma;
        QCOMPARE(found->text, expected.text);
        QCOMPARE(qint64(found->count), expected.count);
        QCOMPARE(numerel::WordSum(numerel::NormaliseGreek(text), Mode(stigma)),
                 numerel::reference::WordSum(numerel::reference::NormaliseGreek(text), stigma));
    }
}

void EngineTests::matchesReferenceOnRealText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    const QString john = SharedText(u"john14_10-29.txt"_s);
    const QString nt = SharedText(u"polytonic_nt.txt"_s);
    if (john.isEmpty() || nt.isEmpty())
        QSKIP("the shared Greek texts are absent");

    // Every number up to 300 and a spread up to 30000 on a short text; the busiest numbers and
    // the largest on the whole New Testament.
    QList<int> many;
    for (int n = 1; n <= 300; ++n)
        many.append(n);
    // Steps of 997 from 301 give 30 numbers up to 29,214, and 30,000 is added to test the limit
    // itself.
    for (int n = 301; n <= 30000; n += 997)
        many.append(n);
    many.append(30000);
    // The stripped New Testament is built once here, since both the polytonic rows and this one
    // read the long text.
    const QString strippedNt = Stripped(nt);
    QTest::newRow("John 14, polytonic") << john << many;
    QTest::newRow("John 14, capitals without marks") << Stripped(john) << many;
    QTest::newRow("New Testament, polytonic") << nt << QList<int> {6, 1310};
    QTest::newRow("New Testament, capitals without marks")
        << strippedNt << QList<int> {6, 1310, 30000};
}

void EngineTests::matchesReferenceOnRealText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    qint64 finds = 0;
    for (const int number : numbers) {
        for (const bool stigma : {false, true}) {
            const auto found = numerel::NumberSearch(text, number, Mode(stigma));
            QVERIFY(found);
            const auto expected = numerel::reference::NumberSearch(text, number, stigma);
            if (found->text != expected.text)
                qWarning() << "number" << number << "stigma" << stigma;
            QCOMPARE(found->text, expected.text);
            finds += expected.count;
        }
    }
    QVERIFY(finds > 0);
}

void EngineTests::dictionaryWordsOfValue_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("stigma");
    QTest::addColumn<QStringList>("words");
    // στο: 200 + 300 + 70, or 6 + 70 with the pair as the stigma.
    QTest::newRow("accents and case do not count, Greek order")
        << qint64(1310) << false << QStringList {u"αποκάλυψη"_s, u"Αποκάλυψη"_s};
    QTest::newRow("pair as two letters") << qint64(570) << false << QStringList {u"στο"_s};
    QTest::newRow("pair as the stigma") << qint64(76) << true << QStringList {u"στο"_s};
    // Final ς and medial σ both count 200, so ας and σα are each 1 + 200. λόγος, at 373, matches
    // none of the values asked for.
    QTest::newRow("both sigmas count 200")
        << qint64(201) << false << QStringList {u"ας"_s, u"σα"_s};
    QTest::newRow("none") << qint64(3) << false << QStringList {};
}

void EngineTests::dictionaryWordsOfValue()
{
    QFETCH(qint64, value);
    QFETCH(bool, stigma);
    QFETCH(QStringList, words);
    const auto dictionary = common::GreekDictionary::fromWords(
        {u"Αποκάλυψη"_s, u"στο"_s, u"σα"_s, u"ας"_s, u"αποκάλυψη"_s, u"λόγος"_s});
    QCOMPARE(numerel::DictionaryWordsOfValue(*dictionary, value,
                                             stigma ? StigmaMode::On : StigmaMode::Off),
             words);
}

void EngineTests::dictionaryWordsMatchTheWordSum()
{
    // Every word of the system's list, counted one by one as the live sum counts it.
    const auto load = common::LoadGreekDictionary(common::DefaultGreekWordList(), QString());
    if (!load.dictionary)
        QSKIP("The Greek word list (hunspell-el) is not installed");
    const auto& dictionary = *load.dictionary;
    std::array<QHash<qint64, qsizetype>, 2> counts;
    // Every word is summed in both modes, building a count of how many words have each value. The
    // words listed for a value must match that count, and each of them must sum to the value.
    for (qsizetype i = 0; i < dictionary.size(); ++i) {
        const QString counted = numerel::NormaliseGreek(dictionary.word(i));
        ++counts[0][numerel::WordSum(counted, StigmaMode::Off)];
        ++counts[1][numerel::WordSum(counted, StigmaMode::On)];
    }
    for (const StigmaMode mode : {StigmaMode::Off, StigmaMode::On}) {
        for (const qint64 value : {qint64(1310), qint64(777), qint64(1000), qint64(6)}) {
            const QStringList words = numerel::DictionaryWordsOfValue(dictionary, value, mode);
            QCOMPARE(words.size(), counts[int(mode)].value(value));
            for (const QString& word : words)
                QCOMPARE(numerel::WordSum(numerel::NormaliseGreek(word), mode), value);
        }
    }
}

QTEST_GUILESS_MAIN(EngineTests)
#include "engine_tests.moc"
