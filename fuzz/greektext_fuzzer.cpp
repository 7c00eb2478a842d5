// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// Every command of the command-line tool, run in memory. The first byte picks the command, the
// second its flag, the next two the number a search looks for; the rest is standard input.
#include "common/core/line_breaks.h"
#include "common/core/text_files.h"
#include "fuzz_support.h"
#include "greektext/cli.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using fuzzing::Require;

namespace {

constexpr size_t HeaderSize = 4;

// The commands that write one line for each line read.
bool WritesALinePerLine(const QString& command)
{
    return command == u"isopsephy"_s || command == u"markup-to-refs"_s ||
        command == u"refs-to-markup"_s || command == u"markup-to-unicode"_s ||
        command == u"unicode-to-markup"_s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The commands over standard input. "tag" reads a named file, which the tag target covers;
    // "words-of-value" reads no input but the system's word list, which its tests cover.
    static const std::vector<greektext::Command> commands = [] {
        std::vector<greektext::Command> all = greektext::AllCommands();
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const greektext::Command& command) {
                                     return command.name == u"tag"_s ||
                                         command.name == u"words-of-value"_s;
                                 }),
                  all.end());
        return all;
    }();
    if (size < HeaderSize)
        return -1;
    const greektext::Command& command = commands[data[0] % commands.size()];
    QStringList arguments {command.name};
    if (command.operands.contains(u"NUMBER"_s))
        arguments << QString::number(((data[2] << 8) | data[3]) % 30100);
    if (command.synopsis().contains(u"--stigma"_s) && (data[1] & 1))
        arguments << u"--stigma"_s;
    const QByteArray input = fuzzing::BytesOf(data + HeaderSize, size - HeaderSize);

    greektext::Context context([&input] { return input; });
    const int status = greektext::Run(arguments, context);

    Require(status == greektext::Ok || status == greektext::Failure,
            "a known command with valid arguments never gives the usage");
    Require(!common::FirstInvalidUtf8(context.out), "the output is valid UTF-8");
    Require(!common::FirstInvalidUtf8(context.err), "the error stream is valid UTF-8");
    if (command.name == u"player-state"_s) {
        // A state file is bytes, not text: whatever it holds reads as some state.
        Require(status == greektext::Ok && context.err.isEmpty(), "any state file reads");
        Require(context.out.startsWith('{'), "the state comes out as one JSON object");
        return 0;
    }
    const auto invalidAt = common::FirstInvalidUtf8(input);
    if (invalidAt) {
        Require(status == greektext::Failure && context.out.isEmpty(),
                "invalid input fails and writes nothing");
        Require(context.err.contains(QByteArray::number(*invalidAt)),
                "the message names the offset of the invalid byte");
        return 0;
    }
    // The Beta Code commands count on the error stream what they kept as it was.
    const bool countsWhatItKeeps =
        command.name == u"to-betacode"_s || command.name == u"from-betacode"_s;
    if (countsWhatItKeeps)
        Require(status == greektext::Ok, "valid input converts");
    else if (command.name != u"search"_s)
        Require(status == greektext::Ok && context.err.isEmpty(), "valid input converts");
    if (WritesALinePerLine(command.name)) {
        greektext::Context reader([&input] { return input; });
        const auto lines = reader.inputLines();
        // Every line break counts, as the output keeps the input's (CR LF, CR or LF).
        const QString out = common::EngineToBox(QString::fromUtf8(context.out));
        Require(out.count(u'\n') == lines->size(), "one output line for each input line");
    }
    if (command.name == u"isopsephy"_s) {
        for (const QByteArray& line :
             common::EngineToBox(QString::fromUtf8(context.out)).toUtf8().split('\n')) {
            bool number = line.isEmpty();
            if (!number)
                line.toLongLong(&number);
            Require(number && !line.startsWith('-'), "each sum is a number of zero or more");
        }
    }
    return 0;
}
