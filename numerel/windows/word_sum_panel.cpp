// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/word_sum_panel.h"

#include "common/core/line_breaks.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "numerel/windows/calculator_fonts.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace numerel {

WordSumPanel::WordSumPanel(QWidget* area, QObject* parent)
    : QObject(parent)
{
    m_wordGroup = new QGroupBox(QStringLiteral("Εισαγωγή"), area);
    common::Named(m_wordGroup, QStringLiteral("wordGroup"));
    m_stigmaGroup = new QGroupBox(QStringLiteral("Ορισμός στίγματος"), m_wordGroup);
    common::Named(m_stigmaGroup, QStringLiteral("stigmaGroup"));
    m_stigmaButton = new QPushButton(QStringLiteral(" ς' = %"), m_stigmaGroup);
    common::Named(m_stigmaButton, QStringLiteral("stigmaButton"));
    m_wordBox = new QPlainTextEdit(m_wordGroup);
    common::Named(m_wordBox, QStringLiteral("wordBox"));
    m_wordBox->setFont(TextFont());
    m_wordBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_wordBox->setTabChangesFocus(true);
    m_sumButton = new QPushButton(QStringLiteral("Αποτέλεσμα"), m_wordGroup);
    common::Named(m_sumButton, QStringLiteral("sumButton"));
    m_sumBox = new QLineEdit(m_wordGroup);
    common::Named(m_sumBox, QStringLiteral("sumBox"));
    m_sumBox->setReadOnly(true);
    m_sumBox->setFont(NumberFont());
    m_sumBox->setAlignment(Qt::AlignRight);

    auto* stigma = new QVBoxLayout(m_stigmaGroup);
    stigma->addWidget(m_stigmaButton);
    // The sum beside its button, so that the window fits a screen 600 pixels high.
    auto* sum = new QHBoxLayout;
    sum->addWidget(m_sumButton);
    sum->addWidget(m_sumBox, 1);
    auto* result = new QVBoxLayout;
    result->addWidget(m_stigmaGroup);
    result->addLayout(sum);
    result->addStretch();
    auto* words = new QHBoxLayout(m_wordGroup);
    words->addWidget(m_wordBox, 1);
    words->addLayout(result);

    // word box -> live sum; double click -> empty it
    connect(m_wordBox, &QPlainTextEdit::textChanged, this, &WordSumPanel::refreshSum);
    m_wordBox->viewport()->installEventFilter(this);
    connect(m_sumButton, &QPushButton::clicked, this, &WordSumPanel::refreshSum);
    connect(m_stigmaButton, &QPushButton::clicked, this, &WordSumPanel::onStigmaClicked);
}

bool WordSumPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_wordBox->viewport()) {
        m_wordBox->clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WordSumPanel::refreshSum()
{
    const QString words = NormaliseGreek(common::BoxToEngine(common::BoxText(*m_wordBox)));
    m_sumBox->setText(QString::number(WordSum(words, m_stigmaMode)));
}

void WordSumPanel::onStigmaClicked()
{
    if (m_stigmaMode != StigmaMode::Off) {
        m_stigmaMode = StigmaMode::Off;
        m_stigmaButton->setText(QStringLiteral("ς' = %"));
    } else {
        m_stigmaMode = StigmaMode::On;
        m_stigmaButton->setText(QStringLiteral("ς' = ΣΤ"));
    }
    refreshSum();
}

} // namespace numerel
