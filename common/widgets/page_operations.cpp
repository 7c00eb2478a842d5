// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/page_operations.h"

#include "common/browser/page_view.h"
#include "common/core/app_folder.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/page/page_texts.h"
#include "common/widgets/dialogs.h"
#include "common/widgets/shell.h"
#include "common/widgets/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

namespace common {

PageOperations::PageOperations(PageProgram program, PageControls controls, Dialogs& dialogs,
                               Shell& shell)
    : m_program(std::move(program))
    , m_controls(controls)
    , m_dialogs(dialogs)
    , m_shell(shell)
{
    Q_ASSERT(m_program.pageMissing && m_program.writeNewPage && m_program.writeEmptiedPage);
    Q_ASSERT(m_controls.preview && m_controls.pagePathBox && m_controls.paragraphCounter &&
             m_controls.editBox);
    Q_ASSERT(m_program.kind == PageProgram::Kind::Editor || m_controls.clipboardBox);
}

PageOperations::~PageOperations() = default;

QString PageOperations::openPageAtLoad(const QString& appFolder)
{
    m_controls.preview->setOffline(true);
    m_pagePath = JoinPath(appFolder, m_program.pageFileName);
    m_controls.pagePathBox->setText(m_pagePath);
    // A FIFO or a device in the page's place would hang the reader or fill the memory, the
    // preview's too: it is neither read, written nor shown.
    if (const std::optional<QString> refusal = RegularFileRefusal(m_pagePath, MaxPageFileBytes)) {
        m_readOnly = PageRefusedMessage(m_pagePath, *refusal);
        m_dialogs.message(*m_readOnly, m_program.caption, Buttons::Ok, Icon::Exclamation);
        showNotice(ReadOnlyPageNotice(m_pagePath));
        return m_pagePath;
    }
    takePage();
    if (m_program.pageMissing(m_pagePath) && !m_readOnly)
        m_program.writeNewPage(m_pagePath);
    m_controls.preview->navigate(m_pagePath);
    return m_pagePath;
}

void PageOperations::takePage()
{
    auto lock = std::make_unique<QLockFile>(m_pagePath + QStringLiteral(".lock"));
    // Held as long as the window is open, however long: only a lock whose process has ended
    // is stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return;
    }
    // A folder where no lock can be made cannot take the page either: its writes say why.
    if (lock->error() != QLockFile::LockFailedError)
        return;
    qint64 process = 0;
    QString host, program;
    lock->getLockInfo(&process, &host, &program);
    m_readOnly = PageInUseMessage(m_pagePath, process);
    m_dialogs.message(*m_readOnly, m_program.caption, Buttons::Ok, Icon::Exclamation);
    showNotice(ReadOnlyPageNotice(m_pagePath));
}

bool PageOperations::mayWritePage()
{
    if (!m_readOnly)
        return true;
    showNotice(ReadOnlyPageNotice(m_pagePath));
    return false;
}

void PageOperations::showNotice(const QString& text)
{
    auto* window = qobject_cast<QMainWindow*>(m_controls.editBox->window());
    if (!window)
        return;
    QStatusBar* line = window->findChild<QStatusBar*>(QStringLiteral("noticeLine"));
    if (!line) {
        if (text.isEmpty())
            return;
        line = window->statusBar();
        line->setObjectName(QStringLiteral("noticeLine"));
        line->setAccessibleName(QStringLiteral("Μηνύματα σελίδας"));
        line->setSizeGripEnabled(false);
    }
    if (text.isEmpty())
        line->clearMessage();
    else if (line->currentMessage() != text)
        line->showMessage(text);
}

void PageOperations::pageRelease()
{
    if (!mayWritePage())
        return;
    const Answer answer = m_dialogs.choose(PageReleaseQuestion(m_pagePath), m_program.caption,
                                           PageReleaseWholeButton(), PageReleaseContentButton());
    if (answer != Answer::Yes && answer != Answer::No)
        return;
    deletePageFile();
    // Asked again rather than trusting the deletion: only a page that is really gone is
    // rewritten empty, so a failed deletion keeps the old page whole.
    const bool missing = m_program.pageMissing(m_pagePath);
    if (answer == Answer::No && missing)
        m_program.writeEmptiedPage(m_pagePath);
    m_controls.preview->navigate(m_pagePath);
}

bool PageOperations::deletePageFile()
{
    if (QFile::remove(m_pagePath))
        return true;
    m_dialogs.message(DeleteFailedMessage(m_pagePath), m_program.caption, Buttons::Ok, Icon::None);
    return false;
}

void PageOperations::openPageInBrowser()
{
    const QUrl page = QUrl::fromLocalFile(m_pagePath);
    if (m_program.kind == PageProgram::Kind::Previewer) {
        m_shell.open(page);
        return;
    }
    // A missing page has no program to open it, as with any file that is not there.
    if (!QFileInfo::exists(m_pagePath) || !m_shell.open(page))
        m_dialogs.message(NoBrowserMessage(m_pagePath), m_program.caption, Buttons::Ok,
                          Icon::Exclamation);
}

void PageOperations::reload()
{
    if (m_program.kind == PageProgram::Kind::Editor)
        m_controls.preview->refresh();
    else
        m_controls.preview->navigate(m_pagePath);
}

void PageOperations::clear()
{
    // One step of the box's undo history, not QPlainTextEdit::clear(), which forgets it: Ctrl+Z
    // brings the text back.
    QTextCursor all(m_controls.editBox->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    m_controls.paragraphCounter->setText(ParagraphCounterCaption(0));
}

void PageOperations::paste()
{
    if (m_program.kind == PageProgram::Kind::Editor) {
        m_controls.editBox->paste();
        return;
    }
    // The hidden box takes just what is pasted now, so that a second paste does not bring the
    // text of an earlier copy or paste along with it.
    QPlainTextEdit* channel = m_controls.clipboardBox;
    channel->clear();
    channel->paste();
    const QString pasted = BoxText(*channel);
    if (pasted.isEmpty())
        return;
    QTextCursor end(m_controls.editBox->document());
    end.movePosition(QTextCursor::End);
    end.insertText(pasted);
}

void PageOperations::copy()
{
    if (m_program.kind == PageProgram::Kind::Editor) {
        m_controls.editBox->selectAll();
        QGuiApplication::clipboard()->clear();
        m_controls.editBox->copy();
        return;
    }
    copyThroughClipboardBox(SelectedText(m_controls.editBox->textCursor()));
}

void PageOperations::cut()
{
    Q_ASSERT(m_controls.clipboardBox);
    QTextCursor cursor = m_controls.editBox->textCursor();
    const QString taken = SelectedText(cursor);
    cursor.removeSelectedText();
    m_controls.editBox->setTextCursor(cursor);
    copyThroughClipboardBox(taken);
}

void PageOperations::selectAll()
{
    m_controls.editBox->selectAll();
}

void PageOperations::copyThroughClipboardBox(const QString& text)
{
    QGuiApplication::clipboard()->clear();
    QPlainTextEdit* channel = m_controls.clipboardBox;
    channel->setPlainText(text);
    channel->selectAll();
    channel->copy(); // nothing selected when the text is empty: the clipboard stays empty
}

namespace {

/// Delivers the main window's close event itself, so that it knows whether the window
/// accepted it, and then ends the program.
class EndProgramFilter : public QObject
{
public:
    EndProgramFilter(QWidget& mainWindow, std::function<void()> quit)
        : QObject(&mainWindow)
        , m_mainWindow(mainWindow)
        , m_quit(std::move(quit))
    { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_mainWindow || event->type() != QEvent::Close)
            return false;
        static_cast<QObject&>(m_mainWindow).event(event); // QObject::event is public
        if (!event->isAccepted())
            return true;
        QList<QPointer<QWidget>> others;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &m_mainWindow)
                others.append(window);
        }
        for (const QPointer<QWidget>& window : others) {
            if (window && window->isVisible())
                window->close();
        }
        if (m_quit)
            m_quit();
        else
            QCoreApplication::quit();
        return true;
    }

private:
    QWidget& m_mainWindow;
    std::function<void()> m_quit;
};

} // namespace

void EndProgramWhenClosed(QWidget& mainWindow, std::function<void()> quit)
{
    mainWindow.installEventFilter(new EndProgramFilter(mainWindow, std::move(quit)));
}

} // namespace common
