// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/page/page_document.h"

#include "common/core/app_folder.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "common/page/page_template.h"
#include "veskara/engine/conversions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

const QString ParagraphOpen = u"<P>"_s;
// The reader looks for the last occurrence of this closing on a line, since the writer puts it at
// the line's end.
const QString Closing = u"</P></FONT>"_s;
const QString Spacer = u"<p class=MsoNormal>&nbsp;</p>"_s;
// Appending inserts the new block before every line that is exactly this text.
const QString Division = u"</div>"_s;

// The page template filled with the editor's values.
const common::PageFrame& EditorPageFrame()
{
    // The frame is built once, on the first call, and its head and foot are shared by every new
    // page.
    static const common::PageFrame frame = [] {
        common::PageStyle style;
        style.meta = u"<meta name=Generator content=\"Microsoft Word 10 (filtered)\">"_s;
        style.title = u"ΑΡΧΑΙΑ ΕΛΛΗΝΙΚΑ ISO"_s;
        style.paragraphClass = u"MsoNormal"_s;
        style.textIndent = u"36.0pt"_s;
        style.textColor = u"#CCFFFF"_s;
        style.background = u"navy"_s;
        return common::MakePageFrame(style);
    }();
    return frame;
}

// The page from the template's start to the font's heading.
QStringList HeadLines(PageFont font)
{
    QStringList lines = EditorPageFrame().head;
    lines << u"<div align=justify>"_s << Spacer << u"<h2>ΑΡΧΑΙΑ ΕΛΛΗΝΙΚΑ ISO ΓΡΑΜΜΑΤΟΣΕΙΡΑ</h2>"_s
          << PageFontOf(font).heading;
    return lines;
}

// The tag, the escaped text and the closing stay on one line, which is the form
// ParagraphsOfPageLines reads back most directly.
QString ParagraphLine(QStringView paragraph, PageFont font)
{
    return ParagraphTag(font) + ParagraphForPage(paragraph) + Closing;
}

QString CopyFailure(const QString& pagePath)
{
    return u"Λάθος κατά την αντιγραφή του \""_s + pagePath + u"\"σε \""_s +
        TemporaryPagePath(pagePath) + u'"';
}

// A default PageWrite means ok with an empty message.
PageWrite Rewrite(const QString& pagePath, const QStringList& lines)
{
    if (common::WriteLines(pagePath, lines))
        return {};
    return {false, CopyFailure(pagePath)};
}

// Position of a paragraph tag in a line, with its length: the first font of the table whose
// tag the line holds; -1 when none.
qsizetype FindParagraphTag(const QString& line, qsizetype* length)
{
    // The tags are built once in the table's order; when a line holds tags of two fonts, the
    // earlier row's tag wins.
    static const QStringList tags = [] {
        QStringList all;
        for (std::size_t row = 0; row < PageFonts().size(); ++row)
            all << ParagraphTag(PageFont(row));
        return all;
    }();
    for (const QString& tag : tags) {
        const qsizetype at = line.indexOf(tag);
        if (at >= 0) {
            *length = tag.size();
            return at;
        }
    }
    return -1;
}

// Only U+0020 is trimmed, so "  <P>x  " gives "<P>x" while tabs stay.
QString TrimSpaces(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line[start] == u' ')
        ++start;
    while (end > start && line[end - 1] == u' ')
        --end;
    return line.mid(start, end - start);
}

} // namespace

QString PagePath(const QString& appFolder)
{
    return common::JoinPath(appFolder, QString::fromUtf16(PageFileName));
}

QString TemporaryPagePath(const QString& pagePath)
{
    // The temporary copy goes in the page file's own folder, not the working directory.
    return common::JoinPath(QFileInfo(pagePath).absolutePath(),
                            QString::fromUtf16(TemporaryPageFileName));
}

QString ParagraphTag(PageFont font)
{
    return PageFontOf(font).tag + ParagraphOpen;
}

// An empty paragraph still gets its spacer but no paragraph line, unlike AppendedPageLines, which
// writes one for every paragraph.
QStringList NewPageLines(const QStringList& paragraphs, PageFont font)
{
    QStringList lines = HeadLines(font);
    for (const QString& paragraph : paragraphs) {
        lines << Spacer;
        if (!paragraph.isEmpty())
            lines << ParagraphLine(paragraph, font);
    }
    lines << Division << EditorPageFrame().foot;
    return lines;
}

PageWrite WriteNewPage(const QString& pagePath, const QStringList& paragraphs, PageFont font)
{
    if (common::WriteLines(pagePath, NewPageLines(paragraphs, font)))
        return {};
    return {false, u"Λάθος κατά την δημιουργία του \""_s + pagePath + u'"'};
}

std::optional<QStringList> ReadPageLines(const QString& pagePath)
{
    return common::ReadLines(pagePath);
}

QStringList AppendedPageLines(const QStringList& pageLines, const QStringList& paragraphs,
                              PageFont font)
{
    QStringList block;
    // The block is built once and inserted before each exact "</div>" line; a page with no such
    // line comes back with the same lines.
    for (const QString& paragraph : paragraphs)
        block << Spacer << ParagraphLine(paragraph, font);
    QStringList lines;
    lines.reserve(pageLines.size() + block.size());
    for (const QString& line : pageLines) {
        if (line == Division)
            lines << block;
        lines << line;
    }
    return lines;
}

PageWrite AppendToPage(const QString& pagePath, const QStringList& paragraphs, PageFont font)
{
    // A page that cannot be read gets the same copy message as a failed rewrite, so the caller
    // sees one message for both.
    const auto lines = ReadPageLines(pagePath);
    if (!lines)
        return {false, CopyFailure(pagePath)};
    return Rewrite(pagePath, AppendedPageLines(*lines, paragraphs, font));
}

PageWrite AppendToPage(const QString& pagePath, const QStringList& pageBefore,
                       const QStringList& paragraphs, PageFont font)
{
    // The file is not read: the earlier lines replace whatever it holds now.
    return Rewrite(pagePath, AppendedPageLines(pageBefore, paragraphs, font));
}

QStringList SwitchedPageLines(const QStringList& pageLines, PageFont font)
{
    const PageFontRow& chosen = PageFontOf(font);
    QStringList lines;
    lines.reserve(pageLines.size());
    // The line is taken by value so that the replacements below can change it in place.
    for (QString line : pageLines) {
        for (const PageFontRow& row : PageFonts()) {
            // Only the font part changes, so whatever surrounds the tag (another editor's
            // spaces, a second paragraph on the line) is kept.
            if (row.tag != chosen.tag)
                line.replace(row.tag, chosen.tag);
            // The heading test runs for each row, so a line that is exactly any font's heading
            // ends as the chosen heading.
            if (line == row.heading)
                line = chosen.heading;
        }
        lines << line;
    }
    return lines;
}

PageWrite SwitchPageFont(const QString& pagePath, PageFont font)
{
    const auto lines = ReadPageLines(pagePath);
    if (!lines)
        return {false, CopyFailure(pagePath)};
    return Rewrite(pagePath, SwitchedPageLines(*lines, font));
}

std::optional<PageFont> FontOfPageLines(const QStringList& pageLines)
{
    const std::vector<PageFontRow>& fonts = PageFonts();
    for (const QString& line : pageLines) {
        for (std::size_t row = 0; row < fonts.size(); ++row) {
            // Rows are tried in the table's order within a line, and the first line holding any
            // mark decides.
            if (line.contains(fonts[row].mark))
                return PageFont(row);
        }
    }
    return std::nullopt;
}

PageFontCheck ReadPageFont(const QString& pagePath)
{
    const auto lines = ReadPageLines(pagePath);
    // Only an unreadable page sets missing; a readable page with no mark gives no font and missing
    // false.
    if (!lines)
        return {true, std::nullopt};
    return {false, FontOfPageLines(*lines)};
}

QStringList ParagraphsOfPageLines(const QStringList& pageLines, bool* complete)
{
    QStringList paragraphs;
    bool inParagraph = false;
    for (const QString& rawLine : pageLines) {
        const QString line = TrimSpaces(rawLine);
        qsizetype tagLength = 0;
        const qsizetype tag = FindParagraphTag(line, &tagLength);
        // Lines outside a paragraph that hold no tag (head, spacers, closing lines) are skipped.
        if (tag < 0 && !inParagraph)
            continue;
        // A tag starts the paragraph anew, also one whose earlier line never closed.
        const qsizetype textStart = tag < 0 ? 0 : tag + tagLength;
        if (tag >= 0) {
            // A tag seen while still inside a paragraph reuses that unclosed entry and clears it,
            // so the text of the unclosed paragraph is dropped, not counted twice.
            if (!inParagraph)
                paragraphs.append(QString());
            paragraphs.last().clear();
        } else {
            // A continuation line is joined to the paragraph by one space.
            paragraphs.last() += u' ';
        }
        // The writer puts the closing at the end of the line; one typed inside the paragraph
        // comes before it and belongs to the text.
        qsizetype closing = line.lastIndexOf(Closing);
        // A closing before the text start belongs to the text in front of the tag and is ignored;
        // for "<FONT …><P>abc</P></FONT>" the text is "abc".
        if (closing < textStart)
            closing = -1;
        const qsizetype textEnd = closing < 0 ? line.size() : closing;
        paragraphs.last() +=
            ParagraphFromPage(QStringView(line).sliced(textStart, textEnd - textStart));
        // A line with no closing leaves the paragraph open for the next line.
        inParagraph = closing < 0;
    }
    if (complete)
        *complete = !inParagraph;
    return paragraphs;
}

PageParagraphs ReadPageParagraphs(const QString& pagePath)
{
    const QString failure = u"Λάθος κατά την ανάγνωση του αρχείου \""_s + pagePath + u'"';
    const common::LinesRead lines = common::ReadLinesOrReason(pagePath);
    if (!lines.lines) {
        // A page that is there but refused (a FIFO, a device, a file too large) says why.
        return {QStringList(), lines.missing ? failure : failure + u": "_s + lines.failure};
    }
    bool complete = true;
    PageParagraphs read {ParagraphsOfPageLines(*lines.lines, &complete), QString()};
    // An unfinished page still returns what was read, with the message set.
    if (!complete)
        read.message = failure;
    return read;
}

QString ParagraphForPage(QStringView paragraph)
{
    return common::EscapeForGreekPage(paragraph);
}

QString ParagraphFromPage(QStringView text)
{
    // Text without "&#" cannot hold a reference and is returned unchanged.
    if (!text.contains(u"&#"))
        return text.toString();
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] == u'&' && i + 1 < n && text[i + 1] == u'#') {
            qsizetype j = i + 2;
            char32_t code = 0;
            // At most eight digits are read, so the value stays far below the char32_t limit;
            // longer runs fail the ";" test and stay as text.
            while (j < n && j - i - 2 < 8 && text[j] >= u'0' && text[j] <= u'9')
                code = code * 10 + (text[j++].unicode() - u'0');
            const QStringView digits = text.sliced(i + 2, j - i - 2);
            // Only the form the writer makes: decimal without leading zeros, of a character
            // that the page could not hold as it is, and no reference of the table.
            if (j < n && text[j] == u';' && !digits.isEmpty() && digits.front() != u'0' &&
                code <= 0x10FFFF && RowOfReferenceNumber(digits) < 0 &&
                (code > 0xFFFF || !common::ShowsAsIsInGreekPage(char16_t(code)))) {
                // Code points above U+FFFF become a surrogate pair, as UTF-16 requires.
                if (code > 0xFFFF) {
                    out += QChar(QChar::highSurrogate(code));
                    out += QChar(QChar::lowSurrogate(code));
                } else {
                    out += QChar(char16_t(code));
                }
                // Scanning resumes after the ";".
                i = j + 1;
                continue;
            }
        }
        // An "&" that starts no accepted reference is copied alone, and scanning resumes at the
        // next character.
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace veskara
