// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// A text file chosen by the user: the bytes decoded as UTF-8 or windows-1253, and the file
// read from disk into lines ended by CR LF. The same bytes as a file's path: each name read as
// UTF-8 or windows-1253 and given back byte for byte.
#include "common/core/file_names.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "fuzz_support.h"

#include <QTemporaryFile>

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzing::BytesOf(data, size);

    const QString decoded = common::DecodeUserText(bytes);
    Require(fuzzing::WellFormed(decoded), "the text is well-formed");
    if (common::FirstInvalidUtf8(bytes)) {
        Require(common::ToWindows1253(decoded) == bytes, "windows-1253 text keeps every byte");
    } else {
        const QByteArray withoutMark = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        Require(decoded.toUtf8() == withoutMark, "UTF-8 text keeps every byte but one mark");
    }

    const QString path = common::DecodeFileName(bytes);
    Require(fuzzing::WellFormed(path), "the path is well-formed");
    const QList<QByteArray> names = bytes.split('/');
    const QStringList readNames = path.split(u'/');
    Require(readNames.size() == names.size(), "a path keeps its names");
    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool utf8 = !common::FirstInvalidUtf8(names[i]);
        Require((utf8 ? readNames[i].toUtf8() : common::ToWindows1253(readNames[i])) == names[i],
                "every name is given back byte for byte");
    }

    static QTemporaryFile file;
    Require(file.isOpen() || file.open(), "the scratch file opens");
    Require(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size() && file.flush(),
            "the scratch file takes the bytes");

    qint64 lastDone = 0;
    common::UserTextReadControl control;
    control.progress = [&](qint64 done, qint64 total) {
        Require(total == bytes.size() && done >= lastDone && done <= total,
                "progress only grows, up to the file's size");
        lastDone = done;
    };
    const QString text = common::ReadUserTextFile(file.fileName(), control);
    QString expected;
    for (const QString& line : common::SplitLines(decoded))
        expected += line + QStringLiteral("\r\n");
    Require(text == expected, "the file comes back as its lines, each ended by CR LF");

    control.maxBytes = bytes.size() - 1;
    Require(common::ReadUserTextFile(file.fileName(), control).isEmpty(),
            "a file over the limit is refused whole");
    return 0;
}
