// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/core/line_breaks.h"
#include "common/dictionary/greek_dictionary.h"
#include "numerel/engine/dictionary_words.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"

namespace greektext {
namespace {

const std::vector<Option<numerel::StigmaMode>> StigmaOption = {
    {{QStringLiteral("--stigma"), QStringLiteral("the pair ΣΤ counts 6 (ς' = ΣΤ)")},
     [](numerel::StigmaMode& mode) { mode = numerel::StigmaMode::On; }}};

// The search's problems as the tool reports them.
QString SearchProblemText(numerel::SearchProblem problem)
{
    switch (problem) {
    case numerel::SearchProblem::None:
        break;
    case numerel::SearchProblem::NotNumeric:
        return QStringLiteral("the number to search for is not a number");
    case numerel::SearchProblem::TooLarge:
        return QStringLiteral("the number to search for is too large (at most %1)")
            .arg(numerel::MaxSearchNumber);
    case numerel::SearchProblem::NotPositive:
        return QStringLiteral("the number to search for must be greater than zero");
    case numerel::SearchProblem::NoText:
        return QStringLiteral("there is no text to search (the input is empty)");
    }
    return QString();
}

int Isopsephy(const Arguments& arguments, Context& context)
{
    const auto mode = OptionsFrom(arguments, StigmaOption);
    return ForEachPiece(context, [&](const QString& piece) {
        context.writeWithInputBreaks(EachLineOf(piece, [mode](QStringView line) {
            return QString::number(numerel::WordSum(numerel::NormaliseGreek(line), mode));
        }));
    });
}

// The search of the whole input, a piece at a time. A find starts in one piece; the piece is
// searched with the 30 characters before it (a find's context reaches back that far) and the
// text after it up to where every run from the piece has reached the number, plus the 31
// characters of a find's context after its end. The finds are listed as they are found, with
// the positions of the whole text.
class StreamedSearch
{
public:
    StreamedSearch(int number, numerel::StigmaMode mode, Context& context)
        : m_number(number)
        , m_mode(mode)
        , m_context(context)
    { }

    int run()
    {
        bool ended = false;
        const auto readMore = [&] {
            const auto piece = ended ? std::nullopt : m_context.nextPiece();
            if (piece)
                m_text += *piece;
            else
                ended = true;
            return piece.has_value();
        };
        while (m_before < m_text.size() || readMore()) {
            const qsizetype pieceEnd = m_text.size();
            qsizetype aheadEnd = pieceEnd;
            qint64 aheadSum = 0;
            qsizetype reached = -1; // where the text ahead has reached the number
            while (reached < 0 || aheadEnd - reached < ContextAfter) {
                if (aheadEnd == m_text.size() && !readMore())
                    break;
                const qsizetype next = m_text.indexOf(u"\r\n", aheadEnd);
                const qsizetype lineEnd = next < 0 ? m_text.size() : next + 2;
                if (reached < 0) {
                    aheadSum += numerel::WordSum(numerel::NormaliseGreek(QStringView(m_text).sliced(
                                                     aheadEnd, lineEnd - aheadEnd)),
                                                 m_mode);
                    if (aheadSum >= qint64(m_number) + Margin)
                        reached = lineEnd;
                }
                aheadEnd = lineEnd;
            }
            searchPiece(pieceEnd, aheadEnd);
            // What stays: the context before the next piece, and what was read ahead.
            const qsizetype keep = std::max<qsizetype>(0, pieceEnd - ContextBefore);
            m_text.remove(0, keep);
            m_origin += keep;
            m_before = pieceEnd - keep;
        }
        if (m_context.inputFailed())
            return Failure;
        if (m_origin + m_text.size() == 0)
            return Fail(m_context, SearchProblemText(numerel::SearchProblem::NoText));
        if (m_count > numerel::ListedFindLimit)
            writeListing(numerel::MoreFindsLine(m_count - numerel::ListedFindLimit) +
                         QStringLiteral("\r\n"));
        return Ok;
    }

private:
    static constexpr qsizetype ContextBefore = 30;
    static constexpr qsizetype ContextAfter = 40;
    static constexpr qint64 Margin = 1000;

    // The finds of the text from `from` to `to` (indexes of m_text), those that start at or after
    // `first`: searched with the context before `first` and, when that does not reach the start
    // of the text, a character of no value in front that keeps the engine from skipping spaces.
    struct Searched
    {
        numerel::SearchResults results;
        qsizetype shift = 0; // a result's start minus this is its index in m_text
        qsizetype before = 0; // results that start before `first`
    };
    Searched search(qsizetype first, qsizetype to) const
    {
        const qsizetype from = std::max<qsizetype>(0, first - ContextBefore);
        const bool atTextStart = m_origin == 0 && from == 0;
        QString window = atTextStart ? QString() : QStringLiteral("#");
        const qsizetype pad = window.size();
        window += QStringView(m_text).sliced(from, to - from);
        Searched searched;
        searched.results = *numerel::NumberSearch(window, m_number, m_mode);
        searched.shift = 1 + pad - from;
        for (const numerel::Find& find : searched.results.finds) {
            if (find.start - searched.shift >= first)
                break;
            ++searched.before;
        }
        return searched;
    }

    void searchPiece(qsizetype pieceEnd, qsizetype aheadEnd)
    {
        const Searched piece = search(m_before, aheadEnd);
        // The finds that start ahead of the piece belong to the next one.
        qsizetype ahead = 0;
        if (aheadEnd > pieceEnd) {
            const Searched after = search(pieceEnd, aheadEnd);
            ahead = after.results.count - after.before;
        }
        const qsizetype found = piece.results.count - piece.before - ahead;
        for (qsizetype i = piece.before; i < piece.before + found &&
             m_listed < numerel::ListedFindLimit && i < qsizetype(piece.results.finds.size());
             ++i) {
            numerel::Find find = piece.results.finds[size_t(i)];
            find.start += m_origin - piece.shift + 1;
            writeListing(numerel::FindLine(find) + QStringLiteral("\r\n\r\n"));
            ++m_listed;
        }
        m_count += found;
    }

    // The listing's lines are the tool's own, not the input's: they end as the input's first
    // line does.
    void writeListing(const QString& lines)
    {
        m_context.write(common::EngineToBox(lines).replace(u'\n', m_context.inputLineBreak()));
    }

    int m_number;
    numerel::StigmaMode m_mode;
    Context& m_context;
    QString m_text; // the context before the piece, the piece and what was read after it
    qsizetype m_before = 0; // where the piece starts in m_text
    qsizetype m_origin = 0; // where m_text starts in the whole text
    qsizetype m_count = 0;
    qsizetype m_listed = 0;
};

int Search(const Arguments& arguments, Context& context)
{
    const auto mode = OptionsFrom(arguments, StigmaOption);
    // The number is checked before any input is read; an empty input is known at its end.
    const numerel::SearchRequest request = numerel::CheckSearch(arguments.operands[0], u"-");
    if (request.problem != numerel::SearchProblem::None)
        return Fail(context, SearchProblemText(request.problem));
    return StreamedSearch(request.number, mode, context).run();
}

int WordsOfValue(const Arguments& arguments, Context& context)
{
    bool isNumber = false;
    const qint64 value = arguments.operands[0].toLongLong(&isNumber);
    if (!isNumber)
        return Fail(context,
                    QStringLiteral("the value is not a number: \"%1\"").arg(arguments.operands[0]));
    if (value < 0)
        return Fail(context,
                    QStringLiteral("the value is out of range (0 or more): \"%1\"")
                        .arg(arguments.operands[0]));
    const auto load = common::LoadGreekDictionary(common::DefaultGreekWordList(),
                                                  common::DefaultDictionaryCacheFolder());
    if (!load.dictionary)
        return Fail(context, load.problem);
    QString out;
    const auto mode = OptionsFrom(arguments, StigmaOption);
    for (const QString& word : numerel::DictionaryWordsOfValue(*load.dictionary, value, mode))
        out += word + u'\n';
    context.write(out);
    return Ok;
}

int GreekNumeral(const Arguments& arguments, Context& context)
{
    bool isNumber = false;
    const qint64 number = arguments.operands[0].toLongLong(&isNumber);
    if (!isNumber)
        return Fail(context,
                    QStringLiteral("not a whole number: \"%1\"").arg(arguments.operands[0]));
    const std::optional<QString> numeral = numerel::GreekNumeral(number);
    if (!numeral)
        return Fail(context,
                    QStringLiteral("the number is out of range (1 to %1): \"%2\"")
                        .arg(numerel::MaxGreekNumeral)
                        .arg(arguments.operands[0]));
    context.write(*numeral + u'\n');
    return Ok;
}

} // namespace

std::vector<Command> NumerelCommands()
{
    return {{QStringLiteral("isopsephy"),
             {},
             QStringLiteral("the numeral value of each line"),
             HelpOf(StigmaOption),
             Isopsephy},
            {QStringLiteral("search"),
             {QStringLiteral("NUMBER")},
             QStringLiteral("the runs of words whose value is NUMBER"),
             HelpOf(StigmaOption),
             Search},
            {QStringLiteral("words-of-value"),
             {QStringLiteral("NUMBER")},
             QStringLiteral("the Greek dictionary's words whose value is NUMBER, one a line"),
             HelpOf(StigmaOption),
             WordsOfValue},
            {QStringLiteral("greek-numeral"),
             {QStringLiteral("NUMBER")},
             QStringLiteral("NUMBER (1 to 999999) written in Greek numerals: 2026 is ͵βκϛʹ"),
             {},
             GreekNumeral}};
}

} // namespace greektext
