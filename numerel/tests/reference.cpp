// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "reference.h"

#include <QLocale>
#include <QStringList>

namespace numerel::reference {
namespace {

const QStringList& GreekLetters()
{
    // The 27 entries line up by index with LetterValues and AccentedLetters, so index k pairs a
    // letter with its number; % + / take the slots worth 6, 90 and 900.
    static const QStringList letters =
        QStringLiteral("Α Β Γ Δ Ε % Ζ Η Θ Ι Κ Λ Μ Ν Ξ Ο Π + Ρ Σ Τ Υ Φ Χ Ψ Ω /").split(u' ');
    return letters;
}

const QList<int>& LetterValues()
{
    // Units 1 to 9, tens 10 to 90, hundreds 100 to 900, each read at the same index as
    // GreekLetters, e.g. index 17 ('+') gives 90.
    static const QList<int> values {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  20,  30,  40, 50,
                                    60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    return values;
}

const QStringList& AccentedLetters()
{
    // Holds the accented capital at the index of its plain letter in GreekLetters and an empty
    // string elsewhere; NormaliseGreek uses only entries of size one, so empty slots never match.
    static const QStringList accented {QStringLiteral("Ά"),
                                       {},
                                       {},
                                       {},
                                       QStringLiteral("Έ"),
                                       {},
                                       {},
                                       QStringLiteral("Ή"),
                                       {},
                                       QStringLiteral("Ί"),
                                       {},
                                       {},
                                       {},
                                       {},
                                       {},
                                       QStringLiteral("Ό"),
                                       {},
                                       {},
                                       {},
                                       {},
                                       {},
                                       QStringLiteral("Ύ"),
                                       {},
                                       {},
                                       {},
                                       QStringLiteral("Ώ"),
                                       {}};
    return accented;
}

// The character (the whole code point, for a half of a surrogate pair) at 0-based `i`.
char32_t CodePointAt(const QString& text, int i)
{
    // Either half of a surrogate pair gives the full code point, so callers may probe any index;
    // an unpaired surrogate comes back as its own 16-bit value.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 1], text[i]);
    return text[i].unicode();
}

// A word is made of letters, the marks on them, and the stand-ins % + /.
bool WordCharacter(const QString& text, int position)
{
    // position is 1-based here, matching LetterStep and NumberSearch, hence the minus one.
    const char32_t c = CodePointAt(text, position - 1);
    return c == u'%' || c == u'+' || c == u'/' || QChar::isLetter(c) || QChar::isMark(c);
}

} // namespace

QString NormaliseGreek(const QString& text)
{
    // 1. Spaces off both ends.
    int first = 0;
    while (first < text.size() && text[first] == u' ')
        first++;
    int last = int(text.size()) - 1;
    while (last >= first && text[last] == u' ')
        last--;
    // For an empty or all-space text, last ends at first - 1 and mid takes no characters.
    const QString trimmed = text.mid(first, last - first + 1);

    // 2. Each Greek letter without its marks: the first character of its canonical
    // decomposition, where that is a Greek letter.
    QString bare = trimmed;
    for (int i = 0; i < bare.size(); i++) {
        // One QChar is replaced by at most one QChar, so the length is kept; e.g. 'ά' decomposes
        // to 'α' plus a combining accent and becomes 'α'.
        const QString decomposed = QString(bare[i]).normalized(QString::NormalizationForm_D);
        const QChar first = decomposed[0];
        if ((first >= u'Α' && first <= u'Ω') || (first >= u'α' && first <= u'ω'))
            bare[i] = first;
    }

    // 3. Each character to its simple capital, where that keeps the length.
    QString upper;
    for (int i = 0; i < bare.size(); i++) {
        // A capital replaces the original only if it needs the same number of UTF-16 units, so
        // upper keeps the length of bare and each position still matches text after its leading
        // spaces.
        if (bare[i].isHighSurrogate() && i + 1 < bare.size() && bare[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(bare[i], bare[i + 1]);
            const char32_t capital = QChar::toUpper(code);
            if (QChar::requiresSurrogates(capital))
                upper += QString::fromUcs4(&capital, 1);
            else
                upper += bare.mid(i, 2);
            i++;
            continue;
        }
        const char32_t capital = QChar::toUpper(char32_t(bare[i].unicode()));
        if (QChar::requiresSurrogates(capital))
            upper += bare[i];
        else
            upper += QChar(char16_t(capital));
    }

    // 4. The accented capitals to their plain letters.
    QString result = upper;
    for (int i = 0; i < result.size(); i++) {
        for (int k = 0; k < 27; k++) {
            // Maps accented capitals left after step 2, e.g. 'Ά', to the plain letter at the same
            // index.
            if (AccentedLetters()[k].size() == 1 && AccentedLetters()[k][0] == result[i]) {
                result[i] = GreekLetters()[k][0];
                break;
            }
        }
    }
    return result;
}

// position is 1-based. With stigma set, "ΣΤ" is one step worth 6 with width 2; without it, the
// pair gives 200 and then 300. Every other character has width 1, and characters outside the
// tables are worth 0.
void LetterStep(const QString& normalised, int position, bool stigma, int& value, int& width)
{
    const QChar c = normalised[position - 1];
    for (int k = 0; k < 27; k++) {
        if (GreekLetters()[k][0] == c) {
            if (c == u'Σ' && stigma && position + 1 <= normalised.size() &&
                normalised[position] == u'Τ') {
                value = 6;
                width = 2;
                return;
            }
            value = LetterValues()[k];
            width = 1;
            return;
        }
    }
    // The old letters count as their stand-ins: stigma, the two koppas, sampi.
    width = 1;
    if (c == u'Ϛ')
        value = 6;
    else if (c == u'Ϙ' || c == u'Ϟ')
        value = 90;
    else if (c == u'Ϡ')
        value = 900;
    else
        value = 0;
}

// Only capitals match the tables, so lowercase letters count as 0 unless the text has been through
// NormaliseGreek.
qint64 WordSum(const QString& normalised, bool stigma)
{
    qint64 sum = 0;
    int position = 1;
    while (position <= normalised.size()) {
        int value, width;
        LetterStep(normalised, position, stigma, value, width);
        sum += value;
        position += width;
    }
    return sum;
}

Results NumberSearch(const QString& text, int number, bool stigma)
{
    Results results;
    const QString w = NormaliseGreek(text);
    const int L = int(w.size());
    // w has the leading spaces removed and the same length otherwise, so s - 1 + lead is the
    // 0-based index in text of the character at position s in w.
    int lead = 0;
    while (lead < text.size() && text[lead] == u' ')
        lead++;

    // From every first letter of a word: add the steps one by one; the run is a find as soon as
    // its sum is the number on the last letter of a word, and the start is given up as soon as
    // the sum passes the number.
    for (int s = 1; s <= L; s++) {
        // A start is a word character whose predecessor is not, i.e. the first letter of a word.
        if (!WordCharacter(w, s) || (s > 1 && WordCharacter(w, s - 1)))
            continue;
        qint64 sum = 0;
        int e = s;
        bool found = false;
        while (e <= L) {
            int value, width;
            LetterStep(w, e, stigma, value, width);
            sum += value;
            if (width == 2)
                e++;
            // No step value is negative, so once the sum passes the number, no longer run from s
            // can match.
            if (sum > number)
                break;
            // The run must end at a word boundary: with number 5, "Ε Β" gives a find at s = e = 1,
            // while "ΕΑ" gives none, since 5 is reached mid-word and the next step makes 6.
            if (sum == number && (e == L || !WordCharacter(w, e + 1))) {
                found = true;
                break;
            }
            e++;
        }
        if (!found)
            continue;

        const int n = e - s + 1;
        results.count++;
        // Finds past 10000 are still counted but add no text.
        if (results.count > 10000)
            continue;
        QString quote = text.mid(s - 1 + lead, n);
        if (quote.size() > 500)
            quote = quote.left(quote[499].isHighSurrogate() ? 499 : 500) + QStringLiteral("…");
        // The context runs from up to 30 positions before the start to 31 after the end, clamped
        // to 1..L.
        int c = s - 30;
        if (c < 1)
            c = 1;
        int f = e + 31;
        if (f > L)
            f = L;
        QString context = text.mid(c - 1 + lead, f - c + 1);
        if (context.size() > 500)
            context =
                context.left(context[499].isHighSurrogate() ? 499 : 500) + QStringLiteral("…");
        // Each find is written as the quote, its 1-based start in text and its length in UTF-16
        // units, then the context in double quotes and a blank line.
        results.text += quote + QStringLiteral(" :  (") + QString::number(s + lead) +
            QStringLiteral("-") + QString::number(n) + QStringLiteral(" ) ") + QChar(34) + context +
            QChar(34) + QStringLiteral("\r\n\r\n");
    }
    // Appends a trailer for the finds left out: a singular form for exactly one, otherwise a
    // plural form with the count formatted for the Greek locale.
    if (results.count == 10001)
        results.text += QStringLiteral("… και άλλο 1 εύρημα\r\n");
    else if (results.count > 10001)
        results.text += QStringLiteral("… και άλλα ") +
            QLocale(QLocale::Greek).toString(results.count - 10000) +
            QStringLiteral(" ευρήματα\r\n");
    return results;
}

} // namespace numerel::reference
