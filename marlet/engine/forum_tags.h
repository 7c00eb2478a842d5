// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

namespace marlet {

/// The 22 bracket tags the previewer recognises, index 0 to 21: "[color=red]", "[b]", "[i]",
/// "[u]", "[quote]", "[size=4]", "[/color]", ... "[color=orange]". The table is fixed; there is
/// nothing to build at start-up.
const QStringList& ForumTags();

/// The HTML fragment of each tag of ForumTags(), index for index: "<font color=red>", "<b>" ...
/// "[/color]" and "[/size]" share "</font>".
const QStringList& ForumHtml();

/// The line with every tag of ForumTags() replaced by its fragment. Matching is exact and
/// case-sensitive ("[B]" stays); "[size=3]" and "[url=...]" are not tags and stay as typed. Works
/// on any length and in one pass; a line break inside the text passes through unchanged.
QString TagsToHtml(QStringView line);

/// The text with every fragment of ForumHtml() replaced by its tag. Each "</font>" becomes the
/// closing tag of the font fragment it closes: "[/size]" after "<font size=...>", "[/color]"
/// after "<font color=...>", and "[/color]" when it closes none. The pairing runs over the whole
/// text, across line breaks.
QString HtmlToTags(QStringView text);

} // namespace marlet
