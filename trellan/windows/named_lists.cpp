// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/named_lists.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace trellan {

namespace {

class NamedList : public QAccessibleWidget
{
public:
    explicit NamedList(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        const auto* list = static_cast<const QComboBox*>(object());
        // A list not yet named is read as Qt reads it.
        if (kind == QAccessible::Name)
            return list->accessibleName().isEmpty() ? list->currentText() : list->accessibleName();
        if (kind == QAccessible::Value)
            return list->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* NamedListFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    // Asked for once per list, maybe before its name is given: the name is read when it is said.
    auto* list = qobject_cast<QComboBox*>(object);
    return list ? new NamedList(list) : nullptr;
}

} // namespace

void NameListsByTheirAccessibleNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(NamedListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace trellan
