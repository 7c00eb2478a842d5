// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/regular_file.h"

#include "common/core/file_names.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString TooLargeReason(qint64 maxBytes)
{
    return QStringLiteral("μεγαλύτερο από %1 byte - larger than %1 bytes").arg(maxBytes);
}

} // namespace

QString NotRegularFileReason()
{
    return QStringLiteral("δεν είναι κανονικό αρχείο - not a regular file");
}

std::optional<QString> OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    const int access = mode.testFlag(QIODevice::WriteOnly) ? O_RDWR : O_RDONLY;
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
    const QByteArray name = EncodeFileName(path);
    int descriptor = -1;
    do
        descriptor = ::open(name.constData(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return SystemReason(errno);
    struct stat status
    { };
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return SystemReason(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return NotRegularFileReason();
    }
    // A regular file's reads and writes do not wait on anyone; the flag only mattered for the open.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return std::nullopt;
}

FileRead ReadRegularFile(const QString& path, qint64 maxBytes)
{
    FileRead read;
    QFile file;
    if (auto failure = OpenRegularFile(file, path, QIODevice::ReadOnly)) {
        // A dangling link is not missing: something names it, and a save would go through it.
        read.missing = IsMissing(path);
        read.failure = std::move(failure);
        return read;
    }
    if (file.size() > maxBytes) {
        read.failure = TooLargeReason(maxBytes);
        return read;
    }
    // The size is checked, but the file may grow while it is read.
    read.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        read.failure = file.errorString();
        read.bytes.clear();
    } else if (read.bytes.size() > maxBytes) {
        read.failure = TooLargeReason(maxBytes);
        read.bytes.clear();
    }
    return read;
}

std::optional<QString> RegularFileRefusal(const QString& path, qint64 maxBytes)
{
    QFile file;
    if (auto failure = OpenRegularFile(file, path, QIODevice::ReadOnly)) {
        if (IsMissing(path))
            return std::nullopt;
        return failure;
    }
    if (file.size() > maxBytes)
        return TooLargeReason(maxBytes);
    return std::nullopt;
}

} // namespace common
