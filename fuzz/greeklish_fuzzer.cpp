// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The Greeklish conversions both ways, against the rules written plainly.
#include "fuzz_support.h"
#include "greeklish/engine/transliteration.h"
#include "reference.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzzing::TextOf(data, size);

    const QString greek = greeklish::ToGreek(text);
    Require(fuzzing::WellFormed(greek), "Greek letters come out well-formed");
    Require(greek.size() <= text.size(), "a letter or a pair gives one letter");
    Require(greek == greeklish::reference::ToGreek(text), "to Greek matches the plain rules");

    const QString latin = greeklish::ToGreeklish(text);
    Require(fuzzing::WellFormed(latin), "Greeklish comes out well-formed");
    Require(latin == greeklish::reference::ToGreeklish(text),
            "to Greeklish matches the plain rules");
    // Greeklish holds no Greek letter left to convert.
    Require(greeklish::ToGreeklish(latin) == latin, "Greeklish converts to itself");
    return 0;
}
