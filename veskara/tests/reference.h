// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

// The conversions written plainly, row by row over the tables, each replacement followed by a
// new search from the start: the oracle for the engine's one-pass forms and the baseline of the
// benchmarks. Slow on long paragraphs by design.
namespace veskara::reference {

QStringList SplitParagraphs(const QString& text);
QString MarkupToReferences(const QString& paragraph);
QString ReferencesToMarkup(const QString& paragraph);
QString ToMonotonic(const QString& text);
QString ToMarkup(const QString& line);

} // namespace veskara::reference
