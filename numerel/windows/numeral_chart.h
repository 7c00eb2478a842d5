// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QWidget>

namespace numerel {

/// A chart of the Greek numerals: the letters of the units, tens and hundreds with their
/// values, the thousands with the lower-left numeral sign, and the three old letters with the
/// signs that stand in for them.
class NumeralChart : public QWidget
{
    Q_OBJECT
public:
    explicit NumeralChart(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace numerel
