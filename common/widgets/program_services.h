// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"

#include <QString>

namespace common {

class Dialogs;
class Shell;

/// What a program's start hands its main window: the main window takes from it what it needs
/// and passes it on to the secondary windows it owns. Tests hand scripted dialogs, a recording
/// shell, a temporary folder and recording browsers.
struct ProgramServices
{
    /// Every message box, input box and file dialog.
    Dialogs& dialogs;
    /// Every opening of a file or address with the user's own programs.
    Shell& shell;
    /// The program's folder, where its page files live (AppFolder() in the program).
    QString folder;
    /// Makes the page preview and the browser window's page; empty for the programs that show
    /// no page (MakeBrowserView in the program).
    BrowserMaker makePreview;
};

} // namespace common
