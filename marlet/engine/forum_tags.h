// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace marlet {

// The previewer's 22 bracket tags, each with the HTML fragment it becomes on the page:
// "[color=red]" "<font color=red>", "[b]" "<b>", "[i]", "[u]", "[quote]", "[size=4]",
// "[/color]" ... "[color=orange]"; "[/color]" and "[/size]" share "</font>". The table is fixed;
// there is nothing to build at start-up.

/// Turns a post into page lines one line after another. It remembers across lines which font
/// fragments ("[color=...]", "[size=...]") are open, because a closing tag ("[/color]",
/// "[/size]") is written as "</font>" only when it closes the innermost open one of its kind;
/// otherwise it stays the text it is, so that the page reads back (HtmlToTags()) as the very post
/// that was written: "[size=3]τρία[/size]" stays as it is, "[size=3]" being no tag.
class TagConverter
{
public:
    /// The line with every tag of the table replaced by its fragment, but for the closing tags
    /// above. Matching is exact and case-sensitive ("[B]" stays); "[size=3]" and "[url=...]"
    /// are not tags and stay as typed. Works on any length and in one pass; a line break inside
    /// the text passes through unchanged.
    QString convertLine(QStringView line);

private:
    std::vector<bool> m_openSizes; // the open font fragments, innermost last: size or colour
};

/// One line converted on its own (TagConverter on a post of one line).
QString TagsToHtml(QStringView line);

/// The text with every fragment of the table replaced by its tag. Each "</font>" becomes the
/// closing tag of the font fragment it closes: "[/size]" after "<font size=...>", "[/color]"
/// after "<font color=...>", and "[/color]" when it closes none. The pairing runs over the whole
/// text, across line breaks.
QString HtmlToTags(QStringView text);

} // namespace marlet
