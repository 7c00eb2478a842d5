// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/engine/letters.h"

#include "common/core/greek_letters.h"

#include <memory>
#include <utility>

namespace numerel {
namespace {

// Capitals, because the counting works on normalised text, which is in capitals.
constexpr char16_t Sigma = u'Σ';
constexpr char16_t Tau = u'Τ';

// The value of every character from U+0000 to U+03FF; everything above counts 0.
const int* ValueTable()
{
    // 0x400 entries cover U+0000 to U+03FF; make_unique<int[]> zeroes them, so any character not
    // set below counts 0.
    static const std::unique_ptr<int[]> table = [] {
        auto t = std::make_unique<int[]>(0x400);
        for (int k = 0; k < LetterCount; ++k)
            t[GreekLetters[k]] = LetterValues[k];
        for (const OldLetter& old : OldLetters)
            t[old.letter] = old.value;
        return t;
    }();
    return table.get();
}

} // namespace

qsizetype LeadingSpaces(QStringView text)
{
    qsizetype n = 0;
    // Only U+0020 is a space here; a tab stops the count.
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

QString NormaliseGreek(QStringView text)
{
    const qsizetype first = LeadingSpaces(text);
    qsizetype end = text.size();
    // `end > first` stops an all-space text at an empty result.
    while (end > first && text[end - 1] == u' ')
        --end;
    // A letter counts the same with or without its diaeresis.
    return common::GreekCapitals(text.sliced(first, end - first), common::Diaeresis::Drop);
}

int LetterValue(QChar c)
{
    // The check keeps characters from U+0400 up out of the 1024-entry table.
    return c.unicode() < 0x400 ? ValueTable()[c.unicode()] : 0;
}

Step LetterStep(QStringView normalised, qsizetype index, StigmaMode mode)
{
    const char16_t c = normalised[index].unicode();
    // The bound check keeps a final Σ from reading past the end; it then counts 200 alone.
    if (c == Sigma && mode == StigmaMode::On && index + 1 < normalised.size() &&
        normalised[index + 1] == Tau)
        return {6, 2};
    return {LetterValue(QChar(c)), 1};
}

qint64 WordSum(QStringView normalised, StigmaMode mode)
{
    const int* values = ValueTable();
    const char16_t* s = reinterpret_cast<const char16_t*>(normalised.data());
    const qsizetype n = normalised.size();
    qint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        // Σ and Τ are below U+0400, so skipping the higher characters first loses no pair.
        if (c >= 0x400)
            continue;
        if (c == Sigma && mode == StigmaMode::On && i + 1 < n && s[i + 1] == Tau) {
            sum += 6;
            // Skips the Τ, so "ΣΤ" gives 6 rather than 200 + 300.
            ++i;
            continue;
        }
        sum += values[c];
    }
    return sum;
}

std::optional<QString> GreekNumeral(qint64 number)
{
    // Zero, negative numbers and 1000000 give nothing.
    if (number < 1 || number > MaxGreekNumeral)
        return std::nullopt;
    // The units, tens and hundreds, 1 to 9 each; the old letters stand for 6, 90 and 900.
    static constexpr char16_t Units[] = u"αβγδεϛζηθ";
    static constexpr char16_t Tens[] = u"ικλμνξοπϟ";
    static constexpr char16_t Hundreds[] = u"ρστυφχψωϡ";
    constexpr QChar Keraia(0x0374);
    constexpr QChar LowerNumeralSign(0x0375);
    const auto below1000 = [&](int n, bool thousands) {
        QString letters;
        for (const auto& [digit, row] :
             {std::pair {n / 100, Hundreds}, std::pair {n / 10 % 10, Tens},
              std::pair {n % 10, Units}}) {
            // A zero digit writes no letter, so 206 gives σϛ.
            if (digit == 0)
                continue;
            if (thousands)
                letters += LowerNumeralSign;
            letters += QChar(row[digit - 1]);
        }
        return letters;
    };
    // For 12345 the thousands part 12 gives ͵ι͵β, then 345 gives τμε with the keraia; a zero
    // remainder, as in 1000, adds nothing, not even the keraia.
    QString written = below1000(int(number / 1000), true);
    if (number % 1000 != 0)
        written += below1000(int(number % 1000), false) + Keraia;
    return written;
}

} // namespace numerel
