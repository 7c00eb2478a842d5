// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

// The tag conversions written plainly, table row by table row, restarting the search from the
// start after every replacement: the oracle for the engine's one-pass forms.
namespace marlet::reference {

QString TagsToHtml(const QString& line);
QString HtmlToTags(const QString& text);

} // namespace marlet::reference
