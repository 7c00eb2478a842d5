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

/// Exit statuses of the tool.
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
    /// The input with every line break (LF, CR LF or CR) written as CR LF.
    std::optional<QString> inputWithCrLf();
    /// The input's lines, split at any line break; a final line break ends the last line.
    std::optional<QStringList> inputLines();

    /// Writes text as UTF-8.
    void write(const QString& text);
    /// Writes an engine's text with CR LF (and lone CR) written as LF.
    void writeFromEngine(const QString& text);
    /// Writes a one-line message on the error stream.
    void error(const QString& message);

    QByteArray out;
    QByteArray err;

private:
    std::function<QByteArray()> m_readInput;
};

/// One command of the tool.
struct Command
{
    QString name;
    QString arguments; // as shown in the usage, e.g. "NUMBER [--stigma]"
    QString summary;
    /// Runs the command with the arguments after its name; returns the exit status. Returns
    /// Usage for arguments it does not know, after which the tool prints the usage.
    std::function<int(const QStringList& arguments, Context& context)> run;
};

/// Splits arguments into the known flags that are present and the rest; nothing when an
/// argument starts with "-" but is not one of `flags`.
std::optional<QStringList> TakeFlags(const QStringList& arguments, const QStringList& flags,
                                     QStringList* positional);

/// A command without arguments that converts the whole input, line breaks as CR LF, and writes
/// the result with LF line breaks.
Command WholeTextCommand(const QString& name, const QString& summary,
                         QString (*convert)(QStringView));

/// A command without arguments that converts each input line on its own and writes each result
/// followed by LF.
Command EachLineCommand(const QString& name, const QString& summary,
                        QString (*convert)(QStringView));

std::vector<Command> GreeklishCommands();
std::vector<Command> NumerelCommands();
std::vector<Command> VeskaraCommands();
std::vector<Command> MarletCommands();
std::vector<Command> PlayerCommands();

/// Every command, in the order of the help.
std::vector<Command> AllCommands();

/// The usage text, listing every command.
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
