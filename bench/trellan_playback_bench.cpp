// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// Processor time of the player over libmpv: idle with a file paused, and playing a 10-second
// file beside mpv itself playing the same file with the same null outputs. Each run takes real
// time (the outputs play at normal speed), so every benchmark runs once.
#include "trellan/playback/mpv_player.h"
#include "trellan/tests/test_media.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <sys/resource.h>
#include <time.h>

namespace {

constexpr double kPlaySeconds = 10.0;
constexpr int kIdleMs = 5000;
// The sequencer reads the position this often while a file plays.
constexpr int kTickMs = 60;

double processSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double childrenSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const QString& audioFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("tone.wav"));
        trellan::testing::writeToneWav(file, kPlaySeconds, 44100);
        return file;
    }();
    return path;
}

// Processor time of the player from loading the file to reading its end, read as the sequencer
// reads it.
double playerPlaySeconds()
{
    trellan::MpvPlayer player(trellan::MpvPlayerOptions::silent());
    const double start = processSeconds();
    player.setFileName(audioFile());
    player.play();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (player.currentPosition() >= player.duration())
            loop.quit();
    });
    tick.start(kTickMs);
    loop.exec();
    return processSeconds() - start;
}

// Processor time of mpv alone playing the same file; negative when mpv is not installed. Bare
// leaves out, as the player does, the scripts mpv loads by default.
double mpvAloneSeconds(bool bare)
{
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty())
        return -1.0;
    const double before = childrenSeconds();
    QProcess process;
    process.start(mpv,
                  {QStringLiteral("--no-config"), QStringLiteral("--really-quiet"),
                   QStringLiteral("--ao=null"), QStringLiteral("--vo=null"), audioFile()});
    process.waitForFinished(int(kPlaySeconds * 1000) + 30000);
    return childrenSeconds() - before;
}

void BM_PlayerIdleWithFilePaused(benchmark::State& state)
{
    trellan::MpvPlayer player(trellan::MpvPlayerOptions::silent());
    player.setFileName(audioFile());
    player.setCurrentPosition(2.0);
    player.play();
    player.pause();
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    for (auto _ : state) {
        const double wall = wallSeconds();
        const double start = processSeconds();
        QEventLoop loop;
        QTimer::singleShot(kIdleMs, &loop, &QEventLoop::quit);
        loop.exec();
        const double used = processSeconds() - start;
        state.SetIterationTime(used);
        state.counters["cpu_percent"] = 100.0 * used / (wallSeconds() - wall);
    }
}
BENCHMARK(BM_PlayerIdleWithFilePaused)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PlayerPlaying10sBesideMpvAlone(benchmark::State& state)
{
    for (auto _ : state) {
        const double mpvAlone = mpvAloneSeconds(false);
        const double mpvBare = mpvAloneSeconds(true);
        const double player = playerPlaySeconds();
        state.SetIterationTime(player);
        state.counters["player_cpu_ms"] = player * 1000.0;
        state.counters["player_cpu_percent"] = 100.0 * player / kPlaySeconds;
        if (mpvAlone > 0) {
            state.counters["mpv_alone_cpu_ms"] = mpvAlone * 1000.0;
            state.counters["player_to_mpv_alone"] = player / mpvAlone;
            state.counters["mpv_bare_cpu_ms"] = mpvBare * 1000.0;
            state.counters["player_to_mpv_bare"] = player / mpvBare;
        } else {
            state.SetLabel("mpv is not installed: no comparison");
        }
    }
}
BENCHMARK(BM_PlayerPlaying10sBesideMpvAlone)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
