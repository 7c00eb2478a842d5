// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace common {

/// The text of a Qt text box (lines separated by LF) with its line breaks as CR LF, which is
/// how the engines expect to see the text of a box.
QString BoxToEngine(const QString& boxText);

/// An engine's text with every CR LF, lone CR or lone LF turned into LF, ready for a Qt box.
QString EngineToBox(const QString& engineText);

/// Every line break of the input (LF, CR LF or CR) written as CR LF.
QString AnyBreaksToCrLf(const QString& text);

} // namespace common
