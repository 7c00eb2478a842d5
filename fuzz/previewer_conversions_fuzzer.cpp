// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The previewer's conversions between bracket tags and HTML: a post reads back exactly, and the
// pages of earlier versions read as the plain rules say.
#include "fuzz_support.h"
#include "marlet/engine/forum_tags.h"
#include "reference.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzzing::TextOf(data, size);

    // A post's text and tags make HTML that reads back as the very post.
    const QString html = marlet::TagsToHtml(text);
    Require(fuzzing::WellFormed(html), "HTML comes out well-formed");
    Require(html.count(u'\n') == text.count(u'\n'), "line breaks pass through");
    Require(marlet::HtmlToTags(html) == text, "the HTML reads back as the post");

    const QString tags = marlet::HtmlToTags(text);
    Require(fuzzing::WellFormed(tags), "tags come out well-formed");

    // Pages written before the text was escaped are read as they always were.
    Require(marlet::EarlierHtmlToTags(text) == marlet::reference::HtmlToTags(text),
            "an earlier page's HTML to tags matches the plain rules");
    return 0;
}
