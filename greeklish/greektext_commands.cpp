// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/dictionary/greek_dictionary.h"
#include "greeklish/engine/greeklish_speller.h"
#include "greeklish/engine/transliteration.h"

namespace greektext {
namespace {

const OptionHelp SpellOption {
    QStringLiteral("--spell"),
    QStringLiteral("Greeklish as people write it, spelled and accented from the Greek "
                   "dictionary; common English words stay as written")};

struct LatinOptions
{
    bool elot743 = false;
};

const OptionHelp Elot743Option {
    QStringLiteral("--elot743"),
    QStringLiteral("the Greek standard transliteration ELOT 743 (Καλημέρα Kalimera, Χανιά Chania, "
                   "Ευχαριστώ Efcharisto)")};

int ToGreek(const Arguments& arguments, Context& context)
{
    const auto text = context.inputWithCrLf();
    if (!text)
        return Failure;
    if (!arguments.has(SpellOption.name)) {
        context.writeWithInputBreaks(greeklish::ToGreek(*text));
        return Ok;
    }
    const auto load = common::LoadGreekDictionary(common::DefaultGreekWordList(),
                                                  common::DefaultDictionaryCacheFolder());
    if (!load.dictionary)
        return Fail(context, load.problem);
    greeklish::GreeklishSpeller speller(load.dictionary);
    context.writeWithInputBreaks(speller.toGreek(*text));
    return Ok;
}

} // namespace

std::vector<Command> GreeklishCommands()
{
    return {{QStringLiteral("to-greek"),
             {},
             QStringLiteral("Greeklish to Greek letters; links, e-mail addresses, emoticons and "
                            "numbers stay as written"),
             {SpellOption},
             ToGreek},
            WholeTextCommand<LatinOptions>(
                QStringLiteral("to-greeklish"),
                QStringLiteral("Greek letters to Greeklish; links, addresses and emoticons "
                               "stay, the question mark \";\" becomes \"?\""),
                {{Elot743Option, [](LatinOptions& options) { options.elot743 = true; }}},
                [](QStringView text, const LatinOptions& options) {
                    return options.elot743 ? greeklish::ToElot743(text)
                                           : greeklish::ToGreeklish(text);
                })};
}

} // namespace greektext
