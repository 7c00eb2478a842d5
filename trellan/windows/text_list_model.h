// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace trellan {

/// A list of texts shown by a view without an item per entry, so that lists of a hundred
/// thousand entries fill, scroll and select at once.
class TextListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setTexts(QStringList texts);
    /// Shows each text, a path, by the name after its last separator, with the whole path in
    /// the entry's tip; off at first.
    void setShowsNames(bool names) { m_showsNames = names; }
    const QStringList& texts() const { return m_texts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_texts;
    bool m_showsNames = false;
};

} // namespace trellan
