// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/play_list_panel.h"

#include "common/widgets/window_setup.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/state/player_state.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/text_list_model.h"

#include <QLabel>
#include <QListView>

namespace trellan {

PlayListPanel::PlayListPanel(const PlayerState& state, CompletedList& completed,
                             CompletedListWindow& completedWindow, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_completed(completed)
    , m_completedWindow(completedWindow)
{
    m_entries = new TextListModel(this);
    m_playList = common::Named(new QListView, QStringLiteral("playList"));
    m_playList->setModel(m_entries);
    m_playList->setUniformItemSizes(true);
    m_playList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_playList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Drops on the list reach the window, which takes them for both.
    m_playList->setAcceptDrops(false);
    m_counterLabel = common::Named(
        new QLabel(QStringLiteral("Τρέχων-Current : Όλα-Total : Υπολείπονται-Remaining")),
        QStringLiteral("counterLabel"));
    // The counts run wider than a narrow list: they wrap below it rather than widen the window.
    m_counterLabel->setWordWrap(true);

    connect(m_playList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlayListPanel::entrySelected);
    connect(m_playList, &QListView::doubleClicked, this, &PlayListPanel::entryActivated);
}

int PlayListPanel::currentEntry() const
{
    const QModelIndex current = m_playList->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PlayListPanel::setCurrentEntry(int index)
{
    QItemSelectionModel* selection = m_playList->selectionModel();
    if (index < 0 || index >= m_entries->rowCount()) {
        selection->clear();
        return;
    }
    const QModelIndex entry = m_entries->index(index);
    selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    m_playList->scrollTo(entry);
}

void PlayListPanel::showListIfNew()
{
    if (m_entries->texts().size() != m_state.playList.size())
        m_entries->setTexts(m_state.playList);
}

void PlayListPanel::followList()
{
    m_entries->setTexts(m_state.playList);
    m_completed.rebuild(m_state.playList);
    m_completedWindow.entries()->setTexts(m_completed.entries());
    if (m_state.currentIndex >= 0 && m_state.currentIndex < m_state.playList.size())
        setCurrentEntry(m_state.currentIndex);
}

void PlayListPanel::showCounters(const CounterTexts& texts)
{
    m_counterLabel->setText(texts.counterLabel);
    m_completedWindow.setCounters(texts.completedCounter);
    m_completedWindow.setWindowTitle(texts.completedCaption);
    if (m_completedWindow.isVisible())
        m_completedWindow.selectRows(m_completed.highlighted(m_state.playedFlags));
}

void PlayListPanel::setChoosable(bool choosable)
{
    m_playList->setEnabled(choosable);
}

bool PlayListPanel::takeFocus()
{
    if (!m_playList->isEnabled())
        return false;
    m_playList->setFocus();
    return true;
}

} // namespace trellan
