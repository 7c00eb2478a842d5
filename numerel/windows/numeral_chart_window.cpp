// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/numeral_chart_window.h"

#include "common/widgets/window_setup.h"
#include "numerel/windows/numeral_chart.h"
#include "numerel/windows/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace numerel {

// Qt::Window makes this a top-level window even when it has a parent; WA_DeleteOnClose makes it
// delete itself when closed.
NumeralChartWindow::NumeralChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("numeralChartWindow"));
    setWindowTitle(QStringLiteral("Αντιστοιχίες"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_helpBox = new QPlainTextEdit(m_frame);
    m_helpBox->setObjectName(QStringLiteral("helpBox"));
    m_helpBox->setReadOnly(true);
    m_helpBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"), 10);
    font.setStyleHint(QFont::SansSerif);
    m_helpBox->setFont(font);
    m_chart = new NumeralChart(m_frame);
    m_chart->setObjectName(QStringLiteral("chart"));
    // The caption is made bold on the label's own font, so it keeps that font's family and size.
    m_standInsLabel = new QLabel(StandInsCaption(), m_frame);
    m_standInsLabel->setObjectName(QStringLiteral("standInsLabel"));
    QFont bold = m_standInsLabel->font();
    bold.setBold(true);
    m_standInsLabel->setFont(bold);

    auto* inside = new QVBoxLayout(m_frame);
    // Stretch 1 gives the help text all the spare height, while the chart keeps its fixed size and
    // stays centred.
    inside->addWidget(m_helpBox, 1);
    inside->addWidget(m_chart, 0, Qt::AlignHCenter);
    inside->addWidget(m_standInsLabel, 0, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);

    fillHelp();
}

void NumeralChartWindow::fillHelp()
{
    // The chart keeps the size it is drawn at (see NumeralChart); the text goes above it.
    m_helpBox->setPlainText(CorrespondencesHelp());
    // The help box keeps at least 150 pixels of height so some text stays visible however the
    // window is sized.
    m_helpBox->setMinimumHeight(150);
    // The width asked for is the chart's fixed width plus 60 for the frame and margins, so the
    // chart is never cut; 560 is the height asked for.
    common::ResizeToFitScreen(*this, QSize(m_chart->width() + 60, 560));
}

} // namespace numerel
