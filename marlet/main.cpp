// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/browser.h"
#include "common/core/app_folder.h"
#include "common/page/page_operations.h"
#include "common/widgets/application.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/shell.h"
#include "marlet/windows/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);
    common::NameApplication(QStringLiteral("marlet"));

    common::WidgetDialogs dialogs;
    common::DesktopShell shell;
    marlet::Form1 window(dialogs, shell, common::AppFolder());
    dialogs.setParent(&window);
    // closing the window -> the end of the program
    common::EndProgramWhenClosed(window);
    window.show();
    return QApplication::exec();
}
