// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/core/text_files.h"
#include "common/core/windows1253.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: turning the fuzzer's bytes into text and stopping at the first
// broken promise, so that libFuzzer keeps the input that broke it.
namespace fuzzing {

/// The bytes as text the way a text box would hold them: valid UTF-8 decodes as written, and
/// every invalid sequence becomes U+FFFD, so mutated bytes still give well-formed text.
inline QString TextOf(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QByteArray BytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Stops the run with a report when a promise does not hold.
inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// Whether every surrogate of the text is in a pair, so that it encodes to valid UTF-8.
inline bool WellFormed(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            if (i + 1 == n || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

/// A page file's lines as the writer puts them on disk (windows-1253, CR LF) and the reader
/// takes them back.
inline QStringList ThroughPageFile(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return common::SplitLines(common::FromWindows1253(common::ToWindows1253(text)));
}

} // namespace fuzzing
