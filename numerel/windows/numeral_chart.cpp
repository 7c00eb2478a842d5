// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/numeral_chart.h"

#include <QPainter>

namespace numerel {
namespace {

// The chart's geometry in pixels: a header column, nine cells in each of four rows, and a legend
// strip below. For example, sizeHint gives 2*8 + 112 + 9*58 = 650 wide and 2*8 + 4*50 + 58 = 274
// high.
constexpr int HeaderWidth = 112;
constexpr int CellWidth = 58;
constexpr int CellHeight = 50;
constexpr int Margin = 8;
constexpr int Rows = 4;
constexpr int Columns = 9;
constexpr int LegendHeight = 58;

// The nine letters of each order, the old letters in their places.
const char16_t Units[Columns] = {u'Α', u'Β', u'Γ', u'Δ', u'Ε', u'ϛ', u'Ζ', u'Η', u'Θ'};
const char16_t Tens[Columns] = {u'Ι', u'Κ', u'Λ', u'Μ', u'Ν', u'Ξ', u'Ο', u'Π', u'ϟ'};
const char16_t Hundreds[Columns] = {u'Ρ', u'Σ', u'Τ', u'Υ', u'Φ', u'Χ', u'Ψ', u'Ω', u'ϡ'};

constexpr char16_t Keraia = u'ʹ'; // the numeral sign after a number
constexpr char16_t LowerKeraia = u'͵'; // the numeral sign before the thousands

// These three letters are drawn in the old-letter colour in the grid and are explained again in
// the legend.
bool IsOldLetter(char16_t c)
{
    return c == u'ϛ' || c == u'ϟ' || c == u'ϡ';
}

// Every text in the chart uses this family, and the serif style hint lets Qt pick another serif
// font when the family is not installed.
QFont ChartFont(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Serif"), pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

NumeralChart::NumeralChart(QWidget* parent)
    : QWidget(parent)
{
    // The chart is fixed at its hint because the painting uses absolute pixel positions. The
    // correspondences window reads this width to size itself.
    setFixedSize(sizeHint());
}

QSize NumeralChart::sizeHint() const
{
    return {2 * Margin + HeaderWidth + Columns * CellWidth,
            2 * Margin + Rows * CellHeight + LegendHeight};
}

void NumeralChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), QColor(0xfb, 0xf7, 0xec));

    const QColor ink(0x20, 0x20, 0x30);
    const QColor old(0xa0, 0x20, 0x20);
    const QColor grid(0xc8, 0xbc, 0x9c);
    const QString rowNames[Rows] = {QStringLiteral("Μονάδες"), QStringLiteral("Δεκάδες"),
                                    QStringLiteral("Εκατοντάδες"), QStringLiteral("Χιλιάδες")};
    // The thousands row reuses the units letters; only the numeral sign changes, and it goes
    // before the letter.
    const char16_t* letters[Rows] = {Units, Tens, Hundreds, Units};
    // Each cell's value is (column + 1) times its row's scale. For example, row 2, column 4 gives
    // 5 * 100 = 500.
    const int scale[Rows] = {1, 10, 100, 1000};

    for (int row = 0; row < Rows; ++row) {
        const int top = Margin + row * CellHeight;
        const QRect header(Margin, top, HeaderWidth, CellHeight);
        painter.fillRect(header, QColor(0xe9, 0xdf, 0xc4));
        painter.setPen(ink);
        painter.setFont(ChartFont(10, true));
        painter.drawText(header.adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         rowNames[row]);
        for (int column = 0; column < Columns; ++column) {
            const QRect cell(Margin + HeaderWidth + column * CellWidth, top, CellWidth, CellHeight);
            const char16_t letter = letters[row][column];
            QString numeral;
            // In row 3 the lower sign goes before the letter (͵Β for 2000); the other rows put the
            // sign after it (Βʹ for 2).
            if (row == 3)
                numeral = QString(QChar(LowerKeraia)) + QChar(letter);
            else
                numeral = QString(QChar(letter)) + QChar(Keraia);
            painter.setPen(IsOldLetter(letter) ? old : ink);
            painter.setFont(ChartFont(15));
            // The numeral takes the upper part of the cell and its value the lower part. With
            // CellHeight 50, the numeral's rect runs from 3 to 31 pixels down the cell and the
            // value's from 27 to 47.
            painter.drawText(cell.adjusted(0, 3, 0, -CellHeight / 2 + 6), Qt::AlignCenter, numeral);
            painter.setPen(ink);
            painter.setFont(ChartFont(8));
            painter.drawText(cell.adjusted(0, CellHeight / 2 + 2, 0, -3), Qt::AlignCenter,
                             QString::number((column + 1) * scale[row]));
        }
    }

    // The grid is drawn after all the cells so the header fills cannot cover its lines.
    painter.setPen(QPen(grid, 1));
    painter.setBrush(Qt::NoBrush);
    const int right = Margin + HeaderWidth + Columns * CellWidth;
    const int bottom = Margin + Rows * CellHeight;
    // Rows + 1 horizontal lines bound the four rows. The extra vertical line at Margin closes the
    // left edge, because the column lines start at the header's right edge.
    for (int row = 0; row <= Rows; ++row)
        painter.drawLine(Margin, Margin + row * CellHeight, right, Margin + row * CellHeight);
    painter.drawLine(Margin, Margin, Margin, bottom);
    // There are Columns + 1 lines: the first is at the header's right edge and the last at
    // `right`.
    for (int column = 0; column <= Columns; ++column) {
        const int x = Margin + HeaderWidth + column * CellWidth;
        painter.drawLine(x, Margin, x, bottom);
    }

    // The old letters and the signs typed in their place.
    const struct
    {
        char16_t letter;
        const char* sign;
        int value;
        QString name;
    } standIns[3] = {{u'ϛ', "%", 6, QStringLiteral("στίγμα")},
                     {u'ϟ', "+", 90, QStringLiteral("κόππα")},
                     {u'ϡ', "/", 900, QStringLiteral("σαμπί")}};
    const int legendTop = bottom + 12;
    // The legend spans the header and the cells together, split into three equal boxes. Here right
    // = 642, so (642 - 8) / 3 = 211, and each box is 203 wide after a 4-pixel inset on each side.
    const int legendWidth = (right - Margin) / 3;
    for (int i = 0; i < 3; ++i) {
        // With bottom = 208, each box runs from 220 to 262, leaving 12 pixels below it in the
        // 274-pixel widget.
        const QRect box(Margin + i * legendWidth + 4, legendTop, legendWidth - 8,
                        LegendHeight - 16);
        painter.setPen(QPen(old, 1.5));
        painter.setBrush(QColor(0xf6, 0xe8, 0xe0));
        painter.drawRoundedRect(box, 6, 6);
        painter.setFont(ChartFont(15));
        // The letter sits at the box's left in the old-letter pen set above. Its name, value and
        // typed sign follow 36 pixels in, in ink, for example στίγμα 6 = "%".
        painter.drawText(box.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QString(QChar(standIns[i].letter)));
        painter.setPen(ink);
        painter.setFont(ChartFont(10));
        painter.drawText(box.adjusted(36, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         standIns[i].name + QStringLiteral(" %1 = \"").arg(standIns[i].value) +
                             QString::fromLatin1(standIns[i].sign) + u'"');
    }
}

} // namespace numerel
