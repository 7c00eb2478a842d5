// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLockFile;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace common {

class Dialogs;
class PageView;
class Shell;

/// What a page program (the polytonic editor or the forum-post previewer) plugs into the shared
/// page operations. Every hook gets the page's full path.
struct PageProgram
{
    /// The two programs differ in "Iexplorer", "Ανανέωση" and the clipboard buttons.
    enum class Kind { Editor, Previewer };

    Kind kind = Kind::Editor;
    /// The page file's name in the program's folder: "Veskara.htm", "marlet.htm".
    QString pageFileName;
    /// The caption of the program's message boxes: "Veskara", "Marlet".
    QString caption;
    /// The program's page-missing check: true when the page cannot be opened or read. The editor
    /// also takes the page's font here, as its check does.
    std::function<bool(const QString& pagePath)> pageMissing;
    /// Writes a new page at start, when the check found none: the editor its sample passage, the
    /// previewer one empty line. The writer reports its own failures.
    std::function<void(const QString& pagePath)> writeNewPage;
    /// Writes the emptied page after "Σβήσιμο" answered No: the program's line list set to two
    /// empty entries, then its page writer.
    std::function<void(const QString& pagePath)> writeEmptiedPage;
};

/// The controls of the main window that the operations work on. The window keeps owning them.
struct PageControls
{
    PageView* preview = nullptr;
    QLineEdit* pagePathBox = nullptr;
    QLabel* paragraphCounter = nullptr; // "Παράγραφοι = N"
    QPlainTextEdit* editBox = nullptr; // where the user writes the markup or the post
    /// The previewer's hidden box, through which its clipboard buttons pass; unused by the
    /// editor.
    QPlainTextEdit* clipboardBox = nullptr;
};

/// The page operations the polytonic editor and the forum-post previewer share: opening the
/// page at start, deleting it or its content, opening it in the user's own browser, reloading
/// the preview, emptying the editing box and the clipboard buttons. Each is one button's whole
/// handler; every message goes through `Dialogs`, every outside opening through `Shell`.
class PageOperations
{
public:
    PageOperations(PageProgram program, PageControls controls, Dialogs& dialogs, Shell& shell);
    ~PageOperations();

    /// The page file's full path; empty until openPageAtLoad.
    const QString& pagePath() const { return m_pagePath; }

    /// Part of the main window's load: puts the preview offline, sets the page path from the
    /// program's folder, writes a new page when the check finds none, shows the page in the
    /// preview and its path in the page-path box. Returns the page path.
    ///
    /// Only one window writes a page: the load takes the page's lock (a file beside it, named
    /// after it with ".lock"; a lock left by a process that has ended is taken over). When
    /// another window, of this process or another, holds it, or the page is something the
    /// program does not read (a FIFO, a device, a folder, a file too large), the load says so
    /// and the page is read-only for this window: nothing is written or deleted, and the preview
    /// still shows the page when it is one.
    QString openPageAtLoad(const QString& appFolder);

    /// Whether this window writes the page (see openPageAtLoad). The programs ask before each
    /// write; while it is false, the window's status line says so.
    bool mayWritePage();

    /// A line in the main window's status line, for what must not stop the typing (a box would
    /// take the keys typed next). An empty text clears it.
    void showNotice(const QString& text);

    /// "Σβήσιμο": asks whether to delete the whole page (Yes), only its content (No) or nothing
    /// (Cancel). Yes and No delete the file; after No, when the file is really gone, the
    /// emptied page is written. Then the preview shows the page path again (after Yes, an
    /// empty page). Cancel changes nothing, not even the preview.
    void pageRelease();

    /// Deletes the page file; on failure shows "Λάθος κατά την διαγραφή του <path>". Returns
    /// whether the file was deleted.
    bool deletePageFile();

    /// "Iexplorer": hands the page to the desktop as a file address (never a command line).
    /// The editor warns when the page is missing or the desktop refuses it; the previewer
    /// reports nothing.
    void openPageInBrowser();

    /// "Ανανέωση": the editor reloads whatever the preview shows; the previewer shows
    /// the page file again, also after the user followed a link away from it.
    void reload();

    /// "Καθαρισμός": empties the editing box and sets the counter to
    /// "Παράγραφοι = 0". The page and the preview are left alone.
    void clear();

    /// "Επικόλληση". Editor: the clipboard's text replaces the selection at the caret.
    /// Previewer: the clipboard's text passes through the hidden box and is added at the end of
    /// the post, wherever the caret is.
    void paste();

    /// "Αντιγραφή". Editor: the whole editing text goes to the clipboard (and is left
    /// selected). Previewer: the selected text goes to the clipboard through the hidden box; the
    /// clipboard ends empty when nothing is selected.
    void copy();

    /// "Αποκοπή" (previewer): the selected text leaves the editing box and goes to the
    /// clipboard through the hidden box; with nothing selected the clipboard ends empty.
    void cut();

    /// "Επιλογή Όλων" (previewer): selects the whole editing text.
    void selectAll();

private:
    void copyThroughClipboardBox(const QString& text);
    /// Takes the page's lock; otherwise tells why the page is read-only here.
    void takePage();

    PageProgram m_program;
    PageControls m_controls;
    Dialogs& m_dialogs;
    Shell& m_shell;
    QString m_pagePath;
    std::unique_ptr<QLockFile> m_lock;
    /// Why this window does not write the page; nothing while it does.
    std::optional<QString> m_readOnly;
};

/// Makes closing `mainWindow` end the whole program: once its close is accepted, every other
/// window of the program is closed too (the about window, the keyboard window...) and `quit`
/// runs (QCoreApplication::quit when not given).
void EndProgramWhenClosed(QWidget& mainWindow, std::function<void()> quit = {});

} // namespace common
