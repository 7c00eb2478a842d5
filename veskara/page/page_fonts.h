// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <vector>

// The fonts the editor writes its page's paragraphs in: one row each, in the order of the
// editor's font options. A font more is a row more; the page document, the reading back of the
// pages and the options follow the table.
namespace veskara {

/// A font of the page.
struct PageFontRow
{
    /// The text of the font's option in the editor: "Athena".
    QString caption;
    /// The tag that opens a paragraph's font, exactly as pages hold it:
    /// "<FONT face=Athena color=#99ccff size=4>". Pages written earlier are read back by it, so
    /// a row's tag stays as it is once pages have been written with it.
    QString tag;
    /// The tag without its size: what marks a line as written in the font, also when another
    /// editor dropped the size.
    QString mark;
    /// The page's heading line that names the font: "<h1>ATHENA</h1>".
    QString heading;
};

/// The table, in the order of the editor's options.
const std::vector<PageFontRow>& PageFonts();

/// A font of the page: its row in PageFonts(). The first two rows have names for the callers
/// that choose one by name; any row number up to the table's size is a font.
enum class PageFont { Athena = 0, PalatinoLinotype = 1 };

/// The font's row.
const PageFontRow& PageFontOf(PageFont font);

} // namespace veskara
