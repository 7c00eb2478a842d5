// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Standard input is read only by the commands that need it, so "--help" never waits on it,
    // and only a piece at a time: the output of each piece is written before the next is read.
    greektext::Context context(
        [](char* data, qint64 capacity) {
            for (;;) {
                const ssize_t read = ::read(STDIN_FILENO, data, size_t(capacity));
                if (read >= 0)
                    return greektext::InputRead {qint64(read), std::nullopt};
                if (errno != EINTR)
                    return greektext::InputRead {0, QString::fromLocal8Bit(std::strerror(errno))};
            }
        },
        [](QByteArrayView bytes) {
            return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) ==
                size_t(bytes.size());
        });
    int status = greektext::Run(arguments, context);
    if (context.inputFailed())
        status = greektext::Failure;
    context.flush();
    const bool written = !context.outputFailed() && std::fflush(stdout) == 0;
    std::fwrite(context.err.constData(), 1, size_t(context.err.size()), stderr);
    if (!written) {
        std::fputs("greektext: cannot write standard output\n", stderr);
        status = greektext::Failure;
    }
    return status;
}
