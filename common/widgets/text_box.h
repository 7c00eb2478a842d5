// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

class QPlainTextEdit;
class QTextCursor;

namespace common {

/// The box's text as typed or loaded, with its line breaks as LF. QPlainTextEdit::toPlainText()
/// would also turn each no-break space into a plain one, which the engines take for a word
/// boundary and the pages would lose.
QString BoxText(const QPlainTextEdit& box);

/// The text selected by the cursor, kept as BoxText() keeps it.
QString SelectedText(const QTextCursor& cursor);

} // namespace common
