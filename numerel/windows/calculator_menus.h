// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;

namespace common {
class Dialogs;
class Shell;
} // namespace common

namespace numerel {

class NumeralChartWindow;

/// The menu bar: "Αρχείο", which opens a text file, and "Βοήθεια" with the correspondences
/// window ("Αριθμοί"), the information box and the about window ("Κατασκευή"), which it shows
/// itself.
class CalculatorMenus : public QObject
{
    Q_OBJECT
public:
    /// Fills the window's menu bar; the secondary windows are the window's children.
    CalculatorMenus(common::Dialogs& dialogs, common::Shell& shell, QMainWindow& window);

    /// "Αρχείο" is enabled only while no job runs.
    void setFileEnabled(bool enabled);

signals:
    /// "Αρχείο" was chosen.
    void fileTriggered();

private:
    void showNumeralChartWindow();
    void showInformation();
    void showAboutWindow();

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    QMainWindow& m_window;
    QPointer<NumeralChartWindow> m_numeralChart;
    QPointer<common::AboutWindow> m_about;

    QAction* m_fileAction;
    QMenu* m_helpMenu;
    QAction* m_numbersAction;
    QAction* m_informationAction;
    QAction* m_aboutAction;
};

} // namespace numerel
