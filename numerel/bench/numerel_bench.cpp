// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/bench_data.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"
#include "reference.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The New Testament as a modern reader types it: capitals, no marks, CR LF line breaks; nearly
// every letter counts.
const QString& NewTestament()
{
    // Built once, on the first call; every later call returns the same string. Decomposing first
    // splits each accented letter into its base letter followed by non-spacing marks, so the loop
    // keeps only the bare letters: ά becomes α plus an acute, and only α stays.
    static const QString text = [] {
        const QString polytonic = bench::SharedText("polytonic_nt.txt");
        QString plain;
        for (const QChar c : polytonic.normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing)
                plain += c;
        }
        // The capitals are made only after the marks are gone, so they carry no accents, and each
        // \n becomes \r\n.
        return plain.normalized(QString::NormalizationForm_C)
            .toUpper()
            .replace(u'\n', QStringLiteral("\r\n"));
    }();
    return text;
}

// 10 MB of the New Testament's words in random order, in small letters with their accents,
// with commas, full stops and line breaks.
const QString& Generated()
{
    // Also built once. In the decomposed form the listed code points are separate combining
    // characters, so removing them, or turning one into another, leaves the base letters and the
    // marks not listed.
    static const QString text = [] {
        const QStringList words =
            bench::SharedText("polytonic_nt.txt")
                .normalized(QString::NormalizationForm_D)
                .remove(QChar(0x0313))
                .remove(QChar(0x0314))
                .remove(QChar(0x0342))
                .remove(QChar(0x0345))
                .replace(QChar(0x0300), QChar(0x0301))
                .normalized(QString::NormalizationForm_C)
                .toLower()
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // With the shared text absent there are no words, and the empty result makes every
        // benchmark over this text skip.
        if (words.isEmpty())
            return QString();
        // The fixed seed gives the same order of words on every run, so runs can be compared.
        QRandomGenerator random(1310);
        QString piece;
        // The loop stops at the first size of at least 200000, so the piece can pass it by one
        // word and its separator.
        while (piece.size() < 200000) {
            piece += words[random.bounded(int(words.size()))];
            // The draw is 0 to 19: 0 gives a line break and 1 a comma, each once in 20, and the
            // other 18 give a space.
            const int after = random.bounded(20);
            piece += after == 0 ? QStringLiteral("\r\n")
                : after == 1    ? QStringLiteral(", ")
                                : QStringLiteral(" ");
        }
        return bench::Grow(piece, 10'000'000);
    }();
    return text;
}

// The reference is slow; a slice keeps the run short, and the figures are per byte.
QString Slice(const QString& text)
{
    // left() gives back the whole text when it is shorter, and an empty text stays empty, so the
    // caller still skips.
    return text.left(200000);
}

void Skip(benchmark::State& state)
{
    // The callers return right after this, so the timed loop never runs.
    state.SkipWithError("shared texts absent");
}

void WordSum(benchmark::State& state, const QString& text)
{
    if (text.isEmpty())
        return Skip(state);
    // Normalised once outside the loop, so only the summing is timed; LiveSum below also times the
    // normalising on each pass.
    const QString normalised = numerel::NormaliseGreek(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(numerel::WordSum(normalised, numerel::StigmaMode::On));
    // Counted over `text` as given, not over `normalised`, so that WordSum and LiveSum figures
    // compare.
    bench::CountBytes(state, text);
}

void LiveSum(benchmark::State& state, const QString& text)
{
    if (text.isEmpty())
        return Skip(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            numerel::WordSum(numerel::NormaliseGreek(text), numerel::StigmaMode::On));
    }
    bench::CountBytes(state, text);
}

void LiveSumReference(benchmark::State& state, const QString& text)
{
    if (text.isEmpty())
        return Skip(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            numerel::reference::WordSum(numerel::reference::NormaliseGreek(text), true));
    }
    bench::CountBytes(state, text);
}

void Search(benchmark::State& state, const QString& text)
{
    if (text.isEmpty())
        return Skip(state);
    // The Arg given at registration: 6, 1310 or 30000, or 1 for the worst cases.
    const int number = int(state.range(0));
    size_t finds = 0;
    for (auto _ : state) {
        // The search runs with the stigma pair off, unlike the sums.
        const auto results = numerel::NumberSearch(text, number, numerel::StigmaMode::Off);
        // Every pass searches the same text, so the last pass's count stands for all of them in
        // the counter.
        finds = size_t(results->count);
        benchmark::DoNotOptimize(results);
    }
    bench::CountBytes(state, text);
    state.counters["finds"] = double(finds);
}

void SearchReference(benchmark::State& state, const QString& text)
{
    if (text.isEmpty())
        return Skip(state);
    const int number = int(state.range(0));
    qint64 finds = 0;
    for (auto _ : state) {
        // false matches StigmaMode::Off in Search.
        const auto results = numerel::reference::NumberSearch(text, number, false);
        finds = results.count;
        benchmark::DoNotOptimize(results);
    }
    bench::CountBytes(state, text);
    state.counters["finds"] = double(finds);
}

// The worst case of the search: a long stretch that counts nothing before the one letter, so
// that every start in it is a find whose run reaches that letter. 10 KB of blank lines and
// 100 KB of Latin words.
const QString& BlankLines()
{
    // 5 * 1024 pairs of two characters, 10240 characters, come before the α.
    static const QString text = QStringLiteral("\r\n").repeated(5 * 1024) + QStringLiteral("α");
    return text;
}

const QString& LatinWords()
{
    // Latin letters count 0, so with Arg(1) only the final α reaches the number.
    static const QString text =
        bench::Grow(QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit "),
                    100 * 1024) +
        QStringLiteral("α");
    return text;
}

void NumberSearch_worst_blank_lines(benchmark::State& s)
{
    Search(s, BlankLines());
}
void NumberSearch_worst_Latin_words(benchmark::State& s)
{
    Search(s, LatinWords());
}

void WordSum_NT(benchmark::State& s)
{
    WordSum(s, NewTestament());
}
void WordSum_10MB(benchmark::State& s)
{
    WordSum(s, Generated());
}
void LiveSum_NT(benchmark::State& s)
{
    LiveSum(s, NewTestament());
}
void LiveSum_10MB(benchmark::State& s)
{
    LiveSum(s, Generated());
}
void LiveSum_NT_reference(benchmark::State& s)
{
    // The references run on a slice, while the engine runs on the whole text.
    LiveSumReference(s, Slice(NewTestament()));
}
void LiveSum_10MB_reference(benchmark::State& s)
{
    LiveSumReference(s, Slice(Generated()));
}
void NumberSearch_NT(benchmark::State& s)
{
    Search(s, NewTestament());
}
void NumberSearch_10MB(benchmark::State& s)
{
    Search(s, Generated());
}
void NumberSearch_NT_reference(benchmark::State& s)
{
    SearchReference(s, Slice(NewTestament()));
}
void NumberSearch_10MB_reference(benchmark::State& s)
{
    SearchReference(s, Slice(Generated()));
}

} // namespace

BENCHMARK(WordSum_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(WordSum_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveSum_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveSum_NT_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveSum_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveSum_10MB_reference)->Unit(benchmark::kMillisecond);
// Each Arg is its own benchmark, searching for that number.
BENCHMARK(NumberSearch_NT)->Arg(6)->Arg(1310)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberSearch_NT_reference)->Arg(6)->Arg(1310)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberSearch_10MB)->Arg(6)->Arg(1310)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberSearch_10MB_reference)
    ->Arg(6)
    ->Arg(1310)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
// 1 is the value of α, the only letter that counts in these texts.
BENCHMARK(NumberSearch_worst_blank_lines)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberSearch_worst_Latin_words)->Arg(1)->Unit(benchmark::kMillisecond);

// BENCHMARK_MAIN supplies main(), which runs every benchmark registered above.
BENCHMARK_MAIN();
