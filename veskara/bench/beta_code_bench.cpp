// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/bench_data.h"
#include "reference.h"
#include "veskara/engine/beta_code.h"

namespace {

// The shared New Testament in Unicode and in both forms of Beta Code.
struct Forms
{
    QString unicode;
    QString lowerCase;
    QString upperCase;
};

const Forms& NewTestament()
{
    static const Forms forms = [] {
        Forms f;
        f.unicode = bench::SharedText("polytonic_nt.txt");
        f.lowerCase = veskara::UnicodeToBetaCode(f.unicode).text;
        f.upperCase = f.lowerCase;
        for (QChar& c : f.upperCase) {
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - u'a' + u'A');
        }
        return f;
    }();
    return forms;
}

// Bytes per second are counted on the input, as UTF-8.
template<typename Convert>
void Measure(benchmark::State& state, Convert convert, const QString& input)
{
    if (input.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(input));
    bench::CountBytes(state, input);
}

void UnicodeToBetaCode_NT(benchmark::State& state)
{
    Measure(state, veskara::UnicodeToBetaCode, NewTestament().unicode);
}
BENCHMARK(UnicodeToBetaCode_NT)->Unit(benchmark::kMillisecond);

void BetaCodeToUnicode_NT_lowerCase(benchmark::State& state)
{
    Measure(state, veskara::BetaCodeToUnicode, NewTestament().lowerCase);
}
BENCHMARK(BetaCodeToUnicode_NT_lowerCase)->Unit(benchmark::kMillisecond);

void BetaCodeToUnicode_NT_upperCase(benchmark::State& state)
{
    Measure(state, veskara::BetaCodeToUnicode, NewTestament().upperCase);
}
BENCHMARK(BetaCodeToUnicode_NT_upperCase)->Unit(benchmark::kMillisecond);

// The plain forms on the first verses, for the ratio.
constexpr qsizetype ReferenceSlice = 200000;

void UnicodeToBetaCode_NT_reference(benchmark::State& state)
{
    Measure(state, veskara::reference::UnicodeToBetaCode,
            NewTestament().unicode.left(ReferenceSlice));
}
BENCHMARK(UnicodeToBetaCode_NT_reference)->Unit(benchmark::kMillisecond);

void BetaCodeToUnicode_NT_reference(benchmark::State& state)
{
    Measure(state, veskara::reference::BetaCodeToUnicode,
            NewTestament().lowerCase.left(ReferenceSlice));
}
BENCHMARK(BetaCodeToUnicode_NT_reference)->Unit(benchmark::kMillisecond);

// The Unicode form's size, so that both directions can be compared on the same text.
void BetaCodeToUnicode_NT_perUnicodeByte(benchmark::State& state)
{
    const Forms& nt = NewTestament();
    if (nt.unicode.isEmpty()) {
        state.SkipWithError("shared texts absent");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(veskara::BetaCodeToUnicode(nt.lowerCase));
    bench::CountBytes(state, nt.unicode);
}
BENCHMARK(BetaCodeToUnicode_NT_perUnicodeByte)->Unit(benchmark::kMillisecond);

// The worst shapes, measured at the sizes of bench::WorstShapeSizes.

// One mark apart from its letter, then composed letters that composing takes apart and puts
// together again.
QString MarkThenComposedLetters(qsizetype bytes)
{
    return QStringLiteral("\u0301 ") + bench::Grow(QStringLiteral("ἄ"), bytes - 3);
}

// One Beta Code letter and its marks over and over.
QString BetaLetterWithMarks(qsizetype bytes)
{
    return QStringLiteral("a") + bench::Grow(QStringLiteral(")/|"), bytes - 1);
}

void UnicodeToBetaCode_letterWithMarks(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::UnicodeToBetaCode, bench::LetterWithMarks);
}
BENCHMARK(UnicodeToBetaCode_letterWithMarks)->Apply(bench::WorstShapeSizes);

void UnicodeToBetaCode_markThenComposedLetters(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::UnicodeToBetaCode, MarkThenComposedLetters);
}
BENCHMARK(UnicodeToBetaCode_markThenComposedLetters)->Apply(bench::WorstShapeSizes);

void BetaCodeToUnicode_letterWithMarks(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::BetaCodeToUnicode, BetaLetterWithMarks);
}
BENCHMARK(BetaCodeToUnicode_letterWithMarks)->Apply(bench::WorstShapeSizes);

void BetaCodeToMarkup_letterWithMarks(benchmark::State& state)
{
    bench::MeasureShape(state, veskara::BetaCodeToMarkup, BetaLetterWithMarks);
}
BENCHMARK(BetaCodeToMarkup_letterWithMarks)->Apply(bench::WorstShapeSizes);

} // namespace

BENCHMARK_MAIN();
