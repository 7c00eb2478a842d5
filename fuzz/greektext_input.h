// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "greektext/cli.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

// How the greektext target reads its input, kept apart from the target so that a test can check
// its seeds without the fuzzer. An input names its command, so a seed keeps running the command
// it was written for whatever commands are added:
//
//     the command's name, a line feed,
//     a byte of flags (bit 0: --stigma, where the command takes it),
//     two bytes of the number a search looks for (high byte first),
//     then the standard input.
namespace fuzzing {

inline constexpr char GreektextNameEnd = '\n';
inline constexpr qsizetype GreektextHeaderSize = 3;

/// The commands the target runs: every command over standard input. "tag" reads a named file,
/// which the tag target covers; "words-of-value" reads no input but the system's word list,
/// which its tests cover.
inline std::vector<greektext::Command> GreektextCommands()
{
    std::vector<greektext::Command> all = greektext::AllCommands();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const greektext::Command& command) {
                                 return command.name == QLatin1StringView("tag") ||
                                     command.name == QLatin1StringView("words-of-value");
                             }),
              all.end());
    return all;
}

/// One run of the tool as an input asks for it.
struct GreektextRun
{
    const greektext::Command* command = nullptr; // one of the commands the input was read with
    QStringList arguments;
    QByteArray input;
};

/// The run that the input asks for, or nothing when it does not start with the name of one of
/// `commands` and the header after it.
inline std::optional<GreektextRun> ReadGreektextRun(const std::vector<greektext::Command>& commands,
                                                    QByteArrayView data)
{
    const qsizetype nameEnd = data.indexOf(GreektextNameEnd);
    if (nameEnd < 0 || data.size() < nameEnd + 1 + GreektextHeaderSize)
        return std::nullopt;
    const QLatin1StringView name(data.first(nameEnd));
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const greektext::Command& c) { return c.name == name; });
    if (found == commands.end())
        return std::nullopt;
    const QByteArrayView header = data.sliced(nameEnd + 1, GreektextHeaderSize);
    const auto flags = uint8_t(header[0]);
    const int number = (uint8_t(header[1]) << 8) | uint8_t(header[2]);

    GreektextRun run;
    run.command = &*found;
    run.arguments << found->name;
    if (found->operands.contains(QLatin1StringView("NUMBER")))
        run.arguments << QString::number(number % 30100);
    if (found->synopsis().contains(QLatin1StringView("--stigma")) && (flags & 1))
        run.arguments << QStringLiteral("--stigma");
    run.input = data.sliced(nameEnd + 1 + GreektextHeaderSize).toByteArray();
    return run;
}

} // namespace fuzzing
