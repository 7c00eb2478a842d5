// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "veskara/engine/conversions.h"

namespace greektext {
namespace {

// Goes through numeric character references: the markup becomes references, and the references
// become characters.
QString MarkupToUnicode(QStringView paragraph)
{
    return veskara::ReferencesToCharacters(veskara::MarkupToReferences(paragraph));
}

} // namespace

// The four conversions between markup, references and Unicode each run line by line on a function
// of one paragraph; monotonic runs on the whole text, with options that its flags set.
std::vector<Command> VeskaraCommands()
{
    return {
        EachLineCommand(
            QStringLiteral("markup-to-refs"),
            QStringLiteral("polytonic markup to numeric character references, line by line"),
            veskara::MarkupToReferences),
        EachLineCommand(
            QStringLiteral("refs-to-markup"),
            QStringLiteral("numeric character references to polytonic markup, line by line"),
            veskara::ReferencesToMarkup),
        EachLineCommand(QStringLiteral("markup-to-unicode"),
                        QStringLiteral("polytonic markup to Unicode letters, line by line"),
                        MarkupToUnicode),
        EachLineCommand(QStringLiteral("unicode-to-markup"),
                        QStringLiteral("polytonic Unicode letters to markup, line by line"),
                        veskara::ToMarkup),
        WholeTextCommand<veskara::MonotonicOptions>(
            QStringLiteral("monotonic"),
            QStringLiteral("polytonic Unicode letters to monotonic ones"),
            {{{QStringLiteral("--orthographic"),
               QStringLiteral("by the monotonic system's rules, word by word")},
              [](veskara::MonotonicOptions& options) { options.orthographic = true; }}},
            [](QStringView text, const veskara::MonotonicOptions& options) {
                // Receives the options after the --orthographic flag, when given, has set
                // orthographic.
                return veskara::ToMonotonic(text, options);
            }),
    };
}

} // namespace greektext
