// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/about_window.h"
#include "common/widgets/program_services.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>

#include <vector>

#include <array>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace common {
class Dialogs;
class Shell;
} // namespace common

namespace numerel {

class NumeralChartWindow;

/// The calculator's window: the word area with its live sum above, the search area below.
class CalculatorWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(const common::ProgramServices& services, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    StigmaMode stigmaMode() const { return m_stigmaMode; }
    /// Whether a search or a m_fileAction reading is running.
    bool busy() const { return m_busy; }

signals:
    /// A search has ended and its results are shown.
    void searchFinished();
    /// A m_fileAction reading has ended, with the text shown or the failure reported.
    void fileLoaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillStartTexts();
    void refreshSum();
    void clearWordBox();
    void onSumClicked();
    void onStigmaClicked();
    void onSearchClicked();
    void openTextFile();
    void showNumeralChartWindow();
    void showInformation();
    void showAboutWindow();

    void buildWindow();
    void setBusy(bool busy);
    void resetProgress();
    void showProgress(int percent);
    void showFinalProgress(const QFutureWatcherBase& job);
    void searchDone();
    void fileDone();
    /// Selects, in the box the last search went through, the words of the find listed at
    /// `resultsPosition` in the results box; nothing when that box has changed since.
    void selectFindAt(int resultsPosition);

    common::Dialogs& m_dialogs;
    common::Shell& m_shell;
    StigmaMode m_stigmaMode = StigmaMode::Off;
    bool m_busy = false;
    QString m_loadingPath;
    QFutureWatcher<SearchResults> m_search;
    /// The box the last search went through and its text then, so that its finds can be shown.
    QPlainTextEdit* m_searchedBox = nullptr;
    QString m_searchedText;
    /// The listed finds (positions in the searched text as the search saw it, CR LF) and where
    /// their entries lie in the results box.
    std::vector<Find> m_listedFinds;
    ListingPositions m_listing;
    QFutureWatcher<QString> m_reading;
    QPointer<NumeralChartWindow> m_numeralChart;
    QPointer<common::AboutWindow> m_about;

    QGroupBox* m_wordGroup;
    QGroupBox* m_stigmaGroup;
    QGroupBox* m_searchGroup;
    QGroupBox* m_searchedTextGroup;
    QRadioButton* m_fileTextOption;
    QRadioButton* m_wordTextOption;
    QPlainTextEdit* m_wordBox;
    QLineEdit* m_sumBox;
    QLineEdit* m_searchNumberBox;
    QPlainTextEdit* m_fileTextBox;
    QLineEdit* m_occurrenceBox;
    QLineEdit* m_resultsHeading;
    QPlainTextEdit* m_resultsBox;
    QPushButton* m_sumButton;
    QPushButton* m_stigmaButton;
    QPushButton* m_searchButton;
    QLabel* m_progressLabel;
    QLabel* m_searchNumberLabel;
    QLabel* m_occurrenceLabel;
    QProgressBar* m_progressBar; // the outline and its filled part
    QAction* m_fileAction;
    QMenu* m_helpMenu;
    QAction* m_numbersAction;
    QAction* m_informationAction;
    QAction* m_aboutAction;
};

} // namespace numerel
