// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/core/line_breaks.h"
#include "common/core/text_files.h"
#include "common/core/version.h"

#include <QStringDecoder>

namespace greektext {

std::optional<QString> Context::inputText()
{
    const QByteArray bytes = m_readInput();
    if (const auto bad = common::FirstInvalidUtf8(bytes)) {
        error(QStringLiteral("greektext: the input is not valid UTF-8 (at byte offset %1)")
                  .arg(*bad));
        return std::nullopt;
    }
    return common::DecodeUtf8WithoutMark(bytes);
}

std::optional<QString> Context::inputWithCrLf()
{
    auto text = inputText();
    if (!text)
        return std::nullopt;
    return common::AnyBreaksToCrLf(*text);
}

std::optional<QStringList> Context::inputLines()
{
    auto text = inputText();
    if (!text)
        return std::nullopt;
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

void Context::writeFromEngine(const QString& text)
{
    write(common::EngineToBox(text));
}

void Context::error(const QString& message)
{
    err += message.toUtf8();
    err += '\n';
}

std::optional<QStringList> TakeFlags(const QStringList& arguments, const QStringList& flags,
                                     QStringList* positional)
{
    QStringList present;
    for (const QString& argument : arguments) {
        // "-5" and "-.5" are numbers, not options.
        if ((argument.startsWith(u'-') && argument.size() > 1 && argument.at(1).isLetter()) ||
            argument.startsWith(u"--")) {
            if (!flags.contains(argument))
                return std::nullopt;
            present.append(argument);
        } else if (positional) {
            positional->append(argument);
        } else {
            return std::nullopt;
        }
    }
    return present;
}

Command WholeTextCommand(const QString& name, const QString& summary,
                         QString (*convert)(QStringView))
{
    return {name, QString(), summary, [convert](const QStringList& arguments, Context& context) {
                if (!arguments.isEmpty())
                    return int(Usage);
                const auto text = context.inputWithCrLf();
                if (!text)
                    return int(Failure);
                context.writeFromEngine(convert(*text));
                return int(Ok);
            }};
}

Command EachLineCommand(const QString& name, const QString& summary,
                        QString (*convert)(QStringView))
{
    return {name, QString(), summary, [convert](const QStringList& arguments, Context& context) {
                if (!arguments.isEmpty())
                    return int(Usage);
                const auto lines = context.inputLines();
                if (!lines)
                    return int(Failure);
                QString out;
                for (const QString& line : *lines) {
                    out += convert(line);
                    out += u'\n';
                }
                context.write(out);
                return int(Ok);
            }};
}

std::vector<Command> AllCommands()
{
    std::vector<Command> all;
    for (auto group :
         {GreeklishCommands, NumerelCommands, VeskaraCommands, MarletCommands, PlayerCommands}) {
        for (Command& command : group())
            all.push_back(std::move(command));
    }
    return all;
}

QString UsageText()
{
    QString text = QStringLiteral(
        "Usage: greektext COMMAND [ARGUMENTS] < input > output\n"
        "Converts Greek text read as UTF-8 on standard input and writes UTF-8.\n\nCommands:\n");
    for (const Command& command : AllCommands()) {
        QString head = QStringLiteral("  ") + command.name;
        if (!command.arguments.isEmpty())
            head += u' ' + command.arguments;
        text += head.leftJustified(34) + u' ' + command.summary + u'\n';
    }
    text += QStringLiteral("\n  --help                             this list\n"
                           "  --version                          the version of the tool\n");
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
    if (!arguments.isEmpty()) {
        for (const Command& command : AllCommands()) {
            if (command.name != arguments[0])
                continue;
            const int status = command.run(arguments.mid(1), context);
            if (status == Usage)
                context.err += UsageText().toUtf8();
            return status;
        }
        context.error(QStringLiteral("greektext: unknown command \"") + arguments[0] + u'"');
    }
    context.err += UsageText().toUtf8();
    return Usage;
}

} // namespace greektext

namespace greektext {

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
