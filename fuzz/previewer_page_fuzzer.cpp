// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The previewer's page read back from raw bytes, as the page file reader decodes them, and a
// post written as a page and read back.
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "fuzz_support.h"
#include "marlet/engine/forum_tags.h"
#include "marlet/engine/post_page.h"

using fuzzing::Require;

namespace {

marlet::PostReadBack ReadBack(const QStringList& lines)
{
    const marlet::PostReadBack read = marlet::ReadPostLines(lines);
    qsizetype breaks = 0;
    for (const QString& line : lines)
        breaks += line.count(QStringLiteral("<br>"));
    // Each page line holds one post line, and each "<br>" on it may end one more.
    Require(read.count >= 0 && read.count <= lines.size() + breaks,
            "no more post lines than the page has lines and line breaks");
    Require(fuzzing::WellFormed(read.text), "the post comes back well-formed");
    Require(read.count == 0 || marlet::ConvertPostText(read.text).lineCount == read.count,
            "the post read back has the lines counted");
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return -1;
    if (data[0] & 1) {
        ReadBack(common::SplitLines(common::FromWindows1253(fuzzing::BytesOf(data + 1, size - 1))));
        return 0;
    }

    // A post as the editing box gives it: CR LF line breaks.
    QString post = fuzzing::TextOf(data + 1, size - 1);
    post.remove(u'\r');
    post.replace(u'\n', QStringLiteral("\r\n"));
    const marlet::ConvertedPost converted = marlet::ConvertPostText(post);
    const QStringList page = fuzzing::ThroughPageFile(marlet::PageLines(converted.postLines));
    const marlet::PostReadBack read = ReadBack(page);

    // Text that holds the page's own markup or references is read as such; other posts come
    // back as the very lines the page holds.
    if (!post.isEmpty() && !post.contains(u'<') && !post.contains(u'&')) {
        Require(read.count == converted.lineCount, "every post line comes back");
        const QString back = read.escaped ? marlet::HtmlToTags(read.text) : read.text;
        Require(marlet::ConvertPostText(back).postLines == converted.postLines,
                "the post comes back as the page holds it");
    }
    return 0;
}
