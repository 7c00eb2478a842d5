// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace greeklish {

/// The Greeklish text written in Greek letters: one Latin letter to one Greek letter, with the
/// pairs ks, ps and ou (KS, Ks, PS, Ps, OU, Ou too), the final sigma wherever the word ends (at
/// the end of the text and before any character that is not a letter or 8), and the digit 8 as
/// theta (a capital where upper-casing, one character to one, leaves the next character as it
/// is). Every other character is kept.
QString ToGreek(QStringView text);

/// The Greek text written in Latin letters, one Greek letter at a time; a letter's marks
/// (breathings, accents, iota subscript, diaeresis) are dropped and every other character is
/// kept.
QString ToGreeklish(QStringView text);

} // namespace greeklish
