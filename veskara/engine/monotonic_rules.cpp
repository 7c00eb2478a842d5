// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/engine/conversions.h"

#include <vector>

namespace veskara {
namespace {

constexpr char16_t Psili = 0x0313;
constexpr char16_t Dasia = 0x0314;
constexpr char16_t Ypogegrammeni = 0x0345;
constexpr char16_t Vrachy = 0x0306;
constexpr char16_t Macron = 0x0304;
constexpr char16_t Oxia = 0x0301; // the tonos once composed
constexpr char16_t Varia = 0x0300;
constexpr char16_t Perispomeni = 0x0342;
constexpr char16_t Dialytika = 0x0308;

bool IsMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing;
}

bool IsWordCharacter(QChar c)
{
    return c.isLetter() || IsMark(c);
}

bool IsGreekLetter(char16_t c)
{
    return (c >= 0x0391 && c <= 0x03A9) || (c >= 0x03B1 && c <= 0x03C9);
}

char16_t Lower(char16_t c)
{
    return (c >= 0x0391 && c <= 0x03A9) ? char16_t(c + 0x20) : c;
}

bool IsVowel(char16_t c)
{
    switch (Lower(c)) {
    case u'α':
    case u'ε':
    case u'η':
    case u'ι':
    case u'ο':
    case u'υ':
    case u'ω':
        return true;
    default:
        return false;
    }
}

// A letter of a word taken apart: its base letter and what the monotonic system keeps of its
// marks.
struct Letter
{
    char16_t base = 0;
    bool greek = false;
    bool accent = false;
    bool circumflex = false;
    bool dialytika = false;
    bool subscript = false;
    bool rough = false;
    QString otherMarks; // marks that are none of the Greek ones, kept as they are
};

// Whether two vowels in a row are spoken as one syllable: αι ει οι υι αυ ευ ηυ ου, unless a
// diaeresis parts them or the first bears the accent (the accent of a diphthong sits on its
// second vowel), or the first has an iota subscript of its own.
bool FormDiphthong(const Letter& first, const Letter& second)
{
    if (second.dialytika || first.accent || first.dialytika || first.subscript)
        return false;
    const char16_t a = Lower(first.base);
    const char16_t b = Lower(second.base);
    if (b == u'ι')
        return a == u'α' || a == u'ε' || a == u'ο' || a == u'υ';
    if (b == u'υ')
        return a == u'α' || a == u'ε' || a == u'η' || a == u'ο';
    return false;
}

int Syllables(const std::vector<Letter>& letters)
{
    int count = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i].greek || !IsVowel(letters[i].base))
            continue;
        ++count;
        if (i + 1 < letters.size() && letters[i + 1].greek && IsVowel(letters[i + 1].base) &&
            FormDiphthong(letters[i], letters[i + 1]))
            ++i;
    }
    return count;
}

QString BareLetters(const std::vector<Letter>& letters)
{
    QString bare;
    for (const Letter& letter : letters)
        bare += QChar(Lower(letter.base));
    return bare;
}

// The words of one syllable whose accent the monotonic system keeps, because it tells them from
// an unaccented word: the conjunction ή ("or": ἤ, ἢ, ή) from the article, the relative (ἥ, ἣ,
// ᾗ) and ἦ, and the questions πού and πώς, however their accent is written, from the enclitics
// που and πως. `beforeTi` says that "τι" follows after a comma or a space: the ό of ό,τι.
bool KeepsItsAccent(const std::vector<Letter>& letters, bool beforeTi)
{
    const QString bare = BareLetters(letters);
    if (bare == u"η") {
        const Letter& eta = letters.front();
        return !eta.rough && !eta.circumflex && !eta.subscript;
    }
    if (bare == u"ο")
        return beforeTi;
    return bare == u"που" || bare == u"πως";
}

// Whether the text at `i` is "," or a space, then "τι" as a word of its own.
bool TiFollows(QStringView text, qsizetype i)
{
    if (i + 3 > text.size() || (text[i] != u',' && text[i] != u' '))
        return false;
    const QStringView ti = text.sliced(i + 1, 2);
    if (ti.compare(u"τι", Qt::CaseInsensitive) != 0)
        return false;
    return i + 3 == text.size() || !IsWordCharacter(text[i + 3]);
}

QString MonotonicWord(QStringView word, bool beforeTi)
{
    const QString decomposed = DecomposedForm(word);
    std::vector<Letter> letters;
    letters.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!IsMark(c) || letters.empty()) {
            // A mark with no letter before it in the word stands in a letter's place, and the
            // marks after it are kept with it.
            Letter letter;
            letter.base = c.unicode();
            letter.greek = IsGreekLetter(letter.base);
            letters.push_back(letter);
            continue;
        }
        Letter& letter = letters.back();
        if (!letter.greek) {
            letter.otherMarks += c;
            continue;
        }
        switch (c.unicode()) {
        case Dasia:
            letter.rough = true;
            break;
        case Psili:
        case Vrachy:
        case Macron:
            break;
        case Ypogegrammeni:
            letter.subscript = true;
            break;
        case Oxia:
        case Varia:
            letter.accent = true;
            break;
        case Perispomeni:
            letter.accent = true;
            letter.circumflex = true;
            break;
        case Dialytika:
            letter.dialytika = true;
            break;
        default:
            letter.otherMarks += c;
            break;
        }
    }

    bool accented = false;
    for (const Letter& letter : letters)
        accented = accented || letter.accent;
    const bool dropAccent =
        accented && Syllables(letters) == 1 && !KeepsItsAccent(letters, beforeTi);

    QString out;
    out.reserve(decomposed.size());
    for (const Letter& letter : letters) {
        out += QChar(letter.base);
        if (letter.dialytika)
            out += QChar(Dialytika); // before the accent, as in ΐ
        if (letter.accent && !dropAccent)
            out += QChar(Oxia);
        out += letter.otherMarks;
    }
    return ComposedForm(out);
}

} // namespace

QString ToMonotonic(QStringView text, const MonotonicOptions& options)
{
    if (!options.orthographic)
        return ToMonotonic(text);
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!IsWordCharacter(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < n && IsWordCharacter(text[end]))
            ++end;
        out += MonotonicWord(text.sliced(i, end - i), TiFollows(text, end));
        i = end;
    }
    return out;
}

} // namespace veskara
