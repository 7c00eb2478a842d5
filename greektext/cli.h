// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace greektext {

/// Exit statuses of the tool: Usage for arguments it cannot take.
enum Status { Ok = 0, Failure = 1, Usage = 2 };

/// What one read of the input gave: how many bytes (0 at its end), or the system's reason why
/// it failed.
struct InputRead
{
    qint64 size = 0;
    std::optional<QString> failure;
};

/// Reads at most `capacity` bytes of the input into `data`.
using InputReader = std::function<InputRead(char* data, qint64 capacity)>;
/// Writes bytes of the output; returns whether they were written.
using OutputWriter = std::function<bool(QByteArrayView bytes)>;

/// How many bytes of the input are read at a time, and how much output is gathered before it is
/// written: the memory a command needs is a few times this, whatever the input's size.
inline constexpr qint64 DefaultPieceBytes = 1024 * 1024;

/// How a piece of the input reaches a command: its line breaks as the engines see a text box (CR
/// LF), or as they were written.
enum class PieceBreaks { CrLf, AsWritten };

/// What a command reads and writes. The input is read on demand, in pieces of whole lines; the
/// output is written as it comes (or gathered in `out` when there is no writer), and the error
/// stream is gathered for the caller to write.
class Context
{
public:
    /// A context whose input is given whole by `readInput`, and whose output is gathered.
    explicit Context(std::function<QByteArray()> readInput);
    /// A context that reads with `reader` `pieceBytes` bytes at a time and writes with `writer`
    /// (or gathers the output in `out` when it is empty).
    Context(InputReader reader, OutputWriter writer, qint64 pieceBytes = DefaultPieceBytes);

    /// The input's bytes as they come, whole, for commands that read binary files or JSON.
    QByteArray inputBytes();
    /// The input as text, whole, or nothing (with the message written) when it is not valid
    /// UTF-8 or cannot be read.
    std::optional<QString> inputText();
    /// The input's lines, whole, split at any line break; a final line break ends the last line.
    /// The line breaks are kept for writeWithInputBreaks.
    std::optional<QStringList> inputLines();
    /// The whole input with every line break (LF, CR LF or CR) written as CR LF, as the engines
    /// see a text box. The line breaks are kept for writeWithInputBreaks.
    std::optional<QString> inputWithCrLf();

    /// The next piece of the input: whole lines (the last one may lack its line break), never
    /// splitting a character, about `pieceBytes` long unless a line is longer. Nothing at the end
    /// of the input, when it cannot be read or is not valid UTF-8 (the message written: see
    /// inputFailed) and once the output cannot be written. With CR LF breaks, the piece's breaks
    /// as written are kept for writeWithInputBreaks.
    std::optional<QString> nextPiece(PieceBreaks breaks = PieceBreaks::CrLf);
    /// Whether reading the input failed: it could not be read, or was not valid UTF-8.
    bool inputFailed() const { return m_inputFailed; }

    /// Writes text as UTF-8.
    void write(const QString& text);
    /// Writes a text whose line breaks (CR LF, lone CR or lone LF) stand for the input's: each
    /// is written as the input's line break in the same place (the n-th as the input's n-th), so
    /// that CR LF input gives CR LF output and LF input LF output. Breaks beyond the input's
    /// read so far take the last one read, or LF when the input had none.
    void writeWithInputBreaks(const QString& text);
    /// The input's first line break as written (CR LF, CR or LF); LF when it has none.
    QString inputLineBreak() const;
    /// Writes a one-line message on the error stream.
    void error(const QString& message);
    /// Writes what `out` gathered with the writer, if there is one.
    void flush();
    /// Whether the writer failed to write some of the output.
    bool outputFailed() const { return m_outputFailed; }

    QByteArray out;
    QByteArray err;

private:
    std::optional<QString> readText();
    bool readMore();
    void decodeComplete();
    void keepBreaksOf(QStringView text);

    InputReader m_reader;
    OutputWriter m_writer;
    qint64 m_pieceBytes = DefaultPieceBytes;
    QByteArray m_bytes; // read, not yet decoded: the start of a character cut by the read
    qint64 m_offset = 0; // where m_bytes starts in the input
    bool m_markChecked = false;
    bool m_inputEnded = false;
    bool m_inputFailed = false;
    bool m_outputFailed = false;
    QString m_text; // decoded, not yet handed out
    qsizetype m_searchedForBreak = 0; // m_text has no line break before this
    QStringList m_inputBreaks; // the input's breaks not yet written, in order
    qsizetype m_nextBreak = 0;
    QString m_firstBreak;
    QString m_lastBreak;
};

/// Hands each piece of the input, its line breaks as CR LF, to `convert`. Returns Ok, or Failure
/// when the input could not be read.
int ForEachPiece(Context& context, const std::function<void(const QString& piece)>& convert);

/// Each line of a text whose line breaks are CR LF converted on its own, each result ended as
/// its line was: with CR LF, or with nothing for a last line without a break.
QString EachLineOf(QStringView text, const std::function<QString(QStringView line)>& convert);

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

/// A command without operands that converts the input piece by piece, its line breaks as CR LF
/// as the engines see a text box, and writes the result with the input's line breaks. The
/// engine must see nothing beyond a line: a piece holds whole lines only.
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
                const Options chosen = OptionsFrom(arguments, options);
                return ForEachPiece(context, [&](const QString& piece) {
                    context.writeWithInputBreaks(convert(piece, chosen));
                });
            }};
}

/// The same for an engine without options.
Command WholeTextCommand(const QString& name, const QString& summary,
                         QString (*convert)(QStringView));

/// A command without operands or options that converts each input line on its own and writes
/// each result followed by the line's own line break (none after a last line without one).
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

/// Runs the tool in memory on the given input, read `pieceBytes` bytes at a time.
Outcome RunOn(const QStringList& arguments, const QByteArray& input,
              qint64 pieceBytes = DefaultPieceBytes);

} // namespace greektext
