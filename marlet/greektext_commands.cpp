// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "marlet/engine/forum_tags.h"

namespace greektext {

std::vector<Command> MarletCommands()
{
    return {WholeTextCommand(QStringLiteral("bbcode-to-html"),
                             QStringLiteral("forum post tags ([b], [color=red], [url], [list] ...) "
                                            "to HTML, the text escaped"),
                             marlet::TagsToHtml),
            WholeTextCommand(QStringLiteral("html-to-bbcode"),
                             QStringLiteral("the previewer's HTML back to forum post tags"),
                             marlet::HtmlToTags)};
}

} // namespace greektext
