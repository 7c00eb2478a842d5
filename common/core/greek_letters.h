// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QChar>
#include <QString>

namespace common {

/// The character's simple upper-case mapping of Unicode, one character to one: ά gives Ά, ς
/// gives Σ, ῃ gives ῌ, and a character without such a mapping (ΐ, ß) is returned as it is. The
/// same under every locale.
char32_t SimpleUpperCase(char32_t c);

/// The Greek letter under the marks of a Greek letter (breathings, accents, iota subscript,
/// diaeresis, length marks): ᾅ gives α, ΐ gives ι, Ῥ gives Ρ. Every other character, a letter
/// without marks among them, is returned as it is.
char16_t GreekBaseLetter(char16_t c);

/// Whether Greek capitals keep the diaeresis of ι and υ. Capitals carry no accents, but the
/// diaeresis still tells how the word is read (ΠΡΩΪΝΟ, not ΠΡΩΙΝΟ): a text shown in capitals keeps
/// it; a text compared or counted letter by letter drops it with the other marks.
enum class Diaeresis { Drop, Keep };

/// The text in Greek capitals without accents: every Greek letter without its marks (breathings,
/// accents, iota subscript, length marks, and the diaeresis unless `diaeresis` is Keep: ΐ gives
/// Ϊ or Ι), then every character by its simple upper-case mapping (ς gives Σ, x gives X, é gives
/// É). One character gives one character (ß stays ß), so positions in the result are positions
/// in the text. The same under every locale.
QString GreekCapitals(QStringView text, Diaeresis diaeresis);

} // namespace common
