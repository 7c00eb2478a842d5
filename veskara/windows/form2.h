// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace veskara {

class KeyboardPicture;
class MarkKeysPicture;

/// The instructions: pictures of the Greek polytonic keyboard in four states (one shown at a
/// time, chosen by its button), a picture of the keys of the polytonic marks, and the help
/// text. Deletes itself when closed, so that each opening starts again from the plain layout.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    /// The help text, line breaks as CR LF (and four CR after the opening passage).
    static QString HelpText();

private:
    void Form_Load();
    void Command2_Click(int index);

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame4;
    MarkKeysPicture* Picture5;
    std::array<KeyboardPicture*, 4> Picture4;
    std::array<QPushButton*, 4> Command2;
    QPlainTextEdit* TextBox1;
};

} // namespace veskara
