// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <functional>

namespace numerel {

/// The largest text file the calculator takes: a text box holding more becomes unusable.
inline constexpr qint64 MaxTextFileBytes = 64 * 1024 * 1024;

struct ReadControl
{
    /// Called after each line with the bytes of the lines read so far (line breaks not counted)
    /// and the file's size in bytes.
    std::function<void(qint64 done, qint64 total)> progress;
    /// Asked after each line; when it answers true the reading stops and gives nothing.
    std::function<bool()> cancelled;
    qint64 maxBytes = MaxTextFileBytes;
};

/// The text of a file chosen by the user, every line (the last one too) ended by CR LF; read as
/// UTF-8 when the bytes are valid UTF-8, otherwise as windows-1253. The empty string when the
/// file cannot be opened or read, is empty, or is larger than `control.maxBytes`.
QString ReadTextFile(const QString& path, const ReadControl& control = {});

} // namespace numerel
