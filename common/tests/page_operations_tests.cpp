// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/browser/page_view.h"
#include "common/core/app_folder.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/page/page_texts.h"
#include "common/testing/file_kinds.h"
#include "common/testing/scripted_dialogs.h"
#include "common/widgets/page_operations.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using common::Answer;
using common::Buttons;
using common::Icon;
using Kind = common::PageProgram::Kind;

namespace {

/// Records every call the operations make, in order, with the program's hooks.
struct CallLog : common::PageView
{
    // Holds the calls in the order made, so tests can compare whole sequences.
    QStringList calls;
    // The bool goes through arg as a number, so true is logged as "offline 1".
    void setOffline(bool offline) override { calls.append(u"offline %1"_s.arg(offline)); }
    void navigate(const QString& path) override { calls.append(u"navigate "_s + path); }
    void refresh() override { calls.append(u"refresh"_s); }
};

// The fake writers write these two pages, and tests compare the page file against them line by
// line.
const QStringList SamplePage = {u"<html><body><p>sample</p></body></html>"_s};
const QStringList EmptiedPage = {u"<html><body><p></p><p></p></body></html>"_s};

/// A page program in miniature: its page is present when something is in its place, and its
/// writer writes one of two fixed pages.
common::PageProgram FakeProgram(Kind kind, CallLog& log)
{
    // The lambdas hold log by reference, so the CallLog must outlive the program. Window keeps
    // both as members for that reason. pageMissing uses QFileInfo::exists, so a folder or other
    // entry at the path counts as present.
    common::PageProgram program;
    program.kind = kind;
    program.pageFileName = u"Veskara.htm"_s;
    program.caption = u"Veskara"_s;
    program.pageMissing = [&log](const QString& path) {
        log.calls.append(u"check "_s + path);
        return !QFileInfo::exists(path);
    };
    program.writeNewPage = [&log](const QString& path) {
        log.calls.append(u"write new"_s);
        common::WriteLines(path, SamplePage);
    };
    program.writeEmptiedPage = [&log](const QString& path) {
        log.calls.append(u"write emptied"_s);
        common::WriteLines(path, EmptiedPage);
    };
    return program;
}

/// The controls of a main window and the operations over them.
struct Window
{
    // log is declared before ops, so it is built before the operations that reference it and
    // destroyed after them.
    CallLog log;
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    QLineEdit text1;
    QLabel counter;
    QPlainTextEdit editBox;
    QPlainTextEdit clipboardBox;
    std::unique_ptr<common::PageOperations> ops;

    explicit Window(Kind kind)
    {
        common::PageControls controls;
        controls.preview = &log;
        controls.pagePathBox = &text1;
        controls.paragraphCounter = &counter;
        controls.editBox = &editBox;
        // Only the previewer gets the hidden clipboard box. The editor's operations get nullptr
        // and must work without it.
        controls.clipboardBox = kind == Kind::Previewer ? &clipboardBox : nullptr;
        ops = std::make_unique<common::PageOperations>(FakeProgram(kind, log), controls, dialogs,
                                                       shell);
    }

    /// Opens the page in `folder` and forgets the calls that made.
    QString open(const QString& folder)
    {
        // Clearing the log after opening leaves only the calls of the operation under test for the
        // checks.
        const QString path = ops->openPageAtLoad(folder);
        log.calls.clear();
        return path;
    }

    // The anchor goes at start and the cursor at end with KeepAnchor. start == end gives an empty
    // selection at that position.
    void select(int start, int end)
    {
        QTextCursor cursor(editBox.document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editBox.setTextCursor(cursor);
    }
};

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Kind and Answer are registered so they can travel through data rows and QFETCH.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(common::Answer)

class PageOperationsTests : public QObject
{
    Q_OBJECT
private slots:
    void openPageAtLoad_data();
    void openPageAtLoad();
    void pageRelease_data();
    void pageRelease();
    void pageReleaseWhenDeletionFails_data();
    void pageReleaseWhenDeletionFails();
    void openPageInBrowser_data();
    void openPageInBrowser();
    void reload_data();
    void reload();
    void clearLeavesPageAndPreview();
    void editorCopyTakesWholeText();
    void editorPasteReplacesSelection();
    void previewerCopyAndCut_data();
    void previewerCopyAndCut();
    void previewerPasteAddsAtEnd();
    void previewerSelectAll();
    void closingMainWindowEndsProgram();
    void refusedCloseEndsNothing();
    void onlyOneWindowWritesThePage();
    void lockOfAnEndedProcessIsTakenOver();
    void pageOfAnotherKindIsReadOnly_data();
    void pageOfAnotherKindIsReadOnly();
};

// Two windows in one process contend for one page, then a third window opens after the first is
// destroyed.
void PageOperationsTests::onlyOneWindowWritesThePage()
{
    QTemporaryDir folder;
    auto first = std::make_unique<Window>(Kind::Previewer);
    const QString path = first->open(folder.path());
    // The first window gets no dialog and may write the page.
    QVERIFY(first->dialogs.shown.isEmpty());
    QVERIFY(first->ops->mayWritePage());

    // A second window on the same page, as a second copy of the program would open it.
    Window second(Kind::Previewer);
    second.ops->openPageAtLoad(folder.path());
    // Both windows run in this process, so the in-use message names the test's own pid.
    QCOMPARE(second.dialogs.messageTexts(),
             QStringList {common::PageInUseMessage(path, QCoreApplication::applicationPid())});
    QCOMPARE(second.dialogs.shown.first().caption, u"Veskara"_s);
    QVERIFY(!second.log.calls.contains(u"write new"_s));
    // Without write access, the second window still navigates to the page.
    QVERIFY(second.log.calls.contains(u"navigate "_s + path)); // it still shows the page
    QVERIFY(!second.ops->mayWritePage());
    // Its "Σβήσιμο" neither asks nor deletes.
    second.ops->pageRelease();
    QCOMPARE(second.dialogs.shown.size(), 1);
    QVERIFY(QFileInfo::exists(path));

    // Once the first window is gone, the next one writes the page again.
    first.reset();
    Window third(Kind::Previewer);
    third.open(folder.path());
    QVERIFY(third.dialogs.shown.isEmpty());
    QVERIFY(third.ops->mayWritePage());
}

void PageOperationsTests::lockOfAnEndedProcessIsTakenOver()
{
    QTemporaryDir folder;
    const QString lockPath = common::JoinPath(folder.path(), u"Veskara.htm.lock"_s);
    // A copy killed while it held the page leaves its lock behind.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        QLockFile lock(lockPath);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Exit status 0 means the child did hold the lock.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFileInfo::exists(lockPath));

    Window window(Kind::Editor);
    window.open(folder.path());
    // No dialog and write access means the stale lock was taken over.
    QVERIFY(window.dialogs.shown.isEmpty());
    QVERIFY(window.ops->mayWritePage());
}

void PageOperationsTests::pageOfAnotherKindIsReadOnly_data()
{
    QTest::addColumn<common::FileKind>("kind");
    QTest::addColumn<QString>("reason");
    // One row per kind, each expecting the reason its reader should report.
    for (const auto& [name, kind] : common::FileKinds()) {
        QTest::newRow(name) << kind
                            << (kind == common::FileKind::SparseOversized
                                    ? u"larger than"_s
                                    : common::NotRegularFileReason());
    }
}

void PageOperationsTests::pageOfAnotherKindIsReadOnly()
{
    QFETCH(common::FileKind, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = common::JoinPath(folder.path(), u"Veskara.htm"_s);
    QVERIFY(common::MakeFileOfKind(path, kind));
    Window window(Kind::Editor);
    window.ops->openPageAtLoad(folder.path());
    QCOMPARE(window.dialogs.shown.size(), 1);
    QVERIFY2(window.dialogs.shown.first().text.contains(reason),
             qPrintable(window.dialogs.shown.first().text));
    // Neither read, written nor shown: the preview's engine would read it without end.
    QCOMPARE(window.log.calls, QStringList {u"offline 1"_s});
    QVERIFY(!window.ops->mayWritePage());
    window.ops->pageRelease();
    // isSymLink covers a link whose target is missing, for which exists() is false.
    QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
    // Releasing asks nothing and deletes nothing, because the window may not write.
    QCOMPARE(window.dialogs.shown.size(), 1);
}

void PageOperationsTests::openPageAtLoad_data()
{
    QTest::addColumn<bool>("pagePresent");
    QTest::addColumn<bool>("folderEndsWithSeparator");
    QTest::newRow("page present: shown as it is") << true << false;
    QTest::newRow("page missing: written, then shown") << false << false;
    // The path from "dir/" must equal dir.filePath, with a single separator.
    QTest::newRow("folder ending in a separator gets no second one") << false << true;
}

void PageOperationsTests::openPageAtLoad()
{
    QFETCH(bool, pagePresent);
    QFETCH(bool, folderEndsWithSeparator);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Veskara.htm"_s);
    const QStringList ownPage = {u"<html>own</html>"_s};
    if (pagePresent)
        QVERIFY(common::WriteLines(path, ownPage));

    Window w(Kind::Editor);
    const QString folder = folderEndsWithSeparator ? dir.path() + u"/"_s : dir.path();
    QCOMPARE(w.ops->openPageAtLoad(folder), path);

    // The expected order is: offline, check, then "write new" only when the page is absent, then
    // navigate.
    QStringList expected = {u"offline 1"_s, u"check "_s + path};
    if (!pagePresent)
        expected.append(u"write new"_s);
    expected.append(u"navigate "_s + path);
    QCOMPARE(w.log.calls, expected);
    QCOMPARE(w.ops->pagePath(), path);
    QCOMPARE(w.text1.text(), path);
    QCOMPARE(common::ReadLines(path).value(), pagePresent ? ownPage : SamplePage);
    QVERIFY(w.dialogs.shown.isEmpty());
}

void PageOperationsTests::pageRelease_data()
{
    QTest::addColumn<Answer>("answer");
    // The calls start after opening, which cleared the log, and %1 is replaced by the real path.
    QTest::addColumn<QStringList>("calls"); // after the check; %1 = the page path
    QTest::addColumn<QStringList>("pageAfter"); // empty: no file
    QTest::newRow("yes deletes the whole page")
        << Answer::Yes << QStringList {u"check %1"_s, u"navigate %1"_s} << QStringList();
    QTest::newRow("no leaves an emptied page")
        << Answer::No << QStringList {u"check %1"_s, u"write emptied"_s, u"navigate %1"_s}
        << EmptiedPage;
    // Cancel leaves the log empty and the sample page untouched.
    QTest::newRow("cancel changes nothing, not even the preview")
        << Answer::Cancel << QStringList() << SamplePage;
}

void PageOperationsTests::pageRelease()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, pageAfter);
    QTemporaryDir dir;
    Window w(Kind::Editor);
    const QString path = w.open(dir.path());
    // The answer is queued before pageRelease, and the scripted dialogs hand answers out in order.
    w.dialogs.answers.enqueue(answer);

    w.ops->pageRelease();

    QCOMPARE(w.dialogs.shown.size(), 1);
    const common::ShownDialog& asked = w.dialogs.shown.first();
    QCOMPARE(asked.text,
             u"Θέλετε να σβήσετε ολόκληρη την σελίδα \""_s + path +
                 u"\" ή το περιεχόμενό της; Ναι για όλη, όχι για το περιεχόμενο, Ακύρωση για "
                 "έξοδο..."_s);
    QCOMPARE(asked.caption, u"Veskara"_s);
    QCOMPARE(asked.buttons, Buttons::YesNoCancel);
    QCOMPARE(asked.icon, Icon::None);
    for (QString& call : calls)
        call.replace(u"%1"_s, path);
    QCOMPARE(w.log.calls, calls);
    // value_or gives an empty list when the file is gone, which matches the Yes row's empty
    // pageAfter.
    QCOMPARE(common::ReadLines(path).value_or(QStringList()), pageAfter);
}

void PageOperationsTests::pageReleaseWhenDeletionFails_data()
{
    QTest::addColumn<bool>("pageIsFolder");
    QTest::addColumn<bool>("rewritten");
    // A folder in the page's place cannot be deleted as a file, and the check finds it.
    QTest::newRow("undeletable page is kept, not rewritten") << true << false;
    QTest::newRow("page already gone is written emptied") << false << true;
}

void PageOperationsTests::pageReleaseWhenDeletionFails()
{
    QFETCH(bool, pageIsFolder);
    QFETCH(bool, rewritten);
    QTemporaryDir dir;
    Window w(Kind::Previewer);
    const QString path = w.open(dir.path());
    // The page is removed so that it is either absent or, after mkpath, a folder with a child,
    // which cannot be deleted as a file.
    QVERIFY(QFile::remove(path));
    if (pageIsFolder) {
        QVERIFY(QDir(dir.path()).mkpath(u"Veskara.htm/inside"_s));
        w.log.calls.clear();
    }
    w.dialogs.answers.enqueue(Answer::No);

    w.ops->pageRelease();

    // Two dialogs appear: the question, then the failure message.
    QCOMPARE(w.dialogs.shown.size(), 2);
    const common::ShownDialog& failure = w.dialogs.shown.last();
    QCOMPARE(failure.text, u"Λάθος κατά την διαγραφή του "_s + path);
    QCOMPARE(failure.caption, u"Veskara"_s);
    QCOMPARE(failure.buttons, Buttons::Ok);
    QCOMPARE(failure.icon, Icon::None);
    QCOMPARE(w.log.calls.contains(u"write emptied"_s), rewritten);
    // Navigation ends the release whether or not the page was rewritten.
    QCOMPARE(w.log.calls.last(), u"navigate "_s + path);
    QCOMPARE(QFileInfo(path).isDir(), pageIsFolder);
}

void PageOperationsTests::openPageInBrowser_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("pagePresent");
    QTest::addColumn<bool>("shellAccepts");
    QTest::addColumn<bool>("shellAsked");
    QTest::addColumn<bool>("warned");
    QTest::newRow("editor, opened") << Kind::Editor << true << true << true << false;
    // A missing page warns in the editor without asking the desktop, while the previewer asks
    // anyway and stays silent, as the last row shows.
    QTest::newRow("editor, desktop refuses: warning")
        << Kind::Editor << true << false << true << true;
    QTest::newRow("editor, page deleted: warning, desktop not asked")
        << Kind::Editor << false << true << false << true;
    QTest::newRow("previewer, opened") << Kind::Previewer << true << true << true << false;
    QTest::newRow("previewer, desktop refuses: silent")
        << Kind::Previewer << true << false << true << false;
    QTest::newRow("previewer, page deleted: silent")
        << Kind::Previewer << false << false << true << false;
}

void PageOperationsTests::openPageInBrowser()
{
    QFETCH(Kind, kind);
    QFETCH(bool, pagePresent);
    QFETCH(bool, shellAccepts);
    QFETCH(bool, shellAsked);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    // Characters that would change a command line or cut an address stay part of the name.
    const QString folder = dir.filePath(u"σελίδες #1 & \"x\"; ls"_s);
    QVERIFY(QDir().mkpath(folder));
    Window w(kind);
    const QString path = w.open(folder);
    if (!pagePresent)
        QVERIFY(QFile::remove(path));
    w.shell.accept = shellAccepts;

    w.ops->openPageInBrowser();

    if (shellAsked) {
        QCOMPARE(w.shell.opened.size(), 1);
        QVERIFY(w.shell.opened.first().isLocalFile());
        QCOMPARE(w.shell.opened.first().toLocalFile(), path);
    } else {
        QVERIFY(w.shell.opened.isEmpty());
    }
    if (warned) {
        QCOMPARE(w.dialogs.shown.size(), 1);
        QCOMPARE(w.dialogs.shown.first().text,
                 u"Δεν μπορούσα να βρω μια εφαρμογή.....κάντε διπλό κλίκ στο αρχείο \""_s + path +
                     u"\""_s);
        QCOMPARE(w.dialogs.shown.first().icon, Icon::Exclamation);
        QCOMPARE(w.dialogs.shown.first().buttons, Buttons::Ok);
    } else {
        QVERIFY(w.dialogs.shown.isEmpty());
    }
    // Opening in a browser makes no calls to the preview.
    QVERIFY(w.log.calls.isEmpty());
}

void PageOperationsTests::reload_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("call"); // %1 = the page path
    QTest::newRow("editor reloads what is shown") << Kind::Editor << u"refresh"_s;
    QTest::newRow("previewer shows the page file again") << Kind::Previewer << u"navigate %1"_s;
}

void PageOperationsTests::reload()
{
    QFETCH(Kind, kind);
    QFETCH(QString, call);
    QTemporaryDir dir;
    Window w(kind);
    const QString path = w.open(dir.path());
    w.ops->reload();
    // replace changes call in place and returns it, so the list holds the substituted path.
    QCOMPARE(w.log.calls, QStringList {call.replace(u"%1"_s, path)});
}

void PageOperationsTests::clearLeavesPageAndPreview()
{
    QTemporaryDir dir;
    Window w(Kind::Editor);
    const QString path = w.open(dir.path());
    w.editBox.setPlainText(u"10 ο)υ\nπιστε/υεις"_s);
    w.counter.setText(u"Παράγραφοι = 2"_s);

    // Clearing empties the box and resets the counter to 0, but leaves the preview and the page
    // file untouched.
    w.ops->clear();

    QVERIFY(w.editBox.toPlainText().isEmpty());
    QCOMPARE(w.counter.text(), u"Παράγραφοι = 0"_s);
    QVERIFY(w.log.calls.isEmpty());
    QCOMPARE(common::ReadLines(path).value(), SamplePage);
}

void PageOperationsTests::editorCopyTakesWholeText()
{
    Window w(Kind::Editor);
    w.editBox.setPlainText(u"[/_α\nδεύτερη γραμμή"_s);
    // The selection covers only characters 1 to 3, yet the editor's copy takes and selects the
    // whole text.
    w.select(1, 3);
    QGuiApplication::clipboard()->setText(u"old"_s);
    w.ops->copy();
    QCOMPARE(Clipboard(), u"[/_α\nδεύτερη γραμμή"_s);
    QCOMPARE(w.editBox.textCursor().selectedText().size(), w.editBox.toPlainText().size());

    // Copying an empty box empties the clipboard rather than leaving "old".
    w.editBox.clear();
    w.ops->copy();
    QVERIFY(Clipboard().isEmpty());
}

void PageOperationsTests::editorPasteReplacesSelection()
{
    Window w(Kind::Editor);
    w.editBox.setPlainText(u"αβγδ"_s);
    // Characters 1 to 3 are "βγ", so "α" + "[/_α" + "δ" results.
    w.select(1, 3);
    QGuiApplication::clipboard()->setText(u"[/_α"_s);
    w.ops->paste();
    QCOMPARE(w.editBox.toPlainText(), u"α[/_αδ"_s);
}

void PageOperationsTests::previewerCopyAndCut_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("postAfter");
    // Indices: "[b]" is 0–2, "Γεια" 3–6, "[/b]" 7–10, the line break 11, "σου" 12–14. So 7..15 is
    // "[/b]\nσου".
    const QString post = u"[b]Γεια[/b]\nσου"_s;
    QTest::newRow("copy takes the selection, post unchanged")
        << false << 3 << 7 << u"Γεια"_s << post;
    QTest::newRow("copy across a line break") << false << 7 << 15 << u"[/b]\nσου"_s << post;
    QTest::newRow("copy with nothing selected empties the clipboard")
        << false << 5 << 5 << QString() << post;
    QTest::newRow("cut takes the selection out of the post")
        << true << 0 << 3 << u"[b]"_s << u"Γεια[/b]\nσου"_s;
    QTest::newRow("cut with nothing selected empties the clipboard")
        << true << 5 << 5 << QString() << post;
}

void PageOperationsTests::previewerCopyAndCut()
{
    QFETCH(bool, cut);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, clipboard);
    QFETCH(QString, postAfter);
    Window w(Kind::Previewer);
    w.editBox.setPlainText(u"[b]Γεια[/b]\nσου"_s);
    w.select(start, end);
    QGuiApplication::clipboard()->setText(u"old"_s);

    if (cut)
        w.ops->cut();
    else
        w.ops->copy();

    QCOMPARE(Clipboard(), clipboard);
    // The previewer's hidden box mirrors what went to the clipboard.
    QCOMPARE(w.clipboardBox.toPlainText(), clipboard);
    QCOMPARE(w.editBox.toPlainText(), postAfter);
}

void PageOperationsTests::previewerPasteAddsAtEnd()
{
    Window w(Kind::Previewer);
    w.editBox.setPlainText(u"abc"_s);
    // The cursor sits at 1, but the previewer's paste appends at the end.
    w.select(1, 1);
    QGuiApplication::clipboard()->setText(u"[i]x[/i]"_s);
    w.ops->paste();
    QCOMPARE(w.editBox.toPlainText(), u"abc[i]x[/i]"_s);

    // Each paste adds the clipboard once, whatever the hidden box held before.
    w.ops->paste();
    QCOMPARE(w.editBox.toPlainText(), u"abc[i]x[/i][i]x[/i]"_s);
    // The selection is "a". Copy then paste appends it, and the hidden box then holds only "a".
    w.select(0, 1);
    w.ops->copy();
    w.ops->paste();
    QCOMPARE(w.editBox.toPlainText(), u"abc[i]x[/i][i]x[/i]a"_s);
    QCOMPARE(w.clipboardBox.toPlainText(), u"a"_s);

    // An empty clipboard leaves the post unchanged.
    QGuiApplication::clipboard()->clear();
    w.ops->paste();
    QCOMPARE(w.editBox.toPlainText(), u"abc[i]x[/i][i]x[/i]a"_s);
}

void PageOperationsTests::previewerSelectAll()
{
    Window w(Kind::Previewer);
    w.editBox.setPlainText(u"α\nβ"_s);
    w.ops->selectAll();
    const QTextCursor cursor = w.editBox.textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    // "α\nβ" is three characters, so the full selection ends at 3.
    QCOMPARE(cursor.selectionEnd(), 3);
}

namespace {

// Ignoring every close event makes close() return false, for the refused-close test.
class StubbornWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

void PageOperationsTests::closingMainWindowEndsProgram()
{
    QWidget main;
    QWidget about;
    main.show();
    about.show();
    int quits = 0;
    // Closing main must hide the other top-level window and call the quit callback exactly once.
    common::EndProgramWhenClosed(main, [&quits] { ++quits; });

    QVERIFY(main.close());
    QVERIFY(!main.isVisible());
    QVERIFY(!about.isVisible());
    QCOMPARE(quits, 1);
}

void PageOperationsTests::refusedCloseEndsNothing()
{
    StubbornWindow main;
    QWidget about;
    main.show();
    about.show();
    int quits = 0;
    common::EndProgramWhenClosed(main, [&quits] { ++quits; });

    // A refused close hides nothing and never calls the callback.
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QVERIFY(about.isVisible());
    QCOMPARE(quits, 0);
}

// QTEST_MAIN is used for the widgets and the clipboard used here, while the first test file runs
// without a GUI.
QTEST_MAIN(PageOperationsTests)
#include "page_operations_tests.moc"
