// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

class QWidget;

namespace numerel {

/// Tells a screen reader what `widget` now shows without moving the keyboard focus to it: the
/// text becomes the widget's accessible description, and the change is sent as a change of its
/// value, so that the sum or the count of finds a user waits for is said while the focus stays
/// where the user types.
void AnnounceChange(QWidget& widget, const QString& text);

} // namespace numerel
