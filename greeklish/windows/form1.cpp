// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/windows/form1.h"

#include "common/core/line_breaks.h"
#include "common/widgets/text_box.h"
#include "greeklish/engine/transliteration.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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
    // Every copy from this box, the button's and the keyboard's, comes here, so the clipboard gets
    // common::SelectedText of the cursor's selection rather than the base class's text; the new
    // QMimeData is returned to Qt, which owns it from then on.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(common::SelectedText(textCursor()));
        return data;
    }
};

} // namespace

// Builds the whole window in the constructor: two frames, a text box in each, the direction
// options, the four buttons inside the first frame and an about entry in the menu bar, then
// connects each to its handler.
Form1::Form1(common::Shell& shell, QWidget* parent)
    : QMainWindow(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Μετατροπές Greeklish"));

    auto* central = new QWidget(this);
    Frame1 = new QGroupBox(QStringLiteral("Greeklish"), central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(QStringLiteral("Ελληνικά"), central);
    Frame2->setObjectName(QStringLiteral("Frame2"));

    for (int i = 0; i < 2; ++i) {
        // Index 0 is the source box in Frame1 and index 1 the result box in Frame2; the handlers
        // below depend on that order.
        TextBox1[i] = new UnicodeTextBox(i == 0 ? Frame1 : Frame2);
        TextBox1[i]->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
    }
    Option1[0] = new QRadioButton(QStringLiteral("σε Ελληνικά"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("σε Greeklish"), Frame1);
    for (int i = 0; i < 2; ++i)
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // To Greek is the starting direction, and the frame captions set above already match what
    // Option1_Click(0) would give, so no call is needed here.
    Option1[0]->setChecked(true);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, Frame1);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Command1 = button("Command1", QStringLiteral("Μετατροπή"));
    Command2 = button("Command2", QStringLiteral("Καθάρισμα"));
    Command3 = button("Command3", QStringLiteral("Επικόλληση"));
    Command4 = button("Command4", QStringLiteral("Αντιγραφή"));

    auto* options = new QHBoxLayout;
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    options->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* source = new QVBoxLayout(Frame1);
    // Stretch 1 gives the source box the spare height in its frame, leaving the options and
    // buttons at their natural size.
    source->addWidget(TextBox1[0], 1);
    source->addLayout(options);
    source->addLayout(buttons);
    auto* result = new QVBoxLayout(Frame2);
    result->addWidget(TextBox1[1]);
    auto* layout = new QVBoxLayout(central);
    // Equal stretch makes the two frames split the window's height evenly.
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame2, 1);
    setCentralWidget(central);

    QAction* info = menuBar()->addAction(QStringLiteral("Πληροφορίες"));
    info->setObjectName(QStringLiteral("Info"));

    // buttons -> handlers
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // options -> frame captions
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    // menu -> about window
    connect(info, &QAction::triggered, this, &Form1::Info_Click);

    resize(640, 520);
}

void Form1::Command1_Click()
{
    // An empty source returns at once and leaves the result box untouched.
    const QString source = common::BoxText(*TextBox1[0]);
    if (source.isEmpty())
        return;
    TextBox1[1]->clear();
    const QString engineText = common::BoxToEngine(source);
    // Only Option1[0] is tested: when it is not checked, the direction is to Greeklish.
    const QString result = Option1[0]->isChecked() ? ToGreek(engineText) : ToGreeklish(engineText);
    TextBox1[1]->setPlainText(common::EngineToBox(result));
    // The whole result is left selected, so a copy from the result box takes all of it.
    TextBox1[1]->selectAll();
}

void Form1::Command2_Click()
{
    TextBox1[0]->clear();
    TextBox1[1]->clear();
}

void Form1::Command3_Click()
{
    // Pastes at the source box's cursor and converts straight away; if the source is still empty
    // afterwards, nothing else happens.
    TextBox1[0]->paste();
    Command1_Click();
}

void Form1::Command4_Click()
{
    // With "σε Ελληνικά" checked, the copy comes from the source box, otherwise from the result
    // box. Either way it goes through UnicodeTextBox, so no-break spaces are kept, and the
    // conversion then runs again.
    if (Option1[0]->isChecked())
        TextBox1[0]->copy();
    else
        TextBox1[1]->copy();
    Command1_Click();
}

void Form1::Option1_Click(int index)
{
    // Index 0 (to Greek) captions the source "Greeklish" and the result "Ελληνικά"; index 1 swaps
    // them.
    Frame1->setTitle(index == 0 ? QStringLiteral("Greeklish") : QStringLiteral("Ελληνικά"));
    Frame2->setTitle(index == 0 ? QStringLiteral("Ελληνικά") : QStringLiteral("Greeklish"));
}

void Form1::Info_Click()
{
    // m_about is a QPointer, so it becomes null by itself once the about window it tracks is
    // destroyed.
    common::Form3::Open(m_about, m_shell, common::AboutPictureFolders(), this);
}

} // namespace greeklish
