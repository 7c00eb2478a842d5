// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/form2.h"

#include "numerel/windows/numeral_chart.h"
#include "numerel/windows/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace numerel {

// The Qt::Window flag makes the child a separate top-level window, still deleted with its parent.
Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Αντιστοιχίες"));
    // Deleted on close, which turns the QPointer that Form1 keeps to null.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"), 10);
    font.setStyleHint(QFont::SansSerif);
    Text1->setFont(font);
    // The chart goes under the text, centred, with its caption in bold under it.
    Picture1 = new NumeralChart(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1_0 = new QLabel(StandInsCaption(), Frame1);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    QFont bold = Label1_0->font();
    bold.setBold(true);
    Label1_0->setFont(bold);

    // Stretch 1 gives the help text all extra height; the chart and caption keep theirs.
    auto* inside = new QVBoxLayout(Frame1);
    inside->addWidget(Text1, 1);
    inside->addWidget(Picture1, 0, Qt::AlignHCenter);
    inside->addWidget(Label1_0, 0, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);

    Form_Load();
}

void Form2::Form_Load()
{
    // The chart keeps the size it is drawn at (see NumeralChart); the text goes above it.
    Text1->setPlainText(CorrespondencesHelp());
    Text1->setMinimumHeight(150);
    // The window is 60 wider than the chart, so the chart's width must be set before this line.
    resize(Picture1->width() + 60, 560);
}

} // namespace numerel
