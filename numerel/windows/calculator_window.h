// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/program_services.h"
#include "numerel/engine/letters.h"

#include <QMainWindow>

namespace numerel {

class CalculatorMenus;
class JobProgress;
class SearchPanel;
class TextFilePanel;
class WordSumPanel;

/// The calculator's window: the word area with its live sum above, the search area below. It
/// builds its parts (the word area, the searched text and its file, the search, the progress
/// display its jobs share, the menus), places them and wires them to each other.
class CalculatorWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(const common::ProgramServices& services, QWidget* parent = nullptr);

    StigmaMode stigmaMode() const;
    /// Whether a search, a listing of the dictionary's words or the reading of a file runs.
    bool busy() const;

signals:
    /// A search has ended and its results are shown.
    void searchFinished();
    /// The reading of a file has ended, with the text shown or the failure reported.
    void fileLoaded();
    /// The dictionary's words of the number are listed, or the missing dictionary reported.
    void dictionaryWordsListed();

private:
    void buildWindow(const common::ProgramServices& services);
    void setTabOrderAsSeen();
    void setupConnections();
    void fillStartTexts();

    WordSumPanel* m_words = nullptr;
    JobProgress* m_jobs = nullptr;
    TextFilePanel* m_texts = nullptr;
    SearchPanel* m_search = nullptr;
    CalculatorMenus* m_menus = nullptr;
};

} // namespace numerel
