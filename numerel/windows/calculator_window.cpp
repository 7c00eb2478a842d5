// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/calculator_window.h"

#include "common/widgets/window_setup.h"
#include "numerel/windows/calculator_menus.h"
#include "numerel/windows/job_progress.h"
#include "numerel/windows/search_panel.h"
#include "numerel/windows/text_file_panel.h"
#include "numerel/windows/texts.h"
#include "numerel/windows/word_sum_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace numerel {

CalculatorWindow::CalculatorWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("calculatorWindow"));
    setWindowTitle(QStringLiteral("NUMEREL"));
    buildWindow(services);
    setupConnections();
    common::ResizeToFitScreen(*this, QSize(920, 780));
    common::GiveAltShortcuts(*this);
    fillStartTexts();
    m_words->wordBox()->setFocus();
}

StigmaMode CalculatorWindow::stigmaMode() const
{
    return m_words->stigmaMode();
}

bool CalculatorWindow::busy() const
{
    return m_jobs->busy();
}

void CalculatorWindow::buildWindow(const common::ProgramServices& services)
{
    // The parts make their controls in the order the tab key goes through them: the word
    // area's, then the search area's, the searched text before the search.
    auto* central = new QWidget(this);
    m_words = new WordSumPanel(central, this);
    auto* searchGroup = new QGroupBox(QStringLiteral("Αρχείο"), central);
    common::Named(searchGroup, QStringLiteral("searchGroup"));
    m_jobs = new JobProgress(searchGroup, this);
    m_texts = new TextFilePanel(services.dialogs, *m_jobs, *m_words->wordBox(), searchGroup, this);
    m_search = new SearchPanel(services.dialogs, *m_jobs, *m_words, *m_texts, searchGroup, this);

    // The search area: the file's text beside the controls, the results under both.
    auto* controls = new QVBoxLayout;
    controls->addWidget(m_texts->choiceGroup());
    // Each label beside its box, so that the window fits a screen 512 points high (1366x768 at
    // 144 dpi, or 1024x600 under a panel).
    auto* number = new QHBoxLayout;
    number->addWidget(m_search->numberLabel());
    number->addWidget(m_search->numberBox(), 1);
    controls->addLayout(number);
    // The dictionary's words of the number beside the search, in the same row.
    auto* searchButtons = new QHBoxLayout;
    searchButtons->addWidget(m_search->searchButton());
    searchButtons->addWidget(m_search->dictionaryWordsButton());
    controls->addLayout(searchButtons);
    auto* occurrences = new QHBoxLayout;
    occurrences->addWidget(m_search->occurrenceLabel());
    occurrences->addWidget(m_search->occurrenceBox(), 1);
    controls->addLayout(occurrences);
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_jobs->percentLabel());
    progress->addWidget(m_jobs->bar(), 1);
    controls->addLayout(progress);
    controls->addStretch();
    auto* search = new QGridLayout(searchGroup);
    search->addWidget(m_texts->fileTextBox(), 0, 0);
    search->addLayout(controls, 0, 1);
    search->addWidget(m_search->resultsHeading(), 1, 0, 1, 2);
    search->addWidget(m_search->resultsBox(), 2, 0, 1, 2);
    search->setRowStretch(0, 3);
    search->setRowStretch(2, 2);
    search->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_words->group(), 1);
    layout->addWidget(searchGroup, 4);
    setCentralWidget(central);

    m_menus = new CalculatorMenus(services.dialogs, services.shell, *this);
    setTabOrderAsSeen();
}

void CalculatorWindow::setTabOrderAsSeen()
{
    // As the eye reads the window: the word area left to right (the words, the stigma above
    // the sum, the sum and its numeral), then the search area (the text, then the column beside
    // it from top to bottom, then the finds under both).
    const QList<QWidget*> order {
        m_words->wordBox(),        m_words->stigmaButton(),           m_words->sumButton(),
        m_words->sumBox(),         m_words->greekNumeralBox(),        m_texts->fileTextBox(),
        m_texts->fileTextOption(), m_texts->wordTextOption(),         m_search->numberBox(),
        m_search->searchButton(),  m_search->dictionaryWordsButton(), m_search->occurrenceBox(),
        m_search->resultsBox()};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void CalculatorWindow::setupConnections()
{
    // one job at a time -> what starts another
    connect(m_jobs, &JobProgress::busyChanged, this, [this](bool busy) {
        m_search->setStartable(!busy);
        m_menus->setFileEnabled(!busy);
    });
    // menu -> the file's reading
    connect(m_menus, &CalculatorMenus::fileTriggered, m_texts, &TextFilePanel::openTextFile);
    // parts -> those who wait for their jobs
    connect(m_search, &SearchPanel::searchFinished, this, &CalculatorWindow::searchFinished);
    connect(m_search, &SearchPanel::dictionaryWordsListed, this,
            &CalculatorWindow::dictionaryWordsListed);
    connect(m_texts, &TextFilePanel::fileLoaded, this, &CalculatorWindow::fileLoaded);
}

void CalculatorWindow::fillStartTexts()
{
    m_words->wordBox()->setPlainText(QStringLiteral("Αποκάλυψη"));
    m_texts->fileTextBox()->setPlainText(SamplePassage());
    m_search->numberBox()->setText(QStringLiteral("1310"));
}

} // namespace numerel
