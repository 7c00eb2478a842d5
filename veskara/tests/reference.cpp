// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "reference.h"

#include "veskara/engine/markup_tables.h"

#include <algorithm>

namespace veskara::reference {
namespace {

// Replaces the first occurrence of `from` and searches again from the start until none is left.
void ReplaceRepeatedly(QString& text, const QString& from, const QString& to)
{
    // The search restarts at the start after each replacement, so text built by a replacement can
    // match again: with "aa" to "a", "aaaa" ends as "a". `to` must not contain `from`, or the loop
    // never ends.
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from))
        text = text.left(at) + to + text.mid(at + from.size());
}

} // namespace

// Splits on CR only, so an LF stays inside its paragraph. A CR is added when the text lacks a
// final one, so "a\rb" and "a\rb\r" both give {"a", "b"}, and empty input gives one empty
// paragraph.
QStringList SplitParagraphs(const QString& input)
{
    QString text = input;
    if (!text.endsWith(u'\r'))
        text += u'\r';
    QStringList paragraphs;
    for (qsizetype p = text.indexOf(u'\r'); p >= 0; p = text.indexOf(u'\r')) {
        paragraphs.append(text.left(p));
        text = text.mid(p + 1);
    }
    return paragraphs;
}

QString MarkupToReferences(const QString& paragraph)
{
    // Row 0: every ";" but the one that closes an "&#894;" already there.
    QString text;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        // In "x;&#894;", the first ";" becomes row 0's reference, while the second, closing the
        // reference, stays.
        if (paragraph[i] == u';' && !(i >= 5 && paragraph.mid(i - 5, 5) == QStringLiteral("&#894")))
            text += MarkupRef(0);
        else
            text += paragraph[i];
    }
    // The letter rows longest key first (the table's own order, with the rows after it put in
    // their places), then the single characters.
    QList<int> rows;
    for (int row = 1; row < KeyRowCount; ++row) {
        if (IsLetterRow(row))
            rows.append(row);
    }
    // Longer keys are replaced first, so a key that holds a shorter key is replaced whole. The
    // sort is stable, so keys of equal length keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](int a, int b) { return MarkupKey(a).size() > MarkupKey(b).size(); });
    // The rows from LetterRowCount on follow unsorted, after every letter row.
    for (int row = LetterRowCount; row < MarkupRowCount; ++row)
        rows.append(row);
    for (const int row : rows)
        ReplaceRepeatedly(text, MarkupKey(row).toString(), MarkupRef(row));
    return text;
}

QString ReferencesToMarkup(const QString& paragraph)
{
    QString text = paragraph;
    for (int row = 0; row < KeyRowCount; ++row) {
        if (row != 199) // no page holds its reference: row 196 takes the same key first
            ReplaceRepeatedly(text, MarkupRef(row), MarkupKey(row).toString());
    }
    // Legacy references are turned into keys only after every table row.
    for (int k = 0; k < LegacyReferenceCount; ++k)
        ReplaceRepeatedly(text, LegacyReferenceAt(k).reference.toString(),
                          LegacyReferenceAt(k).key.toString());
    return text;
}

// A character whose code is 7935 + j, for j from 1 to 255, takes MonotonicEntry(j); an entry of 0
// leaves it as it is. For example, code 7936 uses entry 1.
QString ToMonotonic(const QString& input)
{
    QString text = input;
    for (qsizetype i = 0; i < text.size(); ++i) {
        for (int j = 1; j <= 255; ++j) {
            if (text[i].unicode() == 7935 + j) {
                if (MonotonicEntry(j) != 0)
                    text[i] = QChar(MonotonicEntry(j));
                break;
            }
        }
    }
    return text;
}

// Only row 0 and the letter rows are used. Each row's character is taken from its reference by
// dropping the first two characters and the last, so "&#894;" gives 894.
QString ToMarkup(const QString& line)
{
    QString text = line;
    for (int row = 0; row < KeyRowCount; ++row) {
        if (row != 0 && !IsLetterRow(row))
            continue;
        const QString& ref = MarkupRef(row);
        const QChar character(char16_t(ref.mid(2, ref.size() - 3).toInt()));
        ReplaceRepeatedly(text, QString(character), MarkupKey(row).toString());
    }
    return text;
}

} // namespace veskara::reference

namespace veskara::reference {
namespace {

// The three strings line up by index: a Beta Code letter's index picks the Greek letter, small or
// capital. Each holds 25 letters, and 's' is at index 17, the Sigma below.
const QString BetaLetters = QStringLiteral("abgdezhqiklmncoprstufxywv");
const QString SmallLetters = QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωϝ");
const QString CapitalLetters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩϜ");
// The mark signs in the usual order, their combining marks and the mark each one gives.
const QString Signs = QStringLiteral(")(+/\\=|");
const QString Combining = QStringLiteral("\u0313\u0314\u0308\u0301\u0300\u0342\u0345");
// Indexed like Signs: both breathings share slot 0 and the three accents share slot 2, so only one
// of each can be given.
constexpr int MarkOfSign[] = {0, 0, 1, 2, 2, 2, 3}; // breathing, diaeresis, accent, subscript
// These codes are copied through as they are, and each is counted as unconverted.
const QString UnknownCodes = QStringLiteral("jJ#$%&@^<>{}?~`");
constexpr int Sigma = 17;

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int BetaLetter(QChar c)
{
    // Case is ignored, so 'S' and 's' both give 17; a non-letter gives -1.
    return IsAsciiLetter(c) ? int(BetaLetters.indexOf(c.toLower())) : -1;
}

bool WordGoesOn(const QString& text, qsizetype i)
{
    if (i >= text.size())
        return false;
    const QChar c = text[i];
    // An ASCII letter or '*' continues a Beta Code word; beyond ASCII, any letter does. The sigma
    // rules use this to choose the final form.
    return c.unicode() < 128 ? IsAsciiLetter(c) || c == u'*' : c.isLetter();
}

qsizetype TakeSigns(const QString& text, qsizetype i, QString* signs)
{
    while (i < text.size() && Signs.contains(text[i]))
        *signs += text[i++];
    return i;
}

} // namespace

BetaCodeText BetaCodeToUnicode(const QString& in)
{
    BetaCodeText result;
    qsizetype i = 0;
    while (i < in.size()) {
        const QChar c = in[i];
        // Neither a letter nor '*': ':' and the apostrophe are translated, and a sign with no
        // letter or an unknown code is copied and counted.
        if (c != u'*' && BetaLetter(c) < 0) {
            if (c == u':')
                result.text += QChar(0x00B7);
            else if (c == u'\'')
                result.text += QChar(0x2019);
            else
                result.text += c;
            if (Signs.contains(c) || UnknownCodes.contains(c))
                ++result.unconverted;
            ++i;
            continue;
        }
        const qsizetype start = i;
        const bool capital = c == u'*';
        QString signs;
        if (capital) {
            i = TakeSigns(in, i + 1, &signs);
            // After '*' come the signs and then the letter, as in "*)a". When no letter follows,
            // the whole run is copied as it is and counted.
            if (i == in.size() || BetaLetter(in[i]) < 0) {
                result.text += in.mid(start, i - start);
                ++result.unconverted;
                continue;
            }
        }
        const int letter = BetaLetter(in[i++]);
        QChar base = capital ? CapitalLetters[letter] : SmallLetters[letter];
        if (letter == Sigma) {
            const QChar digit = i < in.size() ? in[i] : QChar();
            // A digit 1, 2 or 3 after sigma is consumed. 3 gives the lunate form; for a small
            // sigma, 1 or 2 forces the medial or final form. With no digit, the next character
            // decides, so "s a" gives ς. A capital keeps Σ for 1 and 2.
            if (digit == u'1' || digit == u'2' || digit == u'3')
                ++i;
            if (digit == u'3')
                base = capital ? QChar(0x03F9) : QChar(0x03F2);
            else if (!capital && digit == u'1')
                base = u'σ';
            else if (!capital && digit == u'2')
                base = u'ς';
            else if (!capital)
                base = WordGoesOn(in, i) ? u'σ' : u'ς';
        }
        i = TakeSigns(in, i, &signs);
        if (signs.isEmpty()) {
            result.text += base;
            continue;
        }
        // Each mark at most once, in the usual order, and one character for the whole.
        bool readable = letter != Sigma;
        QString marks[4];
        for (const QChar sign : signs) {
            const int k = int(Signs.indexOf(sign));
            readable = readable && marks[MarkOfSign[k]].isEmpty();
            marks[MarkOfSign[k]] = Combining[k];
        }
        // The slots fix the order as breathing, diaeresis, accent, subscript, whatever the order
        // typed. NFC must give one character, so "a)/" becomes ἄ.
        const QString composed = (QString(base) + marks[0] + marks[1] + marks[2] + marks[3])
                                     .normalized(QString::NormalizationForm_C);
        if (readable && composed.size() == 1) {
            result.text += composed;
        } else {
            result.text += base + signs;
            ++result.unconverted;
        }
    }
    return result;
}

BetaCodeText UnicodeToBetaCode(const QString& unicode)
{
    // Marks written apart from their letters are composed with them first.
    bool apart = false;
    for (const QChar c : unicode)
        apart = apart || (c.unicode() >= 0x0300 && c.unicode() <= 0x036F);
    // Normalising only when a combining mark is present leaves other text untouched.
    const QString in = apart ? unicode.normalized(QString::NormalizationForm_C) : unicode;
    BetaCodeText result;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (c.unicode() < 128) {
            // ASCII passes through, but characters that Beta Code would read differently are
            // counted as unconverted.
            if (BetaLetter(c) >= 0 || c == u'*' || Signs.contains(c) || c == u':' || c == u'\'')
                ++result.unconverted;
            result.text += c;
            continue;
        }
        const QChar next = i + 1 < in.size() ? in[i + 1] : QChar();
        const bool digit = next == u'1' || next == u'2' || next == u'3';
        if (c == u'σ') {
            // σ is written "s1" when the word ends there or a digit follows, and ς is written "s2"
            // when the word goes on or a digit follows, so reading back gives the same form;
            // otherwise a plain "s" suffices.
            result.text += digit || !WordGoesOn(in, i + 1) ? u"s1" : u"s";
        } else if (c == u'ς') {
            result.text += digit || WordGoesOn(in, i + 1) ? u"s2" : u"s";
        } else if (c == u'Σ') {
            result.text += digit ? u"*s1" : u"*s";
        } else if (c == QChar(0x03F2)) {
            result.text += u"s3";
        } else if (c == QChar(0x03F9)) {
            result.text += u"*s3";
        } else if (c == QChar(0x00B7) || c == QChar(0x0387)) {
            result.text += u':';
        } else if (c == QChar(0x037E)) {
            result.text += u';';
        } else if (c == QChar(0x2019)) {
            result.text += u'\'';
        } else {
            // The decomposition's first character is the letter and the rest are marks. A mark not
            // in Combining leaves the character as it is. The subscript becomes "|" after the
            // letter, and a capital puts '*' and its signs before the letter.
            const QString d = QString(c).normalized(QString::NormalizationForm_D);
            const qsizetype small = SmallLetters.indexOf(d[0]);
            const qsizetype capital = CapitalLetters.indexOf(d[0]);
            bool known = small >= 0 || capital >= 0;
            QString marks;
            bool subscript = false;
            for (qsizetype k = 1; k < d.size(); ++k) {
                const qsizetype at = Combining.indexOf(d[k]);
                known = known && at >= 0;
                if (at == Combining.size() - 1)
                    subscript = true;
                else if (at >= 0)
                    marks += Signs[at];
            }
            const QString iota = subscript ? QStringLiteral("|") : QString();
            if (!known)
                result.text += c;
            else if (small >= 0)
                result.text += BetaLetters[small] + marks + iota;
            else
                result.text += QChar(u'*') + marks + BetaLetters[capital] + iota;
        }
    }
    return result;
}

} // namespace veskara::reference
