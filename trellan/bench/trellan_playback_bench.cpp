// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// Processor time of the player over libmpv: idle with a file paused, playing a 10-second file
// beside mpv itself playing the same file with the same null outputs, and playing at twice the
// speed beside mpv at that speed, in steady state. Each run takes real time (the outputs play
// in real time), so every benchmark runs once or a few times.
#include "trellan/playback/mpv_player.h"
#include "trellan/tests/test_media.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <optional>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr double PlaySeconds = 10.0;
constexpr int IdleMs = 5000;
// The sequencer reads the position this often while a file plays.
constexpr int TickMs = 60;

double ProcessSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double ChildrenSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A tone of seconds at CD rate, written once a run into a folder that lasts as long.
QString WriteTone(const QString& name, double seconds)
{
    static QTemporaryDir folder;
    const QString file = folder.filePath(name);
    trellan::testing::WriteToneWav(file, seconds, 44100);
    return file;
}

const QString& AudioFile()
{
    static const QString path = WriteTone(QStringLiteral("tone.wav"), PlaySeconds);
    return path;
}

// Processor time of the player from loading the file to reading its end, read as the sequencer
// reads it.
double PlayerPlaySeconds()
{
    trellan::MpvPlayer player(trellan::MpvPlayerOptions::silent());
    const double start = ProcessSeconds();
    player.setFileName(AudioFile());
    player.play();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (player.currentPosition() >= player.duration())
            loop.quit();
    });
    tick.start(TickMs);
    loop.exec();
    return ProcessSeconds() - start;
}

// Processor time of mpv alone playing the same file; negative when mpv is not installed. Bare
// leaves out, as the player does, the scripts mpv loads by default.
double MpvAloneSeconds(bool bare)
{
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty())
        return -1.0;
    const double before = ChildrenSeconds();
    QProcess process;
    QStringList arguments {QStringLiteral("--really-quiet"), QStringLiteral("--ao=null"),
                           QStringLiteral("--vo=null"), AudioFile()};
    if (bare)
        arguments.prepend(QStringLiteral("--no-config"));
    process.start(mpv, arguments);
    process.waitForFinished(int(PlaySeconds * 1000) + 30000);
    return ChildrenSeconds() - before;
}

void BM_PlayerIdleWithFilePaused(benchmark::State& state)
{
    trellan::MpvPlayer player(trellan::MpvPlayerOptions::silent());
    player.setFileName(AudioFile());
    player.setCurrentPosition(2.0);
    player.play();
    player.pause();
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    for (auto _ : state) {
        const double wall = WallSeconds();
        const double start = ProcessSeconds();
        QEventLoop loop;
        QTimer::singleShot(IdleMs, &loop, &QEventLoop::quit);
        loop.exec();
        const double used = ProcessSeconds() - start;
        state.SetIterationTime(used);
        state.counters["cpu_percent"] = 100.0 * used / (WallSeconds() - wall);
    }
}
BENCHMARK(BM_PlayerIdleWithFilePaused)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PlayerPlaying10sBesideMpvAlone(benchmark::State& state)
{
    for (auto _ : state) {
        const double mpvAlone = MpvAloneSeconds(false);
        const double mpvBare = MpvAloneSeconds(true);
        const double player = PlayerPlaySeconds();
        state.SetIterationTime(player);
        state.counters["player_cpu_ms"] = player * 1000.0;
        state.counters["player_cpu_percent"] = 100.0 * player / PlaySeconds;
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

// Playing at twice the speed: long enough a file for a steady stretch after the start.
constexpr double FastSpeed = 2.0;
constexpr double FastFileSeconds = 60.0;
// The start (opening, the first buffers) is left out; the stretch measured follows it.
constexpr int SettleMs = 2000;
constexpr int SteadyMs = 10000;

const QString& LongAudioFile()
{
    static const QString path = WriteTone(QStringLiteral("long tone.wav"), FastFileSeconds);
    return path;
}

// Processor seconds that the threads of a process have run, read from the scheduler's own
// counts (nanoseconds), so that a child and this process are measured alike.
double ThreadsSeconds(const QString& process)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
    double total = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

// Runs the event loop for ms milliseconds.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct SteadyCost
{
    double processorSeconds = 0;
    double mediaSeconds = 0;
    double perMediaSecond() const { return mediaSeconds > 0 ? processorSeconds / mediaSeconds : 0; }
};

// The player at twice the speed, read every tick as the sequencer reads it.
SteadyCost PlayerAtFastSpeed()
{
    trellan::MpvPlayer player(trellan::MpvPlayerOptions::silent());
    player.setSpeed(FastSpeed);
    player.setFileName(LongAudioFile());
    player.play();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &player, [&player] { player.currentPosition(); });
    tick.start(TickMs);
    Wait(SettleMs);
    const QString self = QString::number(getpid());
    const double processor = ThreadsSeconds(self);
    const double position = player.currentPosition();
    Wait(SteadyMs);
    return {ThreadsSeconds(self) - processor, player.currentPosition() - position};
}

// mpv itself at the same speed on the same file, its position read from the wall clock: it
// plays in real time at that speed. Empty when mpv is not installed. Bare leaves out its
// configuration and default scripts, as the player does.
std::optional<SteadyCost> MpvAloneAtFastSpeed(bool bare)
{
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty())
        return std::nullopt;
    QStringList arguments {QStringLiteral("--really-quiet"), QStringLiteral("--ao=null"),
                           QStringLiteral("--vo=null"), QStringLiteral("--speed=2"),
                           LongAudioFile()};
    if (bare)
        arguments.prepend(QStringLiteral("--no-config"));
    QProcess process;
    process.start(mpv, arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    const QString child = QString::number(process.processId());
    Wait(SettleMs);
    const double processor = ThreadsSeconds(child);
    QElapsedTimer wall;
    wall.start();
    Wait(SteadyMs);
    const SteadyCost cost {ThreadsSeconds(child) - processor,
                           FastSpeed * double(wall.elapsed()) / 1000.0};
    process.kill();
    process.waitForFinished();
    return cost;
}

void BM_PlayingAtTwiceTheSpeedBesideMpvAlone(benchmark::State& state)
{
    for (auto _ : state) {
        const SteadyCost player = PlayerAtFastSpeed();
        state.SetIterationTime(player.processorSeconds);
        state.counters["player_cpu_ms_per_media_s"] = player.perMediaSecond() * 1000.0;
        state.counters["player_media_s_per_s"] = player.mediaSeconds / (SteadyMs / 1000.0);
        const std::optional<SteadyCost> mpv = MpvAloneAtFastSpeed(false);
        const std::optional<SteadyCost> mpvBare = MpvAloneAtFastSpeed(true);
        if (mpv && mpvBare) {
            state.counters["mpv_alone_cpu_ms_per_media_s"] = mpv->perMediaSecond() * 1000.0;
            state.counters["player_to_mpv_alone"] = player.perMediaSecond() / mpv->perMediaSecond();
            state.counters["mpv_bare_cpu_ms_per_media_s"] = mpvBare->perMediaSecond() * 1000.0;
            state.counters["player_to_mpv_bare"] =
                player.perMediaSecond() / mpvBare->perMediaSecond();
        } else {
            state.SetLabel("mpv is not installed: no comparison");
        }
    }
}
BENCHMARK(BM_PlayingAtTwiceTheSpeedBesideMpvAlone)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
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
