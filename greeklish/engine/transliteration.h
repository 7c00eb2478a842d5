// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace greeklish {

/// The Greeklish text written in Greek letters: one Latin letter to one Greek letter, with the
/// pairs ks, ps and ou, the final sigma before a line break, a space or ! : . , ; and the digit 8
/// as theta (a capital where upper-casing, one character to one, leaves the next character as it
/// is). Every other character is kept.
QString ToGreek(QStringView text);

/// The Greek text written in Latin letters, one Greek letter at a time; a letter's marks
/// (breathings, accents, iota subscript, diaeresis) are dropped and every other character is
/// kept.
QString ToGreeklish(QStringView text);

} // namespace greeklish
