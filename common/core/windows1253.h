// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QString>

namespace common {

/// The text of windows-1253 bytes. The bytes the code page leaves undefined decode to the
/// control character of the same number, so that decoding and encoding again keeps them.
QString FromWindows1253(QByteArrayView bytes);

/// The windows-1253 bytes of a text; a character the code page lacks becomes "?".
QByteArray ToWindows1253(QStringView text);

/// Whether windows-1253 has the character.
bool InWindows1253(char16_t c);

/// Whether a page written in windows-1253 but declared as ISO 8859-7 shows the character as it
/// is: true for the characters whose byte means the same in both code pages.
bool ShowsAsIsInGreekPage(char16_t c);

/// The text with every character that ShowsAsIsInGreekPage() refuses written as a decimal
/// numeric character reference ("&#8217;"); a surrogate pair becomes one reference.
QString EscapeForGreekPage(QStringView text);

} // namespace common
