// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/page/page_fonts.h"

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

struct FontEntry
{
    const char16_t* caption;
    const char16_t* tag;
    const char16_t* heading;
};

// caption, paragraph font tag as pages hold it, heading line
constexpr FontEntry Fonts[] = {
    {u"Athena", u"<FONT face=Athena color=#99ccff size=4>", u"<h1>ATHENA</h1>"},
    {u"Palatino Linotype", u"<FONT face=\"Palatino Linotype\" color=#99ccff size=4>",
     u"<h1>PALATINO LINOTYPE</h1>"},
};

// The tag up to its size attribute.
QString MarkOf(const QString& tag)
{
    const qsizetype size = tag.indexOf(u" size="_s);
    return size < 0 ? tag.chopped(1) : tag.left(size);
}

} // namespace

const std::vector<PageFontRow>& PageFonts()
{
    static const std::vector<PageFontRow> rows = [] {
        std::vector<PageFontRow> table;
        for (const FontEntry& entry : Fonts) {
            const QString tag = QString::fromUtf16(entry.tag);
            table.push_back({QString::fromUtf16(entry.caption), tag, MarkOf(tag),
                             QString::fromUtf16(entry.heading)});
        }
        return table;
    }();
    return rows;
}

const PageFontRow& PageFontOf(PageFont font)
{
    const std::vector<PageFontRow>& rows = PageFonts();
    const auto row = std::size_t(font);
    Q_ASSERT(row < rows.size());
    return rows[row < rows.size() ? row : 0];
}

} // namespace veskara
