// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringView>

namespace common {

/// The first `limit` code units of the text at most, one fewer where the cut would split a
/// character outside the basic plane (a surrogate pair), so the result is always whole text.
inline QString LeftWholeCharacters(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.toString();
    qsizetype cut = limit;
    if (cut > 0 && text[cut - 1].isHighSurrogate())
        --cut;
    return text.first(cut).toString();
}

} // namespace common
