// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/page/page_document.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the editor's main window decides without a window: the editor text as page paragraphs
// and back, the page writes of the conversion command, and the texts of its messages.
namespace veskara {

/// The paragraphs of an editor text (line breaks as CR LF) in page form: split at CR, every
/// markup key replaced by its reference. The LF of each line break stays at the start of the
/// next paragraph.
QStringList ConvertEditorText(const QString& text);

/// The text for the editor box (LF line breaks) of page paragraphs: each turned back into
/// markup, one after the other. A paragraph after the first that carries no leading LF (the
/// sample passage, the first paragraph of an appended block, a page written by another tool)
/// still starts a line of its own, so that converting the box again keeps the paragraphs apart.
QString MarkupForBox(const QStringList& paragraphs);

/// The editor text (line breaks as CR LF) as plain polytonic text for the clipboard: every
/// markup key turned into its letter, the paragraphs joined by LF, and the bold, italic and
/// underline tags ("<b>", "</b>", "<i>"...) left out, as they only format the page; in
/// Unicode's composed form (NFC), so a letter with oxia comes out with the tonos.
QString EditorTextAsUnicode(const QString& text);

/// The page file as the conversion command writes it.
///
/// In the append method each editing adds one block to the page: the page holds the page as it
/// was before the editing began plus the editor's paragraphs once, and converting the same
/// editing again replaces that block. The editor's text is on the page as such a block also
/// when it was written as a new page or read back from the page: then the block is the whole
/// page, and an append that follows rewrites it rather than adding the same text a second time.
/// The window ends the editing (endBlock) when the editor is emptied, or when the page is gone
/// or rewritten by something other than the editor's text.
class EditorPage
{
public:
    explicit EditorPage(QString pagePath = {})
        : m_path(std::move(pagePath))
    { }

    const QString& path() const { return m_path; }

    /// Writes a new page of the paragraphs, which are then the whole page's block: the next
    /// append replaces them. After a failure the next append adds a block to the page as it is.
    PageWrite writeNew(const QStringList& paragraphs, PageFont font);

    /// Appends the paragraphs as the current editing's block: the first append of an editing
    /// keeps the page as it is now and adds the block after its paragraphs; later ones write
    /// that kept page with the new block in place of the old one.
    PageWrite appendBlock(const QStringList& paragraphs, PageFont font);

    /// The editor now holds the whole page (it was just read back): the next append rewrites the
    /// page in the font with the editor's paragraphs only.
    void holdWholePage(PageFont font);

    /// The page was rewritten in the font: a block that is on it stays the current editing's.
    void switchFont(PageFont font);

    /// The current editing is over: the next append adds a block to the page as it is then.
    void endBlock() { m_before.reset(); }

    /// Whether an editing's block is on the page (and the next append replaces it).
    bool inBlock() const { return m_before.has_value(); }

private:
    QString m_path;
    std::optional<QStringList> m_before; // the page before the current editing's block
};

/// The question asked when "Μετατροπή" finds the editor empty (OK and Cancel, no icon).
QString EmptyTextQuestion(const QString& pagePath);

/// The warning of the append method when the page file is missing (exclamation icon).
QString MissingPageWarning(const QString& pagePath);

/// The clipboard conversions' message when the clipboard holds no text (information icon).
QString EmptyClipboardMessage();

/// "Μετάφραση"'s message when pasting gave the box no text (information icon).
QString NothingToTranslateMessage();

/// The text of "Μετάφραση" for a pasted text (line breaks as CR LF): each line (split as the
/// editor's paragraphs are) turned into markup and followed by CR.
QString TranslateToMarkup(const QString& text);

} // namespace veskara
