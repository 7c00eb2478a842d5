// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// Opening a file from a second start of the player: the time from starting the program with a
// file while a player already runs until that player plays the file, as its MPRIS status shows
// it. The real program (TRELLAN_PROGRAM) runs on a session bus of its own, offscreen, with a
// home of its own; the target is under 300 ms.
#include "trellan/tests/private_bus.h"
#include "trellan/tests/running_player.h"
#include "trellan/tests/test_media.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

void BM_SecondStartToPlayback(benchmark::State& state)
{
    QTemporaryDir folder;
    trellan::testing::PrivateBus bus;
    if (!folder.isValid() || !bus.start()) {
        state.SkipWithError("no private session bus (dbus-daemon)");
        return;
    }
    const QString stateFolder = folder.filePath(QStringLiteral("state"));
    const QString music = folder.filePath(QStringLiteral("music"));
    QDir().mkpath(stateFolder);
    QDir().mkpath(music);
    // Two files taken in turn, so that every start changes what plays.
    const QStringList files {music + QStringLiteral("/a.wav"), music + QStringLiteral("/b.wav")};
    for (const QString& file : files)
        trellan::testing::WriteToneWav(file, 60.0);

    trellan::testing::RunningPlayer player(bus, QStringLiteral(TRELLAN_PROGRAM),
                                           folder.filePath(QStringLiteral("home")));
    if (!player.start(stateFolder)) {
        state.SkipWithError("the player did not start");
        return;
    }
    double handOverSeconds = 0;
    int turn = 0;
    for (auto _ : state) {
        const QString file = files[turn++ % 2];
        const QString url = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
        QElapsedTimer clock;
        clock.start();
        if (player.startAgain({file}, music) != 0) {
            state.SkipWithError("the second start failed");
            break;
        }
        handOverSeconds += double(clock.nsecsElapsed()) / 1e9;
        while (player.playingUrl() != url || player.playbackStatus() != QLatin1String("Playing")) {
            if (clock.elapsed() > 10'000) {
                state.SkipWithError("the file did not play within 10 s");
                break;
            }
            QThread::msleep(1);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["second_start_ms"] =
        benchmark::Counter(handOverSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    player.quit();
}

} // namespace

BENCHMARK(BM_SecondStartToPlayback)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
