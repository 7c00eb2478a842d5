// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace numerel {

/// Whether the pair ΣΤ counts as the stigma, 6.
enum class StigmaMode { Off = 0, On = 1 };

inline constexpr int LetterCount = 27;

/// The letters that carry a value, in the order of their values: the Greek capitals, with the
/// ASCII stand-ins "%" (stigma), "+" (koppa) and "/" (sampi) in the places of the old letters.
inline constexpr std::array<char16_t, LetterCount> GreekLetters {
    u'Α', u'Β', u'Γ', u'Δ', u'Ε', u'%', u'Ζ', u'Η', u'Θ', u'Ι', u'Κ', u'Λ', u'Μ', u'Ν',
    u'Ξ', u'Ο', u'Π', u'+', u'Ρ', u'Σ', u'Τ', u'Υ', u'Φ', u'Χ', u'Ψ', u'Ω', u'/'};

inline constexpr std::array<int, LetterCount> LetterValues {
    1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  20,  30,  40, 50,
    60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900};

/// The old letters themselves, counted as their stand-ins are: stigma Ϛ (6), the two koppas Ϙ
/// and Ϟ (90), sampi Ϡ (900). The text is counted in capitals, so ϛ, ϙ, ϟ and ϡ count too.
struct OldLetter
{
    char16_t letter;
    int value;
};
inline constexpr std::array<OldLetter, 4> OldLetters {
    {{u'Ϛ', 6}, {u'Ϙ', 90}, {u'Ϟ', 90}, {u'Ϡ', 900}}};

/// What one step of the count gives: the value and how many characters it takes.
struct Step
{
    int value = 0;
    int width = 1;
    friend bool operator==(const Step& a, const Step& b)
    {
        return a.value == b.value && a.width == b.width;
    }
};

/// The text as it is counted: without leading and trailing spaces (U+0020), in Greek capitals
/// without accents or diaeresis (common::GreekCapitals: ᾅ counts as Α, ϊ as Ι, the accented
/// capitals as their letters). One character gives one character, so positions in it are
/// positions in the text as written, after the leading spaces.
QString NormaliseGreek(QStringView text);

/// The number of spaces (U+0020) that NormaliseGreek removes from the front of the text.
qsizetype LeadingSpaces(QStringView text);

/// The value of the letter, 0 for a character that is neither in GreekLetters nor in OldLetters.
int LetterValue(QChar c);

/// The step at `index` (0-based) of a normalised text: the letter's value and width 1, the
/// stigma pair (a Σ followed by Τ while `mode` is On) with value 6 and width 2, or value 0 and
/// width 1 for any other character.
Step LetterStep(QStringView normalised, qsizetype index, StigmaMode mode);

/// The sum of the steps over a whole normalised text. Wider than 32 bits, so that no text can
/// overflow it.
qint64 WordSum(QStringView normalised, StigmaMode mode);

/// The largest number that GreekNumeral() writes.
inline constexpr qint64 MaxGreekNumeral = 999999;

/// The number written in Greek numerals, in small letters: the hundreds, tens and units with the
/// keraia ʹ (U+0374) after them, each thousand's letter after the lower numeral sign ͵ (U+0375):
/// 888 "ωπηʹ", 6 "ϛʹ", 2026 "͵βκϛʹ", 1000 "͵α", 12345 "͵ι͵βτμεʹ". Nothing outside 1 to
/// MaxGreekNumeral.
std::optional<QString> GreekNumeral(qint64 number);

} // namespace numerel
