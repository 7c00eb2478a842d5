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

// Appended to every usage error so that the one-line message says where help is.
const QString HelpHint = QStringLiteral("; see greektext --help");

// The line breaks of a text in order, each as written (CR LF, CR or LF).
QStringList LineBreaksOf(QStringView text)
{
    // Example: "a\r\nb\rc\n" gives ["\r\n", "\r", "\n"]. A CR followed by LF counts once because
    // the LF is skipped.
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
    // "--" on its own and anything after it counts as an option; a lone "-" is an operand, and so
    // are "-5" and "-.5", because their second character is not a letter.
    return argument.startsWith(u"--") ||
        (argument.startsWith(u'-') && argument.size() > 1 && argument.at(1).isLetter());
}

// Reads a command's arguments, or says what is wrong with them.
std::variant<Arguments, QString> ReadArguments(const Command& command, const QStringList& arguments)
{
    // Options may come anywhere among the operands. The first unknown option ends the reading, a
    // repeated option is recorded twice, and the operand count must match exactly. Example: with
    // operands ["NUMBER", "FILE"] and one given, the message is "missing FILE".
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

// Delegates to the reader constructor with a reader that calls readInput only on the first read,
// then hands out slices of what it returned. A size of 0 marks the end. The empty writer means the
// output gathers in `out`.
Context::Context(std::function<QByteArray()> readInput)
    : Context(
          [readInput = std::move(readInput), input = QByteArray(), given = qsizetype(0),
           read = false](char* data, qint64 capacity) mutable {
              if (!read) {
                  input = readInput();
                  read = true;
              }
              const qint64 size = std::min<qint64>(capacity, input.size() - given);
              std::copy_n(input.constData() + given, size, data);
              given += size;
              return InputRead {size, std::nullopt};
          },
          {})
{ }

// pieceBytes is at least 1: a read of capacity 0 returns size 0, which would be taken as the end
// of the input.
Context::Context(InputReader reader, OutputWriter writer, qint64 pieceBytes)
    : m_reader(std::move(reader))
    , m_writer(std::move(writer))
    , m_pieceBytes(std::max<qint64>(1, pieceBytes))
{ }

QByteArray Context::inputBytes()
{
    // Bytes already read but not yet decoded come first. Text already decoded into m_text is not
    // part of the result, and no UTF-8 or mark check is made.
    QByteArray bytes = m_bytes;
    m_bytes.clear();
    while (!m_inputEnded) {
        const qsizetype had = bytes.size();
        // The buffer grows by a whole piece before the read and is cut back to what was actually
        // read; a negative size counts as 0.
        bytes.resize(had + m_pieceBytes);
        const InputRead read = m_reader(bytes.data() + had, m_pieceBytes);
        bytes.resize(had + std::max<qint64>(0, read.size));
        // A failed read keeps the bytes it reported, writes the message, and ends the input as
        // failed.
        if (read.failure) {
            error(QStringLiteral("greektext: cannot read standard input: ") + *read.failure);
            m_inputFailed = m_inputEnded = true;
        } else if (read.size == 0) {
            m_inputEnded = true;
        }
    }
    return bytes;
}

bool Context::readMore()
{
    // The read that finds the end still returns true after decoding what remains; only the next
    // call returns false.
    if (m_inputEnded)
        return false;
    const qsizetype had = m_bytes.size();
    m_bytes.resize(had + m_pieceBytes);
    const InputRead read = m_reader(m_bytes.data() + had, m_pieceBytes);
    m_bytes.resize(had + std::max<qint64>(0, read.size));
    if (read.failure) {
        error(QStringLiteral("greektext: cannot read standard input: ") + *read.failure);
        m_inputFailed = m_inputEnded = true;
        return false;
    }
    if (read.size == 0)
        m_inputEnded = true;
    // Decoding runs even on the read that found the end, because with m_inputEnded set nothing is
    // held back and any cut-off tail reaches the UTF-8 check.
    decodeComplete();
    return !m_inputFailed;
}

// Decodes what was read up to the last whole character; the start of a character that the read
// cut stays for the next one.
void Context::decodeComplete()
{
    // The UTF-8 byte order mark, dropped only at the very start of the input.
    static const QByteArray mark("\xEF\xBB\xBF");
    if (!m_markChecked) {
        // While fewer bytes than the mark have arrived and they could still begin it, the decision
        // waits; for example, a lone "\xEF" from a one-byte read.
        if (!m_inputEnded && m_bytes.size() < mark.size() && mark.startsWith(m_bytes))
            return;
        if (m_bytes.startsWith(mark)) {
            m_bytes.remove(0, mark.size());
            // m_offset counts the dropped mark, so error offsets stay positions in the input as
            // read.
            m_offset += mark.size();
        }
        m_markChecked = true;
    }
    qsizetype complete = m_bytes.size();
    if (!m_inputEnded) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.constData());
        // Looks back at most three bytes for the lead byte of the last character and holds it back
        // when its length needs more bytes than follow it. Example: a buffer ending in 0xCE (back
        // 1, length 2) keeps the 0xCE for the next read, while one ending in 0xCE 0xB1 (back 2,
        // length 2) is decoded whole.
        for (qsizetype back = 1; back <= std::min<qsizetype>(3, complete); ++back) {
            const unsigned char b = bytes[complete - back];
            if ((b & 0xC0) == 0x80)
                continue;
            const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (length > back)
                complete -= back;
            break;
        }
    }
    const QByteArrayView whole(m_bytes.constData(), complete);
    // The offset of the bad byte is made absolute by adding m_offset, where this buffer starts in
    // the input.
    if (const auto bad = common::FirstInvalidUtf8(whole)) {
        error(QStringLiteral("greektext: the input is not valid UTF-8 (at byte offset %1)")
                  .arg(m_offset + *bad));
        m_inputFailed = m_inputEnded = true;
        return;
    }
    // Decoded on its own: a mark after the first one is a character of the text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // A new decoder for each chunk is enough because each chunk ends on a whole character, so no
    // state needs to carry over.
    m_text += decoder.decode(whole);
    m_bytes.remove(0, complete);
    m_offset += complete;
}

std::optional<QString> Context::readText()
{
    // Reads to the end, then hands over everything decoded and empties m_text. If the input
    // failed, nothing is returned, even text already decoded.
    while (readMore()) { }
    if (m_inputFailed)
        return std::nullopt;
    QString text = std::move(m_text);
    m_text.clear();
    return text;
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
    keepBreaksOf(*text);
    return common::AnyBreaksToCrLf(*text);
}

std::optional<QStringList> Context::inputLines()
{
    // Example: "a\nb\n" gives ["a", "b"] and "a\n\n" gives ["a", ""]. An empty input gives no
    // lines, while "\n" gives one empty line, because the test also looks at the input before the
    // final break is removed.
    auto text = readText();
    if (!text)
        return std::nullopt;
    keepBreaksOf(*text);
    QString lf = common::EngineToBox(*text);
    if (lf.endsWith(u'\n'))
        lf.chop(1);
    if (lf.isEmpty() && text->isEmpty())
        return QStringList();
    return lf.split(u'\n');
}

std::optional<QString> Context::nextPiece(PieceBreaks breaks)
{
    for (;;) {
        if (m_outputFailed || m_inputFailed)
            return std::nullopt;
        // The piece ends after the last line break read; a CR at the very end may be the first
        // half of a CR LF, so it waits for what follows.
        qsizetype end = -1;
        // Only the text after m_searchedForBreak is searched again, since everything before it is
        // known to hold no break.
        for (qsizetype i = m_text.size() - 1; i >= m_searchedForBreak; --i) {
            const QChar c = m_text[i];
            if (c == u'\n' || (c == u'\r' && (i + 1 < m_text.size() || m_inputEnded))) {
                end = i + 1;
                break;
            }
        }
        // At the end of the input, the rest is the last piece, even without a line break.
        if (end < 0 && m_inputEnded)
            end = m_text.size();
        if (end <= 0 && !m_inputEnded) {
            // The last character is searched again after the next read, so a trailing CR is found
            // once its follower arrives (or the input ends). If readMore fails, the piece fails;
            // if the input merely ended, the loop picks up the rest.
            m_searchedForBreak = std::max<qsizetype>(0, m_text.size() - 1);
            if (!readMore() && m_inputFailed)
                return std::nullopt;
            continue;
        }
        // The input ended with nothing left, so there are no more pieces.
        if (end <= 0)
            return std::nullopt;
        // Example: "ab\ncd" with more input to come gives "ab\n", and "cd" waits for its break.
        QString piece = m_text.left(end);
        m_text.remove(0, end);
        m_searchedForBreak = 0;
        // Breaks are recorded only for CR LF pieces, since only those lose their written form.
        if (breaks == PieceBreaks::AsWritten)
            return piece;
        keepBreaksOf(piece);
        return common::AnyBreaksToCrLf(piece);
    }
}

void Context::keepBreaksOf(QStringView text)
{
    // The breaks already written are dropped, so that the list holds only what is to come.
    m_inputBreaks.remove(0, m_nextBreak);
    m_nextBreak = 0;
    const QStringList breaks = LineBreaksOf(text);
    if (breaks.isEmpty())
        return;
    if (m_firstBreak.isEmpty())
        m_firstBreak = breaks.constFirst();
    m_lastBreak = breaks.constLast();
    m_inputBreaks += breaks;
}

int ForEachPiece(Context& context, const std::function<void(const QString& piece)>& convert)
{
    // The loop stops at the end of the input, when the input fails, or once the output cannot be
    // written. Only an input failure turns the status into Failure.
    while (const auto piece = context.nextPiece())
        convert(*piece);
    return context.inputFailed() ? Failure : Ok;
}

QString EachLineOf(QStringView text, const std::function<QString(QStringView line)>& convert)
{
    // Only CR LF splits lines; a lone CR or LF stays inside its line. Example: "a\r\nb" gives
    // convert("a") + "\r\n" + convert("b"). "a\r\n" makes no call for the empty tail, and an empty
    // text calls convert never.
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u"\r\n", start);
        if (end < 0) {
            out += convert(text.sliced(start));
            break;
        }
        out += convert(text.sliced(start, end - start));
        out += QStringLiteral("\r\n");
        start = end + 2;
    }
    return out;
}

void Context::write(const QString& text)
{
    out += text.toUtf8();
    // The output is gathered as UTF-8 and flushed at DefaultPieceBytes, whatever the context's
    // pieceBytes.
    if (out.size() >= DefaultPieceBytes)
        flush();
}

void Context::flush()
{
    // Without a writer, `out` is left alone so the caller can read it. After a failed write, later
    // output is still cleared but no longer written.
    if (!m_writer || out.isEmpty())
        return;
    if (!m_outputFailed && !m_writer(out))
        m_outputFailed = true;
    out.clear();
}

void Context::writeWithInputBreaks(const QString& text)
{
    // LF is used only when no break has been read at all.
    const QString fallback = m_lastBreak.isEmpty() ? QStringLiteral("\n") : m_lastBreak;
    QString written;
    written.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            written += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        // Example: input "a\nb\r\n" records [LF, CR LF], so the text "A\r\nB\r\n" is written as
        // "A\nB\r\n".
        written += m_nextBreak < m_inputBreaks.size() ? m_inputBreaks[m_nextBreak++] : fallback;
    }
    write(written);
}

QString Context::inputLineBreak() const
{
    return m_firstBreak.isEmpty() ? QStringLiteral("\n") : m_firstBreak;
}

void Context::error(const QString& message)
{
    // Messages are gathered in err, each ended with LF, for the caller to write.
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
    // The local empty struct serves as the options type, so the plain function runs through the
    // template with no options to read.
    return WholeTextCommand<NoOptions>(
        name, summary, {}, [convert](QStringView text, const NoOptions&) { return convert(text); });
}

Command EachLineCommand(const QString& name, const QString& summary,
                        QString (*convert)(QStringView))
{
    // Every piece is split into its CR LF lines and converted line by line, and its breaks are
    // then put back as the input wrote them.
    return {name, {}, summary, {}, [convert](const Arguments&, Context& context) {
                return ForEachPiece(context, [&](const QString& piece) {
                    context.writeWithInputBreaks(EachLineOf(piece, convert));
                });
            }};
}

std::vector<Command> AllCommands()
{
    std::vector<Command> all;
    // Each set's function is called again on every call, and its commands are appended in set
    // order.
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
    // Rows from this index on are the tool's own options; the listing puts a blank line before
    // them.
    const qsizetype commandRows = qsizetype(rows.size());
    rows.emplace_back(QStringLiteral("--help"), QStringLiteral("this list"));
    rows.emplace_back(QStringLiteral("--version"), QStringLiteral("the version of the tool"));
    qsizetype width = 0;
    // The left column is as wide as the longest first cell of any row, --help and --version
    // included.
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
    // A lone --help, -h or --version is answered before any command is looked up. With more
    // arguments after them, each is a usage error, for example "\"--help\" takes no arguments".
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
    // The first command whose name matches takes the run; its arguments are checked before it
    // runs.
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

Outcome RunOn(const QStringList& arguments, const QByteArray& input, qint64 pieceBytes)
{
    qsizetype given = 0;
    // Reads from the given bytes at most pieceBytes at a time; a small pieceBytes makes reads cut
    // characters and lines. With no writer, the output stays in context.out.
    Context context(
        [&input, &given](char* data, qint64 capacity) {
            const qint64 size = std::min<qint64>(capacity, input.size() - given);
            std::copy_n(input.constData() + given, size, data);
            given += size;
            return InputRead {size, std::nullopt};
        },
        {}, pieceBytes);
    const int status = Run(arguments, context);
    // Decoded as written: QString::fromUtf8 would hide a mark at the start of the output.
    const auto decode = [](const QByteArray& bytes) -> QString {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    };
    return {status, decode(context.out), decode(context.err)};
}

} // namespace greektext
