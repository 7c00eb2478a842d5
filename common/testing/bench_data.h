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

} // namespace bench
