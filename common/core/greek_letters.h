// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QChar>

namespace common {

/// The character's simple upper-case mapping of Unicode, one character to one: ά gives Ά, ς
/// gives Σ, ῃ gives ῌ, and a character without such a mapping (ΐ, ß) is returned as it is. The
/// same under every locale.
char32_t SimpleUpperCase(char32_t c);

/// The Greek letter under the marks of a Greek letter (breathings, accents, iota subscript,
/// diaeresis, length marks): ᾅ gives α, ΐ gives ι, Ῥ gives Ρ. Every other character, a letter
/// without marks among them, is returned as it is.
char16_t GreekBaseLetter(char16_t c);

} // namespace common
