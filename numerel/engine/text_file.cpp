// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/engine/text_file.h"

#include "common/core/text_files.h"

#include <QFile>

#include <new>

namespace numerel {
namespace {

// How many bytes the line took in a UTF-8 file.
qint64 Utf8Bytes(QStringView line)
{
    qint64 bytes = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        bytes += u < 0x80 ? 1 : u < 0x800 || QChar::isSurrogate(u) ? 2 : 3;
    }
    return bytes;
}

} // namespace

QString ReadTextFile(const QString& path, const ReadControl& control)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const qint64 size = file.size();
        if (size <= 0 || size > control.maxBytes)
            return QString();
        // QIODevice::read reserves the whole count it is given: asking for the limit would take
        // that much memory for every file, however small. One byte past the size shows a file
        // that grew since it was measured.
        const QByteArray bytes = file.read(size + 1);
        if (bytes.size() != size || file.error() != QFileDevice::NoError)
            return QString();
        file.close();

        const bool utf8 = !common::FirstInvalidUtf8(bytes);
        const QStringList lines = common::SplitLines(common::DecodeUserText(bytes));
        QString text;
        text.reserve(bytes.size() + lines.size() * 2);
        qint64 done = 0;
        for (const QString& line : lines) {
            if (control.cancelled && control.cancelled())
                return QString();
            done += utf8 ? Utf8Bytes(line) : line.size();
            text += line;
            text += QStringLiteral("\r\n");
            if (control.progress)
                control.progress(done, size);
        }
        return text;
    } catch (const std::bad_alloc&) {
        return QString();
    }
}

} // namespace numerel
