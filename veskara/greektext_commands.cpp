// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "veskara/engine/beta_code.h"
#include "veskara/engine/conversions.h"

namespace greektext {
namespace {

using veskara::BetaCodeText;

// The two steps share one table: a key such as "[/_α" first becomes its reference "&#8069;", and
// the second step turns that reference into the character with code point 8069.
QString MarkupToUnicode(QStringView paragraph)
{
    return veskara::ReferencesToCharacters(veskara::MarkupToReferences(paragraph));
}

// A Beta Code conversion of the input, piece by piece, line ends kept as they are. What it could
// not convert is in the output as it stood, and a line on the error stream says how much.
Command BetaCodeCommand(const QString& name, const QString& summary,
                        BetaCodeText (*convert)(QStringView), const QString& leftOver)
{
    // The lambda captures the name, the converter and the message text by value because the
    // command outlives this call, and it ignores its arguments.
    return {
        name, {}, summary, {}, [name, convert, leftOver](const Arguments&, Context& context) {
            // Counts are added up over all pieces, so a single line on the error stream reports
            // the total at the end instead of one line per piece.
            qsizetype unconverted = 0;
            // Pieces keep their line ends as written, so the output's line structure matches the
            // input's; the loop stops at the first empty result.
            while (const auto piece = context.nextPiece(PieceBreaks::AsWritten)) {
                const BetaCodeText converted = convert(*piece);
                // Each converted piece is written at once, so output already written stays even
                // when the input fails later.
                context.write(converted.text);
                unconverted += converted.unconverted;
            }
            // A read failure wins over the unconverted report: the command fails and no count is
            // printed.
            if (context.inputFailed())
                return int(Failure);
            // The two-argument arg fills %1 and %2, then the count fills %3, for example
            // "greektext: to-betacode: characters kept as they are, …: 3".
            if (unconverted > 0)
                context.error(
                    QStringLiteral("greektext: %1: %2: %3").arg(name, leftOver).arg(unconverted));
            // Leftover input still counts as success; the count only goes to the error stream.
            return int(Ok);
        }};
}

} // namespace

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
                // Without --orthographic, options.orthographic stays false and ToMonotonic hands
                // the text to its one-argument form.
                return veskara::ToMonotonic(text, options);
            }),
        BetaCodeCommand(QStringLiteral("to-betacode"),
                        QStringLiteral("polytonic Unicode to lower-case Beta Code"),
                        veskara::UnicodeToBetaCode,
                        QStringLiteral("characters kept as they are, which would read back as "
                                       "something else")),
        BetaCodeCommand(QStringLiteral("from-betacode"),
                        QStringLiteral("Beta Code, lower or upper case, to polytonic Unicode"),
                        veskara::BetaCodeToUnicode,
                        QStringLiteral("places kept as written, not readable as Beta Code")),
    };
}

} // namespace greektext
