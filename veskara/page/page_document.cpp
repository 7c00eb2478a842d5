// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/page/page_document.h"

#include "common/core/app_folder.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "veskara/engine/conversions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

const QString AthenaFont = u"<FONT face=Athena color=#99ccff size=4>"_s;
const QString PalatinoFont = u"<FONT face=\"Palatino Linotype\" color=#99ccff size=4>"_s;
// What ReadPageFont looks for: the font part without the size.
const QString AthenaMark = u"<FONT face=Athena color=#99ccff"_s;
const QString PalatinoMark = u"<FONT face=\"Palatino Linotype\" color=#99ccff"_s;
const QString ParagraphOpen = u"<P>"_s;
const QString Closing = u"</P></FONT>"_s;
const QString AthenaHeading = u"<h1>ATHENA</h1>"_s;
const QString PalatinoHeading = u"<h1>PALATINO LINOTYPE</h1>"_s;
const QString Spacer = u"<p class=MsoNormal>&nbsp;</p>"_s;
const QString Division = u"</div>"_s;

QString FontPart(PageFont font)
{
    return font == PageFont::Athena ? AthenaFont : PalatinoFont;
}

QStringList HeadLines(PageFont font)
{
    const QString fontFamily = u"    font-family:\"Times New Roman\";"_s;
    const QStringList headingBox = {u"    {margin:0cm;"_s, u"    margin-bottom:.0001pt;"_s,
                                    u"    text-align:center;"_s, u"    page-break-after:avoid;"_s};
    QStringList lines = {
        u"<html>"_s,
        u"<head>"_s,
        u"<meta http-equiv=Content-Type content=\"Text/html; Charset=iso-8859-7\">"_s,
        u"<meta name=Generator content=\"Microsoft Word 10 (filtered)\">"_s,
        u"<title>ΑΡΧΑΙΑ ΕΛΛΗΝΙΚΑ ISO</title>"_s,
        u"<style>"_s,
        u"<!--"_s,
        u"A:hover {color:yellow}"_s,
        u"body"_s,
        u"    {SCROLLBAR-FACE-COLOR: blue;"_s,
        u"    SCROLLBAR-HIGHLIGHT-COLOR: navy;"_s,
        u"    SCROLLBAR-SHADOW-COLOR:  black;"_s,
        u"    SCROLLBAR-3DLIGHT-COLOR: yellow;"_s,
        u"    SCROLLBAR-ARROW-COLOR: white;"_s,
        u"    SCROLLBAR-TRACK-COLOR: black;"_s,
        u"    SCROLLBAR-DARKSHADOW-COLOR: pink;"_s,
        u"    SCROLLBAR-BASE-COLOR: green;}"_s,
        QString(),
        u"/* Style Definitions */"_s,
        u"p.MsoNormal , li.MsoNormal, div.MsoNormal"_s,
        u"    {margin:0cm;"_s,
        u"    margin-bottom:.0001pt;"_s,
        u"    text-align:justify;"_s,
        u"    text-justify:inter-ideograph;"_s,
        u"    text-indent:36.0pt;"_s,
        u"    font-size:11.0pt;"_s,
        fontFamily,
        u"    color:#CCFFFF;}"_s,
        u"h1"_s,
    };
    lines << headingBox << u"    font-size:14.0pt;"_s << fontFamily << u"    color:#00CCFF;"_s
          << u"    letter-spacing:3.0pt;}"_s << u"h2"_s << headingBox << u"    font-size:12.0pt;"_s
          << fontFamily << u"    color:#00CCFF;"_s << u"    letter-spacing:2.0pt;}"_s << u"h3"_s
          << headingBox << u"    font-size:11.0pt;"_s << fontFamily << u"    color:#CCFFFF;}"_s;
    lines << u"a: link , span.MsoHyperlink"_s << u"    {color:none;"_s
          << u"    text-decoration:none;}"_s << u"a: visited , span.MsoHyperlinkFollowed"_s
          << u"    {color:none;"_s << u"    text-decoration:none;}"_s << u"@page Section1"_s
          << u"{size:595.3pt 841.9pt;"_s << u"margin:72.0pt 90.0pt 72.0pt 90.0pt;}"_s
          << u"div.Section1"_s << u"{page:Section1;}"_s << u"-->"_s << u"</style>"_s
          << u"</head>"_s;
    lines << u"<body bgcolor=navy lang=EL link=#00CCFF vlink=violet bgproperties=fixed "
             u"alink=yellow>"_s
          << u"<div align=justify>"_s << Spacer << u"<h2>ΑΡΧΑΙΑ ΕΛΛΗΝΙΚΑ ISO ΓΡΑΜΜΑΤΟΣΕΙΡΑ</h2>"_s
          << (font == PageFont::Athena ? AthenaHeading : PalatinoHeading);
    return lines;
}

QString ParagraphLine(QStringView paragraph, PageFont font)
{
    return ParagraphTag(font) + ParagraphForPage(paragraph) + Closing;
}

QString CopyFailure(const QString& pagePath)
{
    return u"Λάθος κατά την αντιγραφή του \""_s + pagePath + u"\"σε \""_s +
        TemporaryPagePath(pagePath) + u'"';
}

PageWrite Rewrite(const QString& pagePath, const QStringList& lines)
{
    if (common::WriteLines(pagePath, lines))
        return {};
    return {false, CopyFailure(pagePath)};
}

// Position of the paragraph tag in a line, with its length, Athena first; -1 when none.
qsizetype FindParagraphTag(const QString& line, qsizetype* length)
{
    static const QString athena = ParagraphTag(PageFont::Athena);
    static const QString palatino = ParagraphTag(PageFont::PalatinoLinotype);
    qsizetype at = line.indexOf(athena);
    *length = athena.size();
    if (at < 0) {
        at = line.indexOf(palatino);
        *length = palatino.size();
    }
    return at;
}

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
    return common::JoinPath(QFileInfo(pagePath).absolutePath(),
                            QString::fromUtf16(TemporaryPageFileName));
}

QString ParagraphTag(PageFont font)
{
    return FontPart(font) + ParagraphOpen;
}

QStringList NewPageLines(const QStringList& paragraphs, PageFont font)
{
    QStringList lines = HeadLines(font);
    for (const QString& paragraph : paragraphs) {
        lines << Spacer;
        if (!paragraph.isEmpty())
            lines << ParagraphLine(paragraph, font);
    }
    lines << Division << u"</body>"_s << u"</html>"_s;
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
    const auto lines = ReadPageLines(pagePath);
    if (!lines)
        return {false, CopyFailure(pagePath)};
    return Rewrite(pagePath, AppendedPageLines(*lines, paragraphs, font));
}

PageWrite AppendToPage(const QString& pagePath, const QStringList& pageBefore,
                       const QStringList& paragraphs, PageFont font)
{
    return Rewrite(pagePath, AppendedPageLines(pageBefore, paragraphs, font));
}

QStringList SwitchedPageLines(const QStringList& pageLines, PageFont font)
{
    const QString& chosen = FontPart(font);
    const QString& other = font == PageFont::Athena ? PalatinoFont : AthenaFont;
    QStringList lines;
    lines.reserve(pageLines.size());
    for (QString line : pageLines) {
        // Only the font part changes, so whatever surrounds the tag (another editor's spaces,
        // a second paragraph on the line) is kept.
        line.replace(other, chosen);
        if (line == AthenaHeading || line == PalatinoHeading)
            line = font == PageFont::Athena ? AthenaHeading : PalatinoHeading;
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
    for (const QString& line : pageLines) {
        if (line.contains(AthenaMark))
            return PageFont::Athena;
        if (line.contains(PalatinoMark))
            return PageFont::PalatinoLinotype;
    }
    return std::nullopt;
}

PageFontCheck ReadPageFont(const QString& pagePath)
{
    const auto lines = ReadPageLines(pagePath);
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
        if (tag < 0 && !inParagraph)
            continue;
        // A tag starts the paragraph anew, also one whose earlier line never closed.
        const qsizetype textStart = tag < 0 ? 0 : tag + tagLength;
        if (tag >= 0) {
            if (!inParagraph)
                paragraphs.append(QString());
            paragraphs.last().clear();
        } else {
            paragraphs.last() += u' ';
        }
        // The writer puts the closing at the end of the line; one typed inside the paragraph
        // comes before it and belongs to the text.
        qsizetype closing = line.lastIndexOf(Closing);
        if (closing < textStart)
            closing = -1;
        const qsizetype textEnd = closing < 0 ? line.size() : closing;
        paragraphs.last() +=
            ParagraphFromPage(QStringView(line).sliced(textStart, textEnd - textStart));
        inParagraph = closing < 0;
    }
    if (complete)
        *complete = !inParagraph;
    return paragraphs;
}

PageParagraphs ReadPageParagraphs(const QString& pagePath)
{
    const QString failure = u"Λάθος κατά την ανάγνωση του αρχείου \""_s + pagePath + u'"';
    const auto lines = ReadPageLines(pagePath);
    if (!lines)
        return {QStringList(), failure};
    bool complete = true;
    PageParagraphs read {ParagraphsOfPageLines(*lines, &complete), QString()};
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
            while (j < n && j - i - 2 < 8 && text[j] >= u'0' && text[j] <= u'9')
                code = code * 10 + (text[j++].unicode() - u'0');
            const QStringView digits = text.sliced(i + 2, j - i - 2);
            // Only the form the writer makes: decimal without leading zeros, of a character
            // that the page could not hold as it is, and no reference of the table.
            if (j < n && text[j] == u';' && !digits.isEmpty() && digits.front() != u'0' &&
                code <= 0x10FFFF && RowOfReferenceNumber(digits) < 0 &&
                (code > 0xFFFF || !common::ShowsAsIsInGreekPage(char16_t(code)))) {
                if (code > 0xFFFF) {
                    out += QChar(QChar::highSurrogate(code));
                    out += QChar(QChar::lowSurrogate(code));
                } else {
                    out += QChar(char16_t(code));
                }
                i = j + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace veskara
