// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "bench_data.h"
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

} // namespace

BENCHMARK_MAIN();
