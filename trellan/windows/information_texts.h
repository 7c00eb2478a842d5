// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace trellan {

/// The caption of the player's message boxes.
QString MessageBoxCaption();
/// What the player does, in Greek, with its closing line after an empty line.
QString GreekInformation();
/// The same in English.
QString EnglishInformation();

} // namespace trellan
