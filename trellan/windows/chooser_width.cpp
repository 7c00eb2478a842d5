// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/chooser_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

namespace trellan {

namespace {

// Passed to setMinimumContentsLength as a count of characters.
constexpr int ChooserCharacters = 12;

} // namespace

void NarrowChooser(QComboBox* chooser)
{
    // This policy sizes the box from the minimum contents length plus its icon, not from the
    // longest entry.
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setMinimumContentsLength(ChooserCharacters);
}

void WidenChooserList(QComboBox* chooser)
{
    QAbstractItemView* list = chooser->view();
    // Widest entry of column 0 plus the scroll bar's width, so a scroll bar never covers the text.
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width());
}

} // namespace trellan
