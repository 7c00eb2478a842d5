// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The player's window: the time from start to the first frame shown, and the processor time the
// program takes while it waits for the user. Runs on whatever platform QT_QPA_PLATFORM names
// (offscreen when unset).
#include "common/testing/scripted_dialogs.h"
#include "trellan/windows/player_window.h"
#include "trellan/windows/session_autostart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

class NoAutostart : public trellan::SessionAutostart
{
public:
    // Reports autostart as off and takes every setEnabled call without a failure text.
    bool isEnabled() const override { return false; }
    std::optional<QString> setEnabled(bool) override { return std::nullopt; }
};

double processorSeconds()
{
    // CLOCK_PROCESS_CPUTIME_ID counts the processor time of all of this process's threads,
    // converted here to seconds.
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// Reports the first paint of a window.
class FirstFrame : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Returning false lets the paint go on; the filter only records that it happened.
        return false;
    }
};

void BM_StartToFirstFrame(benchmark::State& state)
{
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    NoAutostart autostart;
    // Each iteration builds a new window, so the time covers construction, show and the first
    // paint.
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        trellan::PlayerWindow window({dialogs, shell, autostart});
        FirstFrame frame;
        window.installEventFilter(&frame);
        window.show();
        // Each call waits up to 50 ms for events and handles them, until the filter has seen a
        // paint.
        while (!frame.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // The filter is removed before the FirstFrame object is destroyed at the end of the
        // iteration.
        window.removeEventFilter(&frame);
        window.hide();
    }
}

void BM_IdleProcessorTime(benchmark::State& state)
{
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    NoAutostart autostart;
    trellan::PlayerWindow window({dialogs, shell, autostart});
    window.show();
    QEventLoop settle;
    // A one-second pause first, so work left over from start-up is not counted as idle time.
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    double used = 0;
    for (auto _ : state) {
        const double before = processorSeconds();
        QEventLoop idle;
        QTimer::singleShot(10'000, &idle, &QEventLoop::quit);
        idle.exec();
        used = processorSeconds() - before;
        // The reported time is fixed at the ten seconds waited; the processor time goes to
        // cpu_percent instead, e.g. 0.05 s used gives 0.5.
        state.SetIterationTime(10.0);
    }
    state.counters["cpu_percent"] = used / 10.0 * 100.0;
}

} // namespace

// Five start-ups are timed; the idle benchmark runs once because each iteration waits ten seconds.
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IdleProcessorTime)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    // The platform is set before QApplication is built, because the platform is chosen when it is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
