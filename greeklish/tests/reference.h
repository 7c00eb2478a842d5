// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

// The transliterations written plainly from their tables, character by character, as the
// oracle for the engine's faster form. The stretches kept as written are the engine's own
// (FindKeptText), tested by themselves.
namespace greeklish::reference {

QString ToGreek(const QString& text);
QString ToGreeklish(const QString& text);

} // namespace greeklish::reference
