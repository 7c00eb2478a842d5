// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/form1.h"

#include "common/core/line_breaks.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/text_box.h"
#include "numerel/engine/text_file.h"
#include "numerel/windows/form2.h"
#include "numerel/windows/texts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace numerel {
namespace {

// Title of the message boxes for the search's problems and the file's failure; the information box
// uses its own title.
const QString Title = QStringLiteral("Numerel");

// The style hint lets Qt choose another sans-serif font where Verdana is missing.
QFont TextFont()
{
    QFont font(QStringLiteral("Verdana"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Bold Arial for the sum, the searched number and the count of finds.
QFont NumberFont()
{
    QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Spaces (U+0020 only) off both ends.
QString TrimSpaces(const QString& text)
{
    // Tabs and line breaks are kept. Example: "  αβ " moves first to 2 and end to 4, giving "αβ";
    // "   " moves first to 3, so the result is empty.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

} // namespace

// Only references are kept, so the dialogs and shell must outlive the window.
Form1::Form1(common::Dialogs& dialogs, common::Shell& shell, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_shell(shell)
{
    // The widgets and connections must exist before Form_Load: filling the word box fires
    // textChanged, which shows the first sum.
    buildWindow();
    Form_Load();
}

Form1::~Form1()
{
    // A running job reports to this window: stop it before the window goes.
    for (QFutureWatcherBase* job : {static_cast<QFutureWatcherBase*>(&m_search),
                                    static_cast<QFutureWatcherBase*>(&m_reading)}) {
        // Cut first, so that a job ending during the wait below cannot reach searchDone or
        // fileDone on a window being destroyed.
        job->disconnect(this);
        // cancel() only sets the flag that the job's cancelled callback reads; waitForFinished
        // then blocks until the worker returns, so no job outlives the watchers that are destroyed
        // next.
        if (job->isRunning()) {
            job->cancel();
            job->waitForFinished();
        }
    }
}

void Form1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("NUMEREL"));
    // Object names let each widget be found with findChild.
    auto name = [](QWidget* widget, const char* objectName) {
        widget->setObjectName(QString::fromLatin1(objectName));
    };

    auto* central = new QWidget(this);

    // The word area.
    Frame1 = new QGroupBox(QStringLiteral("Εισαγωγή"), central);
    name(Frame1, "Frame1");
    Frame2 = new QGroupBox(QStringLiteral("Ορισμός στίγμα"), Frame1);
    name(Frame2, "Frame2");
    Command2 = new QPushButton(QStringLiteral(" ς' = %"), Frame2);
    name(Command2, "Command2");
    Text1 = new QPlainTextEdit(Frame1);
    name(Text1, "Text1");
    Text1->setFont(TextFont());
    // With tab changing focus, the tab key leaves the box instead of typing a tab character.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Command1 = new QPushButton(QStringLiteral("Αποτέλεσμα"), Frame1);
    name(Command1, "Command1");
    Text2 = new QLineEdit(Frame1);
    name(Text2, "Text2");
    // The sum is only shown, never typed, and sits right-aligned like a number.
    Text2->setReadOnly(true);
    Text2->setFont(NumberFont());
    Text2->setAlignment(Qt::AlignRight);

    auto* stigma = new QVBoxLayout(Frame2);
    stigma->addWidget(Command2);
    auto* result = new QVBoxLayout;
    result->addWidget(Frame2);
    result->addWidget(Command1);
    result->addWidget(Text2);
    result->addStretch();
    auto* words = new QHBoxLayout(Frame1);
    words->addWidget(Text1, 1);
    words->addLayout(result);

    // The search area.
    Frame3 = new QGroupBox(QStringLiteral("Αρχείο"), central);
    name(Frame3, "Frame3");
    Frame5 = new QGroupBox(QStringLiteral("Κείμενο"), Frame3);
    name(Frame5, "Frame5");
    // The file's text is checked first, so a search reads Text4 unless Option1[0] is chosen; as
    // siblings in one group the two buttons exclude each other.
    Option1[1] = new QRadioButton(QStringLiteral("Αρχείο"), Frame5);
    name(Option1[1], "Option1_1");
    Option1[0] = new QRadioButton(QStringLiteral("Εισαγωγής"), Frame5);
    name(Option1[0], "Option1_0");
    Option1[1]->setChecked(true);
    Text4 = new QPlainTextEdit(Frame3);
    name(Text4, "Text4");
    Text4->setFont(TextFont());
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text4->setTabChangesFocus(true);
    Command4 = new QPushButton(QStringLiteral("Εύρεση σε"), Frame3);
    name(Command4, "Command4");
    Label2 = new QLabel(QStringLiteral("Αρθμ. Αναζήτησης"), Frame3);
    name(Label2, "Label2");
    Text3 = new QLineEdit(Frame3);
    name(Text3, "Text3");
    Text3->setFont(NumberFont());
    Label3 = new QLabel(QStringLiteral("Πλήθος Εμφάνισης"), Frame3);
    name(Label3, "Label3");
    Text7 = new QLineEdit(Frame3);
    name(Text7, "Text7");
    Text7->setReadOnly(true);
    Text7->setFont(NumberFont());
    // A heading drawn as a bar: no focus, so tab skips it, and the highlight colours as base and
    // text.
    Text8 = new QLineEdit(QStringLiteral("Αποτελέσματα (Θέση Έναρξης - Μήκος)"), Frame3);
    name(Text8, "Text8");
    Text8->setReadOnly(true);
    Text8->setFocusPolicy(Qt::NoFocus);
    QPalette heading = Text8->palette();
    heading.setColor(QPalette::Base, heading.color(QPalette::Highlight));
    heading.setColor(QPalette::Text, heading.color(QPalette::HighlightedText));
    Text8->setPalette(heading);
    Text9 = new QPlainTextEdit(Frame3);
    name(Text9, "Text9");
    Text9->setReadOnly(true);
    Text9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Label1 and Shape1 show the percent of whichever job runs; both jobs use the range 0 to 100.
    Label1 = new QLabel(QStringLiteral("0%"), Frame3);
    name(Label1, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Shape1 = new QProgressBar(Frame3);
    name(Shape1, "Shape1_0");
    Shape1->setRange(0, 100);
    Shape1->setValue(0);
    // The percent already shows in Label1, so the bar draws no text.
    Shape1->setTextVisible(false);

    auto* options = new QVBoxLayout(Frame5);
    options->addWidget(Option1[1]);
    options->addWidget(Option1[0]);
    auto* controls = new QVBoxLayout;
    controls->addWidget(Frame5);
    controls->addSpacing(6);
    controls->addWidget(Label2);
    controls->addWidget(Text3);
    controls->addWidget(Command4);
    controls->addSpacing(6);
    controls->addWidget(Label3);
    controls->addWidget(Text7);
    controls->addSpacing(6);
    controls->addWidget(Label1);
    controls->addWidget(Shape1);
    controls->addStretch();
    // The searched text sits left of the controls, and the heading and results span both columns
    // under them; row heights share extra space 3 to 2, and only the text's column widens.
    auto* search = new QGridLayout(Frame3);
    search->addWidget(Text4, 0, 0);
    search->addLayout(controls, 0, 1);
    search->addWidget(Text8, 1, 0, 1, 2);
    search->addWidget(Text9, 2, 0, 1, 2);
    search->setRowStretch(0, 3);
    search->setRowStretch(2, 2);
    search->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(central);
    // Extra height goes 1 to 4 between the word area and the search area.
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame3, 4);
    setCentralWidget(central);

    // A bare action on the bar, so one click opens the file dialog.
    file = menuBar()->addAction(QStringLiteral("Αρχείο"));
    file->setObjectName(QStringLiteral("file"));
    question = menuBar()->addMenu(QStringLiteral("Βοήθεια"));
    question->setObjectName(QStringLiteral("question"));
    numbers = question->addAction(QStringLiteral("Αριθμοί"));
    numbers->setObjectName(QStringLiteral("numbers"));
    info = question->addAction(QStringLiteral("Πληροφορίες"));
    info->setObjectName(QStringLiteral("info"));
    constr = question->addAction(QStringLiteral("Κατασκευή"));
    constr->setObjectName(QStringLiteral("constr"));

    // word box -> live sum; double click -> empty it
    connect(Text1, &QPlainTextEdit::textChanged, this, &Form1::Text1_Change);
    // A plain text edit gets its mouse events on its viewport, so the filter goes there, not on
    // the edit.
    Text1->viewport()->installEventFilter(this);
    // buttons -> handlers
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // menus -> handlers
    connect(file, &QAction::triggered, this, &Form1::file_Click);
    connect(numbers, &QAction::triggered, this, &Form1::numbers_Click);
    connect(info, &QAction::triggered, this, &Form1::info_Click);
    connect(constr, &QAction::triggered, this, &Form1::constr_Click);
    // running jobs -> progress display and results
    connect(&m_search, &QFutureWatcherBase::progressValueChanged, this, &Form1::showProgress);
    connect(&m_search, &QFutureWatcherBase::finished, this, &Form1::searchDone);
    connect(&m_reading, &QFutureWatcherBase::progressValueChanged, this, &Form1::showProgress);
    connect(&m_reading, &QFutureWatcherBase::finished, this, &Form1::fileDone);

    // Window size on opening.
    resize(920, 780);
}

void Form1::Form_Load()
{
    // Setting the word box fires Text1_Change, so the sum shows at once.
    Text1->setPlainText(QStringLiteral("Αποκάλυψη"));
    Text4->setPlainText(SamplePassage());
    Text3->setText(QStringLiteral("1310"));
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Consumed, so the double click empties the box instead of selecting a word.
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1_DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Text1_Change()
{
    // Recomputed on each edit: the box's text is turned into the engine's form and normalised,
    // then summed under the current stigma mode.
    const QString words = NormaliseGreek(common::BoxToEngine(common::BoxText(*Text1)));
    Text2->setText(QString::number(WordSum(words, m_stigmaMode)));
}

void Form1::Text1_DblClick()
{
    Text1->clear();
}

void Form1::Command1_Click()
{
    Text1_Change();
}

void Form1::Command2_Click()
{
    // Any mode other than Off counts as on and switches to Off; the sum is then recomputed under
    // the new mode.
    if (m_stigmaMode != StigmaMode::Off) {
        m_stigmaMode = StigmaMode::Off;
        Command2->setText(QStringLiteral("ς' = %"));
    } else {
        m_stigmaMode = StigmaMode::On;
        Command2->setText(QStringLiteral("ς' = ΣΤ"));
    }
    Command1_Click();
}

void Form1::Command4_Click()
{
    // Also checked here, besides the disabled button, so that a call made while a job runs does
    // nothing.
    if (m_busy)
        return;
    // Option1[1] checked means the file's text box; otherwise the word box is searched.
    const QString searched =
        Option1[1]->isChecked() ? common::BoxText(*Text4) : common::BoxText(*Text1);
    const SearchRequest request = CheckSearch(Text3->text(), searched);
    const QString problem = ProblemMessage(request.problem);
    // Each problem ends the click before a job starts: a number that is not numeric is cleared, a
    // too large one is replaced by MaxSearchNumber, and for the other two the box stays as typed.
    switch (request.problem) {
    case SearchProblem::None:
        break;
    case SearchProblem::NotNumeric:
        m_dialogs.message(problem, Title, common::Buttons::Ok, common::Icon::None);
        Text3->clear();
        return;
    case SearchProblem::TooLarge:
        m_dialogs.message(problem, Title, common::Buttons::Ok, common::Icon::Exclamation);
        Text3->setText(QString::number(MaxSearchNumber));
        return;
    case SearchProblem::NotPositive:
    case SearchProblem::NoText:
        m_dialogs.message(problem, Title, common::Buttons::Ok, common::Icon::Exclamation);
        return;
    }

    // Old finds, count and progress are cleared before the job, so nothing stale stays up while it
    // runs.
    Text9->clear();
    Text7->clear();
    resetProgress();
    setBusy(true);
    // The search works on the text as it was at the click; editing the boxes meanwhile does
    // not change what it finds.
    const QString text = common::BoxToEngine(searched);
    const int number = request.number;
    const StigmaMode mode = m_stigmaMode;
    m_search.setFuture(QtConcurrent::run([text, number, mode](QPromise<SearchResults>& promise) {
        promise.setProgressRange(0, 100);
        // Only reports whose barMoves is set reach the watcher; the rest are dropped, which is why
        // showFinalProgress shows the last value again at the end.
        ProgressRule rule;
        SearchControl control;
        control.progress = [&](qsizetype done, qsizetype total) {
            const ProgressRule::Shown shown = rule.show(done, total);
            if (shown.barMoves)
                promise.setProgressValue(shown.percent);
        };
        // Polled by the search; it turns true when the watcher is cancelled in the destructor.
        control.cancelled = [&] { return promise.isCanceled(); };
        // An empty optional adds no result, so searchDone finds resultCount 0 and the boxes stay
        // cleared.
        if (auto results = NumberSearch(text, number, mode, control))
            promise.addResult(std::move(*results));
    }));
}

void Form1::searchDone()
{
    // Results are read only when the job produced one.
    showFinalProgress(m_search);
    if (m_search.future().resultCount() > 0) {
        // result(), not takeResult(): taking resets the future, which the job may still
        // report as finished a second time while it winds down.
        const SearchResults results = m_search.future().result();
        // The count is the number of finds; the text is turned back into the boxes' form.
        Text7->setText(QString::number(qsizetype(results.finds.size())));
        Text9->setPlainText(common::EngineToBox(results.text));
    }
    // Busy is cleared before the signal, so listeners already see the window free.
    setBusy(false);
    emit searchFinished();
}

void Form1::file_Click()
{
    if (m_busy)
        return;
    // An empty path ends here without starting a job.
    const QString path =
        m_dialogs.openFile(QStringLiteral("Αρχείο κειμένου TXT"), QStringLiteral("*.txt (*.txt)"));
    if (path.isEmpty())
        return;
    resetProgress();
    setBusy(true);
    // Kept for the error message, as the job returns only the text.
    m_loadingPath = path;
    m_reading.setFuture(QtConcurrent::run([path](QPromise<QString>& promise) {
        promise.setProgressRange(0, 100);
        ProgressRule rule;
        ReadControl control;
        control.progress = [&](qint64 done, qint64 total) {
            const ProgressRule::Shown shown = rule.show(done, total);
            if (shown.barMoves)
                promise.setProgressValue(shown.percent);
        };
        control.cancelled = [&] { return promise.isCanceled(); };
        // The text is always added, even when empty; fileDone takes any empty text as a failure.
        promise.addResult(ReadTextFile(path, control));
    }));
}

void Form1::fileDone()
{
    showFinalProgress(m_reading);
    // No result gives an empty string, which takes the error branch below.
    const QString text =
        m_reading.future().resultCount() > 0 ? m_reading.future().result() : QString();
    setBusy(false);
    if (!text.isEmpty()) {
        // Only spaces at both ends are taken off the text before it is shown.
        Text4->setPlainText(common::EngineToBox(TrimSpaces(text)));
    } else {
        m_dialogs.message(QStringLiteral("Λάθος κατά την ανάγνωση του αρχείου \"") + m_loadingPath +
                              QStringLiteral("\"."),
                          Title, common::Buttons::Ok, common::Icon::Exclamation);
    }
    emit fileLoaded();
}

void Form1::numbers_Click()
{
    // Form2 deletes itself on close and m_numbers is a QPointer, so after a close a new window is
    // built; otherwise the open one is shown, raised and activated.
    if (!m_numbers)
        m_numbers = new Form2(this);
    m_numbers->show();
    m_numbers->raise();
    m_numbers->activateWindow();
}

void Form1::info_Click()
{
    // One OK button and no icon, under the program's own title.
    m_dialogs.message(InformationText(), QStringLiteral("Πρόγραμμα Numerel 3.0"),
                      common::Buttons::Ok, common::Icon::None);
}

void Form1::constr_Click()
{
    // m_about, a QPointer, is handed over with the shell, and this window is the parent.
    common::Form3::Open(m_about, m_shell, common::AboutPictureFolders(), this);
}

void Form1::setBusy(bool busy)
{
    // One long job at a time: both share the progress display.
    m_busy = busy;
    // Both ways to start a job are disabled together, as the two jobs share one progress display.
    Command4->setEnabled(!busy);
    file->setEnabled(!busy);
}

void Form1::resetProgress()
{
    // A new job starts its display from 0%.
    Shape1->setValue(0);
    Label1->setText(QStringLiteral("0%"));
}

// A value of 0 leaves the display as resetProgress set it.
void Form1::showFinalProgress(const QFutureWatcherBase& job)
{
    // The last reports may have been held back to spare the window; show where the job ended.
    if (job.progressValue() > 0)
        showProgress(job.progressValue());
}

void Form1::showProgress(int percent)
{
    // The text and the bar always show the same percent.
    Label1->setText(QString::number(percent) + u'%');
    Shape1->setValue(percent);
}

} // namespace numerel
