// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The time from a key released in the editing box of a page program to the preview painted with
// the rewritten page, on a page of about 100 KB: a letter typed in the text's middle line, that
// line shown in the middle of the view. The counter "moved" is how far the preview moved in all,
// in pixels: it must stay 0.
//
// "Painted" is the moment the window has drawn the engine's new frame: the engine hands its
// frames to a render widget inside the view (the view's focus proxy), and that widget's paint,
// with the flush of the window's back buffer that follows it in the same pass, is what puts the
// new text before the user. The benchmark takes the first such paint after the new page is in
// place and stops the clock when the event loop is back from that pass. (An animation-frame
// callback in the page would be the wrong signal: it runs at the start of the frame that will
// carry the change, before that frame is laid out, rastered and handed to the window; waiting
// for two of them adds a whole frame and says nothing of the window's own drawing.) A paint of
// the render widget between the release and the page in place would be a frame of the old page;
// the counter "early paints" counts them (now and then the engine draws a frame of its own).
//
// The figures, in milliseconds from the release: "written ms" the page file written (the
// window's own work), "in place ms" the new page in the view's document (before painting), and
// the iteration time, painted (the mean; "median ms" and "fastest ms" beside it, as on a busy
// machine the mean also carries other programs' work). Offscreen (QT_QPA_PLATFORM=offscreen)
// the engine draws in software and the window draws into memory; under Xvfb with the xcb
// platform the frames go to an X server, as on a desktop.
#include "common/browser/browser.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/shown_page_text.h"
#include "marlet/windows/previewer_window.h"
#include "veskara/windows/editor_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

/// Watches a widget's paints: the time of each pass of the event loop that painted it, taken
/// when the pass is over (the window's back buffer flushed).
class PaintClock : public QObject
{
public:
    explicit PaintClock(QWidget* widget) { widget->installEventFilter(this); }

    /// Starts counting afresh on `clock`.
    void restart(const QElapsedTimer& clock)
    {
        m_clock = &clock;
        m_paints.clear();
    }

    /// Waits for a paint after `after` milliseconds; its time, or a negative number after ten
    /// seconds without one.
    double paintAfter(double after)
    {
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        m_loop = &loop;
        if (firstAfter(after) < 0)
            loop.exec();
        m_loop = nullptr;
        return firstAfter(after);
    }

    /// The number of paints before `before` milliseconds.
    int paintsBefore(double before) const
    {
        return int(std::count_if(m_paints.begin(), m_paints.end(),
                                 [&](double time) { return time < before; }));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_clock && !m_painting) {
            // The flush of the back buffer comes after the paints of this pass.
            m_painting = true;
            QTimer::singleShot(0, this, [this] {
                m_painting = false;
                m_paints.push_back(double(m_clock->nsecsElapsed()) / 1e6);
                if (m_loop)
                    m_loop->quit();
            });
        }
        return false;
    }

private:
    double firstAfter(double after) const
    {
        for (double time : m_paints) {
            if (time >= after)
                return time;
        }
        return -1;
    }

    const QElapsedTimer* m_clock = nullptr;
    QEventLoop* m_loop = nullptr;
    bool m_painting = false;
    std::vector<double> m_paints;
};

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
    // The line typed in, in the middle of the view, so that every change is seen.
    const int typedLine = editBox->document()->blockCount() / 2;
    const double place = Evaluate(page,
                                  QStringLiteral(R"((function (words) {
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        if (text.data.includes(words)) {
            const line = document.createRange();
            line.selectNodeContents(text);
            window.scrollBy(0, line.getBoundingClientRect().top - window.innerHeight / 2);
            return window.scrollY;
        }
    }
    return -1;
})("γραμμή %1 "))")
                                      .arg(typedLine + 1))
                             .toDouble();
    if (place <= 0) {
        state.SkipWithError("the typed line is not on the page");
        return;
    }

    // The engine draws into its render widget, the view's focus proxy.
    PaintClock paints(browser->view()->focusProxy());

    double moved = 0;
    double written = 0;
    double inPlace = 0;
    int earlyPaints = 0;
    std::vector<double> times;
    for (auto _ : state) {
        // A letter typed in the line shown in the middle of the preview, then the key released.
        QTextCursor typing(editBox->document()->findBlockByNumber(typedLine));
        typing.insertText(QStringLiteral("α"));
        QElapsedTimer clock;
        paints.restart(clock);
        clock.start();
        QSignalSpy refreshed(browser, &common::Browser::loadFinished);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(editBox, &release);
        written += double(clock.nsecsElapsed()) / 1e6;
        if (refreshed.isEmpty())
            refreshed.wait(20000);
        const double placed = double(clock.nsecsElapsed()) / 1e6;
        inPlace += placed;
        earlyPaints += paints.paintsBefore(placed);
        const double painted = paints.paintAfter(placed);
        if (painted < 0) {
            state.SkipWithError("the preview was not painted within ten seconds");
            break;
        }
        state.SetIterationTime(painted / 1e3);
        times.push_back(painted);
        moved += std::abs(Evaluate(page, QStringLiteral("window.scrollY")).toDouble() - place);
    }
    state.counters["moved"] = moved;
    state.counters["early paints"] = earlyPaints;
    state.counters["written ms"] = written / double(state.iterations());
    state.counters["in place ms"] = inPlace / double(state.iterations());
    // On a busy machine the mean carries other programs' work; the median and the fastest
    // iteration show the preview's own.
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        state.counters["median ms"] = times[times.size() / 2];
        state.counters["fastest ms"] = times.front();
    }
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
