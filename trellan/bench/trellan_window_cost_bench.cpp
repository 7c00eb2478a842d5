// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// What the player costs while it plays with its window shown: the real program under a virtual
// X server, playing a generated FLAC file for 30 seconds, beside bare mpv playing the same file
// with no picture. Both send the sound where the player does for its users: the system's own
// output, or none when no device opens (as on a build machine, where both fall back to mpv's
// null output); bare mpv has no terminal, as the player's mpv has none. Processor time (user and
// system) and peak memory of each process, read from the kernel when it ends. Needs Xvfb, ffmpeg
// and mpv; each is a skip when missing.
#include "trellan/tests/test_media.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int PlaySeconds = 30;

struct Cost
{
    double processorSeconds = 0;
    double peakMegabytes = 0;
};

// Starts program with arguments in folder, with extra environment entries; -1 when it cannot.
pid_t Start(const QString& program, const QStringList& arguments, const QString& folder,
            const QStringList& environment)
{
    std::vector<std::string> strings {program.toStdString()};
    for (const QString& argument : arguments)
        strings.push_back(argument.toStdString());
    const pid_t child = fork();
    if (child != 0)
        return child;
    if (chdir(folder.toLocal8Bit().constData()) != 0)
        _exit(127);
    for (const QString& entry : environment) {
        const QByteArray bytes = entry.toLocal8Bit();
        putenv(strdup(bytes.constData()));
    }
    std::vector<char*> argv;
    for (std::string& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Ends child after seconds (or lets it end by itself first) and reads what it used.
Cost EndAfter(pid_t child, int seconds)
{
    int status = 0;
    rusage usage {};
    for (int waited = 0; waited < seconds * 10; ++waited) {
        if (wait4(child, &status, WNOHANG, &usage) == child)
            return {double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
                    double(usage.ru_maxrss) / 1024.0};
        QThread::msleep(100);
    }
    kill(child, SIGTERM);
    wait4(child, &status, 0, &usage);
    return {double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            double(usage.ru_maxrss) / 1024.0};
}

// A virtual X server of its own; its display name, or nothing when Xvfb is missing.
struct VirtualScreen
{
    pid_t server = -1;
    QString display;

    VirtualScreen()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // A display number of this run's own; the server is ready once its socket is there.
        const int number = 200 + int(getpid() % 500);
        const std::string name = ":" + std::to_string(number);
        server = fork();
        if (server == 0) {
            const QByteArray path = xvfb.toLocal8Bit();
            execl(path.constData(), path.constData(), name.c_str(), "-screen", "0", "1366x768x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        for (int waited = 0; waited < 100 && !QFile::exists(socket); ++waited)
            QThread::msleep(100);
        if (QFile::exists(socket))
            display = QString::fromStdString(name);
    }
    ~VirtualScreen()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }
};

void BM_PlayerWithItsWindowBesideBareMpv(benchmark::State& state)
{
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    QTemporaryDir folder;
    const QString flac = folder.filePath(QStringLiteral("tone.flac"));
    VirtualScreen screen;
    if (mpv.isEmpty() || screen.display.isEmpty() ||
        !trellan::testing::MakeMediaFile(flac, PlaySeconds + 5, false)) {
        state.SkipWithError("Xvfb, ffmpeg or mpv is not installed");
        return;
    }
    for (auto _ : state) {
        // The player starts in a folder of its own, which also holds its state file.
        QTemporaryDir playerFolder;
        // TRELLAN_BENCH_PLAYER names another build of the player to measure, such as an older one.
        const QString program =
            qEnvironmentVariable("TRELLAN_BENCH_PLAYER", QStringLiteral(TRELLAN_PLAYER));
        const Cost player =
            EndAfter(Start(program, {flac}, playerFolder.path(),
                           {QStringLiteral("DISPLAY=") + screen.display,
                            QStringLiteral("QT_QPA_PLATFORM=xcb"),
                            QStringLiteral("XDG_CONFIG_HOME=") + playerFolder.path(),
                            QStringLiteral("XDG_CACHE_HOME=") + playerFolder.path()}),
                     PlaySeconds);
        const Cost bare =
            EndAfter(Start(mpv,
                           {QStringLiteral("--no-config"), QStringLiteral("--no-video"),
                            QStringLiteral("--audio-fallback-to-null=yes"),
                            QStringLiteral("--no-terminal"), flac},
                           folder.path(), {}),
                     PlaySeconds);
        state.SetIterationTime(player.processorSeconds);
        state.counters["player_cpu_s"] = player.processorSeconds;
        state.counters["player_peak_MB"] = player.peakMegabytes;
        state.counters["mpv_cpu_s"] = bare.processorSeconds;
        state.counters["mpv_peak_MB"] = bare.peakMegabytes;
        state.counters["player_to_mpv_cpu"] = player.processorSeconds / bare.processorSeconds;
    }
}
BENCHMARK(BM_PlayerWithItsWindowBesideBareMpv)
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
