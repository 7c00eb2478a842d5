// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/greek_letters.h"

#include <QString>

#include <array>
#include <memory>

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

// Whether the canonical decompositions of the character hold a diaeresis (ϊ, ΐ, ῗ, Ϋ).
bool HasDiaeresis(char16_t c)
{
    constexpr QChar CombiningDiaeresis(0x0308);
    char16_t base = c;
    while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString parts = QChar::decomposition(base);
        if (parts.isEmpty())
            break;
        if (QStringView(parts).sliced(1).contains(CombiningDiaeresis))
            return true;
        base = parts.front().unicode();
    }
    return false;
}

char16_t CapitalWithoutAccents(char16_t c, Diaeresis diaeresis)
{
    if (QChar::isSurrogate(c))
        return c; // pairs are upper-cased whole
    const char16_t base = GreekBaseLetter(c);
    if (diaeresis == Diaeresis::Keep && base != c && HasDiaeresis(c)) {
        if (base == u'ι' || base == u'Ι')
            return u'Ϊ';
        if (base == u'υ' || base == u'Υ')
            return u'Ϋ';
    }
    const char32_t upper = SimpleUpperCase(base);
    return QChar::requiresSurrogates(upper) ? base : char16_t(upper);
}

// One lookup per UTF-16 unit does the whole per-character work of GreekCapitals.
std::unique_ptr<char16_t[]> MakeCapitalsTable(Diaeresis diaeresis)
{
    auto table = std::make_unique<char16_t[]>(0x10000);
    for (char32_t c = 0; c < 0x10000; ++c)
        table[c] = CapitalWithoutAccents(char16_t(c), diaeresis);
    return table;
}

const char16_t* CapitalsTable(Diaeresis diaeresis)
{
    if (diaeresis == Diaeresis::Keep) {
        static const std::unique_ptr<char16_t[]> keep = MakeCapitalsTable(Diaeresis::Keep);
        return keep.get();
    }
    static const std::unique_ptr<char16_t[]> drop = MakeCapitalsTable(Diaeresis::Drop);
    return drop.get();
}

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

QString GreekCapitals(QStringView text, Diaeresis diaeresis)
{
    const char16_t* table = CapitalsTable(diaeresis);
    const qsizetype size = text.size();
    QString result(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            // A character outside the basic plane keeps its two units: it is upper-cased only
            // when its capital lies outside the basic plane too.
            const char32_t upper = SimpleUpperCase(QChar::surrogateToUcs4(c, in[i + 1]));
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

} // namespace common
