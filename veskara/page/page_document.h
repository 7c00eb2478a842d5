// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/page/page_fonts.h"

#include <QString>
#include <QStringList>

#include <optional>

// The editor's page: one HTML file in the program's folder, written in windows-1253 with CR LF
// line ends and declared as ISO 8859-7. Its head is the page template's (common/page/) and its
// body starts with the heading of the page's font; then, for each paragraph, a spacer line and
// a paragraph line
//     <FONT face=Athena color=#99ccff size=4><P>paragraph</P></FONT>
// (the tag of the font's row in PageFonts()); then "</div>", "</body>", "</html>".
//
// Paragraphs here are QStringLists in page order (the first list entry is paragraph 1), holding
// the converted text: plain characters and the table's references, and a leading LF for every
// paragraph after the first of a converted text. A character that an ISO 8859-7 reader would
// show differently from its windows-1253 byte, or that windows-1253 lacks, is written as a
// numeric reference and read back as the character.
//
// Every function that rewrites the file does it all or nothing: on a failure the earlier page
// stays whole, and the result carries the one message to show (a message box with the OK
// button, no icon, the program's caption). No function shows anything itself.
namespace veskara {

inline constexpr char16_t PageFileName[] = u"Veskara.htm";
/// The name of the temporary copy that the failure message of a rewrite names.
inline constexpr char16_t TemporaryPageFileName[] = u"Veskara2.htm";

/// The page file in the program's folder: the folder and "Veskara.htm" joined by one
/// separator (none doubled at the root).
QString PagePath(const QString& appFolder);

/// The temporary copy beside the page ("Veskara2.htm" in the page's folder).
QString TemporaryPagePath(const QString& pagePath);

/// The tag that opens a paragraph line in the font: the font's tag and "<P>",
/// "<FONT face=Athena color=#99ccff size=4><P>".
QString ParagraphTag(PageFont font);

/// The outcome of a rewrite: `ok`, or the message to show.
struct PageWrite
{
    bool ok = true;
    QString message; // empty when ok
};

/// The lines of a new page: head, body start, font heading, a spacer line and (for a non-empty
/// paragraph) a paragraph line per paragraph, and the three closing lines.
QStringList NewPageLines(const QStringList& paragraphs, PageFont font);

/// Writes a new page (NewPageLines) over the file. On failure the message is
/// "Λάθος κατά την δημιουργία του "<page path>"", and the earlier file is left as it was.
PageWrite WriteNewPage(const QString& pagePath, const QStringList& paragraphs, PageFont font);

/// The page's lines as they are on disk, or nothing when the file cannot be opened or read.
/// Keep these to append to the page as it was before the current editing (see AppendToPage).
std::optional<QStringList> ReadPageLines(const QString& pagePath);

/// The given page lines with, before every line that is exactly "</div>", a spacer line and a
/// paragraph line for each paragraph (an empty paragraph gets one too). The font heading and
/// all other lines are kept.
QStringList AppendedPageLines(const QStringList& pageLines, const QStringList& paragraphs,
                              PageFont font);

/// Appends the paragraphs to the page file as it is now (AppendedPageLines on its lines). On
/// failure (the page cannot be read or rewritten) the message is
/// "Λάθος κατά την αντιγραφή του "<page path>"σε "<temporary copy path>"" and the page is
/// left as it was.
PageWrite AppendToPage(const QString& pagePath, const QStringList& paragraphs, PageFont font);

/// Writes `pageBefore` (lines from ReadPageLines, taken before the current editing started)
/// with the paragraphs appended, whatever the file holds now: converting the same editing again
/// replaces the block appended last time instead of adding another. Fails only when the file
/// cannot be written, with the message of the other AppendToPage.
PageWrite AppendToPage(const QString& pagePath, const QStringList& pageBefore,
                       const QStringList& paragraphs, PageFont font);

/// The page lines rewritten for the font: every paragraph tag of another font (with or without
/// its "<P>") becomes the font's tag, and a line that is exactly a font's heading
/// ("<h1>ATHENA</h1>") becomes the font's heading. Lines already in the font are unchanged.
QStringList SwitchedPageLines(const QStringList& pageLines, PageFont font);

/// Rewrites the page file for the font (SwitchedPageLines). On failure the message and the
/// untouched page are as for AppendToPage.
PageWrite SwitchPageFont(const QString& pagePath, PageFont font);

/// What ReadPageFont found.
struct PageFontCheck
{
    bool missing = false; // the page cannot be opened or read
    std::optional<PageFont> font; // the font of the first font line, if any
};

/// The font of the first line that holds a font's mark (the fonts tried in the table's order
/// within a line); no font when no line does (keep the current choice then). Shows nothing.
PageFontCheck ReadPageFont(const QString& pagePath);

/// The same as ReadPageFont on lines already read.
std::optional<PageFont> FontOfPageLines(const QStringList& pageLines);

/// What ReadPageParagraphs found.
struct PageParagraphs
{
    QStringList paragraphs; // in page order; count = size()
    QString message; // empty, or the message to show after a failure
};

/// The page's paragraphs, from its paragraph lines: the text between the paragraph tag and
/// the last "</P></FONT>" of the line; a paragraph spread over several lines comes back joined
/// by single spaces. Other lines are ignored. Characters written as references for the page's
/// code page come back as characters; the table's references stay for ReferencesToMarkup.
/// When the page cannot be read, or ends inside a paragraph, the message is
/// "Λάθος κατά την ανάγνωση του αρχείου "<page path>"" and `paragraphs` holds what was found
/// up to there (the unfinished paragraph included). When the count is 0, keep the editor as
/// it was.
PageParagraphs ReadPageParagraphs(const QString& pagePath);

/// The same as ReadPageParagraphs on lines already read; `complete` is false when the lines
/// end inside a paragraph.
QStringList ParagraphsOfPageLines(const QStringList& pageLines, bool* complete = nullptr);

/// The paragraph as written on a paragraph line: characters that would show wrongly under the
/// declared ISO 8859-7, or that windows-1253 lacks, become numeric references.
QString ParagraphForPage(QStringView paragraph);

/// A paragraph read from a page line with those references turned back into characters; the
/// table's references and other text stay.
QString ParagraphFromPage(QStringView paragraph);

/// The sample passage written as the first page: John 14:10-29 in two paragraphs (verses 10 to
/// 19 and 20 to 29), each verse after its number, in page form, without a leading LF.
QStringList LoadSamplePassage();

} // namespace veskara
