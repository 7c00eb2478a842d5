// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "veskara/engine/conversions.h"

namespace greektext {
namespace {

QString MarkupToUnicode(QStringView paragraph)
{
    return veskara::ReferencesToCharacters(veskara::MarkupToReferences(paragraph));
}

// A command that converts each input line as one paragraph and writes it followed by LF.
Command EachLine(const QString& name, const QString& summary, QString (*convert)(QStringView))
{
    return {name, QString(), summary, [convert](const QStringList& arguments, Context& context) {
                if (!arguments.isEmpty())
                    return int(Usage);
                const auto lines = context.inputLines();
                if (!lines)
                    return int(Failure);
                QString out;
                for (const QString& line : *lines) {
                    out += convert(line);
                    out += u'\n';
                }
                context.write(out);
                return int(Ok);
            }};
}

} // namespace

std::vector<Command> VeskaraCommands()
{
    return {
        EachLine(QStringLiteral("markup-to-refs"),
                 QStringLiteral("polytonic markup to numeric character references, line by line"),
                 veskara::MarkupToReferences),
        EachLine(QStringLiteral("refs-to-markup"),
                 QStringLiteral("numeric character references to polytonic markup, line by line"),
                 veskara::ReferencesToMarkup),
        EachLine(QStringLiteral("markup-to-unicode"),
                 QStringLiteral("polytonic markup to Unicode letters, line by line"),
                 MarkupToUnicode),
        EachLine(QStringLiteral("unicode-to-markup"),
                 QStringLiteral("polytonic Unicode letters to markup, line by line"),
                 veskara::ToMarkup),
        {QStringLiteral("monotonic"), QString(),
         QStringLiteral("polytonic Unicode letters to monotonic ones"),
         [](const QStringList& arguments, Context& context) {
             if (!arguments.isEmpty())
                 return int(Usage);
             const auto text = context.inputText();
             if (!text)
                 return int(Failure);
             context.write(veskara::ToMonotonic(*text));
             return int(Ok);
         }},
    };
}

} // namespace greektext
