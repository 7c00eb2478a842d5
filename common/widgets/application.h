// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace common {

/// Names the running application after the program, so that its per-user data folder, its
/// desktop entry and its windows' grouping all carry the program's name. Call it right after
/// the QApplication is created.
void NameApplication(const QString& program);

} // namespace common
