// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/windows/converter_window.h"

#include "common/core/line_breaks.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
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
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(common::SelectedText(textCursor()));
        return data;
    }
};

} // namespace

ConverterWindow::ConverterWindow(const common::ProgramServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_shell(services.shell)
{
    setObjectName(QStringLiteral("converterWindow"));
    setWindowTitle(QStringLiteral("Μετατροπές Greeklish"));

    auto* central = new QWidget(this);
    m_sourceGroup = new QGroupBox(QStringLiteral("Greeklish"), central);
    m_sourceGroup->setObjectName(QStringLiteral("sourceGroup"));
    m_resultGroup = new QGroupBox(QStringLiteral("Ελληνικά"), central);
    m_resultGroup->setObjectName(QStringLiteral("resultGroup"));

    m_sourceBox = new UnicodeTextBox(m_sourceGroup);
    m_sourceBox->setObjectName(QStringLiteral("sourceBox"));
    m_resultBox = new UnicodeTextBox(m_resultGroup);
    m_resultBox->setObjectName(QStringLiteral("resultBox"));
    m_toGreekOption = new QRadioButton(QStringLiteral("σε Ελληνικά"), m_sourceGroup);
    m_toGreeklishOption = new QRadioButton(QStringLiteral("σε Greeklish"), m_sourceGroup);
    m_toGreekOption->setObjectName(QStringLiteral("toGreekOption"));
    m_toGreeklishOption->setObjectName(QStringLiteral("toGreeklishOption"));
    m_toGreekOption->setChecked(true);

    auto button = [this](const QString& caption, const QString& name) {
        return common::Named(new QPushButton(caption, m_sourceGroup), name);
    };
    m_convertButton = button(QStringLiteral("Μετατροπή"), QStringLiteral("convertButton"));
    m_clearButton = button(QStringLiteral("Καθάρισμα"), QStringLiteral("clearButton"));
    m_pasteButton = button(QStringLiteral("Επικόλληση"), QStringLiteral("pasteButton"));
    m_copyButton = button(QStringLiteral("Αντιγραφή"), QStringLiteral("copyButton"));

    auto* options = new QHBoxLayout;
    options->addWidget(m_toGreekOption);
    options->addWidget(m_toGreeklishOption);
    options->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_convertButton, m_clearButton, m_pasteButton, m_copyButton})
        buttons->addWidget(b);
    auto* source = new QVBoxLayout(m_sourceGroup);
    source->addWidget(m_sourceBox, 1);
    source->addLayout(options);
    source->addLayout(buttons);
    auto* result = new QVBoxLayout(m_resultGroup);
    result->addWidget(m_resultBox);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_sourceGroup, 1);
    layout->addWidget(m_resultGroup, 1);
    setCentralWidget(central);

    QAction* info = menuBar()->addAction(QStringLiteral("Πληροφορίες"));
    info->setObjectName(QStringLiteral("aboutAction"));

    // buttons -> handlers
    connect(m_convertButton, &QPushButton::clicked, this, &ConverterWindow::onConvertClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &ConverterWindow::onClearClicked);
    connect(m_pasteButton, &QPushButton::clicked, this, &ConverterWindow::onPasteClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &ConverterWindow::onCopyClicked);
    // direction options -> group captions
    connect(m_toGreekOption, &QRadioButton::clicked, this, [this] { showDirection(true); });
    connect(m_toGreeklishOption, &QRadioButton::clicked, this, [this] { showDirection(false); });
    // menu -> about window
    connect(info, &QAction::triggered, this, &ConverterWindow::showAboutWindow);

    common::ResizeToFitScreen(*this, QSize(640, 520));
    m_sourceBox->setFocus();
}

void ConverterWindow::onConvertClicked()
{
    const QString source = common::BoxText(*m_sourceBox);
    if (source.isEmpty())
        return;
    m_resultBox->clear();
    const QString engineText = common::BoxToEngine(source);
    const QString result =
        m_toGreekOption->isChecked() ? ToGreek(engineText) : ToGreeklish(engineText);
    m_resultBox->setPlainText(common::EngineToBox(result));
    m_resultBox->selectAll();
}

void ConverterWindow::onClearClicked()
{
    m_sourceBox->clear();
    m_resultBox->clear();
}

void ConverterWindow::onPasteClicked()
{
    m_sourceBox->paste();
    onConvertClicked();
}

void ConverterWindow::onCopyClicked()
{
    if (m_toGreekOption->isChecked())
        m_sourceBox->copy();
    else
        m_resultBox->copy();
    onConvertClicked();
}

void ConverterWindow::showDirection(bool toGreek)
{
    m_sourceGroup->setTitle(toGreek ? QStringLiteral("Greeklish") : QStringLiteral("Ελληνικά"));
    m_resultGroup->setTitle(toGreek ? QStringLiteral("Ελληνικά") : QStringLiteral("Greeklish"));
}

void ConverterWindow::showAboutWindow()
{
    common::AboutWindow::openOrRaise(m_about, m_shell, common::AboutPictureFolders(), this);
}

} // namespace greeklish
