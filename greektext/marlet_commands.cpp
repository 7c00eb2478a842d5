// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

namespace greektext {

std::vector<Command> MarletCommands()
{
    return {};
}

} // namespace greektext
