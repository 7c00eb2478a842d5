// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
// The editor's conversion on a key release, from the editor box's text to the written page.
#include "common/testing/bench_data.h"

#include "common/core/line_breaks.h"
#include "veskara/editing/editor_page.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/// About `bytes` of markup as a user types it: the sample passage brought back into the box,
/// repeated, its paragraphs on lines of their own.
QString EditorText(qsizetype bytes)
{
    return bench::Grow(veskara::MarkupForBox(veskara::LoadSamplePassage()) + u'\n', bytes);
}

void Convert(benchmark::State& state, bool append)
{
    const QString box = EditorText(state.range(0));
    QTemporaryDir dir;
    veskara::EditorPage page(veskara::PagePath(dir.path()));
    veskara::WriteNewPage(page.path(), veskara::LoadSamplePassage(), veskara::PageFont::Athena);
    for (auto _ : state) {
        const QStringList paragraphs = veskara::ConvertEditorText(common::BoxToEngine(box));
        const veskara::PageWrite written = append
            ? page.appendBlock(paragraphs, veskara::PageFont::Athena)
            : page.writeNew(paragraphs, veskara::PageFont::Athena);
        if (!written.ok)
            state.SkipWithError("the page could not be written");
    }
    bench::CountBytes(state, box);
}

void BM_KeyReleaseNewPage(benchmark::State& state)
{
    Convert(state, false);
}

void BM_KeyReleaseAppend(benchmark::State& state)
{
    Convert(state, true);
}

} // namespace

BENCHMARK(BM_KeyReleaseNewPage)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyReleaseAppend)->Arg(10 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
