// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/greek_letters.h"
#include "greeklish/engine/kept_text.h"
#include "greeklish/engine/transliteration.h"

#include <array>

namespace greeklish {
namespace {

constexpr char16_t GreekQuestionMark = 0x037E;
constexpr char16_t GreekAnoTeleia = 0x0387;

bool IsCombiningMark(char16_t c)
{
    return c >= 0x0300 && c <= 0x036F;
}

// A Greek letter as the transliteration sees it: its small letter without marks (σ for ς),
// whether it is a capital and which marks it carries.
struct LetterInfo
{
    char16_t letter = 0; // 0: not a Greek letter
    bool capital = false;
    bool diaeresis = false;
    bool otherMark = false; // an accent or a breathing
};

// The letters of the Greek and Extended Greek blocks, looked up in one step.
class LetterTable
{
public:
    LetterTable()
    {
        fill(m_greek, 0x0370);
        fill(m_extended, 0x1F00);
    }

    LetterInfo find(char16_t c) const
    {
        if (c >= 0x0370 && c < 0x0400)
            return m_greek[c - 0x0370];
        if (c >= 0x1F00 && c < 0x2000)
            return m_extended[c - 0x1F00];
        return {};
    }

private:
    template<std::size_t Size>
    static void fill(std::array<LetterInfo, Size>& table, char16_t first)
    {
        for (std::size_t i = 0; i < Size; ++i) {
            const char16_t c = char16_t(first + i);
            const char16_t base = common::GreekBaseLetter(c);
            LetterInfo& info = table[i];
            if (base >= u'Α' && base <= u'Ω' && base != 0x03A2) {
                info.letter = char16_t(base + 0x20);
                info.capital = true;
            } else if (base >= u'α' && base <= u'ω') {
                info.letter = base == u'ς' ? u'σ' : base;
            } else {
                continue;
            }
            addMarks(info, c);
        }
    }

    // The marks of a character's canonical decomposition, whose first character may decompose
    // again (ΐ is ϊ and an accent).
    static void addMarks(LetterInfo& info, char16_t c)
    {
        const QString parts = QChar(c).decomposition();
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const char16_t part = parts[i].unicode();
            if (i == 0 && !IsCombiningMark(part)) {
                addMarks(info, part);
                continue;
            }
            if (part == 0x0308)
                info.diaeresis = true;
            else
                info.otherMark = true;
        }
    }

    std::array<LetterInfo, 0x0400 - 0x0370> m_greek {};
    std::array<LetterInfo, 0x2000 - 0x1F00> m_extended {};
};

// A Greek letter of the text with the combining marks that follow it; `end` is where the next
// character starts.
struct Letter : LetterInfo
{
    qsizetype end = 0;
};

// The Latin letters of the letters that have no context rule; empty for those that have one.
const char16_t* PlainLatin(char16_t letter)
{
    switch (letter) {
    case u'α':
        return u"a";
    case u'β':
        return u"v";
    case u'δ':
        return u"d";
    case u'ε':
        return u"e";
    case u'ζ':
        return u"z";
    case u'η':
        return u"i";
    case u'θ':
        return u"th";
    case u'ι':
        return u"i";
    case u'κ':
        return u"k";
    case u'λ':
        return u"l";
    case u'μ':
        return u"m";
    case u'ν':
        return u"n";
    case u'ξ':
        return u"x";
    case u'ο':
        return u"o";
    case u'π':
        return u"p";
    case u'ρ':
        return u"r";
    case u'σ':
        return u"s";
    case u'τ':
        return u"t";
    case u'φ':
        return u"f";
    case u'χ':
        return u"ch";
    case u'ψ':
        return u"ps";
    case u'ω':
        return u"o";
    default:
        return nullptr;
    }
}

// Before these, αυ, ευ and ηυ are read af, ef and if; before vowels and the other consonants,
// av, ev and iv.
bool IsVoiceless(char16_t letter)
{
    return QStringView(u"θκξπστφχψ").contains(QChar(letter));
}

class Transliteration
{
public:
    explicit Transliteration(QStringView text)
        : m_text(text)
    {
        m_out.reserve(text.size() + text.size() / 4);
    }

    QString run()
    {
        const QList<KeptText> kept = FindKeptText(m_text);
        auto nextKept = kept.cbegin();
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        Letter previous; // the Greek letter just before, or none
        while (i < n) {
            if (nextKept != kept.cend() && nextKept->start == i) {
                m_out += m_text.mid(i, nextKept->length);
                i = nextKept->end();
                ++nextKept;
                previous = {};
                continue;
            }
            const Letter letter = letterAt(i);
            if (!letter.letter) {
                const char16_t c = m_text[i].unicode();
                if (c == u';' || c == GreekQuestionMark)
                    m_out += u'?';
                else if (c == GreekAnoTeleia)
                    m_out += u';';
                else
                    m_out += m_text[i];
                previous = {};
                ++i;
                continue;
            }
            const Letter next = letterAt(letter.end);
            i = transliterate(letter, previous, next, i);
            previous = letter;
        }
        return m_out;
    }

private:
    Letter letterAt(qsizetype at) const
    {
        static const LetterTable table;
        Letter letter;
        if (at >= m_text.size())
            return letter;
        static_cast<LetterInfo&>(letter) = table.find(m_text[at].unicode());
        if (!letter.letter)
            return letter;
        letter.end = at + 1;
        for (; letter.end < m_text.size() && IsCombiningMark(m_text[letter.end].unicode());
             ++letter.end) {
            if (m_text[letter.end].unicode() == 0x0308)
                letter.diaeresis = true;
            else
                letter.otherMark = true;
        }
        return letter;
    }

    // Whether a letter or digit of any script stands right before `at`.
    bool wordBefore(qsizetype at) const { return at > 0 && m_text[at - 1].isLetterOrNumber(); }

    // Writes the Latin letters of `letter` (at `at`) and returns where the next character to
    // read starts.
    qsizetype transliterate(const Letter& letter, const Letter& previous, const Letter& next,
                            qsizetype at)
    {
        // A capital's second Latin letter is a capital too in a word written in capitals.
        const bool inCapitals = next.letter ? next.capital : previous.letter && previous.capital;
        const bool startsWord = !previous.letter && !wordBefore(at);
        switch (letter.letter) {
        case u'γ':
            // γγ ng, γξ nx, γχ nch; γκ stays gk.
            write(next.letter == u'γ' || next.letter == u'ξ' || next.letter == u'χ' ? u"n" : u"g",
                  letter.capital, inCapitals);
            return letter.end;
        case u'μ': {
            // μπ is b at the start and at the end of a word, mp inside it.
            if (next.letter == u'π') {
                const Letter afterNext = letterAt(next.end);
                const bool endsWord = !afterNext.letter &&
                    !(next.end < m_text.size() && m_text[next.end].isLetterOrNumber());
                if (startsWord || endsWord) {
                    write(u"b", letter.capital, inCapitals);
                    return next.end;
                }
            }
            write(u"m", letter.capital, inCapitals);
            return letter.end;
        }
        case u'υ': {
            // The second letter of αυ, ευ, ηυ and ου, unless a mark parts the two vowels: an
            // accent on the first (άυλος) or a diaeresis on υ (αϋπνία).
            const bool pair =
                previous.letter && !previous.diaeresis && !previous.otherMark && !letter.diaeresis;
            if (pair && previous.letter == u'ο') {
                write(u"u", letter.capital, inCapitals);
            } else if (pair &&
                       (previous.letter == u'α' || previous.letter == u'ε' ||
                        previous.letter == u'η')) {
                write(next.letter && !IsVoiceless(next.letter) ? u"v" : u"f", letter.capital,
                      inCapitals);
            } else {
                write(u"y", letter.capital, inCapitals);
            }
            return letter.end;
        }
        default:
            write(PlainLatin(letter.letter), letter.capital, inCapitals);
            return letter.end;
        }
    }

    void write(const char16_t* latin, bool capital, bool inCapitals)
    {
        for (qsizetype i = 0; latin[i]; ++i) {
            const char16_t c = latin[i];
            const bool upper = capital && (i == 0 || inCapitals);
            m_out += QChar(upper ? char16_t(c - 0x20) : c);
        }
    }

    QStringView m_text;
    QString m_out;
};

} // namespace

QString ToElot743(QStringView text)
{
    return Transliteration(text).run();
}

} // namespace greeklish
