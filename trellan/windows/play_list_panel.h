// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>

class QLabel;
class QListView;

namespace trellan {

class CompletedList;
class CompletedListWindow;
class TextListModel;
struct CounterTexts;
struct PlayerState;

/// The play list as the window shows it, its counters, and the list of played files in the
/// completed-list window that follows it.
class PlayListPanel : public QObject
{
    Q_OBJECT
public:
    PlayListPanel(const PlayerState& state, CompletedList& completed,
                  CompletedListWindow& completedWindow, QObject* parent);

    QListView* playList() const { return m_playList; }
    QLabel* counterLabel() const { return m_counterLabel; }

    /// The row of the list's current entry, -1 when none is.
    int currentEntry() const;
    /// Makes the row current and selected and scrolls to it; a row out of the list clears the
    /// selection.
    void setCurrentEntry(int index);
    /// Shows the state's list when the view has not got it yet (a load names the entry before
    /// the list is shown).
    void showListIfNew();
    /// The state's play list changed: the view, the completed list and the current entry follow.
    void followList();
    void showCounters(const CounterTexts& texts);
    /// In shuffle play the list is not for choosing by hand.
    void setChoosable(bool choosable);
    /// Gives the list the keyboard focus, when it is for choosing; returns whether it took it.
    bool takeFocus();

signals:
    /// Another entry became current.
    void entrySelected();
    /// An entry was double-clicked, or Return was pressed on it.
    void entryActivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PlayerState& m_state;
    CompletedList& m_completed;
    CompletedListWindow& m_completedWindow;
    TextListModel* m_entries = nullptr;
    QListView* m_playList = nullptr;
    QLabel* m_counterLabel = nullptr;
};

} // namespace trellan
