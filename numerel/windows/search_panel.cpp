// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/search_panel.h"

#include "common/core/line_breaks.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "numerel/engine/dictionary_words.h"
#include "numerel/windows/announcements.h"
#include "numerel/windows/calculator_fonts.h"
#include "numerel/windows/job_progress.h"
#include "numerel/windows/text_file_panel.h"
#include "numerel/windows/texts.h"
#include "numerel/windows/word_sum_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPromise>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>

namespace numerel {

// The dialogs, jobs, words and texts are held by reference, so they must outlive the panel. Every
// control is a child of `area`, and the caller places each one through the accessors.
SearchPanel::SearchPanel(common::Dialogs& dialogs, JobProgress& jobs, const WordSumPanel& words,
                         const TextFilePanel& texts, QWidget* area, QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_jobs(jobs)
    , m_words(words)
    , m_texts(texts)
{
    m_searchButton = new QPushButton(QStringLiteral("Εύρεση σε"), area);
    common::Named(m_searchButton, QStringLiteral("searchButton"));
    m_dictionaryWordsButton = common::Named(new QPushButton(QStringLiteral("Λέξεις λεξικού"), area),
                                            QStringLiteral("dictionaryWordsButton"));
    m_dictionaryWordsButton->setToolTip(
        QStringLiteral("Οι λέξεις του ελληνικού λεξικού με την αξία του αριθμού αναζήτησης"));
    m_searchNumberLabel = new QLabel(QStringLiteral("Αριθμ. Αναζήτησης"), area);
    common::Named(m_searchNumberLabel, QStringLiteral("searchNumberLabel"));
    m_searchNumberBox = new QLineEdit(area);
    common::Named(m_searchNumberBox, QStringLiteral("searchNumberBox"));
    m_searchNumberBox->setFont(NumberFont());
    m_occurrenceLabel = new QLabel(QStringLiteral("Πλήθος Εμφάνισης"), area);
    common::Named(m_occurrenceLabel, QStringLiteral("occurrenceLabel"));
    m_occurrenceBox = new QLineEdit(area);
    common::Named(m_occurrenceBox, QStringLiteral("occurrenceBox"));
    m_occurrenceBox->setReadOnly(true);
    m_occurrenceBox->setFont(NumberFont());
    m_resultsHeading = new QLineEdit(QStringLiteral("Αποτελέσματα (Θέση Έναρξης - Μήκος)"), area);
    common::Named(m_resultsHeading, QStringLiteral("resultsHeading"));
    m_resultsHeading->setReadOnly(true);
    m_resultsHeading->setFocusPolicy(Qt::NoFocus);
    // The heading is a read-only line edit painted in the highlight colours, so it reads as a
    // title bar over the list and never takes focus.
    QPalette heading = m_resultsHeading->palette();
    heading.setColor(QPalette::Base, heading.color(QPalette::Highlight));
    heading.setColor(QPalette::Text, heading.color(QPalette::HighlightedText));
    m_resultsHeading->setPalette(heading);
    m_resultsBox = new QPlainTextEdit(area);
    common::Named(m_resultsBox, QStringLiteral("resultsBox"));
    m_resultsBox->setReadOnly(true);
    m_resultsBox->setTabChangesFocus(true);
    m_resultsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The keyboard moves through the list as the mouse does, to pick a find.
    m_resultsBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A few lines are enough when the screen is small (800x600): the list scrolls.
    m_resultsBox->setMinimumHeight(48);

    // A reader names each control by what it is; the group's title would name them all alike.
    m_searchNumberBox->setAccessibleName(QStringLiteral("Αριθμός αναζήτησης"));
    m_searchButton->setAccessibleName(QStringLiteral("Εύρεση του αριθμού"));
    m_dictionaryWordsButton->setAccessibleName(QStringLiteral("Λέξεις λεξικού"));
    m_occurrenceBox->setAccessibleName(QStringLiteral("Πλήθος εμφάνισης"));
    m_resultsHeading->setAccessibleName(QStringLiteral("Επικεφαλίδα αποτελεσμάτων"));
    m_resultsBox->setAccessibleName(QStringLiteral("Αποτελέσματα (Θέση Έναρξης - Μήκος)"));

    // Enter in the number box -> search; a click on a find, or Return or Space on it -> its
    // words in the searched box
    connect(m_searchNumberBox, &QLineEdit::returnPressed, this, &SearchPanel::onSearchClicked);
    // Mouse events reach the viewport and key events reach the box itself, so the filter is
    // installed on both. eventFilter tells them apart by `watched`.
    m_resultsBox->viewport()->installEventFilter(this);
    m_resultsBox->installEventFilter(this);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchPanel::onSearchClicked);
    connect(m_dictionaryWordsButton, &QPushButton::clicked, this,
            &SearchPanel::onDictionaryWordsClicked);
    // running jobs -> progress display and results
    connect(&m_search, &QFutureWatcherBase::progressValueChanged, &m_jobs, &JobProgress::show);
    connect(&m_search, &QFutureWatcherBase::finished, this, &SearchPanel::searchDone);
    connect(&m_dictionaryWords, &QFutureWatcherBase::finished, this,
            &SearchPanel::dictionaryWordsDone);
}

SearchPanel::~SearchPanel()
{
    // A running search reports to this panel: stop it before the panel goes.
    m_search.disconnect(this);
    // Disconnecting first keeps searchDone from running on a panel being destroyed. cancel() makes
    // the promise report cancelled to NumberSearch, and the wait lets the worker end before the
    // watcher it reports to is destroyed.
    if (m_search.isRunning()) {
        m_search.cancel();
        m_search.waitForFinished();
    }
}

void SearchPanel::setStartable(bool startable)
{
    // Both job buttons change together, since only one job may run at a time.
    m_searchButton->setEnabled(startable);
    m_dictionaryWordsButton->setEnabled(startable);
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The release point, in viewport coordinates, becomes a character position in the results
    // text. The event is not consumed, so the box still moves its cursor and selection as usual.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_resultsBox->viewport()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        selectFindAt(m_resultsBox->cursorForPosition(at).position());
    }
    if (event->type() == QEvent::KeyPress && watched == m_resultsBox) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return, Enter and Space pick the find under the text cursor and are swallowed, so the
        // read-only box never sees them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            selectFindAt(m_resultsBox->textCursor().position());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SearchPanel::onSearchClicked()
{
    // A click while any job runs (a search, a listing or a file reading) does nothing.
    if (m_jobs.busy())
        return;
    QPlainTextEdit* box = m_texts.searchedBox();
    // The text is read once at the click. This same string is stored in m_searchedText, and
    // selectFindAt compares it with the box to detect edits.
    const QString searched = common::BoxText(*box);
    const std::optional<int> number = acceptedNumber(searched);
    if (!number)
        return;

    m_resultsBox->clear();
    m_occurrenceBox->clear();
    // The old finds and their positions are cleared before the job starts, so a click on the
    // results while the search runs selects nothing.
    m_listedFinds.clear();
    m_listing = ListingPositions();
    m_searchedBox = box;
    m_searchedText = searched;
    m_jobs.start();
    // The search works on the text as it was at the click; editing the boxes meanwhile does
    // not change what it finds.
    const QString text = common::BoxToEngine(searched);
    // The stigma mode is read here on the window's thread and copied into the job along with the
    // text and the number, so the worker touches no widget.
    const StigmaMode mode = m_words.stigmaMode();
    m_search.setFuture(
        QtConcurrent::run([text, number = *number, mode](QPromise<SearchResults>& promise) {
            SearchControl control;
            // Progress passes through ProgressTo's rule, so the promise's value changes only when
            // the bar would move. Cancellation is polled from the same promise.
            control.progress = ProgressTo(promise);
            control.cancelled = [&] { return promise.isCanceled(); };
            // When NumberSearch returns nothing, for example after a cancel, no result is added,
            // and searchDone then leaves the cleared boxes empty.
            if (auto results = NumberSearch(text, number, mode, control))
                promise.addResult(std::move(*results));
        }));
}

std::optional<int> SearchPanel::acceptedNumber(QStringView searched)
{
    // CheckSearch judges the number box together with the searched text. A non-number empties the
    // box, a number that is too large is replaced by MaxSearchNumber so the next try can go at
    // once, and a non-positive number or a missing text is only reported.
    const SearchRequest request = CheckSearch(m_searchNumberBox->text(), searched);
    const QString problem = ProblemMessage(request.problem);
    switch (request.problem) {
    case SearchProblem::None:
        return request.number;
    case SearchProblem::NotNumeric:
        m_dialogs.message(problem, MessageCaption(), common::Buttons::Ok, common::Icon::None);
        m_searchNumberBox->clear();
        return std::nullopt;
    case SearchProblem::TooLarge:
        m_dialogs.message(problem, MessageCaption(), common::Buttons::Ok,
                          common::Icon::Exclamation);
        m_searchNumberBox->setText(QString::number(MaxSearchNumber));
        return std::nullopt;
    case SearchProblem::NotPositive:
    case SearchProblem::NoText:
        m_dialogs.message(problem, MessageCaption(), common::Buttons::Ok,
                          common::Icon::Exclamation);
        return std::nullopt;
    }

    // This is reached only for a SearchProblem value that the switch does not list.
    return std::nullopt;
}

void SearchPanel::searchDone()
{
    // The rule may have held back the last progress reports, so showFinal brings the bar to the
    // job's final value before the results appear.
    m_jobs.showFinal(m_search);
    // A search without a result still ends the job and emits searchFinished; the boxes stay as
    // onSearchClicked cleared them.
    if (m_search.future().resultCount() > 0) {
        // result(), not takeResult(): taking resets the future, which the job may still
        // report as finished a second time while it winds down.
        const SearchResults results = m_search.future().result();
        m_occurrenceBox->setText(QString::number(results.count));
        m_resultsBox->setPlainText(common::EngineToBox(results.text));
        m_listedFinds = results.finds;
        // The listing maps positions in the results text back to indices into m_listedFinds, which
        // selectFindAt uses to pick a find.
        m_listing = ListingPositions(m_listedFinds);
        // The count is announced on the results box as well as shown in the occurrence box.
        AnnounceChange(*m_resultsBox,
                       QStringLiteral("Πλήθος εμφάνισης: ") + QString::number(results.count));
    }
    m_jobs.end();
    emit searchFinished();
}

void SearchPanel::onDictionaryWordsClicked()
{
    if (m_jobs.busy())
        return;
    // Any text will do: the number alone is checked.
    const std::optional<int> number = acceptedNumber(u"α");
    if (!number)
        return;
    m_resultsBox->clear();
    m_occurrenceBox->clear();
    m_listedFinds.clear();
    m_jobs.start();
    const StigmaMode mode = m_words.stigmaMode();
    // The worker gets its own copy of the pointer, so it never reads the member. An empty pointer
    // makes the worker load the dictionary from the default word list and cache folder.
    std::shared_ptr<const common::GreekDictionary> dictionary = m_dictionary;
    m_dictionaryWords.setFuture(QtConcurrent::run([dictionary, number = *number, mode] {
        DictionaryWords found;
        found.dictionary = dictionary;
        if (!found.dictionary) {
            common::DictionaryLoad load = common::LoadGreekDictionary(
                common::DefaultGreekWordList(), common::DefaultDictionaryCacheFolder());
            found.dictionary = load.dictionary;
            found.problem = load.problem;
        }
        // If loading fails, `dictionary` stays empty and `problem` carries the message; no words
        // are looked up.
        if (found.dictionary)
            found.words = DictionaryWordsOfValue(*found.dictionary, number, mode);
        found.number = number;
        return found;
    }));
}

void SearchPanel::dictionaryWordsDone()
{
    // The worker always returns a DictionaryWords value, so result() has one here.
    const DictionaryWords found = m_dictionaryWords.result();
    m_jobs.end();
    if (!found.dictionary) {
        m_dialogs.message(found.problem, MessageCaption(), common::Buttons::Ok,
                          common::Icon::Exclamation);
        emit dictionaryWordsListed();
        return;
    }
    // The loaded dictionary is kept so later listings skip the load. A failed load leaves
    // m_dictionary empty, so the next click tries loading again.
    m_dictionary = found.dictionary;
    // The listing reports no progress, so the display jumps straight to 100% when it ends.
    m_jobs.show(100);
    m_occurrenceBox->setText(QString::number(found.words.size()));
    // For example, the number 300 with two words gives the heading line ending "300: 2", a blank
    // line, and then one word per line.
    m_resultsBox->setPlainText(QStringLiteral("Λέξεις του λεξικού με αριθμό %1: %2\n\n")
                                   .arg(found.number)
                                   .arg(found.words.size()) +
                               found.words.join(u'\n'));
    AnnounceChange(*m_resultsBox,
                   QStringLiteral("Λέξεις του λεξικού: ") + QString::number(found.words.size()));
    emit dictionaryWordsListed();
}

void SearchPanel::selectFindAt(int resultsPosition)
{
    // Finds are selected only when a search has listed some, its box is known, and that box still
    // holds exactly the searched text, because the find positions refer to that text.
    if (m_listedFinds.empty() || !m_searchedBox ||
        common::BoxText(*m_searchedBox) != m_searchedText)
        return;
    // A position that falls in no listed entry gives no index, and nothing is selected.
    const auto index = m_listing.findAt(resultsPosition);
    if (!index)
        return;
    const Find* entry = &m_listedFinds[*index];
    // Find starts count from 1, hence the -1. BoxPosition turns a position in the text as the
    // search saw it into one in the box. For example, start 1 and length 4 map positions 0 and 4.
    const qsizetype first = common::BoxPosition(m_searchedText, entry->start - 1);
    const qsizetype end = common::BoxPosition(m_searchedText, entry->start - 1 + entry->length);
    QTextCursor cursor(m_searchedBox->document());
    cursor.setPosition(int(first));
    // The anchor is set at the first character and the cursor moved to the end, so the selection
    // runs forward and ensureCursorVisible scrolls to its end.
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    m_searchedBox->setTextCursor(cursor);
    m_searchedBox->ensureCursorVisible();
}

} // namespace numerel
