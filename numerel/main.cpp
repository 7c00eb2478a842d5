// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/application.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/shell.h"
#include "numerel/windows/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The application object has to exist before any widget or dialog is made.
    QApplication app(argc, argv);
    common::NameApplication(QStringLiteral("numerel"));

    common::WidgetDialogs dialogs;
    common::DesktopShell shell;
    numerel::Form1 window(dialogs, shell);
    // The dialogs are built before the window, which takes them at construction, so they can be
    // given the window as parent only once it exists.
    dialogs.setParent(&window);
    window.show();
    // Runs the event loop, and its result becomes the program's exit code.
    return QApplication::exec();
}
