// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace greeklish {

/// The word's place among the commonest words of everyday Greek (0 for the commonest), or -1
/// for a word that is not among them. Spelled as the dictionary spells it, accents included.
int CommonWordRank(const QString& word);

} // namespace greeklish
