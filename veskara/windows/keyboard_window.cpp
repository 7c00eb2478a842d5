// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/keyboard_window.h"

#include "common/browser/browser.h"
#include "common/core/line_breaks.h"
#include "common/widgets/window_setup.h"
#include "veskara/engine/markup_tables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

/// The combining mark of each mark button, in the buttons' order: psili, dasia, oxia (as
/// tonos), varia, perispomeni, ypogegrammeni.
constexpr char16_t CombiningMarks[] = {u'\u0313', u'\u0314', u'\u0301',
                                       u'\u0300', u'\u0342', u'\u0345'};

/// The line of the list for a row.
QString ListLine(int row)
{
    // The number as a decimal conversion writes it, with the place of its sign kept blank.
    const int code = MarkupCode(row);
    return u' ' + QString::number(code) + u':' + QChar(char16_t(code)) + u"\r\n"_s;
}

/// Whether the row's character is a letter that carries every one of the marks. Read from the
/// character's canonical decomposition, so that the capital alpha with tonos, which the table
/// keys as the letter itself ("Ά"), counts as the alpha with oxia that it is.
bool CarriesMarks(int row, const QList<int>& marks)
{
    const QString parts =
        QString(QChar(char16_t(MarkupCode(row)))).normalized(QString::NormalizationForm_D);
    if (parts.isEmpty() || !parts.front().isLetter())
        return false;
    for (int mark : marks) {
        if (!parts.contains(QChar(CombiningMarks[mark])))
            return false;
    }
    return true;
}

} // namespace

KeyboardWindow::KeyboardWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"keyboardWindow"_s);
    // The window opens from the menu item of the same name.
    setWindowTitle(u"Εικονικό Πληκτρολόγιο"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    m_marksGroup = new QGroupBox(u"Εκτεταμένη Σήμανση"_s, this);
    m_marksGroup->setObjectName(u"marksGroup"_s);
    const QString captions[] = {u"Ψιλή"_s,   u"Δασεία"_s,      u"Οξεία"_s,
                                u"Βαρεία"_s, u"Περισπωμένη"_s, u"Υπογεγραμμένη"_s};
    auto* buttons = new QHBoxLayout(m_marksGroup);
    for (int i = 0; i < 6; ++i) {
        m_markButtons[i] = new QPushButton(captions[i], m_marksGroup);
        m_markButtons[i]->setObjectName(u"markButton%1"_s.arg(i));
        buttons->addWidget(m_markButtons[i]);
        // buttons -> the order of the marks, the letters that carry them
        connect(m_markButtons[i], &QPushButton::clicked, this, [this, i] { onMarkChosen(i); });
    }
    m_showAllButton = new QPushButton(u"Όλα"_s, m_marksGroup);
    m_showAllButton->setObjectName(u"showAllButton"_s);
    m_showAllButton->setToolTip(u"Δείχνει ξανά όλους τους χαρακτήρες, με όλα τα σημεία"_s);
    buttons->addWidget(m_showAllButton);
    connect(m_showAllButton, &QPushButton::clicked, this, &KeyboardWindow::onShowAllClicked);

    m_textGroup = new QGroupBox(u"Πολυτονικό Κείμενο"_s, this);
    m_textGroup->setObjectName(u"textGroup"_s);
    m_characterBox = new QPlainTextEdit(m_textGroup);
    m_characterBox->setObjectName(u"characterBox"_s);
    m_characterBox->setToolTip(
        u"Διπλό κλικ ή Enter σε μια γραμμή γράφει τη σήμανσή της στα γραφόμενα"_s);
    QFont font = m_characterBox->font();
    const QString family = common::PolytonicFallbackFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(font.pointSize() + 3);
    m_characterBox->setFont(font);
    // a line of the list chosen -> its markup
    m_characterBox->installEventFilter(this);
    m_characterBox->viewport()->installEventFilter(this);
    auto* text = new QVBoxLayout(m_textGroup);
    text->addWidget(m_characterBox);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_marksGroup);
    layout->addWidget(m_textGroup, 1);
    common::ResizeToFitScreen(*this, QSize(680, 480));

    fillCharacterList();
}

QString KeyboardWindow::characterList()
{
    QString list;
    for (int row = 1; row < MarkupRowCount; ++row)
        list += ListLine(row);
    return list;
}

QString KeyboardWindow::characterList(const QList<int>& marks)
{
    QString list;
    for (int row = 1; row < MarkupRowCount; ++row) {
        if (CarriesMarks(row, marks))
            list += ListLine(row);
    }
    return list;
}

std::optional<QString> KeyboardWindow::markupOfLine(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    bool number = false;
    const int code = line.first(std::max<qsizetype>(colon, 0)).trimmed().toInt(&number);
    if (colon < 0 || !number || code <= 0 || code > 0xFFFF)
        return std::nullopt;
    if (line.sliced(colon + 1).trimmed() != QChar(char16_t(code)))
        return std::nullopt;
    for (int row = 1; row < MarkupRowCount; ++row) {
        if (MarkupCode(row) == code)
            return MarkupKey(row).toString();
    }
    return std::nullopt;
}

void KeyboardWindow::fillCharacterList()
{
    m_characterBox->setPlainText(common::EngineToBox(characterList()));
}

void KeyboardWindow::onMarkChosen(int index)
{
    // A breathing may still take an accent or the iota subscript, an accent only the iota
    // subscript, the iota subscript nothing.
    const int last = index <= 1 ? 1 : index <= 4 ? 4 : 5;
    for (int i = 0; i <= last; ++i)
        m_markButtons[i]->setEnabled(false);
    m_chosenMarks.append(index);
    m_characterBox->setPlainText(common::EngineToBox(characterList(m_chosenMarks)));
}

void KeyboardWindow::onShowAllClicked()
{
    m_chosenMarks.clear();
    for (QPushButton* button : m_markButtons)
        button->setEnabled(true);
    fillCharacterList();
}

bool KeyboardWindow::chooseLine(const QTextCursor& cursor)
{
    const std::optional<QString> markup = markupOfLine(cursor.block().text());
    if (!markup)
        return false;
    emit markupChosen(*markup);
    return true;
}

bool KeyboardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Return on a line of the list chooses it; on any other text it breaks the line as usual.
    if (watched == m_characterBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return chooseLine(m_characterBox->textCursor());
    }
    if (watched == m_characterBox->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton)
            return chooseLine(m_characterBox->cursorForPosition(click->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace veskara
