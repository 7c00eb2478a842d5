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
class NumeralChartWindow : public QWidget
{
    Q_OBJECT
public:
    explicit NumeralChartWindow(QWidget* parent = nullptr);

private:
    void fillHelp();

    QGroupBox* m_frame;
    QPlainTextEdit* m_helpBox;
    NumeralChart* m_chart;
    QLabel* m_standInsLabel;
};

} // namespace numerel
