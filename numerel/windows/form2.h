// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace numerel {

class NumeralChart;

/// The correspondences window: how the letters are counted, with a chart of the numerals.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

private:
    void Form_Load();

    QGroupBox* Frame1;
    QPlainTextEdit* Text1;
    NumeralChart* Picture1;
    QLabel* Label1_0;
};

} // namespace numerel
