// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/state/player_state.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trellan {

/// The completed list: one entry per play-list entry, its file name + " =>" + its number
/// ("song.mp3 =>12"). The window shows entries(), highlighting highlighted().
class CompletedList
{
public:
    /// Rebuilds the entries from the play list, numbered by their index.
    void rebuild(const QStringList& playList);

    const QStringList& entries() const { return m_entries; }

    /// The position of the first entry that ends with "=>" + index, or nothing.
    std::optional<int> findEntry(int index) const;

    /// The number written after the first " =>" of the entry at a position; 0 when there is
    /// none (a double-click plays that play-list entry).
    int numberAt(int position) const;

    /// The positions to highlight: for every played flag i, the entry findEntry(i) gives.
    std::vector<int> highlighted(const std::vector<bool>& playedFlags) const;

private:
    QStringList m_entries;
    // Number after the trailing "=>" -> first position with it.
    QHash<int, int> m_firstByNumber;
};

/// What a search of the play list found.
struct SearchOutcome
{
    /// Whether any play-list entry matched: the completed list's selection is cleared first.
    bool matched = false;
    /// Positions of the completed list to select.
    std::vector<int> positions;
    /// The status line: the query and the number of results.
    QString message;
};

/// Finds the play-list entries that contain the query (trimmed, letter case ignored) and, for
/// each, the first completed-list entry whose text ends with its number in decimal.
SearchOutcome SearchPlayList(const QStringList& playList, const QStringList& completedEntries,
                             const QString& query);

/// The counters, mode label and captions the windows show.
struct CounterTexts
{
    int percent = 0;
    QString modeLabel;
    QString counterLabel;
    QString completedCounter;
    QString completedCaption;
    QString mainCaption;
};

/// The counters for the state: in serial mode from the play list's current entry, in shuffle
/// mode from the played flags.
CounterTexts RefreshCounters(const PlayerState& state, int currentListEntry);

} // namespace trellan
