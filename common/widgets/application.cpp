// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/application.h"

#include "common/widgets/greek_standard_texts.h"
#include "common/widgets/keyboard_style.h"

#include <QApplication>

#include <QGuiApplication>

namespace common {

void NameApplication(const QString& program)
{
    QGuiApplication::setApplicationName(program);
    // Together, the organisation and application names place the per-user data folder that Qt
    // gives the program.
    QGuiApplication::setOrganizationName(QStringLiteral("greek-writing-suite"));
    QGuiApplication::setDesktopFileName(program);
}

void StartProgram(QCoreApplication& app, const QString& program)
{
    NameApplication(program);
    InstallGreekStandardTexts(app);
    // Only a widgets application takes a style, so a QCoreApplication or QGuiApplication gets the
    // names and the Greek texts alone.
    if (qobject_cast<QApplication*>(&app))
        QApplication::setStyle(new KeyboardStyle);
}

} // namespace common
