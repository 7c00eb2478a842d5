// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/core/app_folder.h"
#include "common/page/page_operations.h"
#include "common/widgets/application.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/shell.h"
#include "veskara/windows/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);
    common::NameApplication(QStringLiteral("veskara"));

    // The composition root: the real dialogs, shell and browsers.
    common::WidgetDialogs dialogs;
    common::DesktopShell shell;
    veskara::Form1 window({dialogs, shell, common::AppFolder(), veskara::MakeBrowserControl});
    dialogs.setParent(&window);
    // main window closing -> the whole program ends
    common::EndProgramWhenClosed(window);
    window.show();
    return QApplication::exec();
}
