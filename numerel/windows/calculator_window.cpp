// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/calculator_window.h"

#include "common/core/line_breaks.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/secondary_window.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "numerel/engine/text_file.h"
#include "numerel/windows/numeral_chart_window.h"
#include "numerel/windows/texts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace numerel {
namespace {

const QString Title = QStringLiteral("Numerel");

/// The progress report of a job that runs off the window's thread: every report goes through
/// one ProgressRule, and the promise's percentage moves only when the bar would.
template<typename Result>
auto ProgressTo(QPromise<Result>& promise)
{
    promise.setProgressRange(0, 100);
    return [&promise, rule = ProgressRule()](qint64 done, qint64 total) mutable {
        const ProgressRule::Shown shown = rule.show(done, total);
        if (shown.barMoves)
            promise.setProgressValue(shown.percent);
    };
}

QFont TextFont()
{
    QFont font(QStringLiteral("Verdana"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont NumberFont()
{
    QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Spaces (U+0020 only) off both ends.
QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

} // namespace

CalculatorWindow::CalculatorWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(services.dialogs)
    , m_shell(services.shell)
{
    buildWindow();
    fillStartTexts();
    m_wordBox->setFocus();
}

CalculatorWindow::~CalculatorWindow()
{
    // A running job reports to this window: stop it before the window goes.
    for (QFutureWatcherBase* job : {static_cast<QFutureWatcherBase*>(&m_search),
                                    static_cast<QFutureWatcherBase*>(&m_reading)}) {
        job->disconnect(this);
        if (job->isRunning()) {
            job->cancel();
            job->waitForFinished();
        }
    }
}

void CalculatorWindow::buildWindow()
{
    setObjectName(QStringLiteral("calculatorWindow"));
    setWindowTitle(QStringLiteral("NUMEREL"));

    auto* central = new QWidget(this);

    // The word area.
    m_wordGroup = new QGroupBox(QStringLiteral("Εισαγωγή"), central);
    common::Named(m_wordGroup, QStringLiteral("wordGroup"));
    m_stigmaGroup = new QGroupBox(QStringLiteral("Ορισμός στίγμα"), m_wordGroup);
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
    auto* result = new QVBoxLayout;
    result->addWidget(m_stigmaGroup);
    result->addWidget(m_sumButton);
    result->addWidget(m_sumBox);
    result->addStretch();
    auto* words = new QHBoxLayout(m_wordGroup);
    words->addWidget(m_wordBox, 1);
    words->addLayout(result);

    // The search area.
    m_searchGroup = new QGroupBox(QStringLiteral("Αρχείο"), central);
    common::Named(m_searchGroup, QStringLiteral("searchGroup"));
    m_searchedTextGroup = new QGroupBox(QStringLiteral("Κείμενο"), m_searchGroup);
    common::Named(m_searchedTextGroup, QStringLiteral("searchedTextGroup"));
    m_fileTextOption = new QRadioButton(QStringLiteral("Αρχείο"), m_searchedTextGroup);
    common::Named(m_fileTextOption, QStringLiteral("fileTextOption"));
    m_wordTextOption = new QRadioButton(QStringLiteral("Εισαγωγής"), m_searchedTextGroup);
    common::Named(m_wordTextOption, QStringLiteral("wordTextOption"));
    m_fileTextOption->setChecked(true);
    m_fileTextBox = new QPlainTextEdit(m_searchGroup);
    common::Named(m_fileTextBox, QStringLiteral("fileTextBox"));
    m_fileTextBox->setFont(TextFont());
    m_fileTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_fileTextBox->setTabChangesFocus(true);
    m_searchButton = new QPushButton(QStringLiteral("Εύρεση σε"), m_searchGroup);
    common::Named(m_searchButton, QStringLiteral("searchButton"));
    m_searchNumberLabel = new QLabel(QStringLiteral("Αρθμ. Αναζήτησης"), m_searchGroup);
    common::Named(m_searchNumberLabel, QStringLiteral("searchNumberLabel"));
    m_searchNumberBox = new QLineEdit(m_searchGroup);
    common::Named(m_searchNumberBox, QStringLiteral("searchNumberBox"));
    m_searchNumberBox->setFont(NumberFont());
    m_occurrenceLabel = new QLabel(QStringLiteral("Πλήθος Εμφάνισης"), m_searchGroup);
    common::Named(m_occurrenceLabel, QStringLiteral("occurrenceLabel"));
    m_occurrenceBox = new QLineEdit(m_searchGroup);
    common::Named(m_occurrenceBox, QStringLiteral("occurrenceBox"));
    m_occurrenceBox->setReadOnly(true);
    m_occurrenceBox->setFont(NumberFont());
    m_resultsHeading =
        new QLineEdit(QStringLiteral("Αποτελέσματα (Θέση Έναρξης - Μήκος)"), m_searchGroup);
    common::Named(m_resultsHeading, QStringLiteral("resultsHeading"));
    m_resultsHeading->setReadOnly(true);
    m_resultsHeading->setFocusPolicy(Qt::NoFocus);
    QPalette heading = m_resultsHeading->palette();
    heading.setColor(QPalette::Base, heading.color(QPalette::Highlight));
    heading.setColor(QPalette::Text, heading.color(QPalette::HighlightedText));
    m_resultsHeading->setPalette(heading);
    m_resultsBox = new QPlainTextEdit(m_searchGroup);
    common::Named(m_resultsBox, QStringLiteral("resultsBox"));
    m_resultsBox->setReadOnly(true);
    m_resultsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A few lines are enough when the screen is small (800x600): the list scrolls.
    m_resultsBox->setMinimumHeight(48);
    m_progressLabel = new QLabel(QStringLiteral("0%"), m_searchGroup);
    common::Named(m_progressLabel, QStringLiteral("progressLabel"));
    m_progressLabel->setAlignment(Qt::AlignCenter);
    m_progressBar = new QProgressBar(m_searchGroup);
    common::Named(m_progressBar, QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);

    auto* options = new QVBoxLayout(m_searchedTextGroup);
    options->addWidget(m_fileTextOption);
    options->addWidget(m_wordTextOption);
    auto* controls = new QVBoxLayout;
    controls->addWidget(m_searchedTextGroup);
    controls->addWidget(m_searchNumberLabel);
    controls->addWidget(m_searchNumberBox);
    controls->addWidget(m_searchButton);
    controls->addWidget(m_occurrenceLabel);
    controls->addWidget(m_occurrenceBox);
    controls->addWidget(m_progressLabel);
    controls->addWidget(m_progressBar);
    controls->addStretch();
    auto* search = new QGridLayout(m_searchGroup);
    search->addWidget(m_fileTextBox, 0, 0);
    search->addLayout(controls, 0, 1);
    search->addWidget(m_resultsHeading, 1, 0, 1, 2);
    search->addWidget(m_resultsBox, 2, 0, 1, 2);
    search->setRowStretch(0, 3);
    search->setRowStretch(2, 2);
    search->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_wordGroup, 1);
    layout->addWidget(m_searchGroup, 4);
    setCentralWidget(central);

    m_fileAction = menuBar()->addAction(QStringLiteral("Αρχείο"));
    m_fileAction->setObjectName(QStringLiteral("fileAction"));
    m_helpMenu = menuBar()->addMenu(QStringLiteral("Βοήθεια"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_numbersAction = m_helpMenu->addAction(QStringLiteral("Αριθμοί"));
    m_numbersAction->setObjectName(QStringLiteral("numbersAction"));
    m_informationAction = m_helpMenu->addAction(QStringLiteral("Πληροφορίες"));
    m_informationAction->setObjectName(QStringLiteral("informationAction"));
    m_aboutAction = m_helpMenu->addAction(QStringLiteral("Κατασκευή"));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));

    // word box -> live sum; double click -> empty it
    connect(m_wordBox, &QPlainTextEdit::textChanged, this, &CalculatorWindow::refreshSum);
    m_wordBox->viewport()->installEventFilter(this);
    // Enter in the number box -> search; a click on a find -> its words in the searched box
    connect(m_searchNumberBox, &QLineEdit::returnPressed, this, &CalculatorWindow::onSearchClicked);
    m_resultsBox->viewport()->installEventFilter(this);
    // buttons -> handlers
    connect(m_sumButton, &QPushButton::clicked, this, &CalculatorWindow::onSumClicked);
    connect(m_stigmaButton, &QPushButton::clicked, this, &CalculatorWindow::onStigmaClicked);
    connect(m_searchButton, &QPushButton::clicked, this, &CalculatorWindow::onSearchClicked);
    // menus -> handlers
    connect(m_fileAction, &QAction::triggered, this, &CalculatorWindow::openTextFile);
    connect(m_numbersAction, &QAction::triggered, this, &CalculatorWindow::showNumeralChartWindow);
    connect(m_informationAction, &QAction::triggered, this, &CalculatorWindow::showInformation);
    connect(m_aboutAction, &QAction::triggered, this, &CalculatorWindow::showAboutWindow);
    // running jobs -> progress display and results
    connect(&m_search, &QFutureWatcherBase::progressValueChanged, this,
            &CalculatorWindow::showProgress);
    connect(&m_search, &QFutureWatcherBase::finished, this, &CalculatorWindow::searchDone);
    connect(&m_reading, &QFutureWatcherBase::progressValueChanged, this,
            &CalculatorWindow::showProgress);
    connect(&m_reading, &QFutureWatcherBase::finished, this, &CalculatorWindow::fileDone);

    common::ResizeToFitScreen(*this, QSize(920, 780));
}

void CalculatorWindow::fillStartTexts()
{
    m_wordBox->setPlainText(QStringLiteral("Αποκάλυψη"));
    m_fileTextBox->setPlainText(SamplePassage());
    m_searchNumberBox->setText(QStringLiteral("1310"));
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_wordBox->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        clearWordBox();
        return true;
    }
    if (watched == m_resultsBox->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        selectFindAt(m_resultsBox->cursorForPosition(at).position());
    }
    return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::refreshSum()
{
    const QString words = NormaliseGreek(common::BoxToEngine(common::BoxText(*m_wordBox)));
    m_sumBox->setText(QString::number(WordSum(words, m_stigmaMode)));
}

void CalculatorWindow::clearWordBox()
{
    m_wordBox->clear();
}

void CalculatorWindow::onSumClicked()
{
    refreshSum();
}

void CalculatorWindow::onStigmaClicked()
{
    if (m_stigmaMode != StigmaMode::Off) {
        m_stigmaMode = StigmaMode::Off;
        m_stigmaButton->setText(QStringLiteral("ς' = %"));
    } else {
        m_stigmaMode = StigmaMode::On;
        m_stigmaButton->setText(QStringLiteral("ς' = ΣΤ"));
    }
    onSumClicked();
}

void CalculatorWindow::onSearchClicked()
{
    if (m_busy)
        return;
    const QString searched = m_fileTextOption->isChecked() ? common::BoxText(*m_fileTextBox)
                                                           : common::BoxText(*m_wordBox);
    const SearchRequest request = CheckSearch(m_searchNumberBox->text(), searched);
    const QString problem = ProblemMessage(request.problem);
    switch (request.problem) {
    case SearchProblem::None:
        break;
    case SearchProblem::NotNumeric:
        m_dialogs.message(problem, Title, common::Buttons::Ok, common::Icon::None);
        m_searchNumberBox->clear();
        return;
    case SearchProblem::TooLarge:
        m_dialogs.message(problem, Title, common::Buttons::Ok, common::Icon::Exclamation);
        m_searchNumberBox->setText(QString::number(MaxSearchNumber));
        return;
    case SearchProblem::NotPositive:
    case SearchProblem::NoText:
        m_dialogs.message(problem, Title, common::Buttons::Ok, common::Icon::Exclamation);
        return;
    }

    m_resultsBox->clear();
    m_occurrenceBox->clear();
    m_listedFinds.clear();
    m_listing = ListingPositions();
    m_searchedBox = m_fileTextOption->isChecked() ? m_fileTextBox : m_wordBox;
    m_searchedText = searched;
    resetProgress();
    setBusy(true);
    // The search works on the text as it was at the click; editing the boxes meanwhile does
    // not change what it finds.
    const QString text = common::BoxToEngine(searched);
    const int number = request.number;
    const StigmaMode mode = m_stigmaMode;
    m_search.setFuture(QtConcurrent::run([text, number, mode](QPromise<SearchResults>& promise) {
        SearchControl control;
        control.progress = ProgressTo(promise);
        control.cancelled = [&] { return promise.isCanceled(); };
        if (auto results = NumberSearch(text, number, mode, control))
            promise.addResult(std::move(*results));
    }));
}

void CalculatorWindow::searchDone()
{
    showFinalProgress(m_search);
    if (m_search.future().resultCount() > 0) {
        // result(), not takeResult(): taking resets the future, which the job may still
        // report as finished a second time while it winds down.
        const SearchResults results = m_search.future().result();
        m_occurrenceBox->setText(QString::number(results.count));
        m_resultsBox->setPlainText(common::EngineToBox(results.text));
        m_listedFinds = results.finds;
        m_listing = ListingPositions(m_listedFinds);
    }
    setBusy(false);
    emit searchFinished();
}

void CalculatorWindow::selectFindAt(int resultsPosition)
{
    if (m_listedFinds.empty() || !m_searchedBox ||
        common::BoxText(*m_searchedBox) != m_searchedText)
        return;
    const auto index = m_listing.findAt(resultsPosition);
    if (!index)
        return;
    const Find* entry = &m_listedFinds[*index];
    const qsizetype first = common::BoxPosition(m_searchedText, entry->start - 1);
    const qsizetype end = common::BoxPosition(m_searchedText, entry->start - 1 + entry->length);
    QTextCursor cursor(m_searchedBox->document());
    cursor.setPosition(int(first));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    m_searchedBox->setTextCursor(cursor);
    m_searchedBox->ensureCursorVisible();
}

void CalculatorWindow::openTextFile()
{
    if (m_busy)
        return;
    const QString path =
        m_dialogs.openFile(QStringLiteral("Αρχείο κειμένου TXT"), QStringLiteral("*.txt (*.txt)"));
    if (path.isEmpty())
        return;
    resetProgress();
    setBusy(true);
    m_loadingPath = path;
    m_reading.setFuture(QtConcurrent::run([path](QPromise<QString>& promise) {
        ReadControl control;
        control.progress = ProgressTo(promise);
        control.cancelled = [&] { return promise.isCanceled(); };
        promise.addResult(ReadTextFile(path, control));
    }));
}

void CalculatorWindow::fileDone()
{
    showFinalProgress(m_reading);
    const QString text =
        m_reading.future().resultCount() > 0 ? m_reading.future().result() : QString();
    setBusy(false);
    if (!text.isEmpty()) {
        m_fileTextBox->setPlainText(common::EngineToBox(TrimSpaces(text)));
    } else {
        m_dialogs.message(QStringLiteral("Λάθος κατά την ανάγνωση του αρχείου \"") + m_loadingPath +
                              QStringLiteral("\"."),
                          Title, common::Buttons::Ok, common::Icon::Exclamation);
    }
    emit fileLoaded();
}

void CalculatorWindow::showNumeralChartWindow()
{
    common::ShowSecondaryWindow(m_numeralChart, [this] { return new NumeralChartWindow(this); });
}

void CalculatorWindow::showInformation()
{
    m_dialogs.message(InformationText(), QStringLiteral("Πρόγραμμα Numerel 3.0"),
                      common::Buttons::Ok, common::Icon::None);
}

void CalculatorWindow::showAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), this);
}

void CalculatorWindow::setBusy(bool busy)
{
    // One long job at a time: both share the progress display.
    m_busy = busy;
    m_searchButton->setEnabled(!busy);
    m_fileAction->setEnabled(!busy);
}

void CalculatorWindow::resetProgress()
{
    m_progressBar->setValue(0);
    m_progressLabel->setText(QStringLiteral("0%"));
}

void CalculatorWindow::showFinalProgress(const QFutureWatcherBase& job)
{
    // The last reports may have been held back to spare the window; show where the job ended.
    if (job.progressValue() > 0)
        showProgress(job.progressValue());
}

void CalculatorWindow::showProgress(int percent)
{
    m_progressLabel->setText(QString::number(percent) + u'%');
    m_progressBar->setValue(percent);
}

} // namespace numerel
