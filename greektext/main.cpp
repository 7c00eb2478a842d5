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

    greektext::Context context([] {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return QByteArray();
        return in.readAll();
    });
    const int status = greektext::Run(arguments, context);
    std::fwrite(context.out.constData(), 1, size_t(context.out.size()), stdout);
    std::fwrite(context.err.constData(), 1, size_t(context.err.size()), stderr);
    std::fflush(stdout);
    return status;
}
