// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The search of a text for a number. The first line is the number field as typed; the rest is
// the text searched. The plain search is the oracle; every find must hold the number.
#include "fuzz_support.h"
#include "numerel/engine/letters.h"
#include "numerel/engine/number_search.h"
#include "reference.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // libFuzzer takes -1 as an input not to be added to the corpus.
    if (size < 1)
        return -1;
    // Bit 0 of the first byte picks the stigma mode, and the rest is decoded as text.
    const auto mode = data[0] & 1 ? numerel::StigmaMode::On : numerel::StigmaMode::Off;
    const QString input = fuzzing::TextOf(data + 1, size - 1);
    const qsizetype lineEnd = input.indexOf(u'\n');
    // "12\nαβ" gives the field "12" and the text "αβ". Without a line feed, the whole input is the
    // field and the text is an empty view.
    const QStringView field = QStringView(input).left(lineEnd < 0 ? input.size() : lineEnd);
    const QStringView text = lineEnd < 0 ? QStringView() : QStringView(input).sliced(lineEnd + 1);

    const numerel::SearchRequest request = numerel::CheckSearch(field, text);
    if (request.problem != numerel::SearchProblem::None) {
        // A rejected request ends the run once its problem has a message.
        Require(!numerel::ProblemMessage(request.problem).isEmpty(), "a problem has a message");
        return 0;
    }
    Require(request.number >= 1 && request.number <= numerel::MaxSearchNumber,
            "a number that passed the checks is in range");

    // Starting at -1 lets a first report of 0 pass the check that progress only grows.
    qsizetype lastDone = -1;
    numerel::SearchControl control;
    control.progress = [&](qsizetype done, qsizetype total) {
        Require(done >= lastDone && done <= total, "progress only grows, up to the total");
        lastDone = done;
    };
    const auto results = numerel::NumberSearch(text, request.number, mode, control);
    Require(results.has_value(), "a search nobody cancels gives results");

    // The plain search takes the stigma mode as a bool and the text as a QString.
    const auto expected = numerel::reference::NumberSearch(text.toString(), request.number,
                                                           mode == numerel::StigmaMode::On);
    Require(qint64(results->finds.size()) == expected.count, "as many finds as the plain search");
    Require(results->text == expected.text, "the list matches the plain search");
    for (const numerel::Find& find : results->finds) {
        // find.start counts from 1, so a find at start 1 with length 2 in a two-character text
        // ends exactly at the text's end (0 + 2 <= 2).
        Require(find.start >= 1 && find.length >= 1 && find.start - 1 + find.length <= text.size(),
                "a find lies inside the text");
        Require(find.quote == text.sliced(find.start - 1, find.length),
                "the quote is the text as written");
        // The quote is summed after NormaliseGreek, in the same stigma mode as the search.
        Require(numerel::WordSum(numerel::NormaliseGreek(find.quote), mode) == request.number,
                "a find adds up to the number");
    }
    return 0;
}
