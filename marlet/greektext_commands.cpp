// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "marlet/engine/forum_tags.h"

namespace greektext {
namespace {

// Tags never span lines, but a font fragment opened on one line may be closed on a later one;
// the line breaks stay as they are.
QString EachLineToHtml(QStringView text)
{
    marlet::TagConverter converter;
    QString out;
    out.reserve(text.size() + text.size() / 2);
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u"\r\n"); end >= 0; end = text.indexOf(u"\r\n", start)) {
        out += converter.convertLine(text.mid(start, end - start));
        out += u"\r\n";
        start = end + 2;
    }
    out += converter.convertLine(text.mid(start));
    return out;
}

} // namespace

std::vector<Command> MarletCommands()
{
    return {
        WholeTextCommand(QStringLiteral("bbcode-to-html"),
                         QStringLiteral("forum post tags ([b], [color=red], [size=4] ...) to HTML"),
                         EachLineToHtml),
        WholeTextCommand(QStringLiteral("html-to-bbcode"),
                         QStringLiteral("the previewer's HTML fragments back to forum post tags"),
                         marlet::HtmlToTags)};
}

} // namespace greektext
