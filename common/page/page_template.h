// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

// The page that the editor and the previewer write is one template, page_template.html in the
// resources of this library. Each program fills in the few places where its page differs from
// the other's, written in the template as %name%:
//     %meta%             the head's second meta line, whole
//     %title%            the text of the page's title
//     %paragraph-class%  the class the style sheet's paragraph rule is for ("MsoNormal")
//     %text-indent%      that rule's first-line indent ("36.0pt")
//     %text-color%       that rule's colour ("#CCFFFF")
//     %background%       the body's background colour ("navy")
//     %font-family%      the style sheet's font, the same in both programs' pages: PageTextFamily
//     %body%             a line of its own, where the program's body lines go
namespace common {

/// The font of the text and the headings in the style sheet of every page, as CSS names it.
inline constexpr char16_t PageTextFamily[] = u"\"Times New Roman\"";

/// A program's values for the template's places.
struct PageStyle
{
    QString meta;
    QString title;
    QString paragraphClass;
    QString textIndent;
    QString textColor;
    QString background;
};

/// The template's lines filled with the style, cut at its body line: a page's lines are `head`,
/// then the program's body lines, then `foot`.
struct PageFrame
{
    QStringList head; // "<html>" to the "<body ...>" line
    QStringList foot; // "</body>", "</html>"
};

/// The frame of a page in the style. The template is read once; a program that writes many
/// pages keeps its frame.
PageFrame MakePageFrame(const PageStyle& style);

} // namespace common
