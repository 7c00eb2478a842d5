// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace common {

/// The folder and the name joined by exactly one separator: none is added when the folder
/// already ends with one (the root folder, "/").
QString JoinPath(const QString& folder, const QString& name);

/// The program's folder: where its files (such as its page) live. It is the executable's folder
/// when that is writable and not an installed layout (a portable install), otherwise the
/// per-user data folder, created when missing. Needs a QCoreApplication.
QString AppFolder();

/// Whether the executable lies in an installed layout: in the bin folder of a prefix whose
/// share/applications holds the desktop entry named after it, as `cmake --install` and the
/// packages lay it out. Such a program keeps its files in the per-user data folder even when
/// it could write beside itself (run by root from /usr/bin, or from a prefix the user owns).
bool IsInstalledLayout(const QString& executablePath);

/// The rule of AppFolder() on given folders: `executableFolder` when `writable`, else
/// `dataFolder` (created when missing).
QString ChooseAppFolder(const QString& executableFolder, bool writable, const QString& dataFolder);

/// The executable's folder (QCoreApplication::applicationDirPath()).
QString ExecutableFolder();

} // namespace common
