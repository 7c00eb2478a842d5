// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/shared_text.h"
#include "reference.h"
#include "veskara/engine/beta_code.h"
#include "veskara/engine/conversions.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Beta Code in the older corpora's form: the ASCII letters in upper case, all else as it is.
QString UpperCaseForm(QString betaCode)
{
    // Only the 26 ASCII small letters move, each by its distance from 'a', so 'w' (0x77) becomes
    // 'W' (0x57). Greek letters, digits and Beta Code signs such as ')' or '|' pass through
    // unchanged, so the result differs from the input in case alone.
    for (QChar& c : betaCode) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return betaCode;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named X_data fills the
// rows that slot X then runs once per row, taking each column through QFETCH.
class BetaCodeTests : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void randomTextComesBack();
    void matchesReferenceOnRandomText();
    void newTestamentComesBack_data();
    void newTestamentComesBack();
    void markup_data();
    void markup();
    void longRunsTakeLinearTime_data();
    void longRunsTakeLinearTime();
};

// Each row gives Beta Code, the Unicode it must read as, and how many pieces the reader could not
// convert and left as written.
void BetaCodeTests::reading_data()
{
    QTest::addColumn<QString>("betaCode");
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<int>("unconverted");

    QTest::newRow("the first line of the Odyssey")
        << u"*)/andra moi e)/nnepe, mou=sa"_s << u"Ἄνδρα μοι ἔννεπε, μοῦσα"_s << 0;
    QTest::newRow("the upper-case form reads the same")
        << u"*)/ANDRA MOI E)/NNEPE, MOU=SA"_s << u"Ἄνδρα μοι ἔννεπε, μοῦσα"_s << 0;
    // Only '*' makes a capital, so a letter reads small in either case: 'LoGoS' gives λογος.
    QTest::newRow("a letter in either case is small") << u"LoGoS"_s << u"λογος"_s << 0;
    QTest::newRow("every letter") << u"abgdezhqiklmncoprstufxywv"_s
                                  << u"αβγδεζηθικλμνξοπρστυφχψωϝ"_s << 0;
    QTest::newRow("every capital") << u"*a*b*g*d*e*z*h*q*i*k*l*m*n*c*o*p*r*s*t*u*f*x*y*w*v"_s
                                   << u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩϜ"_s << 0;
    QTest::newRow("breathings") << u"a) a( r( *r("_s << u"ἀ ἁ ῥ Ῥ"_s << 0;
    QTest::newRow("accents, the acute as tonos (NFC)") << u"a/ a\\ a="_s << u"ά ὰ ᾶ"_s << 0;
    QTest::newRow("diaeresis, alone and with an accent")
        << u"i+ u+ i+/ u+\\"_s << u"ϊ ϋ ΐ ῢ"_s << 0;
    QTest::newRow("iota subscript") << u"a| h/| w=|"_s << u"ᾳ ῄ ῷ"_s << 0;
    QTest::newRow("marks after the letter in any order")
        << u"w(=| w|=( w=|( w(|="_s << u"ᾧ ᾧ ᾧ ᾧ"_s << 0;
    QTest::newRow("capital: marks between asterisk and letter")
        << u"*)/a *(\\e *)=h *+i"_s << u"Ἄ Ἓ Ἦ Ϊ"_s << 0;
    QTest::newRow("capital: accent without breathing") << u"*/a *\\o"_s << u"Ά Ὸ"_s << 0;
    QTest::newRow("capital: iota subscript after or before the letter")
        << u"*(=w| *(=|w *a| *)a|"_s << u"ᾯ ᾯ ᾼ ᾈ"_s << 0;
    // Without a digit, the reader picks the sigma's form by what follows it. A letter keeps σ,
    // while a space, punctuation, an apostrophe, a line end or the end of the text gives ς:
    // 'sa/s.' reads as σάς.
    QTest::newRow("sigma by its place")
        << u"sos sa/s. lo/gos, s *s"_s << u"σος σάς. λόγος, ς Σ"_s << 0;
    QTest::newRow("sigma before apostrophe, line end and end of text")
        << u"as' as\r\nas\nas"_s << u"ας’ ας\r\nας\nας"_s << 0;
    QTest::newRow("sigma before a capital or a Greek letter") << u"s*a sα"_s << u"σΑ σα"_s << 0;
    // A digit fixes the form whatever follows: s1 gives σ, s2 gives ς and s3 gives ϲ. So 's11' is
    // s1 followed by a plain digit 1.
    QTest::newRow("numbered sigmas, whatever follows")
        << u"s1 s2a s3 *s3 s11"_s << u"σ ςα ϲ Ϲ σ1"_s << 0;
    QTest::newRow("punctuation") << u"a: b; g' d, e."_s << u"α· β; γ’ δ, ε."_s << 0;
    QTest::newRow("digits, brackets, spaces and other characters stay")
        << u"[1] - 2\t«a»"_s << u"[1] - 2\t«α»"_s << 0;
    QTest::newRow("line ends stay") << u"a\r\nb\ng\rd\r\n"_s << u"α\r\nβ\nγ\rδ\r\n"_s << 0;

    // What cannot be read is kept as written and counted.
    QTest::newRow("a mark with no letter") << u") a"_s << u") α"_s << 1;
    QTest::newRow("marks after a space") << u"a /(b"_s << u"α /(β"_s << 2;
    QTest::newRow("an asterisk with no letter") << u"*) a *"_s << u"*) α *"_s << 2;
    QTest::newRow("marks the letter cannot carry") << u"e= b) a)( a//"_s << u"ε= β) α)( α//"_s << 4;
    QTest::newRow("marks on a capital that cannot carry them") << u"*=e"_s << u"Ε="_s << 1;
    QTest::newRow("marks on a sigma") << u"s)a"_s << u"ς)α"_s << 1;
    // Twelve characters here have no reading (j # $ & % @ ^ < > { } ?), and the count is 12. The
    // digits after '#' and '%' and the spaces are not counted.
    QTest::newRow("unknown codes")
        << u"j #1 $ & %2 @ ^ <>{} ?"_s << u"j #1 $ & %2 @ ^ <>{} ?"_s << 12;
    // Empty input gives an empty text and a count of zero.
    QTest::newRow("empty") << QString() << QString() << 0;
}

void BetaCodeTests::reading()
{
    QFETCH(QString, betaCode);
    QFETCH(QString, unicode);
    QFETCH(int, unconverted);
    // Besides the expected text and count, every reading must already be in NFC. A decomposed
    // result that looks the same still fails the last comparison.
    const veskara::BetaCodeText read = veskara::BetaCodeToUnicode(betaCode);
    QCOMPARE(read.text, unicode);
    QCOMPARE(read.unconverted, unconverted);
    QCOMPARE(read.text, read.text.normalized(QString::NormalizationForm_C));
}

// Each row gives Unicode, the Beta Code it must write as, and how many characters were written as
// they stand because their Beta Code would read back as something else.
void BetaCodeTests::writing_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("betaCode");
    QTest::addColumn<int>("unconverted");

    QTest::newRow("the first line of the Odyssey")
        << u"Ἄνδρα μοι ἔννεπε, μοῦσα"_s << u"*)/andra moi e)/nnepe, mou=sa"_s << 0;
    // The marks always come out after the letter in one order: breathing, then accent, then iota
    // subscript, with '+' written before the accent.
    QTest::newRow("marks in the usual order")
        << u"ᾄ ΐ ῢ ᾧ ἂ ῥ"_s << u"a)/| i+/ u+\\ w(=| a)\\ r("_s << 0;
    QTest::newRow("capitals: iota subscript after the letter")
        << u"ᾯ ᾼ Ἄ Ῥ \u0386 Ϊ"_s << u"*(=w| *a| *)/a *(r */a *+i"_s << 0;
    // Both acute forms, the oxia of the extended block and the tonos of the basic block, are
    // written as '/'. The reader gives back ά in NFC, which is the tonos form, so round trips
    // compare with NFC.
    QTest::newRow("the acute as oxia or tonos") << u"\u1F71 \u03AC \u1FD3"_s << u"a/ a/ i+/"_s << 0;
    QTest::newRow("marks written apart from the letter")
        << u"α\u0313\u0301 ω\u0314\u0342\u0345"_s << u"a)/ w(=|"_s << 0;
    QTest::newRow("sigmas that read back by their place")
        << u"σος λόγος, Σ"_s << u"sos lo/gos, *s"_s << 0;
    // A sigma whose place would not give its form back gets a digit: σ before a space or comma
    // takes s1, and ς before a letter takes s2.
    QTest::newRow("sigmas against their place") << u"σ ςα σ, ϲ Ϲ"_s << u"s1 s2a s1, s3 *s3"_s << 0;
    // Before a 1, 2 or 3, the sigma carries its own digit, or the following digit would be read as
    // the sigma's number: ς1 gives s21. The digit 4 names no form, so s4 already reads as ς by its
    // place.
    QTest::newRow("sigma before the digits of the numbered forms")
        << u"ς1 σ2 ς4 Σ3"_s << u"s21 s12 s4 *s13"_s << 0;
    QTest::newRow("punctuation") << u"α· β; γ’ δ\u0387 ε\u037E"_s << u"a: b; g' d: e;"_s << 0;
    QTest::newRow("digamma") << u"ϝ Ϝ"_s << u"v *v"_s << 0;
    QTest::newRow("line ends stay") << u"α\r\nβ\nγ\r"_s << u"a\r\nb\ng\r"_s << 0;
    QTest::newRow("characters without a code stay uncounted")
        << u"«ϐ» — ᾰ 1 [2] - ,."_s << u"«ϐ» — ᾰ 1 [2] - ,."_s << 0;
    QTest::newRow("characters that would read back otherwise are counted")
        << u"café a* (α) x:y 'τ' j#"_s << u"café a* (a) x:y 't' j#"_s << 12;
}

void BetaCodeTests::writing()
{
    QFETCH(QString, unicode);
    QFETCH(QString, betaCode);
    QFETCH(int, unconverted);
    const veskara::BetaCodeText written = veskara::UnicodeToBetaCode(unicode);
    QCOMPARE(written.text, betaCode);
    QCOMPARE(written.unconverted, unconverted);
    // A round trip is checked only when nothing was left as written. Both the written text and its
    // upper-case form must then read back as the NFC form of the input.
    if (unconverted == 0) {
        const QString nfc = unicode.normalized(QString::NormalizationForm_C);
        QCOMPARE(veskara::BetaCodeToUnicode(written.text).text, nfc);
        QCOMPARE(veskara::BetaCodeToUnicode(UpperCaseForm(written.text)).text, nfc);
    }
}

// Random text of every Greek character with a code, sigmas in every neighbourhood, digits and
// other characters: written without a count, it reads back as its NFC form.
void BetaCodeTests::randomTextComesBack()
{
    // The sigma forms, digits and punctuation are separate pieces, so random joins put every sigma
    // beside every kind of neighbour. The lone U+0301 lands after whatever piece precedes it.
    QStringList pieces = {u"σ"_s, u"ς"_s,    u"ϲ"_s, u"Ϲ"_s, u"Σ"_s, u"1"_s, u"2"_s,
                          u"3"_s, u" "_s,    u","_s, u"·"_s, u";"_s, u"’"_s, u"-"_s,
                          u"["_s, u"\r\n"_s, u"ϐ"_s, u"ᾰ"_s, u"«"_s, u"ϝ"_s, u"\u0301"_s};
    // From the Greek ranges, only the code points Qt calls letters are taken, so unassigned points
    // and spacing marks never enter the text.
    for (char16_t c = 0x0386; c <= 0x03CE; ++c) {
        if (QChar(c).isLetter())
            pieces << QString(QChar(c));
    }
    for (char16_t c = 0x1F00; c <= 0x1FFC; ++c) {
        if (QChar(c).isLetter())
            pieces << QString(QChar(c));
    }
    // A fixed seed makes every run draw the same 3000 texts, so a failure can be repeated.
    QRandomGenerator random(23);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // bounded(1, 30) excludes its upper bound, so each text has 1 to 29 pieces.
        const int length = random.bounded(1, 30);
        for (int i = 0; i < length; ++i)
            text += pieces[random.bounded(int(pieces.size()))];
        const veskara::BetaCodeText written = veskara::UnicodeToBetaCode(text);
        QCOMPARE(written.unconverted, 0);
        const QString nfc = text.normalized(QString::NormalizationForm_C);
        QCOMPARE(veskara::BetaCodeToUnicode(written.text).text, nfc);
        QCOMPARE(veskara::BetaCodeToUnicode(UpperCaseForm(written.text)).text, nfc);
    }
}

// Random Beta Code, well and badly formed, and random Unicode: the engine reads and writes as
// the plain forms do, counts included.
void BetaCodeTests::matchesReferenceOnRandomText()
{
    QStringList betaPieces;
    for (const QChar c : u"abgdezhqiklmncoprstufxywvjABSWVJ*)(+/\\=|123 ,.:;'-#$%&@^<>{}?~`\r\n"_s)
        betaPieces << QString(c);
    // The asterisk and both sigma letters are already in the list; adding them again makes them
    // twice as likely to be drawn. The pieces ά and ϐ put non-ASCII characters inside the Beta
    // Code.
    betaPieces << u"*"_s << u"s"_s << u"S"_s << u"ά"_s << u"ϐ"_s;
    QStringList unicodePieces = {
        u"σ"_s,      u"ς"_s,      u"Σ"_s, u"1"_s,      u"a"_s,      u"*"_s,      u")"_s,
        u":"_s,      u"'"_s,      u" "_s, u"\u0301"_s, u"\u0313"_s, u"\u0345"_s, u"\u0387"_s,
        u"\u037E"_s, u"\u1FEF"_s, u"ϝ"_s, u"ϲ"_s,      u"Ϲ"_s,      u"j"_s,      u"#"_s};
    // Unlike randomTextComesBack, this takes every code point of the range, letter or not, so
    // unassigned points and lone marks reach both writers.
    for (char16_t c = 0x0370; c < 0x0400; ++c)
        unicodePieces << QString(QChar(c));
    for (char16_t c = 0x1F00; c <= 0x1FFE; ++c)
        unicodePieces << QString(QChar(c));

    QRandomGenerator random(2326);
    // Each text joins 1 to 24 pieces drawn from the given list.
    const auto pick = [&random](const QStringList& pieces) {
        QString text;
        const int length = random.bounded(1, 25);
        for (int i = 0; i < length; ++i)
            text += pieces[random.bounded(int(pieces.size()))];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const QString betaCode = pick(betaPieces);
        const veskara::BetaCodeText read = veskara::BetaCodeToUnicode(betaCode);
        // Both results, the text and the count, must equal those of the implementation in the
        // reference namespace.
        const veskara::BetaCodeText expectedRead = veskara::reference::BetaCodeToUnicode(betaCode);
        QCOMPARE(read.text, expectedRead.text);
        QCOMPARE(read.unconverted, expectedRead.unconverted);

        const QString unicode = pick(unicodePieces);
        const veskara::BetaCodeText written = veskara::UnicodeToBetaCode(unicode);
        const veskara::BetaCodeText expectedWritten =
            veskara::reference::UnicodeToBetaCode(unicode);
        QCOMPARE(written.text, expectedWritten.text);
        QCOMPARE(written.unconverted, expectedWritten.unconverted);
    }
}

void BetaCodeTests::newTestamentComesBack_data()
{
    QTest::addColumn<bool>("upperCase");
    QTest::newRow("lower-case form") << false;
    QTest::newRow("upper-case form") << true;
}

void BetaCodeTests::newTestamentComesBack()
{
    QFETCH(bool, upperCase);
    // SharedText gives an empty string when the file cannot be found, and then the test is
    // skipped, not failed.
    const QString text = common::SharedText(u"polytonic_nt.txt"_s);
    if (text.isEmpty())
        QSKIP("the shared Greek texts are not beside this source tree");
    const veskara::BetaCodeText written = veskara::UnicodeToBetaCode(text);
    QCOMPARE(written.unconverted, 0);
    // Every written character must be ASCII. QVERIFY2 prints the first character that is not.
    for (const QChar c : written.text)
        QVERIFY2(c.unicode() < 128, qPrintable(QString(c)));
    const QString betaCode = upperCase ? UpperCaseForm(written.text) : written.text;
    const veskara::BetaCodeText read = veskara::BetaCodeToUnicode(betaCode);
    QCOMPARE(read.unconverted, 0);
    // The text read back is compared with the shared text itself, not with its NFC form.
    QCOMPARE(read.text, text);
}

void BetaCodeTests::markup_data()
{
    // The markup uses the sign keys the tables define: ']' for psili, '[' for dasia, '/' for the
    // acute, '-' for perispomeni, '_' for iota subscript, '..' for diaeresis and '*' for the ano
    // teleia.
    QTest::addColumn<QString>("betaCode");
    QTest::addColumn<QString>("markup");
    QTest::newRow("breathing, accent and subscript keys")
        << u"*)/andra e)n r(h/mata| w(=|"_s << u"]/Ανδρα ]εν [ρ/ηματ_α [-_ω"_s;
    QTest::newRow("diaeresis keys") << u"i+/ u+ i+"_s << u"../ι ..υ ..ι"_s;
    QTest::newRow("ano teleia and question mark keys") << u"a: b;"_s << u"α* β;"_s;
    QTest::newRow("a capital with no key stays a letter") << u"*/a"_s << u"Ά"_s;
    QTest::newRow("line ends stay") << u"a)\r\nb\r\n"_s << u"]α\r\nβ\r\n"_s;
}

void BetaCodeTests::markup()
{
    QFETCH(QString, betaCode);
    QFETCH(QString, markup);
    // The markup is checked twice. It must match the row, and converted through references to
    // characters and then to NFC, it must equal the direct reading of the Beta Code.
    const veskara::BetaCodeText converted = veskara::BetaCodeToMarkup(betaCode);
    QCOMPARE(converted.text, markup);
    QCOMPARE(converted.unconverted, 0);
    // The markup stands for the letters that the Beta Code does.
    QCOMPARE(veskara::ReferencesToCharacters(veskara::MarkupToReferences(markup))
                 .normalized(QString::NormalizationForm_C),
             veskara::BetaCodeToUnicode(betaCode).text);
}

void BetaCodeTests::longRunsTakeLinearTime_data()
{
    // Each direction on a million characters of the shapes that cost it the most: long runs of
    // marks, long words of letters decomposed and composed again. A conversion whose time grew
    // with the square of the length would take minutes on them.
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("unconverted");
    const qsizetype n = 1'000'000;
    // k is 333333, so each shape below comes to about a million characters.
    const qsizetype k = n / 3;
    // One letter and its marks in the order they are written, after it the marks that it could
    // carry only once.
    const QString composedMarks = u"\u0313\u0301"_s.repeated(k - 1) + u"\u0345"_s.repeated(k - 1);
    // The letter takes the first psili, acute and subscript, and the rest stay as marks. The
    // expected output puts every psili–acute pair before every subscript: canonical order puts
    // U+0345 (class 240) after the class-230 marks. These leftover marks are not counted.
    QTest::newRow("to Beta Code: a letter with a million marks")
        << u"to"_s << u"α"_s + u"\u0313\u0301\u0345"_s.repeated(k) << u"a)/|"_s + composedMarks
        << 0;
    // With the marks in reverse order the output is the same, because the letter gets the same
    // three marks.
    QTest::newRow("to Beta Code: a million marks in reverse order")
        << u"to"_s << u"α"_s + u"\u0345\u0313\u0301"_s.repeated(k) << u"a)/|"_s + composedMarks
        << 0;
    // The mark with no letter is kept as it is in the Beta Code output, uncounted, and each of the
    // million ἄ is written a)/.
    QTest::newRow("to Beta Code: a mark, then a million composed letters")
        << u"to"_s << u"\u0301 "_s + u"\u1F04"_s.repeated(n) << u"\u0301 "_s + u"a)/"_s.repeated(n)
        << 0;
    QTest::newRow("to Beta Code: a million letters with their accents apart")
        << u"to"_s << u"α\u0301"_s.repeated(n / 2) << u"a/"_s.repeated(n / 2) << 0;
    // Reading, the whole run of marks after the first three is kept as written and counted once,
    // so the count is 1 whatever the run's length.
    QTest::newRow("from Beta Code: a letter with a million marks")
        << u"from"_s << u"a"_s + u")/|"_s.repeated(k) << u"α"_s + u")/|"_s.repeated(k) << 1;
    // An asterisk followed only by breathings is likewise kept whole and counted once.
    QTest::newRow("from Beta Code: an asterisk with a million marks")
        << u"from"_s << u"*"_s + u")"_s.repeated(n) << u"*"_s + u")"_s.repeated(n) << 1;
    QTest::newRow("from Beta Code: a word of a million accented letters")
        << u"from"_s << u"a/"_s.repeated(n / 2) << u"\u03AC"_s.repeated(n / 2) << 0;
    QTest::newRow("to markup: a letter with a million marks")
        << u"markup"_s << u"a"_s + u")/|"_s.repeated(k) << u"α"_s + u")/|"_s.repeated(k) << 1;
}

void BetaCodeTests::longRunsTakeLinearTime()
{
    QFETCH(QString, direction);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, unconverted);
    veskara::BetaCodeText converted;
    // Any direction other than "to" and "from" runs the markup conversion.
    if (direction == u"to"_s)
        converted = veskara::UnicodeToBetaCode(text);
    else if (direction == u"from"_s)
        converted = veskara::BetaCodeToUnicode(text);
    else
        converted = veskara::BetaCodeToMarkup(text);
    QVERIFY(converted.text == expected); // QCOMPARE would print a million characters
    QCOMPARE(converted.unconverted, unconverted);
}

QTEST_GUILESS_MAIN(BetaCodeTests)
#include "beta_code_tests.moc"
