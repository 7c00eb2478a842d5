// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/dictionary/greek_dictionary.h"
#include "numerel/engine/dictionary_words.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"

namespace greektext {
namespace {

// Used by all three commands here; it only switches the engine's StigmaMode from Off to On, and
// the tests expect different values for the same word, such as 1271 without it and 777 with it for
// Σταυρός.
const QString StigmaFlag = QStringLiteral("--stigma");

// Writes one value per input line; the tests expect 0 for an empty line, a spaces-only line and a
// line of Latin letters.
int Isopsephy(const QStringList& arguments, Context& context)
{
    const auto flags = TakeFlags(arguments, {StigmaFlag}, nullptr);
    if (!flags)
        return Usage;
    const auto mode =
        flags->contains(StigmaFlag) ? numerel::StigmaMode::On : numerel::StigmaMode::Off;
    const auto lines = context.inputLines();
    if (!lines)
        return Failure;
    QString out;
    for (const QString& line : *lines) {
        // Each value is followed by LF here, yet the tests expect each input line's own break, and
        // no break after a last line that had none.
        out += QString::number(numerel::WordSum(numerel::NormaliseGreek(line), mode));
        out += u'\n';
    }
    context.write(out);
    return Ok;
}

int Search(const QStringList& arguments, Context& context)
{
    QStringList positional;
    const auto flags = TakeFlags(arguments, {StigmaFlag}, &positional);
    // Exactly one operand, the number, is allowed; none, or more than one, is a usage error.
    if (!flags || positional.size() != 1)
        return Usage;
    const auto mode =
        flags->contains(StigmaFlag) ? numerel::StigmaMode::On : numerel::StigmaMode::Off;
    const auto text = context.inputWithCrLf();
    if (!text)
        return Failure;
    // CheckSearch judges the number and the text together, so an empty input is refused here, as
    // is a number that is not a number, not above zero, or too large.
    const numerel::SearchRequest request = numerel::CheckSearch(positional[0], *text);
    if (request.problem != numerel::SearchProblem::None) {
        context.error(numerel::ProblemMessage(request.problem));
        return Failure;
    }
    const auto results = numerel::NumberSearch(*text, request.number, mode);
    // A search with no result writes nothing and still returns Ok.
    context.writeFromEngine(results ? results->text : QString());
    return Ok;
}

int WordsOfValue(const QStringList& arguments, Context& context)
{
    QStringList positional;
    const auto flags = TakeFlags(arguments, {StigmaFlag}, &positional);
    if (!flags || positional.size() != 1)
        return Usage;
    bool isNumber = false;
    const qint64 value = positional[0].toLongLong(&isNumber);
    // Text that is not a whole number, and any negative value, stop the run before the dictionary
    // is loaded; zero passes.
    if (!isNumber || value < 0) {
        context.error(QStringLiteral("greektext: not a number: %1").arg(positional[0]));
        return Usage;
    }
    const auto load = common::LoadGreekDictionary(common::DefaultGreekWordList(),
                                                  common::DefaultDictionaryCacheFolder());
    if (!load.dictionary) {
        context.error(QStringLiteral("greektext: ") + load.problem);
        return Failure;
    }
    const auto mode =
        flags->contains(StigmaFlag) ? numerel::StigmaMode::On : numerel::StigmaMode::Off;
    QString out;
    // Every word ends in LF, the last one included.
    for (const QString& word : numerel::DictionaryWordsOfValue(*load.dictionary, value, mode))
        out += word + u'\n';
    context.write(out);
    return Ok;
}

} // namespace

std::vector<Command> NumerelCommands()
{
    return {{QStringLiteral("isopsephy"), QStringLiteral("[--stigma]"),
             QStringLiteral("the numeral value of each line"), Isopsephy},
            {QStringLiteral("search"), QStringLiteral("NUMBER [--stigma]"),
             QStringLiteral("the runs of words whose value is NUMBER"), Search},
            {QStringLiteral("words-of-value"), QStringLiteral("NUMBER [--stigma]"),
             QStringLiteral("the dictionary's words whose value is NUMBER"), WordsOfValue}};
}

} // namespace greektext
