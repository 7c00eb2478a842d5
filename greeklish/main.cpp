// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/application.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/program_services.h"
#include "common/widgets/shell.h"
#include "greeklish/windows/converter_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    common::StartProgram(app, QStringLiteral("greeklish"));

    // The composition root: the real dialogs and shell; the converter keeps no files and shows
    // no page.
    common::WidgetDialogs dialogs;
    common::DesktopShell shell;
    greeklish::ConverterWindow window({dialogs, shell, QString(), {}});
    dialogs.setParent(&window);
    window.show();
    return QApplication::exec();
}
