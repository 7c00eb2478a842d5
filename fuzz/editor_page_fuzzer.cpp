// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The editor's page read back from raw bytes, as the page file reader decodes them, and the
// paragraphs of a text written as a page and read back.
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "fuzz_support.h"
#include "veskara/engine/conversions.h"
#include "veskara/page/page_document.h"

using fuzzing::Require;

namespace {

void ReadBack(const QStringList& lines)
{
    bool complete = false;
    const QStringList paragraphs = veskara::ParagraphsOfPageLines(lines, &complete);
    Require(paragraphs.size() <= lines.size(), "no more paragraphs than the page has lines");
    for (const QString& paragraph : paragraphs)
        Require(fuzzing::WellFormed(paragraph), "paragraphs come back well-formed");
    veskara::FontOfPageLines(lines);
    for (const auto font : {veskara::PageFont::Athena, veskara::PageFont::PalatinoLinotype}) {
        const QStringList switched = veskara::SwitchedPageLines(lines, font);
        Require(switched.size() == lines.size(), "switching the font keeps every line");
        Require(veskara::SwitchedPageLines(switched, font) == switched,
                "a page in the font stays as it is");
        Require(veskara::ParagraphsOfPageLines(switched).size() == paragraphs.size(),
                "switching the font keeps every paragraph");
    }
    const QStringList appended =
        veskara::AppendedPageLines(lines, {QStringLiteral("x")}, veskara::PageFont::Athena);
    Require(appended.size() == lines.size() + 2 * lines.count(QStringLiteral("</div>")),
            "appending adds two lines before each end of the body");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return -1;
    // The first byte says what the rest is: a page file, or the text of paragraphs to write.
    const QByteArray bytes = fuzzing::BytesOf(data + 1, size - 1);
    if (data[0] & 1) {
        ReadBack(common::SplitLines(common::FromWindows1253(bytes)));
        return 0;
    }

    QStringList paragraphs = fuzzing::TextOf(data + 1, size - 1).split(u'\r');
    paragraphs.removeAll(QString());
    const auto font = data[0] & 2 ? veskara::PageFont::PalatinoLinotype : veskara::PageFont::Athena;
    const QStringList page = fuzzing::ThroughPageFile(veskara::NewPageLines(paragraphs, font));
    ReadBack(page);

    // Text that looks like the page's own tags or references is read as such; other text
    // comes back as written, the polytonic letters as the table's references that the editor
    // turns into markup.
    bool plain = true;
    for (const QString& paragraph : paragraphs) {
        plain = plain && !paragraph.contains(u'&') && !paragraph.contains(u'<') &&
            !paragraph.contains(u'>') && paragraph.trimmed() == paragraph;
    }
    if (plain) {
        bool complete = false;
        const QStringList back = veskara::ParagraphsOfPageLines(page, &complete);
        Require(complete, "a written page is complete");
        // Only paragraph lines name the font.
        Require(paragraphs.isEmpty() || veskara::FontOfPageLines(page) == font,
                "the page is in its font");
        Require(back.size() == paragraphs.size(), "every paragraph comes back from the page");
        for (qsizetype i = 0; i < back.size(); ++i) {
            Require(veskara::ReferencesToCharacters(back[i]) == paragraphs[i],
                    "paragraphs come back from the page as written");
        }
    }
    return 0;
}
