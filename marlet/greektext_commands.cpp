// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "marlet/engine/forum_tags.h"

#include <algorithm>
#include <vector>

namespace greektext {
namespace {

// Tags never span lines, but a font fragment opened on one line may be closed on a later one:
// one converter reads every piece. The line breaks stay as they are.
int TagsToHtml(const Arguments&, Context& context)
{
    marlet::TagConverter converter;
    bool lastLineEnded = true; // an empty input is one empty line
    const int status = ForEachPiece(context, [&](const QString& piece) {
        QString out;
        out.reserve(piece.size() + piece.size() / 2);
        qsizetype start = 0;
        for (qsizetype end = piece.indexOf(u"\r\n"); end >= 0;
             end = piece.indexOf(u"\r\n", start)) {
            out += converter.convertLine(QStringView(piece).sliced(start, end - start));
            out += u"\r\n";
            start = end + 2;
        }
        lastLineEnded = start == piece.size();
        if (!lastLineEnded)
            out += converter.convertLine(QStringView(piece).sliced(start));
        context.writeWithInputBreaks(out);
    });
    if (status == Ok && lastLineEnded)
        context.writeWithInputBreaks(converter.convertLine(u""));
    return status;
}

// The font fragments still open, outermost first, as the engine reads a page back: each piece is
// read after the fragments the earlier ones left open, and only its own part is written.
class OpenFonts
{
public:
    QString convert(QStringView piece)
    {
        QString opened;
        for (const bool size : m_sizes)
            opened +=
                size ? QStringLiteral("<font size=\"4\">") : QStringLiteral("<font color=red>");
        const QString read = marlet::HtmlToTags(opened + piece.toString());
        follow(piece);
        return read.sliced(marlet::HtmlToTags(opened).size());
    }

private:
    // What the piece's fragments do to the open ones: an opening one is whatever the engine reads
    // as "[size=" or "[color=", "</font>" closes the innermost.
    void follow(QStringView piece)
    {
        for (qsizetype at = piece.indexOf(u"<"); at >= 0; at = piece.indexOf(u"<", at + 1)) {
            if (piece.sliced(at).startsWith(u"</font>")) {
                if (!m_sizes.empty())
                    m_sizes.pop_back();
            } else if (piece.sliced(at).startsWith(u"<font ")) {
                const QString read = marlet::HtmlToTags(piece.sliced(at).first(
                    std::min<qsizetype>(piece.size() - at, LongestFontFragment)));
                if (read.startsWith(u"[size="))
                    m_sizes.push_back(true);
                else if (read.startsWith(u"[color="))
                    m_sizes.push_back(false);
            }
        }
    }

    static constexpr qsizetype LongestFontFragment = 32;
    std::vector<bool> m_sizes; // true for a size, false for a colour
};

int HtmlToTags(const Arguments&, Context& context)
{
    OpenFonts fonts;
    return ForEachPiece(
        context, [&](const QString& piece) { context.writeWithInputBreaks(fonts.convert(piece)); });
}

} // namespace

std::vector<Command> MarletCommands()
{
    return {{QStringLiteral("bbcode-to-html"),
             {},
             QStringLiteral("forum post tags ([b], [color=red], [size=4] ...) to HTML"),
             {},
             TagsToHtml},
            {QStringLiteral("html-to-bbcode"),
             {},
             QStringLiteral("the previewer's HTML fragments back to forum post tags"),
             {},
             HtmlToTags}};
}

} // namespace greektext
