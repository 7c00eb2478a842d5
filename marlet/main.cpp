// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/core/app_folder.h"
#include "common/widgets/application.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/page_operations.h"
#include "common/widgets/program_services.h"
#include "common/widgets/shell.h"
#include "marlet/windows/previewer_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);
    common::StartProgram(app, QStringLiteral("marlet"));

    // The composition root: the real dialogs, shell and browser.
    common::WidgetDialogs dialogs;
    common::DesktopShell shell;
    marlet::PreviewerWindow window({dialogs, shell, common::AppFolder(), common::MakeBrowserView});
    dialogs.setParent(&window);
    // main window closing -> the whole program ends
    common::EndProgramWhenClosed(window);
    window.show();
    return QApplication::exec();
}
