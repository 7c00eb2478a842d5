// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/engine/number_search.h"

#include "common/core/line_breaks.h"
#include "common/core/whole_characters.h"

#include <algorithm>
#include <cmath>

namespace numerel {
namespace {

constexpr char16_t Sigma = u'Σ';
constexpr char16_t Tau = u'Τ';

// How often a running search reports progress and asks whether to stop.
constexpr qsizetype ReportEvery = 4096;

bool IsWordCategory(QChar::Category category)
{
    switch (category) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    // A combining mark belongs to the letter it sits on.
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Whether the character at `i` belongs to a word: a letter, a mark on one, or one of the
// stand-ins % + /. Anything else (spaces, line breaks, punctuation, digits) ends a word. The
// two halves of a surrogate pair are the character they make.
bool InWord(QStringView w, qsizetype i)
{
    const char16_t c = w[i].unicode();
    if (c == u'%' || c == u'+' || c == u'/')
        return true;
    if (QChar::isHighSurrogate(c) && i + 1 < w.size() && w[i + 1].isLowSurrogate())
        return IsWordCategory(QChar::category(QChar::surrogateToUcs4(c, w[i + 1].unicode())));
    if (QChar::isLowSurrogate(c) && i > 0 && w[i - 1].isHighSurrogate())
        return IsWordCategory(QChar::category(QChar::surrogateToUcs4(w[i - 1].unicode(), c)));
    return IsWordCategory(QChar::category(char32_t(c)));
}

bool StartsWord(QStringView w, qsizetype i)
{
    return InWord(w, i) && (i == 0 || !InWord(w, i - 1));
}

bool EndsWord(QStringView w, qsizetype i)
{
    return InWord(w, i) && (i + 1 == w.size() || !InWord(w, i + 1));
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The normalised text seen as a row of contributions: what each character adds to a run that
// started at or before it. A stigma pair gives its 6 on the Σ and 0 on the Τ, so that a run's
// sum is the plain sum of its characters' contributions, except for a run that starts on the Τ
// of a pair; such a run always has a Σ before it and can never be a find.
class Contributions
{
public:
    Contributions(QStringView w, StigmaMode mode)
        : m_w(w)
        , m_stigma(mode == StigmaMode::On)
    { }

    bool pairStartsAt(qsizetype i) const
    {
        return m_stigma && m_w[i] == Sigma && i + 1 < m_w.size() && m_w[i + 1] == Tau;
    }
    int at(qsizetype i) const
    {
        if (m_stigma) {
            if (pairStartsAt(i))
                return 6;
            if (m_w[i] == Tau && i > 0 && m_w[i - 1] == Sigma)
                return 0;
        }
        return LetterValue(m_w[i]);
    }

private:
    QStringView m_w;
    bool m_stigma;
};

} // namespace

std::optional<double> ParseSearchNumber(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    QByteArray number;
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool digits = false;
    bool point = false;
    for (; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            number += char(c);
            digits = true;
        } else if ((c == u'.' || c == u',') && !point) {
            number += '.';
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (number.endsWith('.'))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok); // always the C locale's form
    if (!ok)
        return std::nullopt;
    return value;
}

SearchRequest CheckSearch(QStringView numberText, QStringView searchedText)
{
    const std::optional<double> value = ParseSearchNumber(numberText);
    if (!value)
        return {SearchProblem::NotNumeric};
    if (*value > MaxSearchNumber)
        return {SearchProblem::TooLarge};
    const double rounded = std::nearbyint(*value); // halves to even
    if (rounded < 1)
        return {SearchProblem::NotPositive};
    if (searchedText.isEmpty())
        return {SearchProblem::NoText};
    return {SearchProblem::None, int(rounded)};
}

QString ProblemMessage(SearchProblem problem)
{
    switch (problem) {
    case SearchProblem::None:
        break;
    case SearchProblem::NotNumeric:
        return QStringLiteral("Πληκτρολογήστε τον αριθμό που αναζητείτε");
    case SearchProblem::TooLarge:
        return QStringLiteral("Πολύ μεγάλος αριθμός");
    case SearchProblem::NotPositive:
        return QStringLiteral("Πληκτρολογήστε έναν αριθμό μεγαλύτερο του μηδενός");
    case SearchProblem::NoText:
        return QStringLiteral(
            "Δεν υπάρχει κείμενο εις το οποίο θα γίνει η αναζήτηση. Ορίστε ένα...");
    }
    return QString();
}

QString ShownText(QStringView text)
{
    if (text.size() <= ShownTextLimit)
        return text.toString();
    return common::LeftWholeCharacters(text, ShownTextLimit) + u'…';
}

QString MoreFindsLine(qsizetype more)
{
    // Grouped by threes with full stops, as Greek writes numbers, whatever the locale.
    QString digits = QString::number(more);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u'.');
    if (more == 1)
        return QStringLiteral("… και άλλο 1 εύρημα");
    return QStringLiteral("… και άλλα ") + digits + QStringLiteral(" ευρήματα");
}

QString FindLine(const Find& find)
{
    return find.quote + QStringLiteral(" :  (") + QString::number(find.start) + u'-' +
        QString::number(find.length) + QStringLiteral(" ) \"") + find.context + u'"';
}

std::optional<SearchResults> NumberSearch(QStringView text, int number, StigmaMode mode,
                                          const SearchControl& control)
{
    SearchResults results;
    if (number < 1)
        return results;
    const QString normalised = NormaliseGreek(text);
    const QStringView w = normalised;
    const qsizetype length = w.size();
    // The working text begins after the leading spaces; the finds are reported where the user
    // sees them, in the text as given.
    const qsizetype lead = LeadingSpaces(text);
    const Contributions c(w, mode);

    // A sliding window [s, end) whose sum is the smallest that reaches the number from s:
    // contributions are never negative, so the shortest run from s + 1 ends no earlier than
    // the one from s, and both edges only move forward.
    qint64 sum = 0;
    qsizetype end = 0;
    // Where the run that reached the number at `reachedAt` first ends a word while its sum
    // stays the number (over characters that count 0), or -1 when a letter that counts comes
    // first. Starts that reach the number at the same place share the answer, and the stretches
    // looked over for different places never overlap, so the whole search stays linear.
    qsizetype reachedAt = -1;
    qsizetype wordEnd = -1;
    for (qsizetype s = 0; s < length; ++s) {
        while (sum < number && end < length)
            sum += c.at(end++);
        if (sum == number && StartsWord(w, s)) {
            if (end - 1 != reachedAt) {
                reachedAt = end - 1;
                wordEnd = -1;
                for (qsizetype e = reachedAt; e < length && (e == reachedAt || c.at(e) == 0); ++e) {
                    if (EndsWord(w, e)) {
                        wordEnd = e;
                        break;
                    }
                }
            }
            if (wordEnd >= 0) {
                const qsizetype e = wordEnd;
                ++results.count;
                if (qsizetype(results.finds.size()) < ListedFindLimit) {
                    // Only what is shown is copied: a run over a long stretch that counts
                    // nothing would otherwise make the copies grow with the square of the text.
                    Find find;
                    find.start = s + 1 + lead;
                    find.length = e - s + 1;
                    find.quote = ShownText(text.sliced(s + lead, find.length));
                    const qsizetype from = std::max<qsizetype>(0, s - 30);
                    const qsizetype to = std::min(length - 1, e + 31);
                    find.context = ShownText(text.sliced(from + lead, to - from + 1));
                    results.text += FindLine(find);
                    results.text += QStringLiteral("\r\n\r\n");
                    results.finds.push_back(std::move(find));
                }
            }
        }
        sum -= c.at(s); // end > s here, since every number searched for is at least 1
        if ((s + 1) % ReportEvery == 0) {
            if (control.cancelled && control.cancelled())
                return std::nullopt;
            if (control.progress)
                control.progress(s + 1, length);
        }
    }
    if (results.count > ListedFindLimit) {
        results.text += MoreFindsLine(results.count - ListedFindLimit);
        results.text += QStringLiteral("\r\n");
    }
    if (length > 0 && control.progress)
        control.progress(length, length);
    return results;
}

ProgressRule::Shown ProgressRule::show(qint64 done, qint64 total)
{
    Shown shown;
    shown.percent = int(std::nearbyint(double(done) * 100.0 / double(total)));
    if (shown.percent >= m_lastShown + 1) {
        shown.barMoves = true;
        m_lastShown = shown.percent;
    }
    return shown;
}

ListingPositions::ListingPositions(const std::vector<Find>& finds)
{
    m_entryStarts.reserve(finds.size());
    qsizetype entryStart = 0;
    for (const Find& find : finds) {
        m_entryStarts.push_back(entryStart);
        entryStart += common::EngineToBox(FindLine(find)).size() + 2;
    }
}

std::optional<size_t> ListingPositions::findAt(qsizetype boxPosition) const
{
    const auto after = std::upper_bound(m_entryStarts.begin(), m_entryStarts.end(), boxPosition);
    if (after == m_entryStarts.begin())
        return std::nullopt;
    return size_t(after - m_entryStarts.begin() - 1);
}

} // namespace numerel
