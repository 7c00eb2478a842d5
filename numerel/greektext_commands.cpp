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
    const auto lines = context.inputLines();
    if (!lines)
        return Failure;
    QString out;
    for (const QString& line : *lines) {
        out += QString::number(numerel::WordSum(numerel::NormaliseGreek(line), mode));
        out += u'\n';
    }
    context.writeWithInputBreaks(out);
    return Ok;
}

int Search(const Arguments& arguments, Context& context)
{
    const auto mode = OptionsFrom(arguments, StigmaOption);
    const auto text = context.inputWithCrLf();
    if (!text)
        return Failure;
    const numerel::SearchRequest request = numerel::CheckSearch(arguments.operands[0], *text);
    if (request.problem != numerel::SearchProblem::None)
        return Fail(context, SearchProblemText(request.problem));
    const auto results = numerel::NumberSearch(*text, request.number, mode);
    // The listing's lines are the tool's own, not the input's: they end as the input's first
    // line does.
    context.write(common::EngineToBox(results ? results->text : QString())
                      .replace(u'\n', context.inputLineBreak()));
    return Ok;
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
