// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The previewer's conversions between bracket tags and HTML fragments, against the rules
// written plainly.
#include "fuzz_support.h"
#include "marlet/engine/forum_tags.h"
#include "reference.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzzing::TextOf(data, size);

    const QString html = marlet::TagsToHtml(text);
    Require(html == marlet::reference::TagsToHtml(text), "tags to HTML matches the plain rules");
    Require(fuzzing::WellFormed(html), "HTML comes out well-formed");
    Require(html.count(u'\n') == text.count(u'\n'), "line breaks pass through");

    const QString tags = marlet::HtmlToTags(text);
    Require(tags == marlet::reference::HtmlToTags(text), "HTML to tags matches the plain rules");
    Require(fuzzing::WellFormed(tags), "tags come out well-formed");

    // Fragments made from tags go back to tags; only the closers of fonts may change their kind.
    // A text with HTML of its own may hold a closer that closes nothing: made into a tag, that
    // closer then stays text, so only a text without markup of its own promises the round trip.
    if (!text.contains(u'<')) {
        const QString back = marlet::HtmlToTags(html);
        Require(marlet::TagsToHtml(back) == html,
                "tags made from fragments make the same fragments");
    }
    return 0;
}
