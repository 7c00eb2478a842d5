// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QListView;
class QPushButton;

namespace trellan {

class TextListModel;

/// The play list again, with the entries already played in this pass highlighted. It never
/// blocks the main window, which decides when it is shown.
class CompletedListWindow : public QWidget
{
    Q_OBJECT
public:
    static const QString Caption;

    explicit CompletedListWindow(QWidget* parent = nullptr);

    TextListModel* entries() const { return m_entries; }
    QListView* list() const { return m_completedList; }
    void setCounters(const QString& text);
    /// Selects exactly the entries at the positions (in any order), all others deselected.
    void selectRows(const std::vector<int>& rows);

signals:
    /// The "X" button was pressed.
    void hideRequested();
    /// An entry was double-clicked.
    void entryActivated(int row);

private:
    TextListModel* m_entries;
    QListView* m_completedList;
    QPushButton* m_hideButton;
    QLabel* m_counterLabel;
    QLabel* m_headerLabel;
};

} // namespace trellan
