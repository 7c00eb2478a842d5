// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "greeklish/engine/transliteration.h"

namespace greektext {

std::vector<Command> GreeklishCommands()
{
    return {WholeTextCommand(QStringLiteral("to-greek"),
                             QStringLiteral("Greeklish to Greek letters"), greeklish::ToGreek),
            WholeTextCommand(QStringLiteral("to-greeklish"),
                             QStringLiteral("Greek letters to Greeklish"), greeklish::ToGreeklish)};
}

} // namespace greektext
