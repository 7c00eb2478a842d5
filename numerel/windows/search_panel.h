// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/dictionary/greek_dictionary.h"
#include "numerel/engine/number_search.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace common {
class Dialogs;
} // namespace common

namespace numerel {

class JobProgress;
class TextFilePanel;
class WordSumPanel;

/// The search for a number: its box, "Εύρεση σε" (Enter in the box does the same), the count
/// and the list of the finds, where a click on a find selects its words in the box searched,
/// and "Λέξεις λεξικού", which lists the dictionary's words of the number instead.
class SearchPanel : public QObject
{
    Q_OBJECT
public:
    /// Makes the controls in `area`. The search goes through the text `texts` chooses and
    /// counts the stigma as `words` does.
    SearchPanel(common::Dialogs& dialogs, JobProgress& jobs, const WordSumPanel& words,
                const TextFilePanel& texts, QWidget* area, QObject* parent);
    ~SearchPanel() override;

    QLabel* numberLabel() const { return m_searchNumberLabel; }
    QLineEdit* numberBox() const { return m_searchNumberBox; }
    QPushButton* searchButton() const { return m_searchButton; }
    QPushButton* dictionaryWordsButton() const { return m_dictionaryWordsButton; }
    QLabel* occurrenceLabel() const { return m_occurrenceLabel; }
    QLineEdit* occurrenceBox() const { return m_occurrenceBox; }
    QLineEdit* resultsHeading() const { return m_resultsHeading; }
    QPlainTextEdit* resultsBox() const { return m_resultsBox; }

    /// The buttons that start a job are enabled only while no job runs.
    void setStartable(bool startable);

signals:
    /// A search has ended and its results are shown.
    void searchFinished();
    /// The dictionary's words of the number are listed, or the missing dictionary reported.
    void dictionaryWordsListed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSearchClicked();
    /// The number box's number, or nothing after telling the user what is wrong with it.
    std::optional<int> acceptedNumber(QStringView searched);
    void searchDone();
    void onDictionaryWordsClicked();
    void dictionaryWordsDone();
    /// Selects, in the box the last search went through, the words of the find listed at
    /// `resultsPosition` in the results box; nothing when that box has changed since.
    void selectFindAt(int resultsPosition);

    common::Dialogs& m_dialogs;
    JobProgress& m_jobs;
    const WordSumPanel& m_words;
    const TextFilePanel& m_texts;
    QFutureWatcher<SearchResults> m_search;
    /// The box the last search went through and its text then, so that its finds can be shown.
    QPlainTextEdit* m_searchedBox = nullptr;
    QString m_searchedText;
    /// The listed finds (positions in the searched text as the search saw it, CR LF) and where
    /// their entries lie in the results box.
    std::vector<Find> m_listedFinds;
    ListingPositions m_listing;
    /// The dictionary's words of a number, and the dictionary, loaded at the first listing.
    struct DictionaryWords
    {
        std::shared_ptr<const common::GreekDictionary> dictionary;
        QString problem;
        QStringList words;
        int number = 0;
    };
    QFutureWatcher<DictionaryWords> m_dictionaryWords;
    std::shared_ptr<const common::GreekDictionary> m_dictionary;

    QPushButton* m_searchButton;
    QPushButton* m_dictionaryWordsButton;
    QLabel* m_searchNumberLabel;
    QLineEdit* m_searchNumberBox;
    QLabel* m_occurrenceLabel;
    QLineEdit* m_occurrenceBox;
    QLineEdit* m_resultsHeading;
    QPlainTextEdit* m_resultsBox;
};

} // namespace numerel
