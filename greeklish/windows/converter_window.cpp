// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/windows/converter_window.h"

#include "common/core/line_breaks.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "greeklish/engine/transliteration.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace greeklish {
namespace {

// A text box whose copy (the button's and the keyboard's) puts on the clipboard the text as the
// box holds it: QPlainTextEdit's own copy turns each no-break space into a plain space.
class UnicodeTextBox : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // QPlainTextEdit calls this for copy, cut and drag. Only plain text is set, taken from
    // common::SelectedText on the box's cursor. Qt takes ownership of the returned object.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(common::SelectedText(textCursor()));
        return data;
    }
};

} // namespace

// m_shell keeps the services' shell, which the about window uses later.
ConverterWindow::ConverterWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_shell(services.shell)
{
    // The object names are how tests and lookups find each control.
    setObjectName(QStringLiteral("converterWindow"));
    setWindowTitle(QStringLiteral("Μετατροπές Greeklish"));

    auto* central = new QWidget(this);
    m_sourceGroup = new QGroupBox(QStringLiteral("Greeklish"), central);
    m_sourceGroup->setObjectName(QStringLiteral("sourceGroup"));
    m_resultGroup = new QGroupBox(QStringLiteral("Ελληνικά"), central);
    m_resultGroup->setObjectName(QStringLiteral("resultGroup"));

    // Each box is a child of its group box, so Qt deletes it with the window.
    m_sourceBox = new UnicodeTextBox(m_sourceGroup);
    m_sourceBox->setObjectName(QStringLiteral("sourceBox"));
    m_resultBox = new UnicodeTextBox(m_resultGroup);
    m_resultBox->setObjectName(QStringLiteral("resultBox"));
    // Both boxes hold one text to convert or the converted one: Tab goes on to the buttons.
    m_sourceBox->setTabChangesFocus(true);
    m_resultBox->setTabChangesFocus(true);
    m_toGreekOption = new QRadioButton(QStringLiteral("σε Ελληνικά"), m_sourceGroup);
    m_toGreeklishOption = new QRadioButton(QStringLiteral("σε Greeklish"), m_sourceGroup);
    m_toGreekOption->setObjectName(QStringLiteral("toGreekOption"));
    m_toGreeklishOption->setObjectName(QStringLiteral("toGreeklishOption"));
    // All four options share m_sourceGroup as parent, so Qt's auto-exclusivity keeps exactly one
    // checked; letter-by-letter Greek is the start.
    m_toGreekOption->setChecked(true);
    m_spelledGreekOption =
        common::Named(new QRadioButton(QStringLiteral("σε Ελληνικά με λεξικό"), m_sourceGroup),
                      QStringLiteral("spelledGreekOption"));
    m_spelledGreekOption->setToolTip(
        QStringLiteral("Greeklish όπως γράφεται, με την ορθογραφία και τους τόνους του λεξικού. "
                       "Υπογραμμίζονται οι λέξεις με άλλες γραφές (κλικ για επιλογή) και όσες "
                       "δεν βρέθηκαν."));
    m_dictionaryStatus =
        common::Named(new QLabel(m_sourceGroup), QStringLiteral("dictionaryStatus"));
    m_dictionaryStatus->setWordWrap(true);
    // Hidden until the dictionary option is chosen.
    m_dictionaryStatus->hide();

    // Each button is parented to the source group and named for lookup.
    auto button = [this](const QString& caption, const QString& name) {
        return common::Named(new QPushButton(caption, m_sourceGroup), name);
    };
    m_convertButton = button(QStringLiteral("Μετατροπή"), QStringLiteral("convertButton"));
    m_clearButton = button(QStringLiteral("Καθάρισμα"), QStringLiteral("clearButton"));
    m_pasteButton = button(QStringLiteral("Επικόλληση"), QStringLiteral("pasteButton"));
    m_copyButton = button(QStringLiteral("Αντιγραφή"), QStringLiteral("copyButton"));
    // Made after the others, so that the others keep their Alt letters.
    m_elot743Option =
        common::Named(new QRadioButton(QStringLiteral("σε Λατινικά ΕΛΟΤ 743"), m_sourceGroup),
                      QStringLiteral("elot743Option"));
    m_elot743Option->setToolTip(
        QStringLiteral("Η μεταγραφή του προτύπου ΕΛΟΤ 743 (διαβατήρια, πινακίδες): Καλημέρα "
                       "Kalimera, Χανιά Chania, Ευχαριστώ Efcharisto."));

    // What a screen reader says for each control: what it is, whatever the direction.
    m_sourceBox->setAccessibleName(QStringLiteral("Κείμενο προς μετατροπή"));
    m_resultBox->setAccessibleName(QStringLiteral("Αποτέλεσμα μετατροπής"));
    m_toGreekOption->setAccessibleName(QStringLiteral("Μετατροπή σε Ελληνικά γράμμα προς γράμμα"));
    m_spelledGreekOption->setAccessibleName(QStringLiteral("Μετατροπή σε Ελληνικά με λεξικό"));
    m_toGreeklishOption->setAccessibleName(QStringLiteral("Μετατροπή σε Greeklish"));
    m_elot743Option->setAccessibleName(QStringLiteral("Μετατροπή σε Λατινικά κατά ΕΛΟΤ 743"));
    m_convertButton->setAccessibleName(QStringLiteral("Μετατροπή του κειμένου"));
    m_clearButton->setAccessibleName(QStringLiteral("Καθάρισμα και των δύο πλαισίων"));
    m_pasteButton->setAccessibleName(QStringLiteral("Επικόλληση και μετατροπή"));
    m_copyButton->setAccessibleName(QStringLiteral("Αντιγραφή της επιλογής και νέα μετατροπή"));

    auto* options = new QHBoxLayout;
    options->addWidget(m_toGreekOption);
    options->addWidget(m_spelledGreekOption);
    options->addWidget(m_toGreeklishOption);
    options->addWidget(m_elot743Option);
    // The stretch keeps the options packed to the left.
    options->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_convertButton, m_clearButton, m_pasteButton, m_copyButton})
        buttons->addWidget(b);
    auto* source = new QVBoxLayout(m_sourceGroup);
    source->addWidget(m_sourceBox, 1);
    source->addLayout(options);
    source->addWidget(m_dictionaryStatus);
    source->addLayout(buttons);
    auto* result = new QVBoxLayout(m_resultGroup);
    result->addWidget(m_resultBox);
    auto* layout = new QVBoxLayout(central);
    // Both groups take stretch 1, so they share extra height equally; inside the source group only
    // the text box grows.
    layout->addWidget(m_sourceGroup, 1);
    layout->addWidget(m_resultGroup, 1);
    setCentralWidget(central);

    // The action sits on the menu bar itself, so one click triggers it.
    QAction* info = menuBar()->addAction(QStringLiteral("Πληροφορίες"));
    info->setObjectName(QStringLiteral("aboutAction"));
    menuBar()->setAccessibleName(QStringLiteral("Γραμμή μενού"));

    // Tab goes as the eye reads: the text, the directions left to right, the buttons, the
    // result.
    QWidget* previous = m_sourceBox;
    // Each setTabOrder links one control to the next, so the chain follows this list from the
    // source box to the result box.
    for (QWidget* next : std::initializer_list<QWidget*> {
             m_toGreekOption, m_spelledGreekOption, m_toGreeklishOption, m_elot743Option,
             m_convertButton, m_clearButton, m_pasteButton, m_copyButton, m_resultBox}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // buttons -> handlers
    connect(m_convertButton, &QPushButton::clicked, this, &ConverterWindow::onConvertClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &ConverterWindow::onClearClicked);
    connect(m_pasteButton, &QPushButton::clicked, this, &ConverterWindow::onPasteClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &ConverterWindow::onCopyClicked);
    // direction options -> group captions
    connect(m_toGreekOption, &QRadioButton::clicked, this,
            [this] { showDirection(Direction::ToGreek); });
    // clicked, not toggled, drives the captions, so setChecked from code, as after a failed
    // dictionary load, changes no caption.
    connect(m_toGreeklishOption, &QRadioButton::clicked, this,
            [this] { showDirection(Direction::ToGreeklish); });
    connect(m_elot743Option, &QRadioButton::clicked, this,
            [this] { showDirection(Direction::ToElot743); });
    connect(m_spelledGreekOption, &QRadioButton::clicked, this,
            &ConverterWindow::onSpelledGreekChosen);
    // a word of the spelled result clicked -> its other spellings; the user's own editing
    // -> no more marks
    m_resultBox->viewport()->installEventFilter(this);
    // Text the window writes itself is guarded by m_fillingResult. Any other change clears the
    // words and marks, which also stops the event filter from offering spellings.
    connect(m_resultBox, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_fillingResult && !m_spelled.words.isEmpty()) {
            m_spelled = {};
            m_resultBox->setExtraSelections({});
        }
    });
    // menu -> about window
    connect(info, &QAction::triggered, this, &ConverterWindow::showAboutWindow);

    // Resized and given Alt shortcuts only after every control exists, so each caption can take
    // part.
    common::ResizeToFitScreen(*this, QSize(640, 520));
    common::GiveAltShortcuts(*this);
    m_sourceBox->setFocus();
}

void ConverterWindow::onConvertClicked()
{
    // BoxText reads the box's text with the box's own line breaks.
    const QString source = common::BoxText(*m_sourceBox);
    // An empty source leaves the result box untouched.
    if (source.isEmpty())
        return;
    if (m_spelledGreekOption->isChecked()) {
        if (!m_speller) {
            // Converted as soon as the dictionary is ready.
            m_convertWhenLoaded = true;
            return;
        }
        // The box's own line breaks, so that the words' places are places in the box.
        m_spelled = m_speller->spell(source);
        showSpelled();
        return;
    }
    // The words are dropped before the box is cleared, so textChanged has nothing to clear.
    m_spelled = {};
    m_resultBox->setExtraSelections({});
    m_resultBox->clear();
    // The engine works on its own line breaks (CR LF); EngineToBox turns the result back into the
    // box's breaks.
    const QString engineText = common::BoxToEngine(source);
    const QString result = m_toGreekOption->isChecked() ? ToGreek(engineText)
        : m_elot743Option->isChecked()                  ? ToElot743(engineText)
                                                        : ToGreeklish(engineText);
    m_resultBox->setPlainText(common::EngineToBox(result));
    // The whole result is selected, so the copy button and Ctrl+C take it all.
    m_resultBox->selectAll();
}

void ConverterWindow::onSpelledGreekChosen()
{
    // Dictionary spelling converts towards Greek, so the captions are the same as for
    // letter-by-letter Greek.
    showDirection(Direction::ToGreek);
    // The load is started once. Later clicks, including after a failed load, start no second load.
    if (m_dictionaryWatcher)
        return;
    m_dictionaryStatus->setText(QStringLiteral("Φόρτωση λεξικού…"));
    m_dictionaryStatus->show();
    m_dictionaryWatcher = new QFutureWatcher<common::DictionaryLoad>(this);
    // Connected before setFuture, so even a future that has already finished still reports to
    // onDictionaryLoaded.
    connect(m_dictionaryWatcher, &QFutureWatcherBase::finished, this,
            &ConverterWindow::onDictionaryLoaded);
    m_dictionaryWatcher->setFuture(common::LoadGreekDictionaryInBackground(
        common::DefaultGreekWordList(), common::DefaultDictionaryCacheFolder()));
}

void ConverterWindow::onDictionaryLoaded()
{
    const common::DictionaryLoad load = m_dictionaryWatcher->result();
    if (!load.dictionary) {
        // Without the dictionary the converter works as before.
        m_dictionaryStatus->setText(load.problem);
        // On failure the label stays visible with the problem text. The option is disabled and any
        // held conversion is dropped.
        m_spelledGreekOption->setEnabled(false);
        if (m_spelledGreekOption->isChecked())
            m_toGreekOption->setChecked(true);
        m_convertWhenLoaded = false;
        return;
    }
    m_dictionaryStatus->hide();
    m_speller = std::make_unique<GreeklishSpeller>(load.dictionary);
    // std::exchange clears the flag and returns its old value. The held conversion runs only if
    // the user has not since chosen another direction.
    if (std::exchange(m_convertWhenLoaded, false) && m_spelledGreekOption->isChecked())
        onConvertClicked();
}

void ConverterWindow::showSpelled()
{
    // The flag stops textChanged from dropping the words just set.
    m_fillingResult = true;
    m_resultBox->setPlainText(m_spelled.text);
    m_fillingResult = false;
    // Marks are drawn after the text is set, because their cursors point into the document that
    // setPlainText replaces.
    markSpelledWords();
    m_resultBox->selectAll();
}

void ConverterWindow::markSpelledWords()
{
    QList<QTextEdit::ExtraSelection> marks;
    for (const SpelledWord& word : m_spelled.words) {
        // One spelling means the word is known and has no alternative, so it gets no mark. An
        // empty list, a word not in the dictionary, is marked red; two or more, blue.
        if (word.spellings.size() == 1)
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_resultBox->document());
        // start and length are positions in the result box's text, cast to the int that
        // QTextCursor takes.
        mark.cursor.setPosition(int(word.start));
        mark.cursor.setPosition(int(word.start + word.length), QTextCursor::KeepAnchor);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        // Blue: other spellings to choose from; red: not in the dictionary.
        mark.format.setUnderlineColor(word.spellings.isEmpty() ? Qt::red : Qt::blue);
        marks.append(mark);
    }
    m_resultBox->setExtraSelections(marks);
}

void ConverterWindow::offerSpellings(const QPoint& at)
{
    // The click is mapped to a character position in the result.
    const int position = m_resultBox->cursorForPosition(at).position();
    for (qsizetype index = 0; index < m_spelled.words.size(); ++index) {
        const SpelledWord& word = m_spelled.words[index];
        // Both ends count, so a word at 0 with length 3 matches positions 0 to 3, including a
        // click just after its last letter.
        if (position < word.start || position > word.start + word.length)
            continue;
        // The first word that matches decides; with fewer than two spellings there is nothing to
        // offer.
        if (word.spellings.size() < 2)
            return;
        auto* menu = common::Named(new QMenu(this), QStringLiteral("spellingMenu"));
        // The menu deletes itself on close, and popup() returns at once.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // mid(1) leaves out the first spelling.
        for (const QString& spelling : word.spellings.mid(1)) {
            connect(menu->addAction(spelling), &QAction::triggered, this, [this, index, spelling] {
                // The words may have been cleared by the user's editing before the action fires,
                // so an index out of range does nothing.
                if (index >= m_spelled.words.size())
                    return;
                // Copied before ChooseSpelling changes m_spelled, so the old start and length
                // still locate the text to replace.
                const SpelledWord chosen = m_spelled.words[index];
                ChooseSpelling(m_spelled, index, spelling);
                QTextCursor cursor(m_resultBox->document());
                cursor.setPosition(int(chosen.start));
                cursor.setPosition(int(chosen.start + chosen.length), QTextCursor::KeepAnchor);
                m_fillingResult = true;
                // insertText replaces the selected old word. The guard keeps textChanged from
                // dropping the words.
                cursor.insertText(spelling);
                m_fillingResult = false;
                // Marks are drawn again from the words as ChooseSpelling left them.
                markSpelledWords();
            });
        }
        // at is in viewport coordinates, so it is mapped from the viewport to the screen.
        menu->popup(m_resultBox->viewport()->mapToGlobal(at));
        return;
    }
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click, not the end of a drag that selects text.
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // The filter works on the result box's viewport, which receives the text box's mouse events,
    // and only while spelled words exist.
    if ((press || release) && watched == m_resultBox->viewport() && !m_spelled.words.isEmpty()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return QMainWindow::eventFilter(watched, event);
        // A press records its point. A release counts as a click only if it lies within Qt's drag
        // distance of that point.
        const QPoint at = mouse->position().toPoint();
        if (press)
            m_pressedAt = at;
        else if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            offerSpellings(at);
    }
    // Every event is passed on, so the box still moves its cursor and selects text as usual.
    return QMainWindow::eventFilter(watched, event);
}

void ConverterWindow::onClearClicked()
{
    m_sourceBox->clear();
    // Clearing the result fires textChanged, which drops any spelled words and marks.
    m_resultBox->clear();
}

void ConverterWindow::onPasteClicked()
{
    // paste() inserts at the source box's cursor, replacing any selection, and the whole source is
    // then converted.
    m_sourceBox->paste();
    onConvertClicked();
}

void ConverterWindow::onCopyClicked()
{
    // Towards Greek the source box's selection is copied; for every other option, including the
    // dictionary one, the result box's selection.
    if (m_toGreekOption->isChecked())
        m_sourceBox->copy();
    else
        m_resultBox->copy();
    // The conversion after the copy replaces the result and selects it again.
    onConvertClicked();
}

void ConverterWindow::showDirection(Direction direction)
{
    const bool toGreek = direction == Direction::ToGreek;
    // The source is Greeklish only towards Greek; every other direction starts from Greek.
    m_sourceGroup->setTitle(toGreek ? QStringLiteral("Greeklish") : QStringLiteral("Ελληνικά"));
    m_resultGroup->setTitle(toGreek ? QStringLiteral("Ελληνικά")
                                : direction == Direction::ToElot743 ? QStringLiteral("ΕΛΟΤ 743")
                                                                    : QStringLiteral("Greeklish"));
}

void ConverterWindow::showAboutWindow()
{
    // The window's m_about, the shell and the picture folders go to the shared about-window code,
    // with this window as parent.
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), this);
}

} // namespace greeklish
