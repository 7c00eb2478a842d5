// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/shared_text.h"
#include "reference.h"
#include "veskara/engine/conversions.h"
#include "veskara/engine/markup_tables.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using common::TonosToOxia;

// Half the pieces from the first `special` tokens, so that their rare joins do happen.
QString Pick(QRandomGenerator& random, const QStringList& tokens, int special, int count)
{
    // Each draw flips a coin: heads picks among the first special tokens, tails among all of them.
    // The hand-listed tokens thus come up in about half the draws, however long the table rows
    // make the list.
    QString text;
    for (int i = 0; i < count; ++i) {
        const int range = random.bounded(2) ? special : int(tokens.size());
        text += tokens[random.bounded(range)];
    }
    return text;
}

// Pieces of markup and references, whose random joins meet every overlap the tables allow.
QStringList Tokens()
{
    // These 41 hand-listed pieces come first: bare, partial and malformed references, stray signs,
    // and letters in composed forms from both Greek blocks.
    QStringList tokens = {
        u";"_s,      u"&#894"_s,  u"&#894&#894"_s, u"&#894;"_s, u"&#"_s,     u"#"_s,
        u"&"_s,      u"894"_s,    u"8"_s,          u"0"_s,      u"&#-"_s,    u"&#¶"_s,
        u"\u00B6"_s, u"-"_s,      u"."_s,          u"["_s,      u"]"_s,      u"("_s,
        u")"_s,      u"/"_s,      u"\\"_s,         u"_"_s,      u"*"_s,      u" "_s,
        u"\r\n"_s,   u"α"_s,      u"ι"_s,          u"υ"_s,      u"Α"_s,      u"ω"_s,
        u"ρ"_s,      u"x"_s,      u"&#0894;"_s,    u"&#8230"_s, u"\u1F00"_s, u"\u1F71"_s,
        u"\u03AC"_s, u"\u037E"_s, u"\u03CA"_s,     u"\u1FBC"_s, u"\u1FE4"_s};
    // Each table row adds its key and its reference, and each legacy entry its reference. The list
    // thus grows by 2 × MarkupRowCount + LegacyReferenceCount, which matchesReferenceOnRandomText
    // subtracts to get back the 41.
    for (int row = 0; row < veskara::MarkupRowCount; ++row)
        tokens << veskara::MarkupKey(row).toString() << veskara::MarkupRef(row);
    for (int k = 0; k < veskara::LegacyReferenceCount; ++k)
        tokens << veskara::LegacyReferenceAt(k).reference.toString();
    return tokens;
}

} // namespace

class EngineTests : public QObject
{
    Q_OBJECT
private slots:
    void tableRows_data();
    void tableRows();
    void tableKeysNameTheirLetters();
    void noKeyInsideALaterKey();
    void monotonicEntriesFollowTheRule();
    void splitParagraphs_data();
    void splitParagraphs();
    void markupToReferences_data();
    void markupToReferences();
    void referencesToMarkup_data();
    void referencesToMarkup();
    void referencesBackToSameMarkup();
    void toMonotonic_data();
    void toMonotonic();
    void dialytikaStays_data();
    void dialytikaStays();
    void toMarkup_data();
    void toMarkup();
    void matchesReferenceOnRandomText();
    void matchesReferenceOnNewTestament();
    void noLengthLimit();
    void orthographicMonotonic_data();
    void orthographicMonotonic();
    void orthographicMonotonicOnNewTestament();
    void normalForms_data();
    void normalForms();
    void normalFormsMatchQtOnRandomText();
    void longRunsTakeLinearTime_data();
    void longRunsTakeLinearTime();
};

void EngineTests::tableRows_data()
{
    // The rows are spot checks. Each names a table row, the key MarkupKey gives for it, and the
    // decimal character reference MarkupRef gives.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("reference");
    QTest::newRow("row 0 question mark") << 0 << u";"_s << u"&#894;"_s;
    QTest::newRow("row 1 first four-sign key") << 1 << u"[/_Α"_s << u"&#8077;"_s;
    QTest::newRow("psili perispomeni capital alpha") << 6 << u"]-_Α"_s << u"&#8078;"_s;
    QTest::newRow("dasia perispomeni capital alpha") << 5 << u"[-_Α"_s << u"&#8079;"_s;
    QTest::newRow("psili perispomeni omega") << 40 << u"]-_ω"_s << u"&#8102;"_s;
    QTest::newRow("dasia perispomeni omega") << 39 << u"[-_ω"_s << u"&#8103;"_s;
    QTest::newRow("dasia oxia capital alpha") << 41 << u"[/Α"_s << u"&#7949;"_s;
    QTest::newRow("psili oxia capital alpha") << 44 << u"]/Α"_s << u"&#7948;"_s;
    // These rows use the bracket signs. Rows 205 and 207 further down still read the parenthesis
    // keys of earlier texts, and they give the same references.
    QTest::newRow("dasia oxia iota takes the legend's bracket") << 110 << u"[/ι"_s << u"&#7989;"_s;
    QTest::newRow("psili upsilon takes the legend's bracket") << 181 << u"]υ"_s << u"&#8016;"_s;
    QTest::newRow("psili omega takes the legend's bracket") << 186 << u"]ω"_s << u"&#8032;"_s;
    QTest::newRow("dialytika alone takes the tonos block") << 116 << u"..ι"_s << u"&#970;"_s;
    QTest::newRow("last two-sign key") << 192 << u"]ρ"_s << u"&#8164;"_s;
    QTest::newRow("ano teleia") << 193 << u"*"_s << u"&#903;"_s;
    QTest::newRow("alpha with tonos is a number now") << 195 << u"\u0386"_s << u"&#902;"_s;
    QTest::newRow("en dash is a number now") << 198 << u"\u2013"_s << u"&#8211;"_s;
    QTest::newRow("byte 146 row has a number now") << 199 << u"\u2019"_s << u"&#900;"_s;
    QTest::newRow("em dash is a number now") << 203 << u"\u2014"_s << u"&#8212;"_s;
    QTest::newRow("last numbered row bullet") << 204 << u"\u2022"_s << u"&#8226;"_s;
    QTest::newRow("parenthesis key for iota still read") << 205 << u"(/ι"_s << u"&#7989;"_s;
    QTest::newRow("parenthesis key for omega still read") << 207 << u")ω"_s << u"&#8032;"_s;
    QTest::newRow("capital rho with dasia") << 208 << u"[Ρ"_s << u"&#8172;"_s;
}

void EngineTests::tableRows()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QString, reference);
    QCOMPARE(veskara::MarkupKey(row), key);
    QCOMPARE(veskara::MarkupRef(row), reference);
}

void EngineTests::tableKeysNameTheirLetters()
{
    // Each letter key's signs are exactly the marks of its character's decomposition.
    const QHash<QString, QString> marks = {
        {u"["_s, u"\u0314"_s}, {u"("_s, u"\u0314"_s}, {u"]"_s, u"\u0313"_s},
        {u")"_s, u"\u0313"_s}, {u"/"_s, u"\u0301"_s}, {u"\\"_s, u"\u0300"_s},
        {u"-"_s, u"\u0342"_s}, {u"_"_s, u"\u0345"_s}, {u".."_s, u"\u0308"_s}};
    QSet<QString> keys;
    // Row 0 is skipped, and so is every row IsLetterRow rejects, leaving the rows whose key is
    // signs followed by one letter.
    for (int row = 1; row < veskara::KeyRowCount; ++row) {
        if (!veskara::IsLetterRow(row))
            continue;
        const QString key = veskara::MarkupKey(row).toString();
        // No two letter rows may share a key.
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        QString expected = key.right(1);
        QString signs = key.chopped(1);
        QStringList wanted;
        while (!signs.isEmpty()) {
            // Signs are read from the left, one character each, except '..', which stands for one
            // diaeresis. '[' and '(' both name the dasia, and ']' and ')' the psili.
            const QString sign = signs.startsWith(u".."_s) ? u".."_s : signs.left(1);
            QVERIFY2(marks.contains(sign), qPrintable(key));
            wanted << marks[sign];
            signs.remove(0, sign.size());
        }
        // MarkupCode gives the row's character. Its NFD form is the base letter followed by its
        // combining marks.
        const QString decomposed = QString(QChar(char16_t(veskara::MarkupCode(row))))
                                       .normalized(QString::NormalizationForm_D);
        QStringList got;
        for (qsizetype i = 1; i < decomposed.size(); ++i)
            got << decomposed.mid(i, 1);
        // Both lists are sorted, so the key may name the marks in any order, while NFD gives them
        // in canonical order.
        wanted.sort();
        got.sort();
        QCOMPARE(decomposed.left(1), expected);
        QVERIFY2(got == wanted, qPrintable(u"row %1 %2"_s.arg(row).arg(key)));
    }
}

void EngineTests::noKeyInsideALaterKey()
{
    // The longest-first order that every conversion relies on. Row 199 repeats row 196.
    for (int row = 0; row < veskara::MarkupRowCount; ++row) {
        // If an earlier row's key sat inside a later one, a pass trying rows in table order would
        // match the short key inside the long one. Since '[/_α' and '_α' are both rows, '_α' must
        // come after '[/_α'.
        for (int later = row + 1; later < veskara::MarkupRowCount; ++later) {
            // Rows 196 and 199 have the same key, so each contains the other, and this one pair is
            // let through.
            if (row == 196 && later == 199)
                continue;
            QVERIFY2(!veskara::MarkupKey(later).contains(veskara::MarkupKey(row)),
                     qPrintable(u"row %1 inside row %2"_s.arg(row).arg(later)));
        }
    }
}

void EngineTests::monotonicEntriesFollowTheRule()
{
    // The two strings line up letter for letter: index i of bare is the vowel and index i of
    // withTonos is the same vowel with tonos.
    const QString withTonos = u"άέήίόύώΆΈΉΊΌΎΏ"_s;
    const QString bare = u"αεηιουωΑΕΗΙΟΥΩ"_s;
    int filled = 0;
    QCOMPARE(veskara::MonotonicEntry(0), char16_t(0));
    // Entry j stands for code point 7935 + j, so entry 1 is U+1F00 and entry 255 is U+1FFE. The
    // expected value is 0 for a character that is not a letter or does not decompose.
    for (int j = 1; j <= 255; ++j) {
        const QChar c(char16_t(7935 + j));
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        char16_t expected = 0;
        if (c.isLetter() && d != QString(c)) {
            // Grave, acute and perispomeni all become the tonos. A breathing, subscript, vrachy or
            // macron is just dropped. Example: U+1F04 decomposes to α + U+0313 + U+0301; it has an
            // accent and α is at index 0 of bare, so the entry is ά.
            const bool accent =
                d.contains(u'\u0301') || d.contains(u'\u0300') || d.contains(u'\u0342');
            const qsizetype base = bare.indexOf(d[0]);
            expected = d[0].unicode();
            if (accent && base >= 0)
                expected = withTonos[base].unicode();
            // The diaeresis stays, with the tonos where there was an accent.
            if (d.contains(u'\u0308')) {
                // Example: U+1FD7 decomposes to ι + U+0308 + U+0342; the accent makes it ι with
                // diaeresis and acute, which NFC composes to U+0390.
                const QString kept = (QString(d[0]) + u"\u0308"_s + (accent ? u"\u0301"_s : u""_s))
                                         .normalized(QString::NormalizationForm_C);
                QCOMPARE(kept.size(), 1);
                expected = kept[0].unicode();
            }
        }
        QVERIFY2(veskara::MonotonicEntry(j) == expected, qPrintable(u"entry %1"_s.arg(j)));
        filled += expected != 0;
    }
    // Every letter of the block: none is left polytonic.
    QCOMPARE(filled, 218);
    // Breathing-only letters lose everything but the base letter: entry 1 (U+1F00) gives α and
    // entry 237 (U+1FEC) gives Ρ.
    QCOMPARE(veskara::MonotonicEntry(1), u'α');
    QCOMPARE(veskara::MonotonicEntry(189), u'Α');
    QCOMPARE(veskara::MonotonicEntry(237), u'Ρ');
    QCOMPARE(veskara::MonotonicEntry(253), u'Ω');
}

void EngineTests::splitParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    // A CR ends a paragraph, and the LF after it starts the next one: 'a\r\nb\r' gives 'a' and
    // '\nb'.
    QTest::newRow("LF travels with the next paragraph")
        << u"a\r\nb\r"_s << QStringList {u"a"_s, u"\nb"_s};
    QTest::newRow("no final CR") << u"a\r\nb"_s << QStringList {u"a"_s, u"\nb"_s};
    QTest::newRow("one line without CR") << u"a"_s << QStringList {u"a"_s};
    QTest::newRow("final CR leaves no empty paragraph") << u"a\r"_s << QStringList {u"a"_s};
    QTest::newRow("final CR LF leaves a lone LF") << u"a\r\n"_s << QStringList {u"a"_s, u"\n"_s};
    QTest::newRow("empty lines kept") << u"a\r\r\nb"_s << QStringList {u"a"_s, u""_s, u"\nb"_s};
    QTest::newRow("lone LF does not split") << u"a\nb"_s << QStringList {u"a\nb"_s};
}

void EngineTests::splitParagraphs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    QCOMPARE(veskara::SplitParagraphs(text), paragraphs);
    // The engine and the reference implementation must both give the expected list.
    QCOMPARE(veskara::reference::SplitParagraphs(text), paragraphs);
}

void EngineTests::markupToReferences_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("references");
    QTest::newRow("four signs") << u"[/_α"_s << u"&#8069;"_s;
    QTest::newRow("three signs") << u"[/α"_s << u"&#7941;"_s;
    QTest::newRow("accent and subscript") << u"/_α"_s << u"&#8116;"_s;
    QTest::newRow("subscript alone") << u"_α"_s << u"&#8115;"_s;
    QTest::newRow("dialytika") << u"..ι"_s << u"&#970;"_s;
    QTest::newRow("dialytika and oxia") << u"../υ"_s << u"&#8163;"_s;
    // Every ASCII semicolon becomes &#894;, even the one that ends another reference: '&#8069;'
    // gives '&#8069&#894;'. An &#894; already in the text is kept as one unit.
    QTest::newRow("every semicolon, also near the start")
        << u"Τί; Ναί; Όχι;"_s << u"Τί&#894; Ναί&#894; Όχι&#894;"_s;
    QTest::newRow("existing question reference kept") << u"α&#894; β;"_s << u"α&#894; β&#894;"_s;
    QTest::newRow("semicolon right after the reference") << u"&#894;;"_s << u"&#894;&#894;"_s;
    QTest::newRow("other references get their semicolon converted")
        << u"&#8069;"_s << u"&#8069&#894;"_s;
    QTest::newRow("ano teleia") << u"*"_s << u"&#903;"_s;
    QTest::newRow("ellipsis") << u"\u2026"_s << u"&#8230;"_s;
    QTest::newRow("en dash") << u"\u2013"_s << u"&#8211;"_s;
    QTest::newRow("em dash") << u"\u2014"_s << u"&#8212;"_s;
    QTest::newRow("alpha with tonos") << u"\u0386"_s << u"&#902;"_s;
    QTest::newRow("apostrophe takes row 196") << u"\u2019"_s << u"&#8217;"_s;
    QTest::newRow("legend's keys: ἵνα, οὐ, ὠδή")
        << u"[/ινα ο]υ ]ωδ/η"_s << u"&#7989;να ο&#8016; &#8032;δ&#8053;"_s;
    QTest::newRow("parenthesis keys of earlier texts")
        << u"(/ινα ο)υ )ωδ/η"_s << u"&#7989;να ο&#8016; &#8032;δ&#8053;"_s;
    QTest::newRow("capital rho with dasia") << u"[Ρόδος [ρ"_s << u"&#8172;όδος &#8165;"_s;
    // Keys match exactly. A capital with no row, or a Latin look-alike, leaves the text as it was.
    QTest::newRow("psili on capital upsilon is no key") << u"]Υ"_s << u"]Υ"_s;
    QTest::newRow("case-sensitive capital") << u"[/Α"_s << u"&#7949;"_s;
    QTest::newRow("case-sensitive small") << u"[/α"_s << u"&#7941;"_s;
    QTest::newRow("Latin look-alike is no key") << u"[/a"_s << u"[/a"_s;
    // The key must end at the letter, so a stray '[' before '[/_α' stays as text.
    QTest::newRow("stray signs before a key kept") << u"[[/_α"_s << u"[&#8069;"_s;
    QTest::newRow("sign run without a key kept") << u"//_"_s << u"//_"_s;
    // '-α' is the perispomeni key, so a hyphen right before a Greek letter is read as the accent.
    QTest::newRow("hyphen before a letter is perispomeni") << u"a-α"_s << u"a&#8118;"_s;
    QTest::newRow("plain letters and tags pass") << u"<b>λόγος</b>"_s << u"<b>λόγος</b>"_s;
    QTest::newRow("sample start") << u"10 ο)υ πιστε/υεις [/οτι ]εγ\\ω"_s
                                  << u"10 ο&#8016; πιστε&#8059;εις &#8005;τι &#7952;γ&#8060;"_s;
    QTest::newRow("empty") << QString() << QString();
}

void EngineTests::markupToReferences()
{
    QFETCH(QString, markup);
    QFETCH(QString, references);
    QCOMPARE(veskara::MarkupToReferences(markup), references);
    QCOMPARE(veskara::reference::MarkupToReferences(markup), references);
}

void EngineTests::referencesToMarkup_data()
{
    // The reverse direction. A reference without its semicolon, followed by &#894;, is read as a
    // whole reference, which undoes the semicolon conversion of markupToReferences.
    QTest::addColumn<QString>("references");
    QTest::addColumn<QString>("markup");
    QTest::newRow("page line text") << u"&#7952;ν &#8165;&#8053;ματα"_s << u"]εν [ρ/ηματα"_s;
    QTest::newRow("question mark") << u"&#894;"_s << u";"_s;
    QTest::newRow("ano teleia") << u"&#903;"_s << u"*"_s;
    QTest::newRow("apostrophe") << u"&#8217;"_s << u"\u2019"_s;
    QTest::newRow("psili upsilon as the legend writes it") << u"&#8016;"_s << u"]υ"_s;
    QTest::newRow("dasia oxia iota as the legend writes it") << u"&#7989;"_s << u"[/ι"_s;
    QTest::newRow("psili omega as the legend writes it") << u"&#8032;"_s << u"]ω"_s;
    QTest::newRow("capital rho with dasia") << u"&#8172;"_s << u"[Ρ"_s;
    QTest::newRow("alpha with tonos") << u"&#902;"_s << u"\u0386"_s;
    QTest::newRow("en dash") << u"&#8211;"_s << u"\u2013"_s;
    QTest::newRow("em dash") << u"&#8212;"_s << u"\u2014"_s;
    QTest::newRow("old alpha with tonos") << u"&#\u00B6;"_s << u"\u0386"_s;
    QTest::newRow("old dash") << u"&#-;"_s << u"\u2013"_s;
    // Row 199 repeats row 196's key, so its reference has no markup of its own to go back to and
    // stays.
    QTest::newRow("row 199 reference stays: its key is row 196's") << u"&#900;"_s << u"&#900;"_s;
    QTest::newRow("reference outside the table kept") << u"&#8364; &#945;"_s << u"&#8364; &#945;"_s;
    // References match on their exact digits, so a leading zero makes a reference the table does
    // not have.
    QTest::newRow("leading zero is another reference") << u"&#08069;"_s << u"&#08069;"_s;
    QTest::newRow("question mark completes a reference") << u"&#8230&#894;"_s << u"\u2026"_s;
    QTest::newRow("question mark completes an old dash") << u"&#-&#894;"_s << u"\u2013"_s;
    // Each &#894; can be the semicolon that ends the reference before it, so the whole chain reads
    // as one question mark.
    QTest::newRow("question marks complete each other") << u"&#894&#894&#894;"_s << u";"_s;
    QTest::newRow("unfinished reference kept") << u"&#8069 &#"_s << u"&#8069 &#"_s;
    QTest::newRow("ampersands before a reference") << u"&&#&#8069;"_s << u"&&#[/_α"_s;
}

void EngineTests::referencesToMarkup()
{
    QFETCH(QString, references);
    QFETCH(QString, markup);
    QCOMPARE(veskara::ReferencesToMarkup(references), markup);
    QCOMPARE(veskara::reference::ReferencesToMarkup(references), markup);
}

void EngineTests::referencesBackToSameMarkup()
{
    // Markup from a page converts to the same page again; the em dash survives now.
    const QString page =
        u"10 ο&#8016; &#8005;τι&#894; &#8212; &#8211; &#902;&#903; \u00E9 &#8217;&#8230; "
        u"&#7989;να &#8032;δ&#8053; &#8172;όδος"_s;
    // A page's references must come back unchanged after going to markup and back.
    QCOMPARE(veskara::MarkupToReferences(veskara::ReferencesToMarkup(page)), page);
}

void EngineTests::toMonotonic_data()
{
    QTest::addColumn<QString>("polytonic");
    QTest::addColumn<QString>("monotonic");
    // Each polytonic letter is replaced by its table entry: breathings go, and an accent becomes
    // the tonos.
    QTest::newRow("psili and oxia") << u"\u1F00γ\u1F71πη"_s << u"αγ\u03ACπη"_s;
    QTest::newRow("omega dasia perispomeni subscript") << u"\u1FA7"_s << u"\u03CE"_s;
    QTest::newRow("rho dasia") << u"\u1FE5"_s << u"ρ"_s;
    QTest::newRow("capital omega prosgegrammeni") << u"\u1FFC"_s << u"Ω"_s;
    QTest::newRow("Ῥ, ᾼ and ῗ") << u"\u1FEC\u1FBC\u1FD7"_s << u"\u03A1\u0391\u0390"_s;
    QTest::newRow("capitals with varia or oxia and no breathing")
        << u"\u1FBA\u1FC8\u1FCA\u1FDA\u1FEA\u1FF8\u1FFA\u1FBB"_s << u"ΆΈΉΊΎΌΏΆ"_s;
    QTest::newRow("vrachy and macron") << u"\u1FB0\u1FD1\u1FE9"_s << u"αιΥ"_s;
    QTest::newRow("dialytika oxia iota") << u"\u1FD3"_s << u"\u0390"_s;
    QTest::newRow("capital with breathing and varia") << u"\u1F0A"_s << u"\u0386"_s;
    QTest::newRow("tonos letters and others stay")
        << u"\u03AC \u0390 a;\r\n"_s << u"\u03AC \u0390 a;\r\n"_s;
    // U+1FFE is entry 255 but is no letter, so its entry is 0 and it stays. U+1FFF lies past the
    // 255 entries and stays too.
    QTest::newRow("last code point of the block") << u"\u1FFE\u1FFF"_s << u"\u1FFE\u1FFF"_s;
}

void EngineTests::toMonotonic()
{
    QFETCH(QString, polytonic);
    QFETCH(QString, monotonic);
    QCOMPARE(veskara::ToMonotonic(polytonic), monotonic);
    QCOMPARE(veskara::reference::ToMonotonic(polytonic), monotonic);
}

void EngineTests::dialytikaStays_data()
{
    QTest::addColumn<QString>("polytonic");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("orthographic");
    // Every letter of the block with a dialytika, in a word of two syllables, which keeps its
    // accent by the rules as well.
    QTest::newRow("ῒ iota dialytika varia") << u"πρω\u1FD2"_s << u"πρω\u0390"_s << u"πρω\u0390"_s;
    QTest::newRow("ΐ iota dialytika oxia") << u"πρω\u1FD3"_s << u"πρω\u0390"_s << u"πρω\u0390"_s;
    QTest::newRow("ῗ iota dialytika perispomeni")
        << u"πρω\u1FD7"_s << u"πρω\u0390"_s << u"πρω\u0390"_s;
    QTest::newRow("ῢ upsilon dialytika varia")
        << u"πρα\u1FE2"_s << u"πρα\u03B0"_s << u"πρα\u03B0"_s;
    QTest::newRow("ΰ upsilon dialytika oxia") << u"πρα\u1FE3"_s << u"πρα\u03B0"_s << u"πρα\u03B0"_s;
    QTest::newRow("ῧ upsilon dialytika perispomeni")
        << u"πρα\u1FE7"_s << u"πρα\u03B0"_s << u"πρα\u03B0"_s;
    // Alone, a word of one syllable: the rules take the accent and leave the diaeresis.
    QTest::newRow("ῗ and ῧ alone") << u"\u1FD7 \u1FE7"_s << u"\u0390 \u03B0"_s << u"ϊ ϋ"_s;
    // The monotonic letters of the Greek block are kept; so are marks written apart, which the
    // letter table does not know but the rules read.
    QTest::newRow("ϊ ϋ ΐ ΰ Ϊ Ϋ stay") << u"προϊόν αϋπνία Πρωΐ πραΰς ΠΡΩΪΝΟ ΑΫΠΝΙΑ"_s
                                      << u"προϊόν αϋπνία Πρωΐ πραΰς ΠΡΩΪΝΟ ΑΫΠΝΙΑ"_s
                                      << u"προϊόν αϋπνία Πρωΐ πραΰς ΠΡΩΪΝΟ ΑΫΠΝΙΑ"_s;
    QTest::newRow("dialytika and an accent written apart")
        << u"πρωι\u0308\u0300 πραυ\u0314\u0308\u0342"_s
        << u"πρωι\u0308\u0300 πραυ\u0314\u0308\u0342"_s << u"πρω\u0390 πρα\u03B0"_s;
    QTest::newRow("capitals with dialytika and an accent written apart")
        << u"ΠΡΩΙ\u0308\u0342 ΠΡΑΥ\u0308\u0300"_s << u"ΠΡΩΙ\u0308\u0342 ΠΡΑΥ\u0308\u0300"_s
        << u"ΠΡΩ\u03AA\u0301 ΠΡΑ\u03AB\u0301"_s;
}

void EngineTests::dialytikaStays()
{
    QFETCH(QString, polytonic);
    QFETCH(QString, plain);
    QFETCH(QString, orthographic);
    // The plain call, the reference and empty options must all agree. Only orthographic turns on
    // the rules, which also read marks written apart.
    QCOMPARE(veskara::ToMonotonic(polytonic), plain);
    QCOMPARE(veskara::reference::ToMonotonic(polytonic), plain);
    QCOMPARE(veskara::ToMonotonic(polytonic, {}), plain);
    veskara::MonotonicOptions options;
    options.orthographic = true;
    QCOMPARE(veskara::ToMonotonic(polytonic, options), orthographic);
}

void EngineTests::toMarkup_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("markup");
    // A character with a key becomes its markup. Tonos letters and the ano teleia U+0387 have no
    // key and stay, while U+037E becomes ';'.
    QTest::newRow("psili epsilon") << u"\u1F10ν"_s << u"]εν"_s;
    QTest::newRow("psili upsilon") << u"\u1F50"_s << u"]υ"_s;
    QTest::newRow("dasia oxia iota") << u"\u1F35"_s << u"[/ι"_s;
    QTest::newRow("psili omega") << u"\u1F60"_s << u"]ω"_s;
    QTest::newRow("capital rho with dasia") << u"\u1FEC"_s << u"[Ρ"_s;
    QTest::newRow("psili perispomeni capital alpha") << u"\u1F8E"_s << u"]-_Α"_s;
    QTest::newRow("dasia perispomeni capital alpha") << u"\u1F8F"_s << u"[-_Α"_s;
    QTest::newRow("Greek question mark") << u"\u037E"_s << u";"_s;
    QTest::newRow("oxia alpha") << u"\u1F71"_s << u"/α"_s;
    QTest::newRow("tonos alpha stays") << u"\u03AC"_s << u"\u03AC"_s;
    QTest::newRow("ano teleia stays") << u"\u0387"_s << u"\u0387"_s;
    QTest::newRow("dialytika letters") << u"\u03CA\u03CB\u03AA\u03AB"_s << u"..ι..υ..Ι..Υ"_s;
    QTest::newRow("ASCII semicolon and dashes stay") << u"; \u2013 *"_s << u"; \u2013 *"_s;
}

void EngineTests::toMarkup()
{
    QFETCH(QString, unicode);
    QFETCH(QString, markup);
    QCOMPARE(veskara::ToMarkup(unicode), markup);
    QCOMPARE(veskara::reference::ToMarkup(unicode), markup);
}

void EngineTests::matchesReferenceOnRandomText()
{
    // A fixed seed makes every run draw the same 3000 texts.
    QRandomGenerator random(20261213);
    const QStringList tokens = Tokens();
    // special counts the hand-listed tokens: the list's size less two per table row and one per
    // legacy reference, which comes to 41.
    const int special =
        int(tokens.size()) - 2 * veskara::MarkupRowCount - veskara::LegacyReferenceCount;
    for (int round = 0; round < 3000; ++round) {
        // Each text joins 1 to 39 tokens, and all five conversions must match the reference on it.
        const QString text = Pick(random, tokens, special, random.bounded(1, 40));
        QCOMPARE(veskara::SplitParagraphs(text), veskara::reference::SplitParagraphs(text));
        QCOMPARE(veskara::MarkupToReferences(text), veskara::reference::MarkupToReferences(text));
        QCOMPARE(veskara::ReferencesToMarkup(text), veskara::reference::ReferencesToMarkup(text));
        QCOMPARE(veskara::ToMonotonic(text), veskara::reference::ToMonotonic(text));
        QCOMPARE(veskara::ToMarkup(text), veskara::reference::ToMarkup(text));
    }
}

void EngineTests::matchesReferenceOnNewTestament()
{
    const QString text = common::SharedText(u"polytonic_nt.txt"_s);
    if (text.isEmpty())
        QSKIP("the shared Greek texts are not beside this source tree");
    // The shared text first goes through TonosToOxia. The verses are its lines between LFs, with
    // empty ones dropped.
    const QStringList verses = TonosToOxia(text).split(u'\n', Qt::SkipEmptyParts);
    // Every fourth verse keeps the run short; the reference searches from the start each time.
    for (qsizetype i = 0; i < verses.size(); i += 4) {
        const QString& verse = verses[i];
        QCOMPARE(veskara::ToMonotonic(verse), veskara::reference::ToMonotonic(verse));
        // Each step feeds the next: ToMarkup's output goes to MarkupToReferences, whose output is
        // read back to markup. Each stage is compared with the reference.
        const QString markup = veskara::ToMarkup(verse);
        QCOMPARE(markup, veskara::reference::ToMarkup(verse));
        const QString references = veskara::MarkupToReferences(markup);
        QCOMPARE(references, veskara::reference::MarkupToReferences(markup));
        QCOMPARE(veskara::ReferencesToMarkup(references),
                 veskara::reference::ReferencesToMarkup(references));
    }
}

void EngineTests::noLengthLimit()
{
    // 14 characters × 5000 repeats make the 70,000; the markup must go to references and come back
    // unchanged at that length.
    const QString markup = u"]εν [ρ/ηματα; "_s.repeated(5000); // 70,000 characters
    const QString references = veskara::MarkupToReferences(markup);
    QCOMPARE(references, u"&#7952;ν &#8165;&#8053;ματα&#894; "_s.repeated(5000));
    QCOMPARE(veskara::ReferencesToMarkup(references), markup);
    // 40000 lines, each ended by a CR, give 40000 paragraphs and no empty one at the end.
    QCOMPARE(veskara::SplitParagraphs(u"a\r"_s.repeated(40000)).size(), 40000);
}

void EngineTests::orthographicMonotonic_data()
{
    QTest::addColumn<QString>("polytonic");
    QTest::addColumn<QString>("monotonic");
    // Verses of the New Testament (Robinson-Pierpont), as the shared text holds them.
    QTest::newRow("Matthew 3:17: enclitic accent stays, ᾧ loses its accent")
        << u"Καὶ ἰδού, φωνὴ ἐκ τῶν οὐρανῶν, λέγουσα, Οὗτός ἐστιν ὁ υἱός μου ὁ ἀγαπητός, ἐν ᾧ "
           u"εὐδόκησα."_s
        << u"Και ιδού, φωνή εκ των ουρανών, λέγουσα, Ούτός εστιν ο υιός μου ο αγαπητός, εν ω "
           u"ευδόκησα."_s;
    QTest::newRow("Matthew 7:4: the conjunction ἢ and πῶς keep their accent")
        << u"Ἢ πῶς ἐρεῖς τῷ ἀδελφῷ σου, Ἄφες ἐκβάλω τὸ κάρφος ἀπὸ τοῦ ὀφθαλμοῦ σου· καὶ ἰδού, "
           u"ἡ δοκὸς ἐν τῷ ὀφθαλμῷ σου;"_s
        << u"Ή πώς ερείς τω αδελφώ σου, Άφες εκβάλω το κάρφος από του οφθαλμού σου· και ιδού, "
           u"η δοκός εν τω οφθαλμώ σου;"_s;
    QTest::newRow("Matthew 2:4: ποῦ keeps its accent, λαοῦ has two syllables")
        << u"καὶ συναγαγὼν πάντας τοὺς ἀρχιερεῖς καὶ γραμματεῖς τοῦ λαοῦ, ἐπυνθάνετο παρ’ "
           u"αὐτῶν ποῦ ὁ χριστὸς γεννᾶται."_s
        << u"και συναγαγών πάντας τους αρχιερείς και γραμματείς του λαού, επυνθάνετο παρ’ "
           u"αυτών πού ο χριστός γεννάται."_s;
    QTest::newRow("Matthew 6:28: τί loses its accent, κοπιᾷ has three syllables")
        << u"Καὶ περὶ ἐνδύματος τί μεριμνᾶτε; Καταμάθετε τὰ κρίνα τοῦ ἀγροῦ, πῶς αὐξάνει· οὐ "
           u"κοπιᾷ, οὐδὲ νήθει·"_s
        << u"Και περί ενδύματος τι μεριμνάτε; Καταμάθετε τα κρίνα του αγρού, πώς αυξάνει· ου "
           u"κοπιά, ουδέ νήθει·"_s;
    QTest::newRow("Matthew 21:18: the diaeresis stays")
        << u"Πρωΐας δὲ ἐπανάγων εἰς τὴν πόλιν, ἐπείνασεν."_s
        << u"Πρωΐας δε επανάγων εις την πόλιν, επείνασεν."_s;
    QTest::newRow("Philippians 3:11: εἴ loses its accent, the enclitic πως has none")
        << u"εἴ πως καταντήσω εἰς τὴν ἐξανάστασιν τῶν νεκρῶν."_s
        << u"ει πως καταντήσω εις την εξανάστασιν των νεκρών."_s;
    QTest::newRow("Matthew 5:42: iota subscripts go")
        << u"Τῷ αἰτοῦντί σε δίδου· καὶ τὸν θέλοντα ἀπὸ σοῦ δανείσασθαι μὴ ἀποστραφῇς."_s
        << u"Τω αιτούντί σε δίδου· και τον θέλοντα από σου δανείσασθαι μη αποστραφής."_s;

    // The rules one by one.
    QTest::newRow("only the conjunction ή keeps its accent")
        << u"ἤ ἢ ή ὴ Ἢ ἦ ᾗ ἣ ἥ ἡ ἧ"_s << u"ή ή ή ή Ή η η η η η η"_s;
    // πού and πώς keep their accent in all three spellings, perispomeni, acute and grave, and
    // after a capital.
    QTest::newRow("the questions πού and πώς keep their accent however it is written")
        << u"ποῦ πού ποὺ πῶς πώς πὼς Ποῦ"_s << u"πού πού πού πώς πώς πώς Πού"_s;
    QTest::newRow("the enclitics που and πως have none") << u"που πως"_s << u"που πως"_s;
    // ὃ τι, written as two words, also keeps the accent. ὅ before a comma and ὅ,τις do not.
    QTest::newRow("ό,τι keeps its accent, ὅτι and ὅ alone do not")
        << u"ὅ,τι ό,τι Ὅ,τι ὃ τι ὅτι ὅ, ὅ,τις"_s << u"ό,τι ό,τι Ό,τι ό τι ότι ο, ο,τις"_s;
    QTest::newRow("diphthongs make one syllable")
        << u"καὶ εἶ οἷς υἱ αὐ εὖ ηὗ οὐ"_s << u"και ει οις υι αυ ευ ηυ ου"_s;
    // Here the first vowel carries the diaeresis or accent, so the two vowels are separate
    // syllables and the accent stays.
    QTest::newRow("a diaeresis or an accent on the first vowel parts a pair")
        << u"ἀΐ ἄι"_s << u"αΐ άι"_s;
    // The letter with subscript counts as a single vowel, so πρᾴ and ᾠ are one syllable and lose
    // their accent.
    QTest::newRow("a letter with iota subscript is one vowel") << u"πρᾴ ᾠ"_s << u"πρα ω"_s;
    QTest::newRow("rough breathing on rho, capitals and length marks")
        << u"Ῥῶ ῥῖ ᾱ̓́ Ὦ"_s << u"Ρω ρι α Ω"_s;
    // Marks written apart obey the same rules as composed letters.
    QTest::newRow("decomposed marks")
        << u"και\u0300 λο\u0301γος ο\u0314\u0301"_s << u"και λόγος ο"_s;
    // Only Greek letters are touched; the é of café keeps its accent.
    QTest::newRow("Latin letters and their marks stay") << u"café ὁ"_s << u"café ο"_s;
    // A mark at the start of the text, or after a digit or '«', has no Greek letter to go with,
    // and it is kept.
    QTest::newRow("marks with no letter before them are kept once")
        << u"\u0301ὁ 1\u0301\u0313 «\u0345»"_s << u"\u0301ο 1\u0301\u0313 «\u0345»"_s;
    // Digits, the CR LF and the guillemets and dash pass through, and only the Greek words change.
    QTest::newRow("numbers, punctuation, line breaks")
        << u"10 τὸν\r\n«καλὸν»—"_s << u"10 τον\r\n«καλόν»—"_s;
}

void EngineTests::orthographicMonotonic()
{
    QFETCH(QString, polytonic);
    QFETCH(QString, monotonic);
    veskara::MonotonicOptions options;
    options.orthographic = true;
    // The row's text must come out as expected with orthographic on.
    QCOMPARE(veskara::ToMonotonic(polytonic, options), monotonic);
}

void EngineTests::orthographicMonotonicOnNewTestament()
{
    const QString text = common::SharedText(u"polytonic_nt.txt"_s);
    if (text.isEmpty())
        QSKIP("the shared Greek texts are not beside this source tree");
    // Off, the option changes nothing.
    QCOMPARE(veskara::ToMonotonic(text, {}), veskara::ToMonotonic(text));

    veskara::MonotonicOptions options;
    options.orthographic = true;
    const QString monotonic = veskara::ToMonotonic(text, options);
    // No polytonic letter is left, the letters are the same, and a word keeps at most the
    // accents it had.
    const auto bare = [](const QString& s) {
        // NFD, then dropping the non-spacing marks, leaves only base letters and other characters.
        // Equal bare forms before and after mean only marks changed.
        QString out;
        for (const QChar c : s.normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing)
                out += c;
        }
        return out;
    };
    // No character of the block U+1F00–U+1FFF may be left.
    for (const QChar c : monotonic)
        QVERIFY2(c.unicode() < 0x1F00 || c.unicode() > 0x1FFF, qPrintable(QString(c)));
    QCOMPARE(bare(monotonic), bare(text));
    const QStringList before = text.split(u' ');
    const QStringList after = monotonic.split(u' ');
    // Splitting at spaces must give as many words, so word i before lines up with word i after.
    QCOMPARE(after.size(), before.size());
    // A one-syllable word: any non-vowels, then one vowel or one of the listed diphthongs, then
    // non-vowels. A word with ϊ ϋ ΐ ΰ never matches: they are kept out of the non-vowel parts and
    // are not allowed as the vowel.
    const QRegularExpression oneSyllable(
        u"^[^αεηιουωΑΕΗΙΟΥΩάέήίόύώΆΈΉΊΌΎΏϊϋΐΰ]*"
        u"(αι|ει|οι|υι|αυ|ευ|ηυ|ου|αί|εί|οί|υί|αύ|εύ|ηύ|ού|Αι|Ει|Οι|Αυ|Ευ|Ου|Αί|Εί|Οί|Αύ|Εύ|Ού|"
        u"[αεηιουωΑΕΗΙΟΥΩάέήίόύώΆΈΉΊΌΎΏ])[^αεηιουωΑΕΗΙΟΥΩάέήίόύώΆΈΉΊΌΎΏϊϋΐΰ]*$"_s);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const QString& word = after[i];
        if (!oneSyllable.match(word).hasMatch())
            continue;
        const bool accented = word.contains(QRegularExpression(u"[άέήίόύώΆΈΉΊΌΎΏ]"_s));
        if (!accented)
            continue;
        ++kept;
        const QString letters = bare(word).toLower().remove(QRegularExpression(u"[^α-ω]"_s));
        // ό followed by the word τι is ό τι written apart. 'ό,τι' itself has two vowels and is not
        // a one-syllable word.
        const bool oTi = letters == u"ο"_s && i + 1 < after.size() && after[i + 1] == u"τι"_s;
        QVERIFY2(letters == u"η"_s || letters == u"που"_s || letters == u"πως"_s || oTi,
                 qPrintable(before[i] + u" -> "_s + word));
    }
    // kept > 0 makes sure that some accented one-syllable words were actually checked.
    QVERIFY(kept > 0);
}

void EngineTests::normalForms_data()
{
    QTest::addColumn<QString>("text");
    // Every row is compared with Qt's NFC and NFD of the same text.
    const QString marks = u"\u0313\u0301\u0345"_s;
    QTest::newRow("letters and marks of the polytonic text")
        << u"Ἄνδρα α\u0313\u0301 ω\u0345\u0314\u0342 \u1F71 ι\u0308\u0301"_s;
    QTest::newRow("a letter with a long run of marks") << u"α"_s + marks.repeated(40) + u" β"_s;
    QTest::newRow("a long run of marks with no letter before it") << marks.repeated(40) + u"α"_s;
    // U+0334 has combining class 1 and U+0B3E class 0. Marks are never reordered across a class-0
    // character, while class 1 sorts ahead of the class-230 marks.
    QTest::newRow("long runs with marks of class 0 and 1 inside")
        << u"α"_s + u"\u0345\u0334\u0313\u0B3E\u0301"_s.repeated(20);
    QTest::newRow("a long word of letters that decompose") << u"\u1F71\u1F84ά"_s.repeated(200);
    QTest::newRow("letters and marks outside the Greek blocks")
        << u"A\u030A \u212B \u2126 e\u0323\u0302 \u0958 \u0B47\u0B3E \u1100\u1161\u11A8 "
           u"\uAC00\u11A8 \U0001D15E \U0001D157\U0001D165\U0001D16D"_s;
    QTest::newRow("Hangul jamo after a long run") << u"\u1100"_s + u"\u1161"_s.repeated(40);
    // Pairs that compose, one after as many characters as are handed over in one piece.
    for (const QString& pair : {u"α\u0301"_s, u"\u1100\u1161"_s, u"\uAC00\u11A8"_s,
                                u"\u0B47\u0B3E"_s, u"\u0DD9\u0DCF"_s}) {
        // Each of the five pairs composes: α with acute, the two Hangul pairs (composed by the
        // Hangul algorithm) and two Indic vowel pairs. The pair follows 254, 255 or 256 letters.
        for (const int before : {254, 255, 256}) {
            QTest::addRow("%s after %d letters", qPrintable(pair), before)
                << u"a"_s.repeated(before) + pair + u"b"_s;
        }
    }
    // Lone surrogates must pass through both forms just as Qt passes them.
    QTest::newRow("lone surrogates") << u"α\u0301"_s + QChar(0xD800) + u"\u0301"_s + QChar(0xDC00);
    QTest::newRow("empty") << QString();
}

void EngineTests::normalForms()
{
    QFETCH(QString, text);
    QCOMPARE(veskara::ComposedForm(text), text.normalized(QString::NormalizationForm_C));
    QCOMPARE(veskara::DecomposedForm(text), text.normalized(QString::NormalizationForm_D));
}

// Random text with runs of marks long and short, from classes that put them in order and from
// scripts that compose in other ways: the forms are Qt's.
void EngineTests::normalFormsMatchQtOnRandomText()
{
    QStringList letters = {u"α"_s,      u"ι"_s,      u"υ"_s,      u"Α"_s,         u"ω"_s,
                           u"ρ"_s,      u"a"_s,      u"e"_s,      u" "_s,         u"\r\n"_s,
                           u"\u03AC"_s, u"\u0390"_s, u"\u212B"_s, u"\u0915"_s,    u"\u0958"_s,
                           u"\u0B47"_s, u"\u1100"_s, u"\uAC00"_s, u"\U0001D15E"_s};
    // Every third code point of the extended block is added, assigned or not.
    for (char16_t c = 0x1F00; c <= 0x1FFE; c += 3)
        letters << QString(QChar(c));
    const QStringList marks = {
        u"\u0300"_s, u"\u0301"_s, u"\u0308"_s, u"\u0313"_s,     u"\u0314"_s,    u"\u0342"_s,
        u"\u0345"_s, u"\u0323"_s, u"\u031B"_s, u"\u0327"_s,     u"\u0334"_s,    u"\u0338"_s,
        u"\u0344"_s, u"\u05B0"_s, u"\u093C"_s, u"\u0B3E"_s,     u"\u0B56"_s,    u"\u0F71"_s,
        u"\u0F73"_s, u"\u1161"_s, u"\u11A8"_s, u"\U0001D165"_s, u"\U0001D16D"_s};
    QRandomGenerator random(7919);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // Each text has 1 to 11 pieces, each a letter followed by a run of marks. One run in four
        // is 20 to 119 marks long; the others are 0 to 3.
        const int pieces = random.bounded(1, 12);
        for (int p = 0; p < pieces; ++p) {
            text += letters[random.bounded(int(letters.size()))];
            // Now and then a run longer than a letter's marks ever are.
            const int run = random.bounded(4) == 0 ? random.bounded(20, 120) : random.bounded(4);
            for (int m = 0; m < run; ++m)
                text += marks[random.bounded(int(marks.size()))];
        }
        QCOMPARE(veskara::ComposedForm(text), text.normalized(QString::NormalizationForm_C));
        QCOMPARE(veskara::DecomposedForm(text), text.normalized(QString::NormalizationForm_D));
    }
}

void EngineTests::longRunsTakeLinearTime_data()
{
    // Each conversion on a million characters of the shapes that cost it the most: long runs of
    // marks, of signs, of one letter. A conversion whose time grew with the square of the length
    // would take minutes on them.
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const qsizetype n = 1'000'000;
    // letterWithMarks is α followed by 333333 triples of marks. signs is a million '[' before a
    // single α.
    const QString marks = u"\u0313\u0301\u0345"_s;
    const QString letterWithMarks = u"α"_s + marks.repeated(n / 3);
    const QString oneLetter = u"\u03AC"_s.repeated(n);
    const QString oxiaLetters = u"\u1F71"_s.repeated(n);
    const QString signs = u"["_s.repeated(n) + u"α"_s;
    // By the rules every mark is dropped, leaving α alone.
    QTest::newRow("monotonic by the rules: a letter with a million marks")
        << u"orthographic"_s << letterWithMarks << u"α"_s;
    QTest::newRow("monotonic by the rules: marks in reverse order")
        << u"orthographic"_s << u"ω"_s + u"\u0345\u0301\u0314"_s.repeated(n / 3) << u"ω"_s;
    // oneLetter is a single word of a million ά; by the rules it comes out unchanged.
    QTest::newRow("monotonic by the rules: a word of one letter")
        << u"orthographic"_s << oneLetter << oneLetter;
    QTest::newRow("monotonic by the rules: a word of oxia letters")
        << u"orthographic"_s << oxiaLetters << oneLetter;
    // With no letter the marks are kept, each once, in canonical order: every psili–acute pair
    // first, then every subscript.
    QTest::newRow("monotonic by the rules: a million marks and no letter")
        << u"orthographic"_s << marks.repeated(n / 3)
        << u"\u0313\u0301"_s.repeated(n / 3) + u"\u0345"_s.repeated(n / 3);
    // Without the rules, marks written apart are left as they are, and so is their order.
    QTest::newRow("monotonic: a letter with a million marks")
        << u"monotonic"_s << letterWithMarks << letterWithMarks;
    QTest::newRow("monotonic: oxia letters") << u"monotonic"_s << oxiaLetters << oneLetter;
    QTest::newRow("to markup: a letter with a million marks")
        << u"to markup"_s << letterWithMarks << letterWithMarks;
    // Each oxia alpha U+1F71 becomes '/α'.
    QTest::newRow("to markup: oxia letters")
        << u"to markup"_s << oxiaLetters << u"/α"_s.repeated(n);
    // Only the last '[' meets the letter and forms the key '[α'. The other 999999 stay as signs.
    QTest::newRow("markup to references: a million signs before a letter")
        << u"markup to references"_s << signs << u"["_s.repeated(n - 1) + u"&#7937;"_s;
    QTest::newRow("markup to references: a million keys")
        << u"markup to references"_s << u"[/_α"_s.repeated(n / 4) << u"&#8069;"_s.repeated(n / 4);
    QTest::newRow("references to markup: unfinished references")
        << u"references to markup"_s << u"&#8"_s.repeated(n / 3) << u"&#8"_s.repeated(n / 3);
    // 200000 unfinished '&#894' and a final ';' complete each other into one question mark.
    QTest::newRow("references to markup: question marks that complete each other")
        << u"references to markup"_s << u"&#894"_s.repeated(n / 5) + u";"_s << u";"_s;
    // A reference of a million digits names no character and is kept as written.
    QTest::newRow("references to characters: a million digits")
        << u"references to characters"_s << u"&#"_s + u"8"_s.repeated(n) + u";"_s
        << u"&#"_s + u"8"_s.repeated(n) + u";"_s;
}

void EngineTests::longRunsTakeLinearTime()
{
    QFETCH(QString, conversion);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    veskara::MonotonicOptions rules;
    rules.orthographic = true;
    QString converted;
    // Each conversion name picks one call, and an unknown name fails the row.
    if (conversion == u"orthographic"_s)
        converted = veskara::ToMonotonic(text, rules);
    else if (conversion == u"monotonic"_s)
        converted = veskara::ToMonotonic(text, {});
    else if (conversion == u"to markup"_s)
        converted = veskara::ToMarkup(text);
    else if (conversion == u"markup to references"_s)
        converted = veskara::MarkupToReferences(text);
    else if (conversion == u"references to markup"_s)
        converted = veskara::ReferencesToMarkup(text);
    else if (conversion == u"references to characters"_s)
        converted = veskara::ReferencesToCharacters(text);
    else
        QFAIL(qPrintable(conversion));
    QVERIFY(converted == expected); // QCOMPARE would print a million characters
}

QTEST_GUILESS_MAIN(EngineTests)
#include "engine_tests.moc"
