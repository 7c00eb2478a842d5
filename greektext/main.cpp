// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Standard input is read only by the commands that need it, so "--help" never waits on it.
    bool readFailed = false;
    greektext::Context context([&readFailed] {
        QFile in;
        QByteArray bytes;
        if (in.open(stdin, QIODevice::ReadOnly))
            bytes = in.readAll();
        readFailed = !in.isOpen() || in.error() != QFileDevice::NoError;
        return bytes;
    });
    int status = greektext::Run(arguments, context);
    if (readFailed) {
        std::fputs("greektext: cannot read standard input\n", stderr);
        return greektext::Failure;
    }
    const bool written = std::fwrite(context.out.constData(), 1, size_t(context.out.size()),
                                     stdout) == size_t(context.out.size()) &&
        std::fflush(stdout) == 0;
    std::fwrite(context.err.constData(), 1, size_t(context.err.size()), stderr);
    if (!written) {
        std::fputs("greektext: cannot write standard output\n", stderr);
        status = greektext::Failure;
    }
    return status;
}
