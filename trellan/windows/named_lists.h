// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

namespace trellan {

/// Makes a screen reader call each drop-down list of the program by its accessible name, with
/// its current entry as its value. Left to itself, Qt on Linux gives a list's current entry as
/// its name too, so a drive list would be read as "/" and a file-type list as "*.mp3". A list
/// without an accessible name is still read by its current entry. Safe to call more than once.
void NameListsByTheirAccessibleNames();

} // namespace trellan
