// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

class QCoreApplication;

namespace common {

/// Makes Qt's own texts (the message boxes' buttons, the file dialog) Greek, whatever the user's
/// locale, so that they read like every other text of the programs. Qt's Greek translation is
/// loaded from Qt's translations folder when it is installed; the standard texts the programs
/// show are translated here as well, for the Qt releases that ship no Greek translation. The
/// translators belong to `app`. Returns whether Qt's own translation was found.
bool InstallGreekStandardTexts(QCoreApplication& app);

/// Qt's own Greek translation file (qtbase_el.qm) in Qt's translations folder; empty when it
/// is not installed.
QString QtGreekTranslationFile();

} // namespace common
