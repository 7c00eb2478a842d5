// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/dictionary/greek_dictionary.h"
#include "greeklish/engine/greeklish_speller.h"
#include "greeklish/engine/transliteration.h"

namespace greektext {
namespace {

// The only option to-greek takes; without it the conversion goes letter by letter and no
// dictionary is loaded, so plain to-greek still works where the word list is missing.
const QString SpellFlag = QStringLiteral("--spell");

int ToGreek(const QStringList& arguments, Context& context)
{
    const auto flags = TakeFlags(arguments, {SpellFlag}, nullptr);
    if (!flags)
        return Usage;
    // The input is read before any dictionary work, so input that cannot be read or decoded ends
    // the run with Failure even when --spell is given.
    const auto text = context.inputWithCrLf();
    if (!text)
        return Failure;
    if (!flags->contains(SpellFlag)) {
        context.writeFromEngine(greeklish::ToGreek(*text));
        return Ok;
    }
    // Loaded on every --spell run; when loading fails, the run writes one line made of the program
    // name and the loader's own problem text, and returns Failure with no output.
    const auto load = common::LoadGreekDictionary(common::DefaultGreekWordList(),
                                                  common::DefaultDictionaryCacheFolder());
    if (!load.dictionary) {
        context.error(QStringLiteral("greektext: ") + load.problem);
        return Failure;
    }
    greeklish::GreeklishSpeller speller(load.dictionary);
    context.writeFromEngine(speller.toGreek(*text));
    return Ok;
}

} // namespace

std::vector<Command> GreeklishCommands()
{
    return {{QStringLiteral("to-greek"), QStringLiteral("[--spell]"),
             QStringLiteral("Greeklish to Greek letters (--spell: spelled from the dictionary)"),
             ToGreek},
            WholeTextCommand(QStringLiteral("to-greeklish"),
                             QStringLiteral("Greek letters to Greeklish"), greeklish::ToGreeklish)};
}

} // namespace greektext
