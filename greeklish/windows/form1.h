// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace common {
class Shell;
}

namespace greeklish {

/// The converter's window: a source box, a result box, the direction and four buttons.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(common::Shell& shell, QWidget* parent = nullptr);

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Option1_Click(int index);
    void Info_Click();

    common::Shell& m_shell;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    std::array<QPlainTextEdit*, 2> TextBox1;
    std::array<QRadioButton*, 2> Option1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPointer<common::Form3> m_about;
};

} // namespace greeklish
