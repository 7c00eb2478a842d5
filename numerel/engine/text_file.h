// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

// The calculator's names for reading the user's text file, which common/core/text_files.h reads
// for every program. Only the calculator's window still spells them; new code uses the common
// names.
#include "common/core/text_files.h"

namespace numerel {

using ReadControl = common::UserTextReadControl;

inline QString ReadTextFile(const QString& path, const ReadControl& control = {})
{
    return common::ReadUserTextFile(path, control);
}

} // namespace numerel
