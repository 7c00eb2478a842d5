// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/shell.h"

#include <QDesktopServices>

namespace common {

bool DesktopShell::open(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

} // namespace common
