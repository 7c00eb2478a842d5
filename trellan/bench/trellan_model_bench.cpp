// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The player's model on large lists: adding a generated folder tree (beside the plain
// one-by-one search of the list), saving and loading the state file, and the shuffle pick when
// one entry of a pass is left.
#include "trellan/playlist/list_building.h"
#include "trellan/sequencer/sequencer.h"
#include "trellan/state/state_file.h"
#include "trellan/state/state_keeper.h"
#include "trellan/tests/fake_media_player.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace trellan;

namespace {

// The play list holds 32,768 entries at the most: the tree stays below that.
constexpr int Folders = 30;
constexpr int FilesPerFolder = 1000;

// 30 folders of 1,000 empty .mp3 files, made once per run.
const QTemporaryDir& GeneratedTree()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int f = 0; f < Folders; ++f) {
            const QString folder = dir.path() + QStringLiteral("/folder %1/").arg(f);
            QDir().mkpath(folder);
            for (int i = 0; i < FilesPerFolder; ++i) {
                QFile file(folder + QStringLiteral("Τραγούδι %1.mp3").arg(i));
                file.open(QIODevice::WriteOnly);
            }
        }
        made = true;
    }
    return dir;
}

QStringList Paths(int count)
{
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths.append(QStringLiteral("/music/folder %1/Τραγούδι %2.mp3").arg(i / 1000).arg(i));
    return paths;
}

// Add as first described: each path looked up in the whole list, ignoring case, before it is
// appended.
int AddOneByOne(QStringList& list, const QStringList& paths)
{
    int added = 0;
    for (const QString& path : paths) {
        bool found = false;
        for (const QString& entry : std::as_const(list)) {
            if (entry.compare(path, Qt::CaseInsensitive) == 0) {
                found = true;
                break;
            }
        }
        if (!found) {
            list.append(path);
            ++added;
        }
    }
    return added;
}

void AddGeneratedTree(benchmark::State& run)
{
    const QString root = GeneratedTree().path();
    FileRequest request;
    request.scope = Scope::All;
    request.subfoldersOn = true;
    request.pattern = QStringLiteral("*.mp3");
    request.subfolders = ScanSubfolders(root).folders;
    for (auto _ : run) {
        PlayerState state;
        const ListChange change = AppendFiles(state, GatherFiles(request).paths);
        benchmark::DoNotOptimize(change.count);
        if (change.count != Folders * FilesPerFolder)
            run.SkipWithError("not every file was added");
    }
}
BENCHMARK(AddGeneratedTree)->Unit(benchmark::kMillisecond);

void AppendPaths(benchmark::State& run)
{
    const QStringList paths = Paths(int(run.range(0)));
    for (auto _ : run) {
        PlayerState state;
        benchmark::DoNotOptimize(AppendFiles(state, paths).count);
    }
}
BENCHMARK(AppendPaths)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void AppendPathsOneByOneReference(benchmark::State& run)
{
    const QStringList paths = Paths(int(run.range(0)));
    for (auto _ : run) {
        QStringList list;
        benchmark::DoNotOptimize(AddOneByOne(list, paths));
    }
}
BENCHMARK(AppendPathsOneByOneReference)->Arg(10000)->Unit(benchmark::kMillisecond);

class BenchSurface : public PlayerSurface
{
public:
    QString drive() const override { return QStringLiteral("/"); }
    bool setDrive(const QString&) override { return true; }
    QString folder() const override { return QStringLiteral("/music"); }
    bool setFolder(const QString&) override { return true; }
    int currentEntry() const override { return m_entry; }
    void setCurrentEntry(int index) override { m_entry = index; }
    double playingPosition() const override { return m_position; }
    int m_entry = 5000;
    double m_position = 75;
};

PlayerState StateOf(int entries)
{
    PlayerState state;
    state.playList = Paths(entries);
    ClearPlayedFlags(state);
    return state;
}

void SaveStateFile(benchmark::State& run)
{
    QTemporaryDir dir;
    PlayerState state = StateOf(10000);
    BenchSurface surface;
    for (auto _ : run) {
        if (!SaveState(state, surface, StateFilePath(dir.path())).saved)
            run.SkipWithError("save failed");
    }
}
BENCHMARK(SaveStateFile)->Unit(benchmark::kMillisecond);

// The save made while a file plays, on the longest list: the position moved on (and, with
// argument 1, the next entry began and was marked played). The old way wrote the whole file
// each time: WholeSaveOfLongestList is that reference.
void SaveWhilePlayingLongestList(benchmark::State& run)
{
    QTemporaryDir dir;
    PlayerState state = StateOf(MaxPlayListEntries);
    BenchSurface surface;
    const QString path = StateFilePath(dir.path());
    SaveState(state, surface, path);
    StateKeeper keeper(path);
    PlayerState loaded;
    keeper.load(loaded, surface);
    qint64 bytes = 0;
    for (auto _ : run) {
        surface.m_position += 30;
        if (run.range(0) == 1) {
            surface.m_entry = (surface.m_entry + 1) % MaxPlayListEntries;
            state.playedFlags[size_t(surface.m_entry)] = true;
        }
        if (!keeper.save(state, surface).saved || keeper.lastCost().whole)
            run.SkipWithError("not saved in place");
        bytes += keeper.lastCost().bytesWritten;
    }
    run.counters["bytes_per_save"] =
        benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SaveWhilePlayingLongestList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void WholeSaveOfLongestList(benchmark::State& run)
{
    QTemporaryDir dir;
    PlayerState state = StateOf(MaxPlayListEntries);
    BenchSurface surface;
    const QString path = StateFilePath(dir.path());
    for (auto _ : run) {
        surface.m_position += 30;
        if (!SaveState(state, surface, path).saved)
            run.SkipWithError("save failed");
    }
    run.counters["bytes_per_save"] = double(StateRecordCount(MaxPlayListEntries) * StateRecordSize);
}
BENCHMARK(WholeSaveOfLongestList)->Unit(benchmark::kMillisecond);

void LoadStateFile(benchmark::State& run)
{
    QTemporaryDir dir;
    PlayerState saved = StateOf(10000);
    BenchSurface surface;
    SaveState(saved, surface, StateFilePath(dir.path()));
    for (auto _ : run) {
        PlayerState state;
        LoadState(state, surface, StateFilePath(dir.path()));
        benchmark::DoNotOptimize(state.playList.size());
    }
}
BENCHMARK(LoadStateFile)->Unit(benchmark::kMillisecond);

class NoWindows : public SequencerEvents
{
public:
    int currentListEntry() const override { return entry; }
    void setCurrentListEntry(int index) override { entry = index; }
    int entry = 0;
};

// The last unplayed entry of a 100,000-entry pass, drawn at random.
void ShufflePickAtEndOfPass(benchmark::State& run)
{
    PlayerState state = StateOf(100000);
    state.shuffleOn = true;
    state.justLoaded = false;
    CompletedList completed;
    completed.rebuild(state.playList);
    FakeMediaPlayer mainPlayer;
    FakeMediaPlayer videoPlayer;
    NoWindows windows;
    Sequencer sequencer(state, mainPlayer, videoPlayer, completed, windows);
    for (auto _ : run) {
        run.PauseTiming();
        std::fill(state.playedFlags.begin(), state.playedFlags.end(), true);
        state.playedFlags[77777] = false;
        // The entry that just ended is current, so the draw starts at once.
        windows.entry = 0;
        run.ResumeTiming();
        sequencer.pickNextEntry();
        if (state.currentIndex != 77777)
            run.SkipWithError("the unplayed entry was not picked");
    }
}
BENCHMARK(ShufflePickAtEndOfPass)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
