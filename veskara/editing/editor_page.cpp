// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/editing/editor_page.h"

#include "veskara/engine/conversions.h"

using namespace Qt::StringLiterals;

namespace veskara {

QStringList ConvertEditorText(const QString& text)
{
    // Each paragraph is converted in its own call, so the conversion of one never sees the text of
    // the next.
    QStringList paragraphs = SplitParagraphs(text);
    for (QString& paragraph : paragraphs)
        paragraph = MarkupToReferences(paragraph);
    return paragraphs;
}

QString MarkupForBox(const QStringList& paragraphs)
{
    QString box;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const QString markup = ReferencesToMarkup(paragraphs[i]);
        // A LF goes between paragraphs only when the converted one does not already begin with
        // one: markups 'a' and '\nb' give 'a\nb', not 'a\n\nb'.
        if (i > 0 && !markup.startsWith(u'\n'))
            box += u'\n';
        box += markup;
    }
    return box;
}

QString EditorTextAsUnicode(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QString& paragraph : ConvertEditorText(text))
        plain += ReferencesToCharacters(paragraph);
    // Only these six exact tags are removed; any other tag text stays in the Unicode copy.
    for (const QString& tag : {u"<b>"_s, u"</b>"_s, u"<i>"_s, u"</i>"_s, u"<u>"_s, u"</u>"_s})
        plain.remove(tag);
    // Composed form: other programs (spelling checkers, searches) expect the tonos, not the
    // oxia letters that the page's references name.
    return ComposedForm(plain); // linear on long runs of marks, unlike QString::normalized
}

PageWrite EditorPage::writeNew(const QStringList& paragraphs, PageFont font)
{
    // On success the lines of an empty page in this font are held as the state before the next
    // block; on failure endBlock is called instead.
    PageWrite written = WriteNewPage(m_path, paragraphs, font);
    if (written.ok)
        holdWholePage(font);
    else
        endBlock();
    return written;
}

void EditorPage::holdWholePage(PageFont font)
{
    m_before = NewPageLines({}, font);
}

void EditorPage::switchFont(PageFont font)
{
    // Only held lines follow the font; with nothing held, the next appendBlock reads the page from
    // disk.
    if (m_before)
        m_before = SwitchedPageLines(*m_before, font);
}

PageWrite EditorPage::appendBlock(const QStringList& paragraphs, PageFont font)
{
    // The page is read once; later appends reuse m_before, which this method never changes, so
    // each call passes the same lines before its block.
    if (!m_before) {
        std::optional<QStringList> now = ReadPageLines(m_path);
        // The page cannot be read: the plain append says why and leaves the page alone.
        if (!now)
            return AppendToPage(m_path, paragraphs, font);
        m_before = std::move(now);
    }
    return AppendToPage(m_path, *m_before, paragraphs, font);
}

QString EmptyTextQuestion(const QString& pagePath)
{
    return u"Δεν έχετε γράψει τίποτα. Οι τυχόν πληροφορίες στο αρχείο \""_s + pagePath +
        u"\" θα χαθούν. Θέλετε να συνεχίσετε;"_s;
}

QString MissingPageWarning(const QString& pagePath)
{
    return u"Δεν υπάρχει το αρχείο \""_s + pagePath +
        u"\". Το αρχείο θα δημιουργηθεί εκ του μηδενός και δεν θα γίνει προσωρινά προσάρτιση."_s;
}

QString EmptyClipboardMessage()
{
    return u"Επιλέξτε πρώτα από οποιοδήποτε άλλη εφαρμογή και αντιγράψτε στην μνήμη με δεξί "
           u"κλικ, το πολυτονικό κείμενο που θέλετε να μετατρέψετε σε μονοτονικό"_s;
}

QString NothingToTranslateMessage()
{
    return u"Δεν υπάρχει κείμενο για μετάφραση."_s;
}

QString TranslateToMarkup(const QString& text)
{
    QString out;
    // Reserves a quarter more than the input; each converted line is followed by a lone CR, the
    // last one included.
    out.reserve(text.size() + text.size() / 4);
    for (const QString& line : SplitParagraphs(text)) {
        out += ToMarkup(line);
        out += u'\r';
    }
    return out;
}

} // namespace veskara
