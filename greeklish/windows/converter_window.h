// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/dictionary/greek_dictionary.h"
#include "common/widgets/about_window.h"
#include "common/widgets/program_services.h"
#include "greeklish/engine/greeklish_speller.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace common {
class Shell;
}

namespace greeklish {

/// The converter's window: a source box, a result box, the direction (to Greek letter by letter
/// or with the dictionary, to Greeklish, to ELOT 743) and four buttons.
class ConverterWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ConverterWindow(const common::ProgramServices& services, QWidget* parent = nullptr);

private:
    void onConvertClicked();
    void onClearClicked();
    void onPasteClicked();
    void onCopyClicked();
    enum class Direction { ToGreek, ToGreeklish, ToElot743 };
    /// Captions the two groups after the direction.
    void showDirection(Direction direction);
    void showAboutWindow();
    /// The dictionary's spelling: loads the dictionary the first time (off this thread).
    void onSpelledGreekChosen();
    void onDictionaryLoaded();
    /// The spelled result in the result box, its words with other spellings and the words not
    /// found marked.
    void showSpelled();
    void markSpelledWords();
    /// A click on a marked word offers its other spellings.
    void offerSpellings(const QPoint& at);
    bool eventFilter(QObject* watched, QEvent* event) override;

    common::Shell& m_shell;
    QGroupBox* m_sourceGroup;
    QGroupBox* m_resultGroup;
    QPlainTextEdit* m_sourceBox;
    QPlainTextEdit* m_resultBox;
    QRadioButton* m_toGreekOption;
    QRadioButton* m_toGreeklishOption;
    QRadioButton* m_spelledGreekOption;
    QRadioButton* m_elot743Option;
    QLabel* m_dictionaryStatus;
    QPushButton* m_convertButton;
    QPushButton* m_clearButton;
    QPushButton* m_pasteButton;
    QPushButton* m_copyButton;
    QPointer<common::AboutWindow> m_about;
    QFutureWatcher<common::DictionaryLoad>* m_dictionaryWatcher = nullptr;
    std::unique_ptr<GreeklishSpeller> m_speller;
    bool m_convertWhenLoaded = false;
    SpelledText m_spelled; // what the result box shows while its words are marked
    bool m_fillingResult = false; // the window, not the user, is changing the result box
    QPoint m_pressedAt;
};

} // namespace greeklish
