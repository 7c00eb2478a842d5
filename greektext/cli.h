// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace greektext {

/// Exit statuses of the tool: Usage for arguments it cannot take.
enum Status { Ok = 0, Failure = 1, Usage = 2 };

/// What a command reads and writes: the input is read on demand, the output and the error
/// stream are gathered and written by the caller.
class Context
{
public:
    explicit Context(std::function<QByteArray()> readInput)
        : m_readInput(std::move(readInput))
    { }

    /// The input's bytes as they come, for commands that read binary files.
    QByteArray inputBytes() { return m_readInput(); }
    /// The input as text, or nothing (with the message written) when it is not valid UTF-8.
    std::optional<QString> inputText();
    /// The input's lines, split at any line break; a final line break ends the last line. The
    /// line breaks are kept for writeWithInputBreaks.
    std::optional<QStringList> inputLines();
    /// The input with every line break (LF, CR LF or CR) written as CR LF, as the engines see a
    /// text box. The line breaks are kept for writeWithInputBreaks.
    std::optional<QString> inputWithCrLf();

    /// Writes text as UTF-8.
    void write(const QString& text);
    /// Writes a text whose line breaks (CR LF, lone CR or lone LF) stand for the input's: each
    /// is written as the input's line break in the same place (the n-th as the input's n-th), so
    /// that CR LF input gives CR LF output and LF input LF output. Breaks beyond the input's
    /// take the input's last one, or LF when the input had none.
    void writeWithInputBreaks(const QString& text);
    /// The input's first line break as written (CR LF, CR or LF); LF when it has none.
    QString inputLineBreak() const;
    /// Writes a one-line message on the error stream.
    void error(const QString& message);

    QByteArray out;
    QByteArray err;

private:
    std::optional<QString> readText();

    std::function<QByteArray()> m_readInput;
    QStringList m_inputBreaks;
};

/// A command's arguments once read: the options that were given and the operands in order.
struct Arguments
{
    QStringList options;
    QStringList operands;

    bool has(QStringView option) const { return options.contains(option); }
};

/// An option a command takes, as the help shows it.
struct OptionHelp
{
    QString name; // "--stigma"
    QString summary;
};

/// One command of the tool. The tool reads its arguments before it runs: an option the command
/// does not declare, or more or fewer operands than it names, is an error the tool reports.
struct Command
{
    QString name;
    /// The operands it takes, as the help names them ("NUMBER", "FILE").
    QStringList operands;
    QString summary;
    std::vector<OptionHelp> options;
    /// Runs the command; returns the exit status.
    std::function<int(const Arguments& arguments, Context& context)> run;

    /// The arguments as the help shows them after the name: "NUMBER [--stigma]".
    QString synopsis() const;
};

/// An option of a command that converts with an engine: its help and what it sets in the
/// engine's options (veskara::MonotonicOptions and the like).
template<typename Options>
struct Option
{
    OptionHelp help;
    std::function<void(Options&)> set;
};

/// The engine options that the given arguments ask for.
template<typename Options>
Options OptionsFrom(const Arguments& arguments, const std::vector<Option<Options>>& options)
{
    Options chosen {};
    for (const Option<Options>& option : options) {
        if (arguments.has(option.help.name))
            option.set(chosen);
    }
    return chosen;
}

/// The help of the options.
template<typename Options>
std::vector<OptionHelp> HelpOf(const std::vector<Option<Options>>& options)
{
    std::vector<OptionHelp> help;
    for (const Option<Options>& option : options)
        help.push_back(option.help);
    return help;
}

/// A command without operands that converts the whole input at once, its line breaks as CR LF
/// as the engines see a text box, and writes the result with the input's line breaks.
template<typename Options>
Command WholeTextCommand(const QString& name, const QString& summary,
                         std::vector<Option<Options>> options,
                         std::function<QString(QStringView, const Options&)> convert)
{
    const std::vector<OptionHelp> help = HelpOf(options);
    return {name,
            {},
            summary,
            help,
            [options = std::move(options), convert = std::move(convert)](const Arguments& arguments,
                                                                         Context& context) {
                const auto text = context.inputWithCrLf();
                if (!text)
                    return int(Failure);
                context.writeWithInputBreaks(convert(*text, OptionsFrom(arguments, options)));
                return int(Ok);
            }};
}

/// The same for an engine without options.
Command WholeTextCommand(const QString& name, const QString& summary,
                         QString (*convert)(QStringView));

/// A command without operands or options that converts each input line on its own and writes
/// each result followed by the line's own line break.
Command EachLineCommand(const QString& name, const QString& summary,
                        QString (*convert)(QStringView));

/// The error of a command's run, as every error of the tool is written: "greektext: " and the
/// message, on one line. Returns Failure.
int Fail(Context& context, const QString& message);

/// A program's commands: a function of its greektext_commands.cpp, which the program's CMake file
/// adds to the tool with greeksuite_add_cli_commands.
using CommandSet = std::vector<Command> (*)();

/// Every program's command set, in the order the programs are added to the build (a source the
/// build generates from their greeksuite_add_cli_commands calls).
std::vector<CommandSet> CommandSets();

/// Every command, in the order of the help.
std::vector<Command> AllCommands();

/// The usage text, listing every command and its options.
QString UsageText();

/// Runs the tool with the arguments after the program's name; returns the exit status.
int Run(const QStringList& arguments, Context& context);

/// What a run in memory gave: the exit status and the two streams as text.
struct Outcome
{
    int status;
    QString out;
    QString err;
};

/// Runs the tool in memory on the given input.
Outcome RunOn(const QStringList& arguments, const QByteArray& input);

} // namespace greektext
