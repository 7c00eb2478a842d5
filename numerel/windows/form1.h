// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace common {
class Dialogs;
class Shell;
} // namespace common

namespace numerel {

class Form2;

/// The calculator's window: the word area with its live sum above, the search area below.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    Form1(common::Dialogs& dialogs, common::Shell& shell, QWidget* parent = nullptr);
    ~Form1() override;

    StigmaMode stigmaMode() const { return m_stigmaMode; }
    /// Whether a search or a file reading is running.
    bool busy() const { return m_busy; }

signals:
    /// A search has ended and its results are shown.
    void searchFinished();
    /// A file reading has ended, with the text shown or the failure reported.
    void fileLoaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Text1_Change();
    void Text1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void file_Click();
    void numbers_Click();
    void info_Click();
    void constr_Click();

    void buildWindow();
    void setBusy(bool busy);
    void resetProgress();
    void showProgress(int percent);
    void showFinalProgress(const QFutureWatcherBase& job);
    void searchDone();
    void fileDone();

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    StigmaMode m_stigmaMode = StigmaMode::Off;
    bool m_busy = false;
    QString m_loadingPath;
    QFutureWatcher<SearchResults> m_search;
    QFutureWatcher<QString> m_reading;
    QPointer<Form2> m_numbers;
    QPointer<common::Form3> m_about;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame5;
    std::array<QRadioButton*, 2> Option1;
    QPlainTextEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPlainTextEdit* Text4;
    QLineEdit* Text7;
    QLineEdit* Text8;
    QPlainTextEdit* Text9;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* Shape1; // the outline and its filled part
    QAction* file;
    QMenu* question;
    QAction* numbers;
    QAction* info;
    QAction* constr;
};

} // namespace numerel
