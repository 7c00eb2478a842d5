// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace greeklish {

/// Whether the word, in small Latin letters, is among the common English words that the
/// program ships (greeklish/data/english_words.txt): words that Greeklish text quotes as they
/// are.
bool IsEnglishWord(const QString& smallLetters);

} // namespace greeklish
