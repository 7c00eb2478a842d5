// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/greek_letters.h"

#include <QString>

#include <array>

namespace common {
namespace {

constexpr char16_t GreekBlockStart = 0x0370; // Greek and Coptic
constexpr char16_t GreekBlockEnd = 0x0400;
constexpr char16_t ExtendedBlockStart = 0x1F00; // Greek Extended
constexpr char16_t ExtendedBlockEnd = 0x2000;

bool IsPlainGreekLetter(char16_t c)
{
    return (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) || (c >= 0x03B1 && c <= 0x03C9);
}

// Follows the canonical decompositions down to the first character (ᾅ -> ἅ + ypogegrammeni ->
// ἁ + oxia -> α + dasia). Compatibility forms are left alone: ϐ is a symbol, not a β with a mark.
char16_t StripMarks(char16_t c)
{
    char16_t base = c;
    for (;;) {
        if (QChar::decompositionTag(base) != QChar::Canonical)
            break;
        const QString parts = QChar::decomposition(base);
        if (parts.isEmpty())
            break;
        base = parts.front().unicode();
    }
    return IsPlainGreekLetter(base) ? base : c;
}

template<char16_t Start, char16_t End>
struct BaseTable
{
    std::array<char16_t, End - Start> base;
    BaseTable()
    {
        for (char16_t c = Start; c < End; ++c)
            base[c - Start] = StripMarks(c);
    }
};

} // namespace

char32_t SimpleUpperCase(char32_t c)
{
    // QChar gives the one-to-one mapping of the Unicode data except where a longer mapping
    // exists (ᾅ -> ἍΙ): there it keeps the character. Among those, only the small letters with
    // ypogegrammeni have a one-to-one capital as well, the same letter with prosgegrammeni.
    if ((c >= 0x1F80 && c <= 0x1FA7 && (c & 0x8) == 0))
        return c + 8;
    switch (c) {
    case 0x1FB3: // ᾳ
        return 0x1FBC;
    case 0x1FC3: // ῃ
        return 0x1FCC;
    case 0x1FF3: // ῳ
        return 0x1FFC;
    default:
        return QChar::toUpper(c);
    }
}

char16_t GreekBaseLetter(char16_t c)
{
    if (c >= GreekBlockStart && c < GreekBlockEnd) {
        static const BaseTable<GreekBlockStart, GreekBlockEnd> table;
        return table.base[c - GreekBlockStart];
    }
    if (c >= ExtendedBlockStart && c < ExtendedBlockEnd) {
        static const BaseTable<ExtendedBlockStart, ExtendedBlockEnd> table;
        return table.base[c - ExtendedBlockStart];
    }
    return c;
}

} // namespace common
