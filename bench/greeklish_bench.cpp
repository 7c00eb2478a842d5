// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "bench_data.h"
#include "greeklish/engine/transliteration.h"
#include "reference.h"

#include <QRandomGenerator>

namespace {

// Read once on first call; every '\n' becomes "\r\n", so the converters are also timed on Windows
// line breaks.
const QString& NewTestament()
{
    static const QString text =
        bench::SharedText("polytonic_nt.txt").replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

const QString& NewTestamentGreeklish()
{
    // The Greeklish side is made once by the fast converter from the text above, so the ToGreek
    // benchmarks read that converter's output.
    static const QString text = greeklish::ToGreeklish(NewTestament());
    return text;
}

// 10 MB of modern Greek words and their Greeklish, with punctuation and line breaks.
const QString& GeneratedGreek()
{
    static const QString text = [] {
        const QStringList words {
            QStringLiteral("καλημέρα"), QStringLiteral("ψυχή"),     QStringLiteral("ξένος,"),
            QStringLiteral("Θεός"),     QStringLiteral("ουρανός."), QStringLiteral("ΩΜΕΓΑ"),
            QStringLiteral("προϊόν"),   QStringLiteral("και"),      QStringLiteral("λόγος\r\n")};
        // The fixed seed gives the same word order on every run, so timings compare between runs.
        QRandomGenerator random(7);
        QString piece;
        // Adds random words, each followed by a space, until the piece holds at least 100,000
        // UTF-16 units; bench::Grow then takes it with the target 10,000,000.
        while (piece.size() < 100000)
            piece += words[random.bounded(int(words.size()))] + u' ';
        return bench::Grow(piece, 10'000'000);
    }();
    return text;
}

const QString& GeneratedGreeklish()
{
    static const QString text = greeklish::ToGreeklish(GeneratedGreek());
    return text;
}

template<typename Convert>
void Measure(benchmark::State& state, Convert convert, const QString& text)
{
    // An empty text marks the benchmark as skipped instead of timing a conversion of nothing.
    if (text.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(text));
    bench::CountBytes(state, text);
}

// The reference is slow; a slice of 500,000 characters keeps the run short.
QString Slice(const QString& text)
{
    // left() returns the whole text when it is shorter than 500,000 units.
    return text.left(500000);
}

void ToGreek_NT(benchmark::State& s)
{
    Measure(s, greeklish::ToGreek, NewTestamentGreeklish());
}
void ToGreek_NT_reference(benchmark::State& s)
{
    // The reference's times cover the slice only, not the whole text the fast converter gets.
    Measure(s, greeklish::reference::ToGreek, Slice(NewTestamentGreeklish()));
}
void ToGreek_10MB(benchmark::State& s)
{
    Measure(s, greeklish::ToGreek, GeneratedGreeklish());
}
void ToGreek_10MB_reference(benchmark::State& s)
{
    Measure(s, greeklish::reference::ToGreek, Slice(GeneratedGreeklish()));
}
void ToGreeklish_NT(benchmark::State& s)
{
    Measure(s, greeklish::ToGreeklish, NewTestament());
}
void ToGreeklish_NT_reference(benchmark::State& s)
{
    Measure(s, greeklish::reference::ToGreeklish, Slice(NewTestament()));
}
void ToGreeklish_10MB(benchmark::State& s)
{
    Measure(s, greeklish::ToGreeklish, GeneratedGreek());
}
void ToGreeklish_10MB_reference(benchmark::State& s)
{
    Measure(s, greeklish::reference::ToGreeklish, Slice(GeneratedGreek()));
}

} // namespace

// Results are reported in milliseconds.
BENCHMARK(ToGreek_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_NT_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_10MB_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_NT_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_10MB_reference)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
