// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/engine/beta_code.h"

#include "veskara/engine/conversions.h"

#include <array>
#include <cstdint>

// Both directions run on tables built once from Unicode's own decompositions: the reader looks
// up the letter and the set of its marks, the writer looks up each character's code. A letter's
// marks form a small number (the breathing, the accent, the diaeresis and the iota subscript
// each take a field), so no text is ever normalised but for a writer's input that holds
// combining marks.
namespace veskara {
namespace {

constexpr int LetterCount = 25;
// The Beta Code letters in order, and the Greek letters they stand for.
constexpr char BetaLetters[LetterCount + 1] = "abgdezhqiklmncoprstufxywv";
constexpr char16_t SmallLetters[LetterCount] = {
    u'α', u'β', u'γ', u'δ', u'ε', u'ζ', u'η', u'θ', u'ι', u'κ', u'λ', u'μ',  u'ν',
    u'ξ', u'ο', u'π', u'ρ', u'σ', u'τ', u'υ', u'φ', u'χ', u'ψ', u'ω', 0x03DD};
constexpr char16_t CapitalLetters[LetterCount] = {
    u'Α', u'Β', u'Γ', u'Δ', u'Ε', u'Ζ', u'Η', u'Θ', u'Ι', u'Κ', u'Λ', u'Μ',  u'Ν',
    u'Ξ', u'Ο', u'Π', u'Ρ', u'Σ', u'Τ', u'Υ', u'Φ', u'Χ', u'Ψ', u'Ω', 0x03DC};
constexpr int Sigma = 17;
constexpr char16_t MedialSigma = u'σ';
constexpr char16_t FinalSigma = u'ς';
constexpr char16_t LunateSigma = 0x03F2;
constexpr char16_t CapitalLunateSigma = 0x03F9;
constexpr char16_t AnoTeleia = 0x00B7; // U+0387 in NFC
constexpr char16_t GreekQuestionMark = 0x037E;
constexpr char16_t Apostrophe = 0x2019;

// A letter's marks as one number: the breathing in bits 0-1 (psili 1, dasia 2), the accent in
// bits 2-3 (oxia 1, varia 2, perispomeni 3), the diaeresis in bit 4, the iota subscript in bit 5.
constexpr int MarkSets = 64;
constexpr uint8_t BreathingField = 0x03;
constexpr uint8_t AccentField = 0x0C;
constexpr uint8_t DiaeresisField = 0x10;
constexpr uint8_t SubscriptField = 0x20;

struct MarkSign
{
    char sign;
    uint8_t field;
    uint8_t value;
    char16_t combining;
};
// In the usual order of writing, which is also the order in which Unicode composes them.
constexpr MarkSign MarkSigns[] = {
    {')', BreathingField, 0x01, 0x0313}, {'(', BreathingField, 0x02, 0x0314},
    {'+', DiaeresisField, 0x10, 0x0308}, {'/', AccentField, 0x04, 0x0301},
    {'\\', AccentField, 0x08, 0x0300},   {'=', AccentField, 0x0C, 0x0342},
    {'|', SubscriptField, 0x20, 0x0345},
};

// What an ASCII character is to the reader.
enum Kind : uint8_t {
    // 0 to LetterCount - 1: a letter, by its place in BetaLetters.
    Text = LetterCount, // kept as it is
    Star,
    MarkKind,
    Colon,
    Semicolon,
    Quote,
    Unknown,
};

// A character's Beta Code, at most "*)+/w|".
struct Code
{
    std::array<char, 7> chars {};
    uint8_t size = 0;
};

constexpr char16_t FirstGreek = 0x0370;
constexpr char16_t FirstExtended = 0x1F00;

struct Tables
{
    std::array<uint8_t, 128> kind {};
    // The mark field and value of each mark sign.
    std::array<uint8_t, 128> markField {};
    std::array<uint8_t, 128> markValue {};
    std::array<bool, 128> isMark {};
    // What a code gives on its own when no mark follows it, or 0 when that takes more reading
    // (an asterisk, a sigma, a mark, an unknown code).
    std::array<char16_t, 128> direct {};
    // The letter with a set of marks, or 0 where Unicode has no single character for it.
    char16_t composed[LetterCount][2][MarkSets] = {};
    // The code of each character of the Greek and Coptic and the Greek Extended blocks.
    std::array<Code, 0x90> greek;
    std::array<Code, 0x100> extended;
};

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

Code MakeCode(int letter, bool capital, int marks)
{
    Code code;
    const auto add = [&code](char c) { code.chars[code.size++] = c; };
    // A small letter is followed by its marks; a capital's stand between the asterisk and the
    // letter, but for the iota subscript, which follows it.
    if (capital)
        add('*');
    else
        add(BetaLetters[letter]);
    for (const MarkSign& mark : MarkSigns) {
        if (mark.field != SubscriptField && (marks & mark.field) == mark.value)
            add(mark.sign);
    }
    if (capital)
        add(BetaLetters[letter]);
    if (marks & SubscriptField)
        add('|');
    return code;
}

Code* CodeSlot(Tables& t, char16_t c)
{
    if (c >= FirstGreek && c < FirstGreek + 0x90)
        return &t.greek[c - FirstGreek];
    if (c >= FirstExtended && c <= 0x1FFF)
        return &t.extended[c - FirstExtended];
    return nullptr;
}

const Tables& BuildTables()
{
    static const Tables tables = [] {
        Tables t;
        t.kind.fill(Text);
        for (int i = 0; i < LetterCount; ++i) {
            t.kind[uint8_t(BetaLetters[i])] = uint8_t(i);
            t.kind[uint8_t(BetaLetters[i] - 'a' + 'A')] = uint8_t(i);
        }
        for (const char c :
             {'j', 'J', '#', '$', '%', '&', '@', '^', '<', '>', '{', '}', '?', '~', '`'})
            t.kind[uint8_t(c)] = Unknown;
        t.kind['*'] = Star;
        t.kind[':'] = Colon;
        t.kind[';'] = Semicolon;
        t.kind['\''] = Quote;
        for (const MarkSign& mark : MarkSigns) {
            t.isMark[uint8_t(mark.sign)] = true;
            t.kind[uint8_t(mark.sign)] = MarkKind;
            t.markField[uint8_t(mark.sign)] = mark.field;
            t.markValue[uint8_t(mark.sign)] = mark.value;
        }

        for (int letter = 0; letter < LetterCount; ++letter) {
            for (int capital = 0; capital < 2; ++capital) {
                const char16_t base = capital ? CapitalLetters[letter] : SmallLetters[letter];
                for (int marks = 0; marks < MarkSets; ++marks) {
                    if ((marks & BreathingField) == BreathingField)
                        continue;
                    QString sequence(QChar {base});
                    for (const MarkSign& mark : MarkSigns) {
                        if ((marks & mark.field) == mark.value)
                            sequence += QChar(mark.combining);
                    }
                    const QString nfc = sequence.normalized(QString::NormalizationForm_C);
                    if (nfc.size() != 1)
                        continue;
                    const char16_t c = nfc.front().unicode();
                    t.composed[letter][capital][marks] = c;
                    if (Code* slot = CodeSlot(t, c))
                        *slot = MakeCode(letter, capital, marks);
                }
            }
        }
        for (char16_t c = 1; c < 128; ++c) {
            const uint8_t kind = t.kind[c];
            if (kind < LetterCount && kind != Sigma)
                t.direct[c] = SmallLetters[kind];
            else if (kind == Text)
                t.direct[c] = c;
            else if (kind == Colon)
                t.direct[c] = AnoTeleia;
            else if (kind == Semicolon)
                t.direct[c] = u';';
            else if (kind == Quote)
                t.direct[c] = Apostrophe;
        }
        // Characters that are the same as a composed one (the oxia letters as the tonos ones,
        // the ano teleia and the Greek question mark as their ASCII forms).
        for (char16_t c = FirstGreek; c != 0x2000; ++c) {
            if (c == FirstGreek + 0x90)
                c = FirstExtended;
            Code* slot = CodeSlot(t, c);
            if (slot->size != 0)
                continue;
            const QString nfc = QString(QChar(c)).normalized(QString::NormalizationForm_C);
            if (nfc.size() != 1 || nfc.front() == QChar(c))
                continue;
            if (const Code* same = CodeSlot(t, nfc.front().unicode()); same && same->size != 0)
                *slot = *same;
        }
        // The sigmas are written by what follows them (UnicodeToBetaCode); the lunate ones here.
        t.greek[LunateSigma - FirstGreek] = Code {{'s', '3'}, 2};
        t.greek[CapitalLunateSigma - FirstGreek] = Code {{'*', 's', '3'}, 3};
        t.greek[GreekQuestionMark - FirstGreek] = Code {{';'}, 1};
        t.greek[0x0387 - FirstGreek] = Code {{':'}, 1};
        return t;
    }();
    return tables;
}

// Whether a sigma just before this character ends no word: a letter or a capital's asterisk
// follows.
bool WordGoesOn(char16_t next)
{
    return next < 128 ? (IsAsciiLetter(next) || next == u'*') : QChar::isLetter(next);
}

// Reads the mark signs from `i` into `marks`; false when a field is met twice.
bool ReadMarks(const Tables& t, const char16_t* in, qsizetype n, qsizetype& i, int& marks)
{
    bool readable = true;
    for (; i < n && in[i] < 128 && t.kind[in[i]] == MarkKind; ++i) {
        const uint8_t field = t.markField[in[i]];
        readable = readable && (marks & field) == 0;
        marks |= t.markValue[in[i]];
    }
    return readable;
}

BetaCodeText WriteBetaCode(QStringView in)
{
    const Tables& t = BuildTables();
    BetaCodeText result;
    QString& out = result.text;
    out.resize(in.size() * 6);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* p = in.utf16();
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 128) {
            // What the reader would read as something else.
            if (t.kind[c] < Text || (t.kind[c] >= Star && t.kind[c] <= Quote && c != u';'))
                ++result.unconverted;
            *o++ = c;
            continue;
        }
        if (c == MedialSigma || c == FinalSigma || c == CapitalLetters[Sigma]) {
            const char16_t next = i + 1 < n ? p[i + 1] : 0;
            const bool digit = next >= u'1' && next <= u'3';
            if (c == CapitalLetters[Sigma])
                *o++ = u'*';
            *o++ = u's';
            if (c == CapitalLetters[Sigma] && digit)
                *o++ = u'1'; // "*s3" is the lunate capital
            if (c == MedialSigma && (digit || !WordGoesOn(next)))
                *o++ = u'1';
            else if (c == FinalSigma && (digit || WordGoesOn(next)))
                *o++ = u'2';
            continue;
        }
        const Code* code = nullptr;
        if (c >= FirstGreek && c < FirstGreek + 0x90)
            code = &t.greek[c - FirstGreek];
        else if (c >= FirstExtended && c <= 0x1FFF)
            code = &t.extended[c - FirstExtended];
        else if (c == AnoTeleia)
            *o++ = u':';
        else if (c == Apostrophe)
            *o++ = u'\'';
        else
            *o++ = c;
        if (!code)
            continue;
        if (code->size == 0) {
            *o++ = c;
            continue;
        }
        for (uint8_t k = 0; k < code->size; ++k)
            *o++ = char16_t(code->chars[k]);
    }
    out.truncate(o - reinterpret_cast<const char16_t*>(out.constData()));
    return result;
}

// The acute accent of the editor's keys is the oxia: the tonos letters of NFC as oxia letters.
char16_t AsOxia(char16_t c)
{
    switch (c) {
    case 0x03AC:
        return 0x1F71;
    case 0x03AD:
        return 0x1F73;
    case 0x03AE:
        return 0x1F75;
    case 0x03AF:
        return 0x1F77;
    case 0x03CC:
        return 0x1F79;
    case 0x03CD:
        return 0x1F7B;
    case 0x03CE:
        return 0x1F7D;
    case 0x0390:
        return 0x1FD3;
    case 0x03B0:
        return 0x1FE3;
    case AnoTeleia:
        return u'*'; // the ano teleia's key
    default:
        return c;
    }
}

} // namespace

BetaCodeText BetaCodeToUnicode(QStringView betaCode)
{
    const Tables& t = BuildTables();
    BetaCodeText result;
    QString& out = result.text;
    out.resize(betaCode.size());
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* p = betaCode.utf16();
    const qsizetype n = betaCode.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = p[i];
        const uint8_t kind = c < 128 ? t.kind[c] : uint8_t(Text);
        // Most codes are a small letter or a space with no mark after it.
        if (const char16_t direct = c < 128 ? t.direct[c] : 0) {
            const char16_t next = i + 1 < n ? p[i + 1] : u' ';
            if (next >= 128 || !t.isMark[next]) {
                *o++ = direct;
                ++i;
                continue;
            }
        }
        if (kind == Text) {
            *o++ = c;
            ++i;
            continue;
        }
        if (kind > Star) {
            switch (kind) {
            case Colon:
                *o++ = AnoTeleia;
                break;
            case Semicolon:
                *o++ = u';'; // the Greek question mark in NFC
                break;
            case Quote:
                *o++ = Apostrophe;
                break;
            default: // an unknown code, or a mark with no letter
                *o++ = c;
                ++result.unconverted;
                break;
            }
            ++i;
            continue;
        }

        const qsizetype start = i;
        int marks = 0;
        bool readable = true;
        const bool capital = kind == Star;
        if (capital) {
            ++i;
            readable = ReadMarks(t, p, n, i, marks);
            if (i == n || p[i] >= 128 || t.kind[p[i]] >= LetterCount) {
                // An asterisk with no letter: kept as written.
                for (qsizetype k = start; k < i; ++k)
                    *o++ = p[k];
                ++result.unconverted;
                continue;
            }
        }
        const qsizetype letterAt = i;
        const int letter = t.kind[p[i++]];
        char16_t sigmaDigit = 0;
        if (letter == Sigma && i < n && p[i] >= u'1' && p[i] <= u'3')
            sigmaDigit = p[i++];
        const qsizetype afterLetter = i;
        readable = ReadMarks(t, p, n, i, marks) && readable;

        char16_t base = 0;
        if (letter == Sigma) {
            if (capital)
                base = sigmaDigit == u'3' ? CapitalLunateSigma : CapitalLetters[Sigma];
            else if (sigmaDigit == u'3')
                base = LunateSigma;
            else if (sigmaDigit)
                base = sigmaDigit == u'1' ? MedialSigma : FinalSigma;
            else
                base = WordGoesOn(afterLetter < n ? p[afterLetter] : 0) ? MedialSigma : FinalSigma;
        } else {
            base = t.composed[letter][capital][0];
        }
        if (marks == 0) {
            *o++ = base;
            continue;
        }
        const char16_t composed =
            readable && letter != Sigma ? t.composed[letter][capital][marks] : char16_t(0);
        if (composed) {
            *o++ = composed;
            continue;
        }
        // Marks the letter cannot carry: the bare letter, then the marks as they were written.
        *o++ = base;
        for (qsizetype k = start + 1; k < letterAt; ++k)
            *o++ = p[k];
        for (qsizetype k = afterLetter; k < i; ++k)
            *o++ = p[k];
        ++result.unconverted;
    }
    out.truncate(o - reinterpret_cast<const char16_t*>(out.constData()));
    return result;
}

BetaCodeText UnicodeToBetaCode(QStringView unicode)
{
    // Marks written apart from their letters are composed first, so that each letter is read
    // whole; the rest of the way takes the characters one by one.
    for (const QChar c : unicode) {
        if (c.unicode() >= 0x0300 && c.unicode() <= 0x036F)
            return WriteBetaCode(ComposedForm(unicode));
    }
    return WriteBetaCode(unicode);
}

BetaCodeText BetaCodeToMarkup(QStringView betaCode)
{
    BetaCodeText result = BetaCodeToUnicode(betaCode);
    for (QChar& c : result.text)
        c = QChar(AsOxia(c.unicode()));
    result.text = ToMarkup(result.text);
    return result;
}

} // namespace veskara
