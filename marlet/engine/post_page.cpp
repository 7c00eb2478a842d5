// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/engine/post_page.h"

#include "common/core/app_folder.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "marlet/engine/forum_tags.h"

#include <QFile>

namespace marlet {
namespace {

// The page up to the opening of the post's paragraph, line by line.
constexpr const char16_t* Head[] = {
    u"<html>",
    u"<head>",
    u"<meta http-equiv=Content-Type content=\"Text/html; Charset=iso-8859-7\">",
    u"<meta http-equiv=\"Content-Language\" content=\"el\">",
    u"<title>MARLET</title>",
    u"<style>",
    u"<!--",
    u"A:hover {color:yellow}",
    u"body",
    u"    {SCROLLBAR-FACE-COLOR: blue;",
    u"    SCROLLBAR-HIGHLIGHT-COLOR: navy;",
    u"    SCROLLBAR-SHADOW-COLOR:  black;",
    u"    SCROLLBAR-3DLIGHT-COLOR: yellow;",
    u"    SCROLLBAR-ARROW-COLOR: white;",
    u"    SCROLLBAR-TRACK-COLOR: black;",
    u"    SCROLLBAR-DARKSHADOW-COLOR: pink;",
    u"    SCROLLBAR-BASE-COLOR: green;}",
    u"",
    u"/* Style Definitions */",
    u"p.p , li.p, div.p",
    u"    {margin:0cm;",
    u"    margin-bottom:.0001pt;",
    u"    text-align:justify;",
    u"    text-justify:inter-ideograph;",
    u"    text-indent:0.0pt;",
    u"    font-size:11.0pt;",
    u"    font-family:\"Times New Roman\";",
    u"    color:black;}",
    u"h1",
    u"    {margin:0cm;",
    u"    margin-bottom:.0001pt;",
    u"    text-align:center;",
    u"    page-break-after:avoid;",
    u"    font-size:14.0pt;",
    u"    font-family:\"Times New Roman\";",
    u"    color:#00CCFF;",
    u"    letter-spacing:3.0pt;}",
    u"h2",
    u"    {margin:0cm;",
    u"    margin-bottom:.0001pt;",
    u"    text-align:center;",
    u"    page-break-after:avoid;",
    u"    font-size:12.0pt;",
    u"    font-family:\"Times New Roman\";",
    u"    color:#00CCFF;",
    u"    letter-spacing:2.0pt;}",
    u"h3",
    u"    {margin:0cm;",
    u"    margin-bottom:.0001pt;",
    u"    text-align:center;",
    u"    page-break-after:avoid;",
    u"    font-size:11.0pt;",
    u"    font-family:\"Times New Roman\";",
    u"    color:#CCFFFF;}",
    u"a: link , span.MsoHyperlink",
    u"    {color:none;",
    u"    text-decoration:none;}",
    u"a: visited , span.MsoHyperlinkFollowed",
    u"    {color:none;",
    u"    text-decoration:none;}",
    u"@page Section1",
    u"{size:595.3pt 841.9pt;",
    u"margin:72.0pt 90.0pt 72.0pt 90.0pt;}",
    u"div.Section1",
    u"{page:Section1;}",
    u"-->",
    u"</style>",
    u"</head>",
    u"<body bgcolor=white lang=EL link=#00CCFF vlink=violet bgproperties=fixed alink=yellow>",
    u"<p>",
};

constexpr const char16_t* Foot[] = {u"</p>", u"</body>", u"</html>"};

constexpr QStringView CrLf = u"\r\n";
constexpr QStringView LineBreakTag = u"<br>";
constexpr QStringView ParagraphOpen = u"<p>";
constexpr QStringView ParagraphClose = u"</p>";

QChar Quote()
{
    return QLatin1Char('"');
}

// The character of a decimal reference "&#N;" starting at `at`, when it is one that the page
// writer makes, with the reference's length; nothing otherwise. The writer prints the number
// as QString::number() does: no sign, no leading zero.
std::optional<std::pair<char32_t, qsizetype>> WrittenReferenceAt(QStringView text, qsizetype at)
{
    qsizetype i = at + 2;
    if (i >= text.size() || text[i] < u'1' || text[i] > u'9')
        return std::nullopt;
    char32_t code = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        code = code * 10 + (text[i].unicode() - u'0');
        if (code > 0x10FFFF)
            return std::nullopt;
    }
    if (i >= text.size() || text[i] != u';')
        return std::nullopt;
    if (code <= 0xFFFF && common::ShowsAsIsInGreekPage(char16_t(code)))
        return std::nullopt;
    return std::make_pair(code, i + 1 - at);
}

} // namespace

QString PageFileName()
{
    return QStringLiteral("marlet.htm");
}

QString PagePath(const QString& appFolder)
{
    return common::JoinPath(appFolder, PageFileName());
}

QString MessageCaption()
{
    return QStringLiteral("Marlet");
}

QString EmptyPostQuestion(const QString& pagePath)
{
    return QStringLiteral("Δεν έχετε γράψει τίποτα. Οι τυχόν πληροφορίες στο αρχείο ") + Quote() +
        pagePath + Quote() + QStringLiteral(" θα χαθούν. Θέλετε να συνεχίσετε;");
}

QString WriteFailedMessage(const QString& pagePath)
{
    return QStringLiteral("Λάθος κατά την δημιουργία του ") + Quote() + pagePath + Quote();
}

ConvertedPost ConvertPostText(QStringView post)
{
    ConvertedPost result;
    TagConverter converter;
    qsizetype start = 0;
    for (qsizetype end = post.indexOf(CrLf); end >= 0; end = post.indexOf(CrLf, start)) {
        result.postLines.append(converter.convertLine(post.mid(start, end - start)));
        start = end + 2;
    }
    // The text is taken as ending with a line break: its last line gets one when it has none,
    // and the empty remainder after the final break is the list's last entry.
    if (start < post.size() || post.isEmpty())
        result.postLines.append(converter.convertLine(post.mid(start)));
    result.lineCount = int(result.postLines.size());
    result.postLines.append(QString());
    return result;
}

QStringList EmptyPostLines()
{
    return {QString(), QString()};
}

QStringList NewPagePostLines()
{
    return {QString()};
}

QStringList PageLines(const QStringList& postLines)
{
    QStringList lines;
    lines.reserve(std::size(Head) + postLines.size() + std::size(Foot));
    for (const char16_t* line : Head)
        lines.append(QString::fromUtf16(line));
    for (const QString& line : postLines)
        lines.append(common::EscapeForGreekPage(line) + LineBreakTag.toString());
    for (const char16_t* line : Foot)
        lines.append(QString::fromUtf16(line));
    return lines;
}

std::optional<QString> WritePostPage(const QString& pagePath, const QStringList& postLines)
{
    if (!common::WriteLines(pagePath, PageLines(postLines)))
        return WriteFailedMessage(pagePath);
    return std::nullopt;
}

bool PageMissing(const QString& pagePath)
{
    QFile file(pagePath);
    return !file.open(QIODevice::ReadOnly);
}

PostReadBack ReadPostLines(const QStringList& pageLines)
{
    QStringList post;
    const qsizetype n = pageLines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype open = pageLines[i].indexOf(ParagraphOpen);
        if (open < 0)
            continue;
        // The paragraph runs to the first line that holds "</p>", the opening line included.
        QString block = pageLines[i].mid(open + ParagraphOpen.size());
        const QString* current = &pageLines[i];
        while (!current->contains(ParagraphClose) && i + 1 < n) {
            current = &pageLines[++i];
            block += *current;
        }
        if (block.isEmpty())
            continue;
        // A paragraph cut off by the end of the file, or with text after its "</p>", is kept
        // whole rather than losing its last characters.
        if (block.endsWith(ParagraphClose))
            block.chop(ParagraphClose.size());
        QStringList pieces = block.split(LineBreakTag.toString());
        if (pieces.size() > 1 && pieces.last().isEmpty()) {
            pieces.removeLast(); // what follows the "<br>" of the last line
            if (pieces.last().isEmpty())
                pieces.removeLast(); // the empty line the writer adds after the post
        }
        post += pieces;
    }

    PostReadBack result;
    result.count = int(post.size());
    for (qsizetype k = 0; k < post.size(); ++k) {
        if (k > 0)
            result.text += CrLf;
        result.text += RestoreEscapedCharacters(post[k]);
    }
    if (!post.isEmpty() && post.last().isEmpty())
        result.text += CrLf;
    return result;
}

PostReadBack ReadPostPage(const QString& pagePath)
{
    const std::optional<QStringList> lines = common::ReadLines(pagePath);
    if (!lines)
        return {};
    return ReadPostLines(*lines);
}

PostReadBack LoadPostFromPage(const QString& pagePath)
{
    PostReadBack post = ReadPostPage(pagePath);
    post.text = HtmlToTags(post.text);
    return post;
}

QString RestoreEscapedCharacters(QStringView text)
{
    qsizetype at = text.indexOf(u"&#");
    if (at < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    while (at >= 0) {
        const auto reference = WrittenReferenceAt(text, at);
        if (!reference) {
            at = text.indexOf(u"&#", at + 1);
            continue;
        }
        out.append(text.mid(copied, at - copied));
        const char32_t code = reference->first;
        if (code > 0xFFFF) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(char16_t(code)));
        }
        copied = at + reference->second;
        at = text.indexOf(u"&#", copied);
    }
    out.append(text.mid(copied));
    return out;
}

} // namespace marlet
