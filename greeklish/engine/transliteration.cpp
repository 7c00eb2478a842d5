// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/engine/transliteration.h"

#include "common/core/greek_letters.h"
#include "greeklish/engine/kept_text.h"

#include <array>

namespace greeklish {
namespace {

// Greek letters of the Latin letters A..Z and a..z; 0 marks the letters handled apart.
constexpr std::array<char16_t, 26> CapitalToGreek = {
    u'Α', u'Β', u'Ψ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'Ξ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Q', u'Ρ', u'Σ', u'Τ', u'Θ', u'Ω', u'Ω', u'Χ', u'Υ', u'Ζ'};
constexpr std::array<char16_t, 26> SmallToGreek = {
    u'α', u'β', u'ψ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ξ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u' ', u'ρ', 0,    u'τ', u'θ', u'ω', u'ω', u'χ', u'υ', u'ζ'};

// Whether a sigma before this character stands inside a word: before a letter (Latin or Greek)
// or the digit 8, which is a theta.
bool ContinuesWord(char16_t n)
{
    if (n < 0x80)
        return (n >= u'a' && n <= u'z') || (n >= u'A' && n <= u'Z') || n == u'8';
    return QChar::isLetter(char32_t(n)) || QChar::isMark(char32_t(n));
}

// Whether upper-casing leaves the character as it is (a capital, or not a letter).
bool UnchangedByUpperCase(char16_t n)
{
    if (n < 0x80)
        return !(n >= u'a' && n <= u'z');
    return common::SimpleUpperCase(char32_t(n)) == n;
}

// The Greek question mark, which a Greek keyboard types as the semicolon.
constexpr char16_t GreekQuestionMark = 0x037E;

// Greeklish of U+0386..U+03CE; empty where the character stays as it is.
struct GreeklishTable
{
    std::array<const char16_t*, 0x03CF - 0x0386> text {};
    constexpr GreeklishTable()
    {
        auto set = [this](char16_t c, const char16_t* latin) { text[c - 0x0386] = latin; };
        set(u'Α', u"A"), set(u'Ά', u"A"), set(u'α', u"a"), set(u'ά', u"a");
        set(u'Β', u"B"), set(u'β', u"b"), set(u'Γ', u"G"), set(u'γ', u"g");
        set(u'Δ', u"D"), set(u'δ', u"d");
        set(u'Ε', u"E"), set(u'Έ', u"E"), set(u'ε', u"e"), set(u'έ', u"e");
        set(u'Ζ', u"Z"), set(u'ζ', u"z");
        set(u'Η', u"H"), set(u'Ή', u"H"), set(u'η', u"h"), set(u'ή', u"h");
        set(u'Θ', u"8"), set(u'θ', u"8");
        set(u'Ι', u"I"), set(u'Ί', u"I"), set(u'Ϊ', u"I");
        set(u'ι', u"i"), set(u'ί', u"i"), set(u'ΐ', u"i");
        set(u'Κ', u"K"), set(u'κ', u"k"), set(u'Λ', u"L"), set(u'λ', u"l");
        set(u'Μ', u"M"), set(u'μ', u"m"), set(u'Ν', u"N"), set(u'ν', u"n");
        set(u'Ξ', u"KS"), set(u'ξ', u"ks");
        set(u'Ο', u"O"), set(u'Ό', u"O"), set(u'ο', u"o"), set(u'ό', u"o");
        set(u'Π', u"P"), set(u'π', u"p"), set(u'Ρ', u"R"), set(u'ρ', u"r");
        set(u'Σ', u"S"), set(u'σ', u"s"), set(u'ς', u"s");
        set(u'Τ', u"T"), set(u'τ', u"t");
        set(u'Υ', u"Y"), set(u'Ύ', u"Y"), set(u'Ϋ', u"Y");
        set(u'υ', u"y"), set(u'ύ', u"y"), set(u'ΰ', u"y");
        set(u'Φ', u"F"), set(u'φ', u"f"), set(u'Χ', u"X"), set(u'χ', u"x");
        set(u'Ψ', u"C"), set(u'ψ', u"ps");
        set(u'Ω', u"V"), set(u'Ώ', u"V"), set(u'ω', u"w"), set(u'ώ', u"w");
    }
};
constexpr GreeklishTable Greeklish;

// The Latin letters of every character of the Greek and Extended Greek blocks, marks dropped:
// one lookup per character. An empty entry keeps the character.
struct MarkedGreeklishTable
{
    struct Entry
    {
        char16_t first = 0;
        char16_t second = 0;
    };
    static constexpr char16_t GreekStart = 0x0370;
    static constexpr char16_t GreekEnd = 0x0400;
    static constexpr char16_t ExtendedStart = 0x1F00;
    static constexpr char16_t ExtendedEnd = 0x2000;
    std::array<Entry, GreekEnd - GreekStart> greek {};
    std::array<Entry, ExtendedEnd - ExtendedStart> extended {};

    MarkedGreeklishTable()
    {
        auto fill = [](Entry& entry, char16_t c) {
            const char16_t base = common::GreekBaseLetter(c);
            if (base < 0x0386 || base > 0x03CE || !Greeklish.text[base - 0x0386])
                return;
            const char16_t* latin = Greeklish.text[base - 0x0386];
            entry.first = latin[0];
            entry.second = latin[1];
        };
        for (char16_t c = GreekStart; c < GreekEnd; ++c)
            fill(greek[c - GreekStart], c);
        for (char16_t c = ExtendedStart; c < ExtendedEnd; ++c)
            fill(extended[c - ExtendedStart], c);
    }

    const Entry* find(char16_t c) const
    {
        if (c >= GreekStart && c < GreekEnd)
            return &greek[c - GreekStart];
        if (c >= ExtendedStart && c < ExtendedEnd)
            return &extended[c - ExtendedStart];
        return nullptr;
    }
};

} // namespace

QString ToGreek(QStringView text)
{
    const qsizetype n = text.size();
    QString out(n, Qt::Uninitialized);
    QChar* d = out.data();
    const QChar* s = text.data();
    // Links, addresses, emoticons and numbers stay as written. None starts right after a
    // letter or 8 but an emoticon of punctuation, so no pair below reaches into one.
    const QList<KeptText> kept = FindKeptText(text);
    auto nextKept = kept.cbegin();
    qsizetype i = 0;
    while (i < n) {
        if (nextKept != kept.cend() && nextKept->start == i) {
            for (const qsizetype end = nextKept->end(); i < end; ++i)
                *d++ = s[i];
            ++nextKept;
            continue;
        }
        const char16_t c = s[i].unicode();
        const char16_t next = i + 1 < n ? s[i + 1].unicode() : 0;
        const bool hasNext = i + 1 < n;
        ++i;
        if (c >= u'A' && c <= u'Z') {
            // A capital forms a pair with the second letter in either case: KS and Ks are Ξ.
            if ((c == u'K' || c == u'P') && (next == u'S' || next == u's')) {
                *d++ = QChar(c == u'K' ? u'Ξ' : u'Ψ');
                ++i;
            } else if (c == u'O' && (next == u'U' || next == u'u')) {
                *d++ = QChar(u'Ο');
                *d++ = QChar(next == u'U' ? u'Υ' : u'υ');
                ++i;
            } else {
                *d++ = QChar(CapitalToGreek[c - u'A']);
            }
        } else if (c >= u'a' && c <= u'z') {
            if ((c == u'k' || c == u'p') && hasNext && next == u's') {
                *d++ = QChar(c == u'k' ? u'ξ' : u'ψ');
                ++i;
            } else if (c == u'o' && hasNext && next == u'u') {
                *d++ = QChar(u'ο');
                *d++ = QChar(u'υ');
                ++i;
            } else if (c == u's') {
                *d++ = QChar(hasNext && ContinuesWord(next) ? u'σ' : u'ς');
            } else {
                *d++ = QChar(SmallToGreek[c - u'a']);
            }
        } else if (c == u'8') {
            *d++ = QChar(!hasNext || UnchangedByUpperCase(next) ? u'Θ' : u'θ');
        } else {
            *d++ = QChar(c);
        }
    }
    out.truncate(d - out.constData());
    return out;
}

QString ToGreeklish(QStringView text)
{
    static const MarkedGreeklishTable table;
    // At most two Latin letters per character (ψ and ξ): room for the worst case, cut at the end.
    QString out(text.size() * 2, Qt::Uninitialized);
    QChar* d = out.data();
    const QList<KeptText> kept = FindKeptText(text);
    auto nextKept = kept.cbegin();
    qsizetype i = 0;
    while (i < text.size()) {
        if (nextKept != kept.cend() && nextKept->start == i) {
            for (const qsizetype end = nextKept->end(); i < end; ++i)
                *d++ = text[i];
            ++nextKept;
            continue;
        }
        const QChar ch = text[i++];
        const char16_t c = ch.unicode();
        const MarkedGreeklishTable::Entry* entry = c < 0x0370 ? nullptr : table.find(c);
        if (c == u';' || c == GreekQuestionMark) {
            *d++ = QChar(u'?');
        } else if (entry && entry->first) {
            *d++ = QChar(entry->first);
            if (entry->second)
                *d++ = QChar(entry->second);
        } else {
            *d++ = ch;
        }
    }
    out.truncate(d - out.constData());
    return out;
}

} // namespace greeklish
