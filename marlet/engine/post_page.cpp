// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/engine/post_page.h"

#include "common/core/app_folder.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"
#include "common/page/page_template.h"
#include "marlet/engine/forum_tags.h"

#include <QFile>

namespace marlet {
namespace {
// Pages without this line in their head were written before text was escaped: their text is
// the post as typed, and only 22 fragments stand for tags.
constexpr QStringView EscapedTextMark()
{
    return u"<meta name=\"generator\" content=\"Marlet; text escaped\">";
}

// The page template filled with the previewer's values.
const common::PageFrame& PostPageFrame()
{
    static const common::PageFrame frame = [] {
        common::PageStyle style;
        style.meta = QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"el\">");
        style.title = QStringLiteral("MARLET");
        style.paragraphClass = QStringLiteral("p");
        style.textIndent = QStringLiteral("0.0pt");
        style.textColor = QStringLiteral("black");
        style.background = QStringLiteral("white");
        common::PageFrame made = common::MakePageFrame(style);
        // The mark of a page whose text is written escaped, after the head's meta lines.
        const qsizetype language =
            made.head.indexOf(style.meta) >= 0 ? made.head.indexOf(style.meta) + 1 : 1;
        made.head.insert(language, EscapedTextMark().toString());
        return made;
    }();
    return frame;
}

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
    // The HTML keeps the post's line breaks where they were: its lines are the post's lines.
    const QString html = TagsToHtml(post);
    const QStringView page = html;
    qsizetype start = 0;
    for (qsizetype end = page.indexOf(CrLf); end >= 0; end = page.indexOf(CrLf, start)) {
        result.postLines.append(page.mid(start, end - start).toString());
        start = end + 2;
    }
    // The text is taken as ending with a line break: its last line gets one when it has none,
    // and the empty remainder after the final break is the list's last entry.
    if (start < page.size() || page.isEmpty())
        result.postLines.append(page.mid(start).toString());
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
    const common::PageFrame& frame = PostPageFrame();
    QStringList lines;
    lines.reserve(frame.head.size() + postLines.size() + frame.foot.size() + 2);
    lines << frame.head << ParagraphOpen.toString();
    for (const QString& line : postLines)
        lines.append(common::EscapeForGreekPage(line) + LineBreakTag.toString());
    lines << ParagraphClose.toString() << frame.foot;
    return lines;
}

std::optional<QString> WritePostPage(const QString& pagePath, const QStringList& postLines)
{
    if (!common::WriteLines(pagePath, PageLines(postLines)))
        return WriteFailedMessage(pagePath);
    return std::nullopt;
}

std::optional<QString> WritePostPageOrReason(const QString& pagePath, const QStringList& postLines)
{
    return common::WriteLinesOrReason(pagePath, PageLines(postLines));
}

bool PageMissing(const QString& pagePath)
{
    // Opened without waiting: a FIFO in the page's place is no page.
    QFile file;
    return common::OpenRegularFile(file, pagePath, QIODevice::ReadOnly).has_value();
}

PostReadBack ReadPostLines(const QStringList& pageLines)
{
    QStringList post;
    bool escaped = false;
    const qsizetype n = pageLines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype open = pageLines[i].indexOf(ParagraphOpen);
        if (open < 0) {
            escaped = escaped || pageLines[i] == EscapedTextMark();
            continue;
        }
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
    result.escaped = escaped;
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
    post.text = post.escaped ? HtmlToTags(post.text) : EarlierHtmlToTags(post.text);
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
