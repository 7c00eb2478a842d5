// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/play_list_panel.h"

#include "common/widgets/window_setup.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/state/player_state.h"
#include "trellan/windows/completed_list_window.h"
#include "trellan/windows/text_list_model.h"

#include <QKeyEvent>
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
    // Rows of one folder would all begin alike: each shows its name, its path in the tip.
    m_entries->setShowsNames(true);
    m_playList = common::Named(new QListView, QStringLiteral("playList"));
    m_playList->setAccessibleName(QStringLiteral("Λίστα αναπαραγωγής"));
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
    // Return plays the current entry as a double-click does.
    m_playList->installEventFilter(this);
}

bool PlayListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_playList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentEntry() >= 0) {
            emit entryActivated();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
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
    // The counts' wide gaps are for a line of their own; beside the list a narrower gap keeps
    // three-digit counts on one line.
    QString shown = texts.counterLabel;
    shown.replace(QString(10, u' '), QString(3, u' '));
    m_counterLabel->setText(shown);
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
