// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

class QCoreApplication;

namespace common {

/// Names the running application after the program, so that its per-user data folder, its
/// desktop entry and its windows' grouping all carry the program's name. Call it right after
/// the QApplication is created.
void NameApplication(const QString& program);

/// The start of every program: names the application and makes Qt's own dialog texts Greek.
/// Call it right after the QApplication is created.
void StartProgram(QCoreApplication& app, const QString& program);

} // namespace common
