// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "marlet/engine/forum_tags.h"

#include <optional>
#include <vector>

namespace greektext {
namespace {

// A tag may open on one line and close many lines later ([quote], [list], [code]): a post is
// converted whole, not piece by piece.
Command WholePostCommand(const QString& name, const QString& summary,
                         QString (*convert)(QStringView))
{
    return {name, {}, summary, {}, [convert](const Arguments&, Context& context) {
                const std::optional<QString> post = context.inputWithCrLf();
                if (!post)
                    return Failure;
                context.writeWithInputBreaks(convert(*post));
                return Ok;
            }};
}

} // namespace

std::vector<Command> MarletCommands()
{
    return {WholePostCommand(QStringLiteral("bbcode-to-html"),
                             QStringLiteral("forum post tags ([b], [color=red], [url], [list] ...) "
                                            "to HTML, the text escaped"),
                             marlet::TagsToHtml),
            WholePostCommand(QStringLiteral("html-to-bbcode"),
                             QStringLiteral("the previewer's HTML back to forum post tags"),
                             marlet::HtmlToTags)};
}

} // namespace greektext
