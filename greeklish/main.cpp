// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/application.h"
#include "common/widgets/shell.h"
#include "greeklish/windows/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    common::NameApplication(QStringLiteral("greeklish"));

    common::DesktopShell shell;
    greeklish::Form1 window(shell);
    window.show();
    return QApplication::exec();
}
