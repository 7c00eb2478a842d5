// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace common {

/// The text of a Qt text box (lines separated by LF) with its line breaks as CR LF, which is
/// how the engines expect to see the text of a box.
QString BoxToEngine(const QString& boxText);

/// The position in a box's text (LF line breaks) of `enginePosition` (0-based) in its engine
/// form (BoxToEngine): the two characters of a CR LF are both the box's one line break, and a
/// position past the end is the box's end.
qsizetype BoxPosition(QStringView boxText, qsizetype enginePosition);

/// An engine's text with every CR LF, lone CR or lone LF turned into LF, ready for a Qt box.
QString EngineToBox(const QString& engineText);

/// Every line break of the input (LF, CR LF or CR) written as CR LF.
QString AnyBreaksToCrLf(const QString& text);

} // namespace common
