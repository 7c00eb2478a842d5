// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The post's page file: the post converted into page lines, the page written in windows-1253
// with CR LF, and the page read back into the post. Texts given to and returned by these
// functions use CR LF line breaks, as common::BoxToEngine() gives them.
namespace marlet {

/// "marlet.htm", the page file's name in the program's folder.
QString PageFileName();

/// The page file's full path: `appFolder` and PageFileName() joined by one separator.
QString PagePath(const QString& appFolder);

/// "Marlet", the caption of every message box of the program.
QString MessageCaption();

/// The question to ask (OK and Cancel) before an empty post replaces the page at `pagePath`.
QString EmptyPostQuestion(const QString& pagePath);

/// The message to show (OK button) when the page at `pagePath` cannot be written.
QString WriteFailedMessage(const QString& pagePath);

/// A post made ready for its page.
struct ConvertedPost
{
    /// One entry per post line with its tags replaced, then one empty entry: the lines that
    /// WritePostPage() writes.
    QStringList postLines;
    /// The number of lines of the post, for the paragraph counter
    /// (common::ParagraphCounterCaption()).
    int lineCount = 0;
};

/// The post text as page lines with its line count. A text ending in CR LF gets no second
/// one: "a\r\nb" and "a\r\nb\r\n" both give "a", "b", "" and 2. An empty post is meant to be
/// confirmed with EmptyPostQuestion() first and then written as EmptyPostLines(), leaving the
/// counter as it was.
ConvertedPost ConvertPostText(QStringView post);

/// The post lines of a page whose content was given up: two empty lines (after the empty-post
/// question, or when the page's content is deleted).
QStringList EmptyPostLines();

/// The post lines of the page written at start-up when none exists: one empty line.
QStringList NewPagePostLines();

/// Every line of the page file for the post lines: the head of the page template
/// (common/page/), "<p>", each post line followed by "<br>", then "</p>", "</body>", "</html>".
/// A character that the page's declared character set would show as another one, or that
/// windows-1253 lacks, is written as a numeric character reference ("Ά" as "&#902;"). The head
/// carries a line that marks the text as escaped (TagsToHtml()).
QStringList PageLines(const QStringList& postLines);

/// Writes the page file at `pagePath` from the post lines, all or nothing. Returns nothing when
/// the page was written, otherwise the message to show; the earlier page is then left whole.
std::optional<QString> WritePostPage(const QString& pagePath, const QStringList& postLines);

/// The same page write, for the window that types into it: nothing when the page was written,
/// otherwise the system's reason (a full disk, a folder in the page's place...).
std::optional<QString> WritePostPageOrReason(const QString& pagePath, const QStringList& postLines);

/// Whether the page file at `pagePath` cannot be opened for reading.
bool PageMissing(const QString& pagePath);

/// A post read back from its page.
struct PostReadBack
{
    /// The number of post lines read back; 0 when the page holds no paragraph or is missing.
    int count = 0;
    /// The post lines joined by CR LF, with one more CR LF when the last line is empty, so that
    /// ConvertPostText() gives back the very lines the page holds.
    QString text;
    /// Whether the page's text is written escaped (HtmlToTags() reads it back), or the page was
    /// written before (EarlierHtmlToTags()).
    bool escaped = false;
};

/// The post lines held by the paragraphs ("<p>" ... "</p>") of the page's lines, split at each
/// "<br>". The "<br>" that ends the last line and the empty line that the writer adds after the
/// post are not post lines; the numeric references that PageLines() made are turned back into
/// their characters. The HTML fragments stay as they are.
PostReadBack ReadPostLines(const QStringList& pageLines);

/// ReadPostLines() on the page file at `pagePath`; count 0 and no text when it cannot be read.
PostReadBack ReadPostPage(const QString& pagePath);

/// The post stored in the page file at `pagePath`, with its HTML turned back into tags and text
/// (HtmlToTags(), or EarlierHtmlToTags() for a page written before text was escaped). When the
/// count is 0, leave the editing box and the preview as they are.
PostReadBack LoadPostFromPage(const QString& pagePath);

/// The text with every numeric character reference that PageLines() writes for a character
/// turned back into that character ("&#902;" into "Ά"). Every other reference, such as "&#65;"
/// or "&#x386;", stays as it stands.
QString RestoreEscapedCharacters(QStringView text);

} // namespace marlet
