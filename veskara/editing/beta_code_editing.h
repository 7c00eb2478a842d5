// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/engine/beta_code.h"

#include <QString>

// What the editor's two Beta Code buttons decide without a window: the text they put on the
// clipboard and the messages they show.
namespace veskara {

/// The editor text (line breaks as CR LF) as Beta Code for the clipboard: the letters that
/// "Αντιγραφή Unicode" copies (no formatting tags, paragraphs joined by LF), written as
/// UnicodeToBetaCode writes them, with its count.
BetaCodeText EditorTextAsBetaCode(const QString& text);

/// The message of "Από Beta Code" when the clipboard holds no text (information icon).
QString EmptyBetaCodeClipboardMessage();

/// The message after "Από Beta Code" when `count` places could not be read (information icon).
QString UnreadBetaCodeMessage(qsizetype count);

/// The message after "Αντιγραφή Beta Code" when `count` characters would read back as
/// something else (information icon).
QString UnwrittenBetaCodeMessage(qsizetype count);

} // namespace veskara
