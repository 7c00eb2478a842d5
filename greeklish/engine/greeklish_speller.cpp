// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/engine/greeklish_speller.h"

#include "common/core/greek_letters.h"
#include "greeklish/engine/common_words.h"
#include "greeklish/engine/english_words.h"
#include "greeklish/engine/kept_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace greeklish {
namespace {

// One way of reading Latin letters as Greek ones, with how far it strays from the likeliest
// reading.
struct Reading
{
    const char* latin;
    const char16_t* greek;
    double cost;
};

// The readings, longest Latin first at each letter; a letter's first reading of cost 0 is the
// one used letter by letter.
constexpr Reading Readings[] = {
    {"th", u"θ", 0},    {"ps", u"ψ", 0},    {"ks", u"ξ", 0},    {"ch", u"χ", 0},
    {"kh", u"χ", 0.5},  {"ph", u"φ", 0.3},  {"ou", u"ου", 0},   {"au", u"αυ", 0},
    {"eu", u"ευ", 0},   {"af", u"αυ", 0.3}, {"ef", u"ευ", 0.3}, {"ng", u"γγ", 0.3},
    {"ng", u"γκ", 0.4}, {"dh", u"δ", 0.5},  {"gh", u"γ", 0.5},  {"ei", u"ι", 1.2},
    {"ei", u"η", 1.5},  {"oi", u"ι", 1.0},  {"a", u"α", 0},     {"b", u"β", 0},
    {"b", u"μπ", 0.4},  {"c", u"ψ", 1.0},   {"c", u"κ", 1.5},   {"d", u"δ", 0},
    {"d", u"ντ", 0.4},  {"e", u"ε", 0},     {"e", u"αι", 0.6},  {"f", u"φ", 0},
    {"g", u"γ", 0},     {"g", u"γκ", 0.6},  {"g", u"γγ", 0.6},  {"h", u"η", 0},
    {"h", u"χ", 0.6},   {"i", u"ι", 0},     {"i", u"η", 0.3},   {"i", u"υ", 0.6},
    {"i", u"ει", 0.6},  {"i", u"οι", 0.6},  {"i", u"υι", 1.5},  {"j", u"ξ", 1.0},
    {"j", u"τζ", 1.2},  {"k", u"κ", 0},     {"l", u"λ", 0},     {"m", u"μ", 0},
    {"n", u"ν", 0},     {"o", u"ο", 0},     {"o", u"ω", 0.4},   {"p", u"π", 0},
    {"q", u"κ", 1.5},   {"r", u"ρ", 0},     {"s", u"σ", 0},     {"t", u"τ", 0},
    {"u", u"ου", 0},    {"u", u"υ", 0.5},   {"u", u"θ", 1.0},   {"v", u"β", 0},
    {"v", u"υ", 0.3},   {"v", u"ω", 1.0},   {"w", u"ω", 0},     {"w", u"ο", 1.0},
    {"x", u"χ", 0},     {"x", u"ξ", 0.5},   {"y", u"υ", 0},     {"y", u"ι", 0.8},
    {"y", u"η", 1.0},   {"y", u"γ", 0.8},   {"z", u"ζ", 0},     {"8", u"θ", 0},
    {"3", u"ξ", 0}};

// A single consonant may stand for a doubled one (thalasa for θάλασσα), a doubled one for a
// single one.
constexpr double DoublingCost = 0.6;
constexpr double MostCost = 4.0;

bool IsConsonantReading(const char16_t* greek)
{
    return greek[0] && !greek[1] && !QStringView(u"αεηιουω").contains(QChar(greek[0]));
}

// Latin letters (and 8 for θ, 3 for ξ) that a Greeklish word is made of.
bool IsGreeklishLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'8' || u == u'3';
}

bool Matches(QStringView text, qsizetype at, const char* latin)
{
    for (qsizetype i = 0; latin[i]; ++i) {
        if (at + i >= text.size() || text[at + i] != QLatin1Char(latin[i]))
            return false;
    }
    return true;
}

qsizetype LatinLength(const char* latin)
{
    return qsizetype(std::strlen(latin));
}

// The Latin letters that no reading of cost 0 has: letter by letter, c and q are κ (ciao,
// COVID) and j is τζ (jazz), so that no Latin letter is left in a Greek word.
constexpr Reading LetterFallbacks[] = {{"c", u"κ", 0}, {"j", u"τζ", 0}, {"q", u"κ", 0}};

// The word letter by letter: at each place the longest reading of cost 0.
QString LetterByLetter(QStringView small, bool beforeApostrophe)
{
    QString greek;
    qsizetype at = 0;
    while (at < small.size()) {
        const Reading* best = nullptr;
        for (const Reading& reading : Readings) {
            if (reading.cost == 0 && Matches(small, at, reading.latin) &&
                (!best || LatinLength(reading.latin) > LatinLength(best->latin)))
                best = &reading;
        }
        for (const Reading& reading : LetterFallbacks) {
            if (!best && Matches(small, at, reading.latin))
                best = &reading;
        }
        if (best) {
            greek += QStringView(best->greek);
            at += LatinLength(best->latin);
        } else {
            greek += small[at++];
        }
    }
    if (greek.endsWith(u'σ') && !beforeApostrophe)
        greek.back() = u'ς';
    return greek;
}

enum class CaseStyle { Small, FirstCapital, AllCapitals };

// A word's case is its letters' own: 8 and 3 have none, so 8elw is small, 8Elw has a capital
// first and 8ELW or 8A is in capitals.
CaseStyle CaseStyleOf(QStringView latin)
{
    qsizetype capitals = 0, letters = 0;
    bool firstIsCapital = false, hasDigits = false;
    for (const QChar c : latin) {
        if (c.isLetter()) {
            if (letters++ == 0)
                firstIsCapital = c.isUpper();
            capitals += c.isUpper();
        } else {
            hasDigits |= c == u'8' || c == u'3';
        }
    }
    if (capitals > 0 && capitals == letters && (letters > 1 || hasDigits))
        return CaseStyle::AllCapitals;
    return firstIsCapital ? CaseStyle::FirstCapital : CaseStyle::Small;
}

QString InCaseStyle(const QString& word, CaseStyle style)
{
    // Capitals carry no accents; the diaeresis stays, as it tells how the word is read.
    if (style == CaseStyle::AllCapitals)
        return common::GreekCapitals(word, common::Diaeresis::Keep);
    QString shown = word;
    if (style == CaseStyle::FirstCapital && !shown.isEmpty())
        shown[0] = shown[0].toUpper();
    return shown;
}

bool IsSmallWord(const QString& word)
{
    return !word.isEmpty() && !word.front().isUpper();
}

QString WithoutAccents(const QString& word)
{
    QString bare = word;
    for (QChar& c : bare)
        c = QChar(common::GreekBaseLetter(c.unicode()));
    return bare;
}

// The dictionary words that the Latin letters may spell, with the cost of the reading.
class Search
{
public:
    Search(const common::GreekDictionary& dictionary, QStringView latin)
        : m_dictionary(dictionary)
        , m_latin(latin)
    { }

    std::vector<std::pair<qsizetype, double>> run()
    {
        walk(0, m_dictionary.all(), 0, 0, u'\0');
        return std::move(m_found);
    }

private:
    void walk(qsizetype at, common::GreekDictionary::Range range, qsizetype depth, double cost,
              char16_t last)
    {
        if (at == m_latin.size()) {
            const auto words = m_dictionary.whole(range, depth);
            for (qsizetype i = words.begin; i < words.end; ++i)
                add(i, cost);
            return;
        }
        for (const Reading& reading : Readings) {
            if (!Matches(m_latin, at, reading.latin))
                continue;
            const qsizetype width = LatinLength(reading.latin);
            follow(at + width, range, depth, cost + reading.cost, reading.greek);
            if (IsConsonantReading(reading.greek)) {
                const char16_t doubled[] = {reading.greek[0], reading.greek[0], 0};
                follow(at + width, range, depth, cost + reading.cost + DoublingCost, doubled);
                // A doubled Latin letter for one Greek letter.
                if (width == 1 && at + 1 < m_latin.size() && m_latin[at + 1] == m_latin[at] &&
                    reading.greek[0] != last)
                    follow(at + 2, range, depth, cost + reading.cost + DoublingCost, reading.greek);
            }
        }
    }

    void follow(qsizetype at, common::GreekDictionary::Range range, qsizetype depth, double cost,
                const char16_t* greek)
    {
        if (cost > MostCost)
            return;
        char16_t last = 0;
        for (const char16_t* g = greek; *g && !range.isEmpty(); ++g) {
            range = m_dictionary.narrow(range, depth++, *g);
            last = *g;
        }
        if (!range.isEmpty())
            walk(at, range, depth, cost, last);
    }

    void add(qsizetype position, double cost)
    {
        for (auto& found : m_found) {
            if (found.first == position) {
                found.second = std::min(found.second, cost);
                return;
            }
        }
        m_found.emplace_back(position, cost);
    }

    const common::GreekDictionary& m_dictionary;
    QStringView m_latin;
    std::vector<std::pair<qsizetype, double>> m_found;
};

double RarityCost(const QString& word)
{
    const int rank = CommonWordRank(word);
    if (rank < 0)
        return 3.0;
    return 0.3 * std::log2(rank + 2.0);
}

// A second accent (όνειρά, πρόβλημά) belongs before an enclitic pronoun only: seldom the word
// meant.
double EncliticCost(const QString& word)
{
    qsizetype accents = 0;
    for (const QChar c : word)
        accents += c != QChar(common::GreekBaseLetter(c.unicode())) && c != u'ϊ' && c != u'ϋ';
    return accents > 1 ? 1.5 : 0;
}

// How far behind the best a spelling may be to be offered, and how many are offered at most.
constexpr double OfferedCostMargin = 2.0;
constexpr qsizetype MostOffered = 8;

// A name or an abbreviation for a word written in small letters only when nothing else fits.
constexpr double NameCost = 1.0;

// A word of the text: where its Latin letters stand.
struct Token
{
    qsizetype start = 0;
    qsizetype length = 0;
};

bool EndsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u'\n' || c == u'\r';
}

// For each place of the text, whether a "?" there ends a sentence: nothing but quotes, brackets
// and more marks after it up to a space, a line break or the end. Read from the end, once.
std::vector<bool> QuestionsEndingSentences(QStringView text)
{
    std::vector<bool> ends(text.size() + 1);
    bool endsFromHere = true; // what a "?" just before the place read would be
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        ends[i] = endsFromHere;
        const QChar c = text[i];
        if (c.isSpace())
            endsFromHere = true;
        else if (!(c == u'"' || c == u'\'' || c == u')' || c == u'»' || c == u'?' || c == u'!'))
            endsFromHere = false;
    }
    return ends;
}

// Accents alone tell the two words apart (καλημέρα and καλήμερα, πού and που).
bool SameLetters(const QString& a, const QString& b)
{
    return WithoutAccents(a).toLower() == WithoutAccents(b).toLower();
}

// Accent pairs that the sentence decides: the asking form in a question's first words.
constexpr std::pair<const char16_t*, const char16_t*> AskingForms[] = {
    {u"πού", u"που"}, {u"πώς", u"πως"}, {u"πότε", u"ποτέ"}};

} // namespace

void ChooseSpelling(SpelledText& spelled, qsizetype index, const QString& spelling)
{
    SpelledWord& word = spelled.words[index];
    const qsizetype growth = spelling.size() - word.length;
    spelled.text.replace(word.start, word.length, spelling);
    word.length = spelling.size();
    word.spellings.removeAll(spelling);
    word.spellings.prepend(spelling);
    for (qsizetype i = index + 1; i < spelled.words.size(); ++i)
        spelled.words[i].start += growth;
}

GreeklishSpeller::GreeklishSpeller(std::shared_ptr<const common::GreekDictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{ }

const QList<GreeklishSpeller::Candidate>& GreeklishSpeller::candidates(const QString& smallLetters)
{
    auto known = m_lookedUp.constFind(smallLetters);
    if (known != m_lookedUp.cend())
        return *known;
    QList<Candidate> found;
    if (m_dictionary) {
        for (const auto& [position, cost] : Search(*m_dictionary, smallLetters).run()) {
            const QString word = m_dictionary->word(position);
            found.append({word, cost + RarityCost(word) + EncliticCost(word)});
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    }
    return *m_lookedUp.insert(smallLetters, found);
}

const QStringList& GreeklishSpeller::rankedSpellings(QStringView latin, int caseStyle,
                                                     bool opensSentence)
{
    // The small letters and the case, in a key kept from word to word: no allocation for a
    // word met before.
    m_key.resize(latin.size() + 1);
    QChar* k = m_key.data();
    for (const QChar c : latin) {
        const char16_t u = c.unicode();
        *k++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    *k = QChar(u'0' + caseStyle * 2 + opensSentence);
    auto known = m_ranked.constFind(m_key);
    if (known != m_ranked.cend())
        return *known;
    const CaseStyle style = CaseStyle(caseStyle);
    QList<Candidate> found = candidates(m_key.left(latin.size()));
    // A capital first inside a sentence points to a name, at its start less so.
    double smallWordCost = 0, nameCost = 0;
    if (style == CaseStyle::Small)
        nameCost = NameCost;
    else if (style == CaseStyle::FirstCapital && opensSentence)
        nameCost = NameCost / 2;
    else if (style == CaseStyle::FirstCapital)
        smallWordCost = NameCost / 2;
    if (smallWordCost > 0 || nameCost > 0) {
        for (Candidate& candidate : found)
            candidate.cost += IsSmallWord(candidate.word) ? smallWordCost : nameCost;
        std::stable_sort(found.begin(), found.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    }
    // The spellings worth offering: those not far behind the best.
    QStringList spellings;
    for (const Candidate& candidate : found) {
        if (candidate.cost > found.front().cost + OfferedCostMargin ||
            spellings.size() == MostOffered)
            break;
        spellings.append(candidate.word);
    }
    return *m_ranked.insert(m_key, spellings);
}

SpelledText GreeklishSpeller::spell(QStringView text)
{
    return spell(text, true);
}

QString GreeklishSpeller::toGreek(QStringView text)
{
    return spell(text, false).text;
}

SpelledText GreeklishSpeller::spell(QStringView text, bool withWords)
{
    // Links, addresses, emoticons and numbers stay as written: no word, no end of a sentence
    // and no question mark is read in them.
    std::vector<bool> kept(text.size());
    for (const KeptText& span : FindKeptText(text))
        std::fill(kept.begin() + span.start, kept.begin() + span.end(), true);
    auto isGreeklish = [&](qsizetype i) {
        return i < text.size() && !kept[i] && IsGreeklishLetter(text[i]);
    };
    auto isMark = [&](qsizetype i, QChar mark) { return !kept[i] && text[i] == mark; };

    // The words first, so that each can see its neighbours.
    QList<Token> tokens;
    for (qsizetype i = 0; i < text.size();) {
        if (!isGreeklish(i)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool hasLetter = false;
        while (isGreeklish(i))
            hasLetter |= text[i++].isLetter();
        // ό,τι is one word, written o,ti.
        if (i - start == 1 && text[start].toLower() == u'o' && i + 2 < text.size() &&
            isMark(i, u',') && isGreeklish(i + 1) && text[i + 1].toLower() == u't' &&
            isGreeklish(i + 2) && text[i + 2].toLower() == u'i' && !isGreeklish(i + 3))
            i += 3;
        // Numbers with an 8 in them stay numbers.
        if (hasLetter && !(start > 0 && text[start - 1].isDigit()) &&
            !(i < text.size() && text[i].isDigit()))
            tokens.append({start, i - start});
    }

    // The choice for each word, before the neighbours have their say.
    struct Choice
    {
        QStringList spellings;
        QString chosen;
        CaseStyle style;
        bool question = false;
        bool english = false; // left as written
        qsizetype placeInSentence = 0;
    };
    QList<Choice> choices;
    choices.reserve(tokens.size());
    qsizetype place = 0;
    qsizetype sentenceStart = 0;
    static const QString whatever = QStringLiteral("ό,τι");
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        const QStringView latin = text.mid(token.start, token.length);
        if (t > 0) {
            const qsizetype gapStart = tokens[t - 1].start + tokens[t - 1].length;
            for (qsizetype i = gapStart; i < token.start; ++i) {
                if (kept[i])
                    continue;
                if (EndsSentence(text[i]))
                    place = 0, sentenceStart = t;
                else if (text[i] == u',')
                    place = 0;
            }
        }
        Choice choice;
        choice.style = CaseStyleOf(latin);
        choice.placeInSentence = place++;
        if (latin.size() == 4 && latin[1] == u',')
            choice.spellings = QStringList {whatever};
        else
            choice.spellings = rankedSpellings(latin, int(choice.style), sentenceStart == t);
        choice.chosen = choice.spellings.value(0);
        choices.append(std::move(choice));
    }

    // English words stay as written: those of the list that read as no Greek word, and those
    // that do where the words around them are English rather than Greek (to the moon, but
    // to spiti), or, with as many of each, where the Greek word is not a common one.
    enum class Language { Greek, English, Either };
    std::vector<Language> languages(tokens.size(), Language::Greek);
    QString small; // one buffer for every word's small letters
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        const QStringView latin = text.mid(tokens[t].start, tokens[t].length);
        small.resize(latin.size());
        bool letters = true;
        for (qsizetype i = 0; i < latin.size(); ++i) {
            const char16_t u = latin[i].unicode();
            letters &= (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
            small[i] = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        }
        if (letters && IsEnglishWord(small))
            languages[t] = choices[t].spellings.isEmpty() ? Language::English : Language::Either;
    }
    auto lineBreakBetween = [&](qsizetype t) {
        for (qsizetype i = tokens[t - 1].start + tokens[t - 1].length; i < tokens[t].start; ++i) {
            if (text[i] == u'\n' || text[i] == u'\r')
                return true;
        }
        return false;
    };
    // The nearest word on each side, on the same line, whose language is plain.
    std::vector<qsizetype> plainBefore(tokens.size(), -1), plainAfter(tokens.size(), -1);
    for (qsizetype t = 0, last = -1; t < tokens.size(); ++t) {
        if (t > 0 && lineBreakBetween(t))
            last = -1;
        plainBefore[t] = last;
        if (languages[t] != Language::Either)
            last = t;
    }
    for (qsizetype t = tokens.size() - 1, last = -1; t >= 0; --t) {
        if (t + 1 < tokens.size() && lineBreakBetween(t + 1))
            last = -1;
        plainAfter[t] = last;
        if (languages[t] != Language::Either)
            last = t;
    }
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        bool english = languages[t] == Language::English;
        if (languages[t] == Language::Either) {
            int votes = 0; // English minus Greek
            for (const qsizetype neighbour : {plainBefore[t], plainAfter[t]}) {
                if (neighbour >= 0)
                    votes += languages[neighbour] == Language::English ? 1 : -1;
            }
            english = votes > 0 || (votes == 0 && CommonWordRank(choices[t].chosen) < 0);
        }
        if (english) {
            choices[t].english = true;
            choices[t].spellings.clear();
            choices[t].chosen.clear();
        }
    }

    // Questions: the sentence's words up to its "?" (or ";").
    for (qsizetype t = tokens.size() - 1, asking = false; t >= 0; --t) {
        const qsizetype gapEnd = t + 1 < tokens.size() ? tokens[t + 1].start : text.size();
        for (qsizetype i = tokens[t].start + tokens[t].length; i < gapEnd; ++i) {
            if (kept[i])
                continue;
            if (text[i] == u'?' || text[i] == u';')
                asking = true, i = gapEnd;
            else if (EndsSentence(text[i]))
                asking = false, i = gapEnd;
        }
        choices[t].question = asking;
    }

    for (qsizetype t = 0; t < choices.size(); ++t) {
        Choice& choice = choices[t];
        static const QList<std::pair<QString, QString>> askingForms = [] {
            QList<std::pair<QString, QString>> forms;
            for (const auto& [asking, telling] : AskingForms)
                forms.append({QString::fromUtf16(asking), QString::fromUtf16(telling)});
            return forms;
        }();
        for (const auto& [askingForm, tellingForm] : askingForms) {
            if (choice.spellings.size() < 2 || !choice.spellings.contains(askingForm) ||
                !choice.spellings.contains(tellingForm))
                continue;
            const QString before = t > 0 ? WithoutAccents(choices[t - 1].chosen) : QString();
            const bool opensQuestion = choice.question &&
                (choice.placeInSentence <= 1 || before == u"απο"_s || before == u"για"_s ||
                 before == u"ως"_s);
            // An indirect question: ξέρω πού, ρώτησε πώς, ξέρει κανείς πότε.
            bool asked = false;
            for (qsizetype back = 1; back <= 2 && back <= t; ++back) {
                const QString earlier = WithoutAccents(choices[t - back].chosen).toLower();
                asked |= earlier.startsWith(u"ξερ"_s) || earlier.startsWith(u"ρωτ"_s) ||
                    earlier.startsWith(u"καταλαβ"_s);
            }
            choice.chosen = opensQuestion || asked ? askingForm : tellingForm;
        }
        // After a preposition, the article: για τη δουλειά, με τη μαμά.
        if (choice.chosen == u"τι"_s && choice.spellings.contains(u"τη"_s) && t > 0 &&
            t + 1 < choices.size()) {
            static const QStringList prepositions {u"για"_s,  u"με"_s,   u"απο"_s,  u"σε"_s,
                                                   u"προς"_s, u"μετα"_s, u"χωρις"_s};
            if (prepositions.contains(WithoutAccents(choices[t - 1].chosen).toLower()))
                choice.chosen = u"τη"_s;
        }
        // "or" between two words that may stand on their own: ναι ή όχι, τώρα ή ποτέ.
        if (choice.chosen == u"η"_s && choice.spellings.contains(u"ή"_s) &&
            t + 1 < choices.size()) {
            static const QStringList startsAlternative {u"οχι"_s,  u"ποτε"_s,  u"οχι"_s,  u"να"_s,
                                                        u"δεν"_s,  u"οτι"_s,   u"κατι"_s, u"αλλο"_s,
                                                        u"αλλα"_s, u"αλλιως"_s};
            if (startsAlternative.contains(WithoutAccents(choices[t + 1].chosen)))
                choice.chosen = u"ή"_s;
        }
    }

    // The Greek text, word by word.
    SpelledText spelled;
    spelled.text.reserve(text.size() + text.size() / 8);
    qsizetype at = 0;
    const std::vector<bool> questionEnds = QuestionsEndingSentences(text);
    auto copyUpTo = [&](qsizetype end) {
        for (; at < end; ++at) {
            const QChar c = text[at];
            spelled.text += isMark(at, u'?') && questionEnds[at] ? QChar(u';') : c;
        }
    };
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        copyUpTo(token.start);
        const Choice& choice = choices[t];
        if (choice.english) {
            copyUpTo(token.start + token.length);
            continue;
        }
        SpelledWord word;
        word.start = spelled.text.size();
        QString greek;
        if (choice.chosen.isEmpty()) {
            const qsizetype end = token.start + token.length;
            const bool beforeApostrophe =
                end < text.size() && (text[end] == u'\'' || text[end] == u'’');
            greek =
                InCaseStyle(LetterByLetter(text.mid(token.start, token.length).toString().toLower(),
                                           beforeApostrophe),
                            choice.style);
        } else {
            greek = InCaseStyle(choice.chosen, choice.style);
        }
        spelled.text += greek;
        at = token.start + token.length;
        if (!withWords)
            continue;
        if (!choice.chosen.isEmpty()) {
            word.spellings.append(greek);
            const bool commonChosen = CommonWordRank(choice.chosen) >= 0;
            for (const QString& other : choice.spellings) {
                // A rare word that differs from the common one chosen only in its accents is
                // no choice worth a mark: καλήμερα beside καλημέρα.
                if (commonChosen && CommonWordRank(other) < 0 && SameLetters(other, choice.chosen))
                    continue;
                const QString shown = InCaseStyle(other, choice.style);
                if (!word.spellings.contains(shown))
                    word.spellings.append(shown);
            }
        }
        word.length = greek.size();
        spelled.words.append(word);
    }
    copyUpTo(text.size());
    return spelled;
}

} // namespace greeklish
