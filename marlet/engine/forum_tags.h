// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace marlet {

// The forum tags the previewer shows, and the HTML each becomes on the page:
//   [b] [i] [u] [s] [center]                  <b> <i> <u> <s> <center>, closed alike
//   [quote]  [quote=Name]                      a grey <div>; the name in a <cite> before the text
//   [color=red] (the colour list's names) [color=#rrggbb]   <font color=...>
//   [size=1] to [size=7]                       <font size="N">
//   [url=address]text[/url]                    <a href="address">
//   [url]address[/url]  [img]address[/img]     a link to the address, the picture at it
//   [list] [list=1] with [*] items             <ul> or <ol> with <li>
//   [code]text[/code]                          <code>: the text as written, tags and all
// Tags are matched exactly and case-sensitively ("[B]" is text). An opening tag is a tag only
// when its closing tag follows, properly nested (a closing tag that meets an inner tag still
// open closes it as text); everything else, and any address that is not http, https or mailto,
// stays as the text it is. A tag never holds a line break, but a pair may enclose several lines.

/// The post as HTML: its text written escaped ("&", "<" and ">" as "&amp;", "&lt;", "&gt;"),
/// its tags as their HTML; line breaks stay where they are, so the HTML has the post's lines.
/// Linear in the post's length whatever its shape.
QString TagsToHtml(QStringView post);

/// The way back from what TagsToHtml() writes: its HTML to the very tags, its escaped text to
/// the text. For every post p, HtmlToTags(TagsToHtml(p)) == p.
QString HtmlToTags(QStringView html);

/// The way back from a page written before text was escaped, when the page held the post's
/// text as it was typed and 22 tags: "<font color=red>" ... "<font size=\"7\">", "<b>", "<i>",
/// "<u>", the grey "<div>" and their closers back to their tags; each "</font>" to the closing
/// tag of the font it closes ("[/size]" or "[/color]", "[/color]" when it closes none), paired
/// across lines. Everything else stays as it is.
QString EarlierHtmlToTags(QStringView text);

} // namespace marlet
