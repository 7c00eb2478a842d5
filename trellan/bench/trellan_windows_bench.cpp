// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The player's window: the time from start (a state file of 10,000 entries) to the first frame
// shown, and the processor time and the wake-ups the program takes while it waits for the user
// with a file paused, with and without the sleep timer set. Runs on whatever platform
// QT_QPA_PLATFORM names (offscreen when unset), with mpv's null outputs.
#include "common/testing/scripted_dialogs.h"
#include "trellan/desktop/session_autostart.h"
#include "trellan/playback/mpv_player.h"
#include "trellan/state/state_file.h"
#include "trellan/tests/test_media.h"
#include "trellan/windows/player_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <sys/resource.h>

namespace {

class NoAutostart : public trellan::SessionAutostart
{
public:
    bool isEnabled() const override { return false; }
    std::optional<QString> setEnabled(bool) override { return std::nullopt; }
    QString startFolder() const override { return {}; }
};

/// A state folder whose state file lists 10,000 entries; the current one is a real file.
class LargeState
{
public:
    LargeState()
    {
        trellan::StateFileContent content;
        const QString playing = m_folder.filePath(QStringLiteral("playing.wav"));
        trellan::testing::WriteToneWav(playing, 30.0);
        for (int i = 0; i < 10'000; ++i)
            content.playList << m_folder.filePath(QStringLiteral("Τραγούδι %1.mp3").arg(i));
        content.playList[5000] = playing;
        content.playedFlags.assign(10'000, false);
        content.currentIndex = 5000;
        content.currentEntry = playing;
        content.startPosition = 12;
        content.videoMode = trellan::HideVideo;
        QFile file(trellan::StateFilePath(m_folder.path()));
        if (file.open(QIODevice::WriteOnly))
            file.write(trellan::EncodeStateFile(content));
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

double ProcessorSeconds()
{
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
        return false;
    }
};

void BM_StartToFirstFrame(benchmark::State& state)
{
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    NoAutostart autostart;
    LargeState saved;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        trellan::MpvPlayer mainPlayer(trellan::MpvPlayerOptions::silent());
        trellan::MpvPlayer videoPlayer(trellan::MpvPlayerOptions::silent());
        trellan::PlayerWindow window(
            {dialogs, shell, autostart, mainPlayer, videoPlayer, saved.path()});
        FirstFrame frame;
        window.installEventFilter(&frame);
        window.start();
        while (!frame.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        window.removeEventFilter(&frame);
        window.hide();
    }
}

/// Times any thread of the process gave up the processor to wait, and was woken again.
long WakeUps()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

/// The same, of the thread that runs the windows and their timers alone.
long MainThreadWakeUps()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

/// Argument 0: nothing else set; 1: the sleep timer set to 30 minutes before the pause.
void BM_IdleProcessorTime(benchmark::State& state)
{
    common::ScriptedDialogs dialogs;
    common::RecordingShell shell;
    NoAutostart autostart;
    LargeState saved;
    trellan::MpvPlayer mainPlayer(trellan::MpvPlayerOptions::silent());
    trellan::MpvPlayer videoPlayer(trellan::MpvPlayerOptions::silent());
    trellan::PlayerWindow window(
        {dialogs, shell, autostart, mainPlayer, videoPlayer, saved.path()});
    window.start();
    if (state.range(0) == 1) {
        if (auto* sleep = window.findChild<QAction*>(QStringLiteral("sleep30Action")))
            sleep->trigger();
        else
            state.SkipWithError("the window has no sleep timer");
    }
    window.pause();
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    double used = 0;
    long wakeUps = 0;
    long mainThreadWakeUps = 0;
    for (auto _ : state) {
        const double before = ProcessorSeconds();
        const long wokenBefore = WakeUps();
        const long mainWokenBefore = MainThreadWakeUps();
        QEventLoop idle;
        QTimer::singleShot(10'000, &idle, &QEventLoop::quit);
        idle.exec();
        used = ProcessorSeconds() - before;
        wakeUps = WakeUps() - wokenBefore;
        // Less the one wake-up that ends the measurement.
        mainThreadWakeUps = MainThreadWakeUps() - mainWokenBefore - 1;
        state.SetIterationTime(10.0);
    }
    state.counters["cpu_percent"] = used / 10.0 * 100.0;
    state.counters["wake_ups_per_s"] = double(wakeUps) / 10.0;
    state.counters["main_thread_wake_ups_per_s"] = double(mainThreadWakeUps) / 10.0;
}

} // namespace

BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IdleProcessorTime)
    ->ArgName("sleep_timer")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
