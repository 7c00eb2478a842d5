// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/windows/text_file_panel.h"

#include "common/core/line_breaks.h"
#include "common/core/text_files.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/window_setup.h"
#include "numerel/windows/calculator_fonts.h"
#include "numerel/windows/job_progress.h"
#include "numerel/windows/texts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPromise>
#include <QRadioButton>
#include <QtConcurrent/QtConcurrentRun>

namespace numerel {
namespace {

// Spaces (U+0020 only) off both ends.
QString TrimSpaces(const QString& text)
{
    // Two indices close in from each end. An empty or all-space text gives first == end and an
    // empty result, and tabs and other whitespace are kept.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

} // namespace

// The dialogs, jobs and word box are held by reference, so they must outlive the panel. The word
// box is the other text a search may go through.
TextFilePanel::TextFilePanel(common::Dialogs& dialogs, JobProgress& jobs, QPlainTextEdit& wordBox,
                             QWidget* area, QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_jobs(jobs)
    , m_wordBox(wordBox)
{
    m_searchedTextGroup = new QGroupBox(QStringLiteral("Κείμενο"), area);
    common::Named(m_searchedTextGroup, QStringLiteral("searchedTextGroup"));
    m_fileTextOption = new QRadioButton(QStringLiteral("Αρχείο"), m_searchedTextGroup);
    common::Named(m_fileTextOption, QStringLiteral("fileTextOption"));
    m_wordTextOption = new QRadioButton(QStringLiteral("Εισαγωγής"), m_searchedTextGroup);
    common::Named(m_wordTextOption, QStringLiteral("wordTextOption"));
    // The file's text is the choice checked at start.
    m_fileTextOption->setChecked(true);
    m_fileTextBox = new QPlainTextEdit(area);
    common::Named(m_fileTextBox, QStringLiteral("fileTextBox"));
    m_fileTextBox->setFont(TextFont());
    m_fileTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_fileTextBox->setTabChangesFocus(true);
    m_fileTextOption->setAccessibleName(QStringLiteral("Αναζήτηση στο κείμενο αρχείου"));
    m_wordTextOption->setAccessibleName(QStringLiteral("Αναζήτηση στις λέξεις εισαγωγής"));
    m_fileTextBox->setAccessibleName(QStringLiteral("Κείμενο αρχείου"));

    auto* options = new QHBoxLayout(m_searchedTextGroup); // side by side: one row less
    options->addWidget(m_fileTextOption);
    options->addWidget(m_wordTextOption);

    // the reading -> progress display and the file's box
    connect(&m_reading, &QFutureWatcherBase::progressValueChanged, &m_jobs, &JobProgress::show);
    // The same progress path as the search: each reported value goes straight to the shared
    // display.
    connect(&m_reading, &QFutureWatcherBase::finished, this, &TextFilePanel::fileDone);
}

TextFilePanel::~TextFilePanel()
{
    // A running reading reports to this panel: stop it before the panel goes.
    m_reading.disconnect(this);
    // Disconnecting first keeps fileDone from running on a panel being destroyed. Cancelling and
    // waiting lets the reading stop before its watcher goes.
    if (m_reading.isRunning()) {
        m_reading.cancel();
        m_reading.waitForFinished();
    }
}

QPlainTextEdit* TextFilePanel::searchedBox() const
{
    // The two radio buttons share a parent and so exclude each other; when the file option is not
    // checked, the word box is searched.
    return m_fileTextOption->isChecked() ? m_fileTextBox : &m_wordBox;
}

void TextFilePanel::openTextFile()
{
    // Only one job may run at a time, so nothing opens while another job is busy.
    if (m_jobs.busy())
        return;
    const QString path =
        m_dialogs.openFile(QStringLiteral("Αρχείο κειμένου TXT"), QStringLiteral("*.txt (*.txt)"));
    // An empty path, meaning no file was chosen, starts nothing and leaves the display alone.
    if (path.isEmpty())
        return;
    m_jobs.start();
    // The path is kept for the message in fileDone; the worker gets its own copy of it.
    m_loadingPath = path;
    m_reading.setFuture(QtConcurrent::run([path](QPromise<QString>& promise) {
        common::UserTextReadControl control;
        control.progress = ProgressTo(promise);
        control.cancelled = [&] { return promise.isCanceled(); };
        // The reader's result is always added, even after a cancel; fileDone treats an empty text
        // as a failed reading.
        promise.addResult(common::ReadUserTextFile(path, control));
    }));
}

void TextFilePanel::fileDone()
{
    m_jobs.showFinal(m_reading);
    const QString text =
        m_reading.future().resultCount() > 0 ? m_reading.future().result() : QString();
    m_jobs.end();
    // An empty file and a failed reading both arrive as an empty text and get the same message.
    if (!text.isEmpty()) {
        // Spaces are trimmed off both ends before the engine's line breaks are turned into the
        // box's.
        m_fileTextBox->setPlainText(common::EngineToBox(TrimSpaces(text)));
    } else {
        m_dialogs.message(QStringLiteral("Λάθος κατά την ανάγνωση του αρχείου \"") + m_loadingPath +
                              QStringLiteral("\"."),
                          MessageCaption(), common::Buttons::Ok, common::Icon::Exclamation);
    }
    // fileLoaded is emitted after a failure as well as after a success.
    emit fileLoaded();
}

} // namespace numerel
