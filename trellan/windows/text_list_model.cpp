// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/text_list_model.h"

#include <QDir>

namespace trellan {

void TextListModel::setTexts(QStringList texts)
{
    // A reset rather than row signals: one notification for any size, though the view loses its
    // selection and scroll place.
    beginResetModel();
    m_texts = std::move(texts);
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size())
        return {};
    const QString& text = m_texts.at(index.row());
    if (role == Qt::ToolTipRole)
        return m_showsNames ? QDir::toNativeSeparators(text) : text;
    if (role != Qt::DisplayRole)
        return {};
    if (!m_showsNames)
        return text;
    // 'music/a.mp3' shows 'a.mp3'; with no slash, or a slash at the very end as in 'music/', the
    // whole text is shown.
    const qsizetype slash = text.lastIndexOf(u'/');
    return slash < 0 || slash == text.size() - 1 ? text : text.mid(slash + 1);
}

} // namespace trellan
