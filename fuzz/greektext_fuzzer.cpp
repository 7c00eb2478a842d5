// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// Every command of the command-line tool over standard input, run in memory. The input names
// the command and gives its arguments and input (greektext_input.h).
#include "common/core/line_breaks.h"
#include "common/core/text_files.h"
#include "fuzz_support.h"
#include "greektext_input.h"

#include <vector>

using namespace Qt::StringLiterals;
using fuzzing::Require;

namespace {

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
    static const std::vector<greektext::Command> commands = fuzzing::GreektextCommands();
    const auto run = fuzzing::ReadGreektextRun(commands, QByteArrayView(data, qsizetype(size)));
    if (!run)
        return -1;
    const greektext::Command& command = *run->command;
    const QByteArray& input = run->input;

    greektext::Context context([&input] { return input; });
    const int status = greektext::Run(run->arguments, context);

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
    // A number written in Greek numerals comes from the argument alone: no input is read.
    if (command.name == u"greek-numeral"_s)
        return 0;
    // A search for a number it cannot find is refused before any input is read.
    if (command.name == u"search"_s) {
        const int number = run->arguments.value(1).toInt();
        if (number < 1 || number > 30000) {
            Require(status == greektext::Failure, "a number out of range is refused");
            return 0;
        }
    }
    const auto invalidAt = common::FirstInvalidUtf8(input);
    if (invalidAt) {
        // What came before the invalid byte may have been converted and written already.
        Require(status == greektext::Failure, "invalid input fails");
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
        // Every line break counts, as the output keeps the input's (CR LF, CR or LF), and the
        // output ends with a line break exactly when the input does.
        const QString in = common::EngineToBox(QString::fromUtf8(input));
        const QString out = common::EngineToBox(QString::fromUtf8(context.out));
        Require(out.count(u'\n') == in.count(u'\n'), "one output line for each input line");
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
