// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/core/line_breaks.h"
#include "common/core/text_files.h"
#include "common/core/version.h"

#include <QStringDecoder>

#include <algorithm>
#include <variant>

namespace greektext {
namespace {

const QString HelpHint = QStringLiteral("; see greektext --help");

// The line breaks of a text in order, each as written (CR LF, CR or LF).
QStringList LineBreaksOf(QStringView text)
{
    QStringList breaks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            breaks.append(QStringLiteral("\r\n"));
            ++i;
        } else if (text[i] == u'\r' || text[i] == u'\n') {
            breaks.append(QString(text[i]));
        }
    }
    return breaks;
}

// An argument that names an option: "--write", "-x"; "-5" and "-.5" are numbers.
bool IsOption(const QString& argument)
{
    return argument.startsWith(u"--") ||
        (argument.startsWith(u'-') && argument.size() > 1 && argument.at(1).isLetter());
}

// Reads a command's arguments, or says what is wrong with them.
std::variant<Arguments, QString> ReadArguments(const Command& command, const QStringList& arguments)
{
    Arguments read;
    for (const QString& argument : arguments) {
        if (!IsOption(argument)) {
            read.operands.append(argument);
            continue;
        }
        const bool known =
            std::any_of(command.options.begin(), command.options.end(),
                        [&argument](const OptionHelp& option) { return option.name == argument; });
        if (!known)
            return QStringLiteral("unknown option \"%1\"").arg(argument);
        read.options.append(argument);
    }
    if (read.operands.size() < command.operands.size())
        return QStringLiteral("missing ") + command.operands[read.operands.size()];
    if (read.operands.size() > command.operands.size())
        return QStringLiteral("unexpected argument \"%1\"")
            .arg(read.operands[command.operands.size()]);
    return read;
}

// A problem with the arguments: one line naming it and where help is.
int UsageError(Context& context, const QString& problem)
{
    context.error(QStringLiteral("greektext: ") + problem + HelpHint);
    return Usage;
}

} // namespace

std::optional<QString> Context::readText()
{
    const QByteArray bytes = m_readInput();
    if (const auto bad = common::FirstInvalidUtf8(bytes)) {
        error(QStringLiteral("greektext: the input is not valid UTF-8 (at byte offset %1)")
                  .arg(*bad));
        return std::nullopt;
    }
    return common::DecodeUtf8WithoutMark(bytes);
}

std::optional<QString> Context::inputText()
{
    return readText();
}

std::optional<QString> Context::inputWithCrLf()
{
    auto text = readText();
    if (!text)
        return std::nullopt;
    m_inputBreaks = LineBreaksOf(*text);
    return common::AnyBreaksToCrLf(*text);
}

std::optional<QStringList> Context::inputLines()
{
    auto text = readText();
    if (!text)
        return std::nullopt;
    m_inputBreaks = LineBreaksOf(*text);
    QString lf = common::EngineToBox(*text);
    if (lf.endsWith(u'\n'))
        lf.chop(1);
    if (lf.isEmpty() && text->isEmpty())
        return QStringList();
    return lf.split(u'\n');
}

void Context::write(const QString& text)
{
    out += text.toUtf8();
}

void Context::writeWithInputBreaks(const QString& text)
{
    const QString fallback =
        m_inputBreaks.isEmpty() ? QStringLiteral("\n") : m_inputBreaks.constLast();
    QString written;
    written.reserve(text.size());
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            written += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        written += breaks < m_inputBreaks.size() ? m_inputBreaks[breaks] : fallback;
        ++breaks;
    }
    write(written);
}

QString Context::inputLineBreak() const
{
    return m_inputBreaks.isEmpty() ? QStringLiteral("\n") : m_inputBreaks.constFirst();
}

void Context::error(const QString& message)
{
    err += message.toUtf8();
    err += '\n';
}

int Fail(Context& context, const QString& message)
{
    context.error(QStringLiteral("greektext: ") + message);
    return Failure;
}

QString Command::synopsis() const
{
    QStringList parts = operands;
    for (const OptionHelp& option : options)
        parts.append(u'[' + option.name + u']');
    return parts.join(u' ');
}

Command WholeTextCommand(const QString& name, const QString& summary,
                         QString (*convert)(QStringView))
{
    struct NoOptions
    { };
    return WholeTextCommand<NoOptions>(
        name, summary, {}, [convert](QStringView text, const NoOptions&) { return convert(text); });
}

Command EachLineCommand(const QString& name, const QString& summary,
                        QString (*convert)(QStringView))
{
    return {name, {}, summary, {}, [convert](const Arguments&, Context& context) {
                const auto lines = context.inputLines();
                if (!lines)
                    return int(Failure);
                QString out;
                for (const QString& line : *lines) {
                    out += convert(line);
                    out += u'\n';
                }
                context.writeWithInputBreaks(out);
                return int(Ok);
            }};
}

std::vector<Command> AllCommands()
{
    std::vector<Command> all;
    for (const CommandSet commands : CommandSets()) {
        for (Command& command : commands())
            all.push_back(std::move(command));
    }
    return all;
}

QString UsageText()
{
    // Two columns: what to type, and what it does.
    std::vector<std::pair<QString, QString>> rows;
    for (const Command& command : AllCommands()) {
        const QString synopsis = command.synopsis();
        rows.emplace_back(command.name + (synopsis.isEmpty() ? QString() : u' ' + synopsis),
                          command.summary);
        for (const OptionHelp& option : command.options) {
            if (!option.summary.isEmpty())
                rows.emplace_back(QStringLiteral("  ") + option.name, option.summary);
        }
    }
    const qsizetype commandRows = qsizetype(rows.size());
    rows.emplace_back(QStringLiteral("--help"), QStringLiteral("this list"));
    rows.emplace_back(QStringLiteral("--version"), QStringLiteral("the version of the tool"));
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());

    QString text = QStringLiteral(
        "Usage: greektext COMMAND [ARGUMENTS] < input > output\n"
        "Converts Greek text read as UTF-8 on standard input and writes UTF-8, keeping the\n"
        "input's line breaks.\n\nCommands:\n");
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        if (i == commandRows)
            text += u'\n';
        text += QStringLiteral("  ") + rows[size_t(i)].first.leftJustified(width) +
            QStringLiteral("  ") + rows[size_t(i)].second + u'\n';
    }
    return text;
}

int Run(const QStringList& arguments, Context& context)
{
    if (arguments.size() == 1 && (arguments[0] == u"--help" || arguments[0] == u"-h")) {
        context.write(UsageText());
        return Ok;
    }
    if (arguments.size() == 1 && arguments[0] == u"--version") {
        context.write(QStringLiteral("greektext ") + common::SuiteVersion() + u'\n');
        return Ok;
    }
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("no command given"));
    if (arguments[0] == u"--version" || arguments[0] == u"--help" || arguments[0] == u"-h")
        return UsageError(context, QStringLiteral("\"%1\" takes no arguments").arg(arguments[0]));
    for (const Command& command : AllCommands()) {
        if (command.name != arguments[0])
            continue;
        const auto read = ReadArguments(command, arguments.mid(1));
        if (const auto* problem = std::get_if<QString>(&read))
            return UsageError(context, command.name + QStringLiteral(": ") + *problem);
        return command.run(std::get<Arguments>(read), context);
    }
    return UsageError(context, QStringLiteral("unknown command \"%1\"").arg(arguments[0]));
}

Outcome RunOn(const QStringList& arguments, const QByteArray& input)
{
    Context context([&input] { return input; });
    const int status = Run(arguments, context);
    // Decoded as written: QString::fromUtf8 would hide a mark at the start of the output.
    const auto decode = [](const QByteArray& bytes) -> QString {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    };
    return {status, decode(context.out), decode(context.err)};
}

} // namespace greektext
