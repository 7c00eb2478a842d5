// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The time from a key released in the editing box of a page program to the preview painted with
// the rewritten page, on a page of about 100 KB scrolled to its middle, a letter typed in its
// middle line. The counter "moved" is how far the preview moved in all, in pixels: it must stay 0.
#include "common/browser/browser.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/shown_page_text.h"
#include "marlet/windows/previewer_window.h"
#include "veskara/windows/editor_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Numbered Greek lines, `size` characters in all.
QString LongText(qsizetype size)
{
    QString text;
    for (int line = 1; text.size() < size; ++line)
        text += QStringLiteral("γραμμή %1 του κειμένου, με λέξεις ελληνικές\n").arg(line);
    return text;
}

using common::testing::Evaluate;

template<class Window>
void KeyReleaseToPaintedPreview(benchmark::State& state, Qt::Key key, const QString& pageName,
                                qsizetype textSize)
{
    QTemporaryDir folder;
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    Window window(common::ProgramServices {dialogs, shell, folder.path(), {}});
    window.resize(1024, 600);
    window.show();
    auto* browser = window.template findChild<common::Browser*>();
    auto* editBox = window.template findChild<QPlainTextEdit*>(QStringLiteral("editBox"));
    QWebEnginePage* page = browser->view()->page();

    // The long text, converted once and shown; then the preview scrolled to its middle.
    editBox->setPlainText(LongText(textSize));
    editBox->moveCursor(QTextCursor::Start);
    {
        QSignalSpy shown(browser, &common::Browser::loadFinished);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(editBox, &release);
        shown.wait(20000);
    }
    browser->navigate(folder.filePath(pageName));
    QSignalSpy(browser, &common::Browser::loadFinished).wait(20000);
    state.counters["page KB"] = double(QFileInfo(folder.filePath(pageName)).size()) / 1000;
    Evaluate(page, QStringLiteral("window.scrollTo(0, document.documentElement.scrollHeight / 2)"));
    const double place = Evaluate(page, QStringLiteral("window.scrollY")).toDouble();

    double moved = 0;
    double written = 0;
    double replaced = 0;
    int painted = 0;
    for (auto _ : state) {
        // A letter typed in the line shown in the middle of the preview, then the key released.
        QTextCursor typing(
            editBox->document()->findBlockByNumber(editBox->document()->blockCount() / 2));
        typing.insertText(QStringLiteral("α"));
        QElapsedTimer clock;
        clock.start();
        QSignalSpy refreshed(browser, &common::Browser::loadFinished);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(editBox, &release);
        written += double(clock.nsecsElapsed()) / 1e6;
        refreshed.wait(20000);
        replaced += double(clock.nsecsElapsed()) / 1e6;
        // Painted: two animation frames after the new page is in place.
        const QString token = QStringLiteral("painted %1").arg(++painted);
        QSignalSpy title(page, &QWebEnginePage::titleChanged);
        page->runJavaScript(QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() "
                                           "=> { document.title = '%1'; }))")
                                .arg(token));
        QTest::qWaitFor([&] { return !title.isEmpty() && title.last().first() == token; }, 10000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        moved += std::abs(Evaluate(page, QStringLiteral("window.scrollY")).toDouble() - place);
    }
    state.counters["moved"] = moved;
    // Milliseconds from the release: the page written, and shown in place (before painting).
    state.counters["written ms"] = written / double(state.iterations());
    state.counters["replaced ms"] = replaced / double(state.iterations());
}

void VeskaraKeyReleaseToPaintedPreview(benchmark::State& state)
{
    KeyReleaseToPaintedPreview<veskara::EditorWindow>(state, Qt::Key_Space,
                                                      QStringLiteral("Veskara.htm"), 34000);
}

void MarletKeyReleaseToPaintedPreview(benchmark::State& state)
{
    KeyReleaseToPaintedPreview<marlet::PreviewerWindow>(state, Qt::Key_Right,
                                                        QStringLiteral("marlet.htm"), 88000);
}

BENCHMARK(VeskaraKeyReleaseToPaintedPreview)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MarletKeyReleaseToPaintedPreview)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    common::PrepareBrowserEngine();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
