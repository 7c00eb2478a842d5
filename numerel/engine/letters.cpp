// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/engine/letters.h"

#include "common/core/greek_letters.h"

#include <memory>

namespace numerel {
namespace {

constexpr char16_t Sigma = u'Σ';
constexpr char16_t Tau = u'Τ';

// One lookup per UTF-16 unit does the whole per-character part of the normalisation: the marks
// taken off a Greek letter, then the simple upper-case mapping. Taking off the marks already
// turns the accented capitals of AccentedLetters into their letters; the last step stays so that
// the table alone says what it replaces. Surrogates map to themselves; pairs are handled apart.
const char16_t* NormalisationTable()
{
    static const std::unique_ptr<char16_t[]> table = [] {
        auto t = std::make_unique<char16_t[]>(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            char16_t upper = char16_t(c);
            if (!QChar::isSurrogate(c)) {
                const char32_t mapped =
                    common::SimpleUpperCase(common::GreekBaseLetter(char16_t(c)));
                if (!QChar::requiresSurrogates(mapped))
                    upper = char16_t(mapped);
            }
            for (int k = 0; k < LetterCount; ++k) {
                if (AccentedLetters[k] != 0 && AccentedLetters[k] == upper) {
                    upper = GreekLetters[k];
                    break;
                }
            }
            t[c] = upper;
        }
        return t;
    }();
    return table.get();
}

// The value of every character from U+0000 to U+03FF; everything above counts 0.
const int* ValueTable()
{
    static const std::unique_ptr<int[]> table = [] {
        auto t = std::make_unique<int[]>(0x400);
        for (int k = 0; k < LetterCount; ++k)
            t[GreekLetters[k]] = LetterValues[k];
        return t;
    }();
    return table.get();
}

} // namespace

qsizetype LeadingSpaces(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

QString NormaliseGreek(QStringView text)
{
    const qsizetype first = LeadingSpaces(text);
    qsizetype end = text.size();
    while (end > first && text[end - 1] == u' ')
        --end;
    const char16_t* table = NormalisationTable();
    QString result(end - first, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    for (qsizetype i = first; i < end; ++i) {
        const char16_t c = in[i];
        if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(in[i + 1])) {
            // A character outside the basic plane keeps its two units: it is upper-cased only
            // when its capital lies outside the basic plane too.
            const char32_t upper = common::SimpleUpperCase(QChar::surrogateToUcs4(c, in[i + 1]));
            if (QChar::requiresSurrogates(upper)) {
                *out++ = QChar::highSurrogate(upper);
                *out++ = QChar::lowSurrogate(upper);
            } else {
                *out++ = c;
                *out++ = in[i + 1];
            }
            ++i;
            continue;
        }
        *out++ = table[c];
    }
    return result;
}

int LetterValue(QChar c)
{
    return c.unicode() < 0x400 ? ValueTable()[c.unicode()] : 0;
}

Step LetterStep(QStringView normalised, qsizetype index, StigmaMode mode)
{
    const char16_t c = normalised[index].unicode();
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
        if (c >= 0x400)
            continue;
        if (c == Sigma && mode == StigmaMode::On && i + 1 < n && s[i + 1] == Tau) {
            sum += 6;
            ++i;
            continue;
        }
        sum += values[c];
    }
    return sum;
}

} // namespace numerel
