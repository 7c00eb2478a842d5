// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

// The tag buttons, the size list and the colour list. Each adds an opening and a closing tag,
// with nothing between them, at the very end of the post; none of them converts the post.
namespace marlet {

/// The captions of the five tag buttons: "b", "i", "u", "\" \"" and
/// "http".
QStringList TagButtonCaptions();

/// The post with the tag pair of tag button `index` added at its end: "[b][/b]",
/// "[i][/i]", "[u][/u]", "[quote][/quote]" or "[url=][/url]". The post is unchanged for an
/// index outside 0 to 4.
QString AddTagButtonPair(const QString& post, int index);

/// The items of the size list, in order: "3", "4", "5", "6", "7". The list shows "3" at
/// start.
QStringList SizeListItems();

/// The post with "[size=" + `shownSize` + "][/size]" added at its end; `shownSize` is the text
/// the size list shows.
QString AddSizePair(const QString& post, const QString& shownSize);

/// The colour names of the colour list, index 0 to 8: "Μαύρο", "Κόκκινο" ... "Καφέ". The
/// list shows "Μαύρο" at start.
QStringList ColourNames();

/// The colour value of each name of ColourNames(), index for index: "black", "red" ... "brown".
QStringList ColourValues();

/// The fill of each swatch Shape1(0) to Shape1(8) as 0xRRGGBB, index for index with
/// ColourNames(). Only swatch 0 (black) shows at start.
QList<quint32> SwatchColours();

/// What choosing a colour does.
struct ColourChoice
{
    /// The one swatch to show (opaque); every other swatch is hidden (transparent). -1 when the
    /// shown text is no colour name: then no swatch shows.
    int swatch = -1;
    /// The post with "[color=" + value + "][/color]" added at its end; the post unchanged for
    /// black.
    QString post;
};

/// The colour list's command for the text it shows, `shownName`, and the post. A text that
/// names no colour adds "[color=][/color]", as an empty colour value is not black.
ColourChoice ChooseColour(const QString& post, const QString& shownName);

} // namespace marlet
