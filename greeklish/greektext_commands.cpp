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
    QStringLiteral("Greeklish as people write it, spelled and accented from the Greek dictionary")};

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
             QStringLiteral("Greeklish to Greek letters"),
             {SpellOption},
             ToGreek},
            WholeTextCommand(QStringLiteral("to-greeklish"),
                             QStringLiteral("Greek letters to Greeklish"), greeklish::ToGreeklish)};
}

} // namespace greektext
