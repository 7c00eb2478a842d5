// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/announcements.h"

#include <QAccessible>
#include <QWidget>

namespace numerel {

void AnnounceChange(QWidget& widget, const QString& text)
{
    // This Qt has no announcement event: the description carries the text (setting it reports
    // the description's change) and a change of value makes readers that follow the widget say it.
    widget.setAccessibleDescription(text);
    QAccessibleValueChangeEvent changed(&widget, text);
    QAccessible::updateAccessibility(&changed);
}

} // namespace numerel
