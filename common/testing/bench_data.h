// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/testing/shared_text.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace bench {

/// A text of ../shared/data, or the empty string when that folder is absent.
inline QString SharedText(const char* name)
{
    return common::SharedText(QString::fromLatin1(name));
}

/// The text repeated until it holds at least `bytes` bytes of UTF-8.
inline QString Grow(const QString& piece, qsizetype bytes)
{
    const qsizetype pieceBytes = piece.toUtf8().size();
    if (pieceBytes == 0)
        return QString();
    return piece.repeated((bytes + pieceBytes - 1) / pieceBytes);
}

/// Records the input's size so that Google Benchmark reports bytes per second.
inline void CountBytes(benchmark::State& state, const QString& input)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * input.toUtf8().size());
}

/// The sizes at which the worst shapes of input are measured: 60 KB, 240 KB and 1 MB of UTF-8.
/// The time per byte stays the same when a conversion is linear in its input.
inline void WorstShapeSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(60'000)->Arg(240'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

/// Measures a conversion on an input of the given shape, as many bytes as the benchmark's
/// argument.
template<typename Convert>
void MeasureShape(benchmark::State& state, Convert convert, QString (*shape)(qsizetype bytes))
{
    const QString input = shape(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(convert(input));
    CountBytes(state, input);
}

/// One letter, then psili, oxia and ypogegrammeni over and over: one word whose marks are to be
/// put in order and composed.
inline QString LetterWithMarks(qsizetype bytes)
{
    return QStringLiteral("α") + Grow(QStringLiteral("\u0313\u0301\u0345"), bytes - 2);
}

} // namespace bench
