// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/engine/beta_code.h"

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

/// Beta Code read code by code, each letter and its marks composed by Unicode normalisation.
BetaCodeText BetaCodeToUnicode(const QString& betaCode);
/// Unicode written as Beta Code character by character from each one's decomposition (the text
/// composed first when it holds marks apart from their letters).
BetaCodeText UnicodeToBetaCode(const QString& unicode);

} // namespace veskara::reference
