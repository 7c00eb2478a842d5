// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/completed_list.h"

#include <algorithm>

namespace trellan {
namespace {

// The digits at the end of a text.
QStringView TrailingDigits(QStringView text)
{
    // Walks back from the end while the character before start is an ASCII digit, so "song.mp3
    // =>12" stops at the '1' and gives "12"; a text with no trailing digit gives an empty view.
    qsizetype start = text.size();
    while (start > 0 && text[start - 1].unicode() >= u'0' && text[start - 1].unicode() <= u'9')
        --start;
    return text.sliced(start);
}

} // namespace

// Both the entries and the number index are cleared first, so an empty play list leaves an empty
// list with no lookups left over from an earlier one.
void CompletedList::rebuild(const QStringList& playList)
{
    m_entries.clear();
    m_firstByNumber.clear();
    m_entries.reserve(playList.size());
    for (qsizetype i = 0; i < playList.size(); ++i) {
        const QString& path = playList[i];
        // The file name is everything after the last '/', or the whole path when there is none:
        // index 3 of "a/b/song.mp3" becomes "song.mp3 =>3".
        m_entries.append(path.mid(path.lastIndexOf(u'/') + 1) + QStringLiteral(" =>") +
                         QString::number(i));
    }
    // The index is built from the entry texts rather than from i: each number read back from an
    // entry's end maps to the first position that carries it, and a later entry with the same
    // number leaves that mapping in place.
    for (qsizetype position = 0; position < m_entries.size(); ++position) {
        const QStringView digits = TrailingDigits(m_entries[position]);
        const QStringView before = QStringView(m_entries[position]).chopped(digits.size());
        // An entry ends with "=>" + n exactly when its trailing digits are n's, without a
        // leading zero, behind "=>".
        if (digits.isEmpty() || !before.endsWith(u"=>") ||
            (digits.size() > 1 && digits.front() == u'0'))
            continue;
        bool ok = false;
        // toInt fails when the digits overflow int, and that entry is then left out of the index.
        const int number = digits.toInt(&ok);
        if (ok && !m_firstByNumber.contains(number))
            m_firstByNumber.insert(number, int(position));
    }
}

// Negative indexes are refused before the lookup, and any number rebuild() did not index gives
// nothing, so before the first rebuild() every call gives nothing.
std::optional<int> CompletedList::findEntry(int index) const
{
    if (index < 0)
        return std::nullopt;
    const auto found = m_firstByNumber.constFind(index);
    if (found == m_firstByNumber.cend())
        return std::nullopt;
    return *found;
}

// Out-of-range positions and entries without " =>" give 0.
int CompletedList::numberAt(int position) const
{
    if (position < 0 || position >= m_entries.size())
        return 0;
    const QString& entry = m_entries[position];
    const qsizetype arrow = entry.indexOf(QStringLiteral(" =>"));
    if (arrow < 0)
        return 0;
    // Everything after the first " =>" is parsed, so for a file name that itself holds " =>", as
    // in "a =>b.mp3 =>4", the text "b.mp3 =>4" is no number and toInt gives 0.
    return entry.mid(arrow + 3).toInt();
}

// Only the first min(flags, entries) indexes are looked at, so a flag vector longer or shorter
// than the list is no error; positions come out in index order, one per played flag that
// findEntry() maps.
std::vector<int> CompletedList::highlighted(const std::vector<bool>& playedFlags) const
{
    std::vector<int> positions;
    const size_t count = std::min(playedFlags.size(), size_t(m_entries.size()));
    for (size_t i = 0; i < count; ++i) {
        if (!playedFlags[i])
            continue;
        if (const auto position = findEntry(int(i)))
            positions.push_back(*position);
    }
    return positions;
}

// The trimmed, lowercased query is matched as a case-insensitive substring, so an empty query is
// contained in every entry and matches them all.
SearchOutcome SearchPlayList(const QStringList& playList, const QStringList& completedEntries,
                             const QString& query)
{
    const QString wanted = query.trimmed().toLower();
    SearchOutcome outcome;
    // First position of every digit suffix: an entry ends with the decimal of i exactly when
    // its trailing digits end with it.
    QHash<QString, int> firstBySuffix;
    // The suffix index over completedEntries is built on the first match only, so a search that
    // matches nothing never walks the completed list.
    bool indexed = false;
    for (qsizetype i = 0; i < playList.size(); ++i) {
        if (!playList[i].contains(wanted, Qt::CaseInsensitive))
            continue;
        outcome.matched = true;
        if (!indexed) {
            for (qsizetype position = 0; position < completedEntries.size(); ++position) {
                const QStringView digits = TrailingDigits(completedEntries[position]);
                // Every tail of the trailing digits is indexed: "x =>123" registers "123", "23"
                // and "3", each keeping the first position that had it.
                for (qsizetype from = 0; from < digits.size(); ++from) {
                    const QString suffix = digits.sliced(from).toString();
                    if (!firstBySuffix.contains(suffix))
                        firstBySuffix.insert(suffix, int(position));
                }
            }
            indexed = true;
        }
        const auto found = firstBySuffix.constFind(QString::number(i));
        if (found != firstBySuffix.cend())
            outcome.positions.push_back(*found);
    }
    // The count is of completed-list positions found, not of play-list matches: a match with no
    // completed entry adds nothing to it.
    outcome.message = wanted + QStringLiteral("  *** Αποτελέσματα - Results :") +
        SpacedNumber(qint64(outcome.positions.size())) + QStringLiteral(" ***");
    return outcome;
}

// currentListEntry is clamped to -1..total-1, where -1 is no current entry: in serial mode, 5
// entries with current 1 leave 3 remaining.
CounterTexts RefreshCounters(const PlayerState& state, int currentListEntry)
{
    const int total = int(state.playList.size());
    int current = std::clamp(currentListEntry, -1, total - 1);
    int remaining = total - current - 1;
    // Remaining counts the entries whose flag is false or missing, and current becomes the number
    // played: 5 entries with 2 flags set give remaining 3 and current 3.
    if (state.shuffleOn) {
        remaining = 0;
        for (int i = 0; i < total; ++i)
            remaining +=
                size_t(i) < state.playedFlags.size() && state.playedFlags[size_t(i)] ? 0 : 1;
        current = total - remaining;
    }
    // In the last branch the share is 100 / total times current, so 8 entries with current 3 give
    // 37.5 before rounding.
    CounterTexts texts;
    // Nothing left is the whole pass, also where the last entry is the current one; no entry
    // current (a list that grew after its pass ended) is none of it.
    if (total == 0)
        texts.percent = 0;
    else if (remaining == 0)
        texts.percent = 100;
    else
        texts.percent = std::clamp(RoundHalfEven(100.0 / total * current), 0, 100);
    // In shuffle play every entry may have played: the count stops at the last.
    const int shownCurrent = std::min(current + 1, total);
    const QString spaces(10, u' ');
    texts.modeLabel = state.shuffleOn ? QStringLiteral("Τυχαία Αναπαραγωγή - Shuffle Play")
                                      : QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play");
    // shownCurrent is one-based; with no current entry it shows 0, and in shuffle play with every
    // entry played it is capped at total.
    texts.counterLabel = QStringLiteral("Τρέχων - Current:") + SpacedNumber(shownCurrent) + spaces +
        QStringLiteral("Όλα - Total:") + SpacedNumber(total) + spaces +
        QStringLiteral("Εναπομείναντα - Remaining:") + SpacedNumber(remaining);
    // The completed window gets the same three numbers, separated by colons, without their labels.
    texts.completedCounter = SpacedNumber(shownCurrent) + QStringLiteral("    :   ") +
        SpacedNumber(total) + QStringLiteral("    :   ") + SpacedNumber(remaining);
    // Both captions carry this one bracketed percent text.
    const QString percent =
        QStringLiteral("   [   ") + SpacedNumber(texts.percent) + QStringLiteral("%   ]   ");
    texts.completedCaption = QStringLiteral("Ολοκληρωμένα - Completed") + percent;
    texts.mainCaption = QStringLiteral("Trellan") + percent;
    return texts;
}

} // namespace trellan
