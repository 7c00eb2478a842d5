// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/dictionary/greek_dictionary.h"
#include "common/testing/bench_data.h"
#include "greeklish/engine/greeklish_speller.h"
#include "greeklish/engine/kept_text.h"
#include "greeklish/engine/transliteration.h"
#include "numerel/engine/dictionary_words.h"
#include "reference.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

const QString& NewTestament()
{
    // The line breaks are turned into CR LF once, on first call, and kept for the process. If the
    // shared text comes back empty, Measure later skips the benchmark.
    static const QString text =
        bench::SharedText("polytonic_nt.txt").replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

const QString& NewTestamentGreeklish()
{
    // The Greeklish is made once from the New Testament text, so the ToGreek benchmarks time only
    // the conversion back, not the making of their input.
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
        // The fixed seed 7 gives the same word order on every run, so timings can be compared
        // across runs.
        QRandomGenerator random(7);
        QString piece;
        // Random words, each followed by a space, fill at least 100,000 characters before
        // bench::Grow is asked for 10,000,000.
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
    // An empty text means a shared file was not found, so the benchmark is reported as skipped
    // rather than timed on nothing.
    if (text.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    // DoNotOptimize keeps each converted result alive, so the conversion cannot be dropped as
    // unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(text));
    bench::CountBytes(state, text);
}

// The reference is slow; a slice of 500,000 characters keeps the run short.
QString Slice(const QString& text)
{
    // QString::left returns the whole text when it is shorter, so the reference never runs on more
    // than 500,000 characters.
    return text.left(500000);
}

void ToGreek_NT(benchmark::State& s)
{
    Measure(s, greeklish::ToGreek, NewTestamentGreeklish());
}
void ToGreek_NT_reference(benchmark::State& s)
{
    // CountBytes here sees only the slice, so the reference's figures are per slice. Compare them
    // with the full-text benchmarks by throughput, not by total time.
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

void ToElot743_NT(benchmark::State& s)
{
    Measure(s, greeklish::ToElot743, NewTestament());
}
void ToElot743_10MB(benchmark::State& s)
{
    Measure(s, greeklish::ToElot743, GeneratedGreek());
}

// The dictionary's cache in a folder of the benchmark's own, made once.
QString DictionaryCacheFolder()
{
    // The folder is static and lives for the whole process, so the cache that the first load
    // writes there stays for DictionaryReady and Dictionary().
    static QTemporaryDir folder;
    // The first load runs once. If it gives no dictionary, an empty path is returned from then on,
    // and callers skip on that.
    static const bool made = [] {
        return common::LoadGreekDictionary(common::DefaultGreekWordList(), folder.path())
                   .dictionary != nullptr;
    }();
    return made ? folder.path() : QString();
}

std::shared_ptr<const common::GreekDictionary> Dictionary()
{
    // This is loaded once and shared by every spelling benchmark. It is null when loading failed,
    // which the callers check for before timing.
    static const auto dictionary =
        common::LoadGreekDictionary(common::DefaultGreekWordList(), DictionaryCacheFolder())
            .dictionary;
    return dictionary;
}

// The dictionary ready from its cache, as at every start but the first; its memory.
void DictionaryReady(benchmark::State& state)
{
    if (DictionaryCacheFolder().isEmpty()) {
        state.SkipWithError("Greek word list absent");
        return;
    }
    qint64 memory = 0;
    for (auto _ : state) {
        // Each iteration loads again from the cache written by the first load, so this times a
        // warm start. The memory of the last iteration is the one reported.
        const auto load =
            common::LoadGreekDictionary(common::DefaultGreekWordList(), DictionaryCacheFolder());
        memory = load.dictionary->memoryBytes();
        benchmark::DoNotOptimize(load.dictionary->size());
    }
    // The memory is reported in units of 1e6 bytes, so 250,000,000 bytes shows as 250.
    state.counters["memory_MB"] = double(memory) / 1e6;
}

// The first start: the word list read and indexed, the cache written.
void DictionaryFirstBuild(benchmark::State& state)
{
    if (!QFile::exists(common::DefaultGreekWordList())) {
        state.SkipWithError("Greek word list absent");
        return;
    }
    for (auto _ : state) {
        // A new empty folder in each iteration forces the word list to be read and indexed and the
        // cache to be written. QTemporaryDir removes the folder when the iteration ends.
        QTemporaryDir folder;
        benchmark::DoNotOptimize(
            common::LoadGreekDictionary(common::DefaultGreekWordList(), folder.path()));
    }
}

// 5 MB of the everyday sentences of the tests, in their several Greeklish habits.
const QString& EverydayGreeklish()
{
    static const QString text = [] {
        // The path comes from the source folder macro at build time, so the benchmark reads the
        // test data straight from the source tree.
        QFile file(
            QStringLiteral(GREEKSUITE_SOURCE_DIR "/greeklish/tests/data/everyday_greeklish.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QString piece;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // Blank lines and lines starting with # are skipped. Only the first tab-separated
            // column of each line is kept, and it is ended by CR LF.
            if (!line.isEmpty() && !line.startsWith(u'#'))
                piece += line.section(u'\t', 0, 0) + QStringLiteral("\r\n");
        }
        return bench::Grow(piece, 5'000'000);
    }();
    return text;
}

// Spelling with a new speller each time, so that every word is looked up afresh once.
void Spell_5MB(benchmark::State& state)
{
    const auto dictionary = Dictionary();
    if (!dictionary || EverydayGreeklish().isEmpty()) {
        state.SkipWithError("Greek word list absent");
        return;
    }
    for (auto _ : state) {
        // A fresh speller is built in each iteration, so no iteration profits from lookups made by
        // an earlier one.
        greeklish::GreeklishSpeller speller(dictionary);
        benchmark::DoNotOptimize(speller.toGreek(EverydayGreeklish()));
    }
    bench::CountBytes(state, EverydayGreeklish());
}

// Every distinct word looked up in the dictionary: the sentences once, without repeats to help.
void Spell_Sentences_once(benchmark::State& state)
{
    const auto dictionary = Dictionary();
    if (!dictionary || EverydayGreeklish().isEmpty()) {
        state.SkipWithError("Greek word list absent");
        return;
    }
    // The text is cut where its first 40 characters next recur after position 0, which leaves the
    // sentences once. If they never recur, indexOf gives -1 and left(-1) returns the whole text.
    const QString sentences =
        EverydayGreeklish().left(EverydayGreeklish().indexOf(EverydayGreeklish().left(40), 1));
    for (auto _ : state) {
        greeklish::GreeklishSpeller speller(dictionary);
        benchmark::DoNotOptimize(speller.toGreek(sentences));
    }
    bench::CountBytes(state, sentences);
}

void WordsOfValue(benchmark::State& state)
{
    const auto dictionary = Dictionary();
    if (!dictionary) {
        state.SkipWithError("Greek word list absent");
        return;
    }
    // The dictionary is loaded before the loop, so only the search for words of value 1310 with
    // stigma off is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            numerel::DictionaryWordsOfValue(*dictionary, 1310, numerel::StigmaMode::Off));
}

// The worst shapes found for the converters, each as many bytes as asked: a run of question
// marks (each once looked ahead over all the others), one word of one letter, a mailbox that
// never reaches its @, 8s and dots that never make a number, marks over one letter.
QString QuestionMarks(qsizetype bytes)
{
    return bench::Grow(QStringLiteral("?"), bytes) + u'a';
}

QString OneLongWord(qsizetype bytes)
{
    return bench::Grow(QStringLiteral("a"), bytes);
}

QString AlmostAnAddress(qsizetype bytes)
{
    // The trailing @ comes only after the whole run of "a.", so a search for an address must cross
    // the entire run before reaching it.
    return bench::Grow(QStringLiteral("a."), bytes) + u'@';
}

QString EightsAndDots(qsizetype bytes)
{
    return bench::Grow(QStringLiteral("8."), bytes) + u'8';
}

QString MarksOverOneLetter(qsizetype bytes)
{
    return bench::LetterWithMarks(bytes);
}

void ToGreek_Worst(benchmark::State& s, QString (*shape)(qsizetype))
{
    bench::MeasureShape(s, greeklish::ToGreek, shape);
}
void ToGreeklish_Worst(benchmark::State& s, QString (*shape)(qsizetype))
{
    bench::MeasureShape(s, greeklish::ToGreeklish, shape);
}
void ToElot743_Worst(benchmark::State& s, QString (*shape)(qsizetype))
{
    bench::MeasureShape(s, greeklish::ToElot743, shape);
}
void KeptText_Worst(benchmark::State& s, QString (*shape)(qsizetype))
{
    bench::MeasureShape(s, greeklish::FindKeptText, shape);
}
// Spelled with the dictionary when it is there, letter by letter otherwise.
void Spell_Worst(benchmark::State& s, QString (*shape)(qsizetype))
{
    const auto dictionary = Dictionary(); // loaded before the clock starts
    bench::MeasureShape(
        s,
        [&dictionary](const QString& text) {
            // The speller is made inside the measured call, so each timed run starts with no
            // lookups carried over from an earlier one.
            greeklish::GreeklishSpeller speller(dictionary);
            return speller.toGreek(text);
        },
        shape);
}

} // namespace

// Each shape runs at the sizes bench::WorstShapeSizes applies. Only the converter and shape pairs
// registered here are measured.
BENCHMARK_CAPTURE(Spell_Worst, QuestionMarks, QuestionMarks)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(Spell_Worst, OneLongWord, OneLongWord)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(Spell_Worst, AlmostAnAddress, AlmostAnAddress)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(ToGreek_Worst, AlmostAnAddress, AlmostAnAddress)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(ToGreek_Worst, EightsAndDots, EightsAndDots)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(ToGreeklish_Worst, MarksOverOneLetter, MarksOverOneLetter)
    ->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(ToElot743_Worst, MarksOverOneLetter, MarksOverOneLetter)
    ->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(ToElot743_Worst, QuestionMarks, QuestionMarks)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(KeptText_Worst, AlmostAnAddress, AlmostAnAddress)->Apply(bench::WorstShapeSizes);
BENCHMARK_CAPTURE(KeptText_Worst, EightsAndDots, EightsAndDots)->Apply(bench::WorstShapeSizes);
BENCHMARK(DictionaryReady)->Unit(benchmark::kMillisecond);
// There is one iteration only, since each iteration builds the whole dictionary from the word
// list.
BENCHMARK(DictionaryFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Spell_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(Spell_Sentences_once)->Unit(benchmark::kMillisecond);
BENCHMARK(WordsOfValue)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_NT_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreek_10MB_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_NT_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(ToGreeklish_10MB_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ToElot743_NT)->Unit(benchmark::kMillisecond);
BENCHMARK(ToElot743_10MB)->Unit(benchmark::kMillisecond);

// This expands to main, which runs every benchmark registered above.
BENCHMARK_MAIN();
