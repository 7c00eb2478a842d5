// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QUrl>

namespace common {

/// Opens files and addresses with the user's own programs. Never a command line: the address is
/// handed to the desktop as data.
class Shell
{
public:
    virtual ~Shell() = default;
    /// Asks the desktop to open the address; returns whether it accepted.
    virtual bool open(const QUrl& address) = 0;
};

/// The desktop's own opener (QDesktopServices).
class DesktopShell : public Shell
{
public:
    bool open(const QUrl& address) override;
};

} // namespace common
