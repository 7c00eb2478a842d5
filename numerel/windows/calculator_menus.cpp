// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/calculator_menus.h"

#include "common/widgets/dialogs.h"
#include "common/widgets/secondary_window.h"
#include "numerel/windows/numeral_chart_window.h"
#include "numerel/windows/texts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace numerel {

// The menus object is a child of the window, so Qt deletes it with the window; the dialogs and
// shell are held by reference and must outlive it.
CalculatorMenus::CalculatorMenus(common::Dialogs& dialogs, common::Shell& shell,
                                 QMainWindow& window)
    : QObject(&window)
    , m_dialogs(dialogs)
    , m_shell(shell)
    , m_window(window)
{
    // menuBar() makes an empty bar on its first call, so the window needs no bar of its own before
    // this.
    QMenuBar* menuBar = window.menuBar();
    // "Αρχείο" is an action placed straight on the bar, with no drop-down, so a single click
    // triggers it.
    m_fileAction = menuBar->addAction(QStringLiteral("Αρχείο"));
    m_fileAction->setObjectName(QStringLiteral("fileAction"));
    m_helpMenu = menuBar->addMenu(QStringLiteral("Βοήθεια"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_numbersAction = m_helpMenu->addAction(QStringLiteral("Αριθμοί"));
    m_numbersAction->setObjectName(QStringLiteral("numbersAction"));
    m_informationAction = m_helpMenu->addAction(QStringLiteral("Πληροφορίες"));
    m_informationAction->setObjectName(QStringLiteral("informationAction"));
    m_aboutAction = m_helpMenu->addAction(QStringLiteral("Κατασκευή"));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));

    // Signal to signal: the click only emits fileTriggered, and whoever listens decides how the
    // file is opened.
    connect(m_fileAction, &QAction::triggered, this, &CalculatorMenus::fileTriggered);
    connect(m_numbersAction, &QAction::triggered, this, &CalculatorMenus::showNumeralChartWindow);
    connect(m_informationAction, &QAction::triggered, this, &CalculatorMenus::showInformation);
    connect(m_aboutAction, &QAction::triggered, this, &CalculatorMenus::showAboutWindow);
}

// Disabled, the action ignores clicks, so no file reading can start over a running job.
void CalculatorMenus::setFileEnabled(bool enabled)
{
    m_fileAction->setEnabled(enabled);
}

void CalculatorMenus::showNumeralChartWindow()
{
    // The chart window is made as a child of the main window; m_numeralChart is a QPointer, so it
    // reads null once that window is deleted.
    common::ShowSecondaryWindow(m_numeralChart,
                                [this] { return new NumeralChartWindow(&m_window); });
}

void CalculatorMenus::showInformation()
{
    // One OK button and no icon.
    m_dialogs.message(InformationText(), QStringLiteral("Πρόγραμμα Numerel 3.0"),
                      common::Buttons::Ok, common::Icon::None);
}

void CalculatorMenus::showAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), &m_window);
}

} // namespace numerel
