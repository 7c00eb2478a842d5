// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "greeklish/engine/transliteration.h"

namespace greektext {
namespace {

// A command that takes no arguments and converts the whole input with line breaks as CR LF.
Command WholeText(const QString& name, const QString& summary, QString (*convert)(QStringView))
{
    return {name, QString(), summary, [convert](const QStringList& arguments, Context& context) {
                if (!arguments.isEmpty())
                    return int(Usage);
                const auto text = context.inputWithCrLf();
                if (!text)
                    return int(Failure);
                context.writeFromEngine(convert(*text));
                return int(Ok);
            }};
}

} // namespace

std::vector<Command> GreeklishCommands()
{
    return {WholeText(QStringLiteral("to-greek"), QStringLiteral("Greeklish to Greek letters"),
                      greeklish::ToGreek),
            WholeText(QStringLiteral("to-greeklish"), QStringLiteral("Greek letters to Greeklish"),
                      greeklish::ToGreeklish)};
}

} // namespace greektext
