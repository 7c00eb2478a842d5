// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/completed_list_window.h"

#include "common/widgets/window_setup.h"
#include "trellan/windows/text_list_model.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <QItemSelection>

#include <algorithm>

namespace trellan {

const QString CompletedListWindow::Caption = QStringLiteral("Ολοκληρωμένα - Completed");

// Qt::Window makes it a window of its own even when it has a parent.
CompletedListWindow::CompletedListWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_entries(new TextListModel(this))
    , m_completedList(new QListView)
    , m_hideButton(new QPushButton(QStringLiteral("X")))
    , m_counterLabel(new QLabel(QStringLiteral(":       :")))
    , m_headerLabel(
          new QLabel(QStringLiteral("Τρέχων-Current : Όλα-Total : Υπολείπονται-Remaining")))
{
    setWindowTitle(Caption);
    setObjectName(QStringLiteral("completedListWindow"));
    // It is a window to watch the pass in: showing it leaves the keyboard with the main window,
    // whose menu shortcuts keep working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_completedList->setObjectName(QStringLiteral("completedList"));
    m_hideButton->setObjectName(QStringLiteral("hideButton"));
    m_counterLabel->setObjectName(QStringLiteral("counterLabel"));
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));

    m_completedList->setModel(m_entries);
    m_completedList->setUniformItemSizes(true);
    // In MultiSelection each click toggles a row and leaves the others as they are.
    m_completedList->setSelectionMode(QAbstractItemView::MultiSelection);
    m_completedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_completedList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    top->addWidget(m_headerLabel, 1);
    top->addWidget(m_hideButton);
    frameLayout->addLayout(top);
    frameLayout->addWidget(m_counterLabel);
    frameLayout->addWidget(m_completedList, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(m_hideButton, &QPushButton::clicked, this, &CompletedListWindow::hideRequested);
    // Only the row is passed on; the receiver decides what the entry means.
    connect(m_completedList, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit entryActivated(index.row()); });

    // 420 x 520 is the size asked for; common::ResizeToFitScreen is given the window and that
    // size.
    common::ResizeToFitScreen(*this, QSize(420, 520));
}

void CompletedListWindow::setCounters(const QString& text)
{
    m_counterLabel->setText(text);
}

void CompletedListWindow::selectRows(const std::vector<int>& rows)
{
    // Runs of neighbouring rows become one range each: a long pass selects in one step.
    std::vector<int> sorted = rows;
    // Sorting places neighbouring rows side by side, so each run can be found in a single pass.
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    const int count = m_entries->rowCount();
    for (size_t i = 0; i < sorted.size();) {
        size_t last = i;
        // Using <= lets a duplicate join its run. Example: {7, 3, 4, 5, 5, 9} sorts to {3, 4, 5,
        // 5, 7, 9} and gives the ranges 3-5, 7 and 9.
        while (last + 1 < sorted.size() && sorted[last + 1] <= sorted[last] + 1)
            ++last;
        // A run whose first row is negative or whose last row is past the model's end is dropped
        // whole.
        if (sorted[i] >= 0 && sorted[last] < count)
            selection.select(m_entries->index(sorted[i]), m_entries->index(sorted[last]));
        i = last + 1;
    }
    // ClearAndSelect deselects everything outside the new selection; an empty list clears the
    // selection.
    m_completedList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

} // namespace trellan
