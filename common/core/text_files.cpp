// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/text_files.h"

#include "common/core/regular_file.h"
#include "common/core/windows1253.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <new>

#include <unistd.h>

namespace common {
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

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

QString ResourceText(const QString& resourcePath)
{
    QFile resource(resourcePath);
    if (!resourcePath.startsWith(u":/") || !resource.open(QIODevice::ReadOnly))
        qFatal("%s is not among the program's resources", qPrintable(resourcePath));
    QString text = QString::fromUtf8(resource.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

LinesRead ReadLinesOrReason(const QString& path, qint64 maxBytes)
{
    LinesRead read;
    try {
        FileRead file = ReadRegularFile(path, maxBytes);
        if (file.failure) {
            read.failure = *file.failure;
            read.missing = file.missing;
            return read;
        }
        read.lines = SplitLines(FromWindows1253(file.bytes));
    } catch (const std::bad_alloc&) {
        read.lines.reset();
        read.failure = QString::fromLocal8Bit(std::strerror(ENOMEM));
    }
    return read;
}

std::optional<QStringList> ReadLines(const QString& path, qint64 maxBytes)
{
    return ReadLinesOrReason(path, maxBytes).lines;
}

std::optional<QString> WriteFileAtomicallyOrReason(const QString& path, const QByteArray& bytes)
{
    // QSaveFile would write into a FIFO or a device's folder and rename over the device.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return NotRegularFileReason();
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows here: a buffered
    // QSaveFile may report a commit as done after a failed flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> ReplaceFileOrReason(const QString& path, const QByteArray& bytes)
{
    const QFileInfo place(path);
    QTemporaryFile file(place.absolutePath() + u'/' + place.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return file.errorString();
    // Reopened unbuffered, so that a short write (a full disk) shows here.
    QFile unbuffered;
    if (!unbuffered.open(file.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                         QFileDevice::DontCloseHandle))
        return unbuffered.errorString();
    if (unbuffered.write(bytes) != bytes.size())
        return unbuffered.errorString();
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // rename() replaces the name at `path`: a link there is replaced, not followed.
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(place.absoluteFilePath()).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    file.setAutoRemove(false);
    return std::nullopt;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    return !WriteFileAtomicallyOrReason(path, bytes);
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    return !WriteLinesOrReason(path, lines);
}

std::optional<QString> WriteLinesOrReason(const QString& path, const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return WriteFileAtomicallyOrReason(path, ToWindows1253(text));
}

std::optional<qsizetype> FirstInvalidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t min;
        char32_t code;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = b & 0x07;
        } else {
            return i;
        }
        if (i + extra >= n)
            return i;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return std::nullopt;
}

QString DecodeUserText(QByteArrayView bytes)
{
    if (FirstInvalidUtf8(bytes))
        return FromWindows1253(bytes);
    return DecodeUtf8WithoutMark(bytes);
}

QString DecodeUtf8WithoutMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // QString::fromUtf8 drops a leading mark of its own, which after the first one is text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString ReadUserTextFile(const QString& path, const UserTextReadControl& control)
{
    try {
        // A FIFO or a device in the file's place is refused, never read.
        QFile file;
        if (OpenRegularFile(file, path, QIODevice::ReadOnly))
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

        const bool utf8 = !FirstInvalidUtf8(bytes);
        const QStringList lines = SplitLines(DecodeUserText(bytes));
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

} // namespace common
