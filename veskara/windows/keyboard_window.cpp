// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/keyboard_window.h"

#include "common/browser/browser.h"
#include "common/core/line_breaks.h"
#include "common/widgets/window_setup.h"
#include "veskara/engine/markup_tables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {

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
        // buttons -> the order of the marks
        connect(m_markButtons[i], &QPushButton::clicked, this, [this, i] { onMarkChosen(i); });
    }

    m_textGroup = new QGroupBox(u"Πολυτονικό Κείμενο"_s, this);
    m_textGroup->setObjectName(u"textGroup"_s);
    m_characterBox = new QPlainTextEdit(m_textGroup);
    m_characterBox->setObjectName(u"characterBox"_s);
    QFont font = m_characterBox->font();
    const QString family = common::PolytonicFallbackFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(font.pointSize() + 3);
    m_characterBox->setFont(font);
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
    for (int row = 1; row < MarkupRowCount; ++row) {
        // The number as a decimal conversion writes it, with the place of its sign kept blank.
        const int code = MarkupCode(row);
        list += u' ' + QString::number(code) + u':' + QChar(char16_t(code)) + u"\r\n"_s;
    }
    return list;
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
}

} // namespace veskara
