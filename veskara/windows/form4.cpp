// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/form4.h"

#include "common/browser/browser.h"
#include "common/core/line_breaks.h"
#include "veskara/engine/markup_tables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veskara {

Form4::Form4(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"Form4"_s);
    setWindowTitle(u"Form4"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    Frame2 = new QGroupBox(u"Εκτεταμένη Σήμανση"_s, this);
    Frame2->setObjectName(u"Frame2"_s);
    const QString captions[] = {u"Ψιλή"_s,   u"Δασεία"_s,      u"Οξεία"_s,
                                u"Βαρεία"_s, u"Περισπωμένη"_s, u"Υπογεγραμμένη"_s};
    auto* buttons = new QHBoxLayout(Frame2);
    for (int i = 0; i < 6; ++i) {
        Command1[i] = new QPushButton(captions[i], Frame2);
        Command1[i]->setObjectName(u"Command1_%1"_s.arg(i));
        buttons->addWidget(Command1[i]);
        // buttons -> the order of the marks
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    Frame1 = new QGroupBox(u"Πολυτονικό Κείμενο"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    TextBox1 = new QPlainTextEdit(Frame1);
    TextBox1->setObjectName(u"TextBox1"_s);
    QFont font = TextBox1->font();
    const QString family = common::PolytonicFallbackFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(font.pointSize() + 3);
    TextBox1->setFont(font);
    auto* text = new QVBoxLayout(Frame1);
    text->addWidget(TextBox1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addWidget(Frame1, 1);
    resize(680, 480);

    Form_Load();
}

QString Form4::CharacterList()
{
    QString list;
    for (int row = 1; row < MarkupRowCount; ++row) {
        // The number as a decimal conversion writes it, with the place of its sign kept blank.
        const int code = MarkupCode(row);
        list += u' ' + QString::number(code) + u':' + QChar(char16_t(code)) + u"\r\n"_s;
    }
    return list;
}

void Form4::Form_Load()
{
    TextBox1->setPlainText(common::EngineToBox(CharacterList()));
}

void Form4::Command1_Click(int index)
{
    // A breathing may still take an accent or the iota subscript, an accent only the iota
    // subscript, the iota subscript nothing.
    const int last = index <= 1 ? 1 : index <= 4 ? 4 : 5;
    for (int i = 0; i <= last; ++i)
        Command1[i]->setEnabled(false);
}

} // namespace veskara
