// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/word_sum_panel.h"

#include "common/core/line_breaks.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "numerel/windows/announcements.h"
#include "numerel/windows/calculator_fonts.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace numerel {

// Builds the word group inside `area` and parents every control to that group or the stigma group,
// so each widget is destroyed along with them; the panel itself only keeps pointers.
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
    m_greekNumeralBox = new QLineEdit(m_wordGroup);
    common::Named(m_greekNumeralBox, QStringLiteral("greekNumeralBox"));
    m_greekNumeralBox->setReadOnly(true);
    m_greekNumeralBox->setFont(NumberFont());
    m_greekNumeralBox->setToolTip(QStringLiteral("Το αποτέλεσμα σε ελληνική αρίθμηση"));

    // A reader names each control by what it is; the group's title would name them all alike.
    m_wordBox->setAccessibleName(QStringLiteral("Λέξεις εισαγωγής"));
    m_stigmaButton->setAccessibleName(QStringLiteral("Μέτρηση στίγματος"));
    // The button's starting text has a leading space, and trimming keeps it out of what a reader
    // hears; the texts set later in onStigmaClicked have no such space.
    m_stigmaButton->setAccessibleDescription(m_stigmaButton->text().trimmed());
    m_sumButton->setAccessibleName(QStringLiteral("Αποτέλεσμα"));
    m_sumBox->setAccessibleName(QStringLiteral("Άθροισμα λέξεων"));
    m_greekNumeralBox->setAccessibleName(QStringLiteral("Άθροισμα σε ελληνική αρίθμηση"));

    auto* stigma = new QVBoxLayout(m_stigmaGroup);
    stigma->addWidget(m_stigmaButton);
    // The sum beside its button and the stigma beside both, so that the window fits a screen
    // 512 points high (1366x768 at 144 dpi).
    auto* sum = new QHBoxLayout;
    sum->addWidget(m_sumButton);
    sum->addWidget(m_sumBox, 1);
    sum->addWidget(m_greekNumeralBox, 1);
    auto* sums = new QVBoxLayout;
    // The stretch above pushes the sum row to the bottom of its column, whatever height the stigma
    // group beside it takes.
    sums->addStretch();
    sums->addLayout(sum);
    auto* result = new QHBoxLayout;
    result->addWidget(m_stigmaGroup);
    result->addLayout(sums, 1);
    auto* words = new QHBoxLayout(m_wordGroup);
    words->addWidget(m_wordBox, 1);
    words->addLayout(result);

    // word box -> live sum; double click -> empty it
    connect(m_wordBox, &QPlainTextEdit::textChanged, this, &WordSumPanel::refreshSum);
    // A plain text edit receives its mouse events through its viewport, so the filter watches the
    // viewport rather than the box itself.
    m_wordBox->viewport()->installEventFilter(this);
    // The button repeats the same computation that typing already triggers, so it gives the
    // current sum again on demand.
    connect(m_sumButton, &QPushButton::clicked, this, &WordSumPanel::refreshSum);
    connect(m_stigmaButton, &QPushButton::clicked, this, &WordSumPanel::onStigmaClicked);
}

bool WordSumPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the double click, so the box does not also select a word. clear()
    // emits textChanged, which reruns refreshSum and shows the sum of the empty text.
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_wordBox->viewport()) {
        m_wordBox->clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WordSumPanel::refreshSum()
{
    // The box's text passes through BoxText, BoxToEngine and NormaliseGreek, in that order, before
    // it is summed under the current stigma mode.
    const QString words = NormaliseGreek(common::BoxToEngine(common::BoxText(*m_wordBox)));
    const qint64 sum = WordSum(words, m_stigmaMode);
    // When GreekNumeral has no value, the numeral box is emptied. The announcement is then the
    // digits alone, for example "0"; otherwise it is the digits, a comma and the numeral.
    const QString numeral = GreekNumeral(sum).value_or(QString());
    m_sumBox->setText(QString::number(sum));
    m_greekNumeralBox->setText(numeral);
    AnnounceChange(*m_sumBox,
                   numeral.isEmpty() ? m_sumBox->text()
                                     : m_sumBox->text() + QStringLiteral(", ") + numeral);
}

void WordSumPanel::onStigmaClicked()
{
    // Any mode other than Off switches to Off, so the button toggles between the two modes.
    if (m_stigmaMode != StigmaMode::Off) {
        m_stigmaMode = StigmaMode::Off;
        m_stigmaButton->setText(QStringLiteral("ς' = %"));
    } else {
        m_stigmaMode = StigmaMode::On;
        m_stigmaButton->setText(QStringLiteral("ς' = ΣΤ"));
    }
    m_stigmaButton->setAccessibleDescription(m_stigmaButton->text());
    // The sum is recomputed at once, so the boxes show the word sum under the mode just chosen.
    refreshSum();
}

} // namespace numerel
