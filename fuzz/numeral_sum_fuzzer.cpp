// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The numeral value of a text, with and without the stigma pair, against the plain rules.
#include "fuzz_support.h"
#include "numerel/engine/letters.h"
#include "reference.h"

using fuzzing::Require;

// Each input is checked twice, once with the stigma pair off and once with it on, after the checks
// on normalising and leading spaces.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzzing::TextOf(data, size);
    const QString normalised = numerel::NormaliseGreek(text);
    Require(normalised == numerel::reference::NormaliseGreek(text),
            "normalising matches the plain rules");
    Require(fuzzing::WellFormed(normalised), "the normalised text is well-formed");
    // LeadingSpaces is measured on the raw text, not the normalised one, and must count only space
    // characters that lie within that text.
    const qsizetype leading = numerel::LeadingSpaces(text);
    Require(leading <= text.size() && text.left(leading).count(u' ') == leading,
            "only spaces lead");

    for (const auto mode : {numerel::StigmaMode::Off, numerel::StigmaMode::On}) {
        const bool stigma = mode == numerel::StigmaMode::On;
        const qint64 sum = numerel::WordSum(normalised, mode);
        Require(sum == numerel::reference::WordSum(normalised, stigma),
                "the sum matches the plain rules");
        // The check allows at most 900 per character, so a normalised text of 3 characters may sum
        // to at most 2700.
        Require(sum >= 0 && sum <= 900 * normalised.size(), "the sum is within its letters");
        qint64 stepped = 0;
        // The walk advances by each step's own width, so a two-character step is never read again
        // from its second character. Since every width is checked to be 1 or 2, the walk always
        // ends.
        for (qsizetype i = 0; i < normalised.size();) {
            const numerel::Step step = numerel::LetterStep(normalised, i, mode);
            Require(step.width == 1 || step.width == 2, "a step takes one or two characters");
            stepped += step.value;
            i += step.width;
        }
        Require(stepped == sum, "the sum is the sum of its steps");
    }
    return 0;
}
