// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "reference.h"

#include "veskara/engine/markup_tables.h"

#include <algorithm>

namespace veskara::reference {
namespace {

// Replaces the first occurrence of `from` and searches again from the start until none is left.
void ReplaceRepeatedly(QString& text, const QString& from, const QString& to)
{
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from))
        text = text.left(at) + to + text.mid(at + from.size());
}

} // namespace

QStringList SplitParagraphs(const QString& input)
{
    QString text = input;
    if (!text.endsWith(u'\r'))
        text += u'\r';
    QStringList paragraphs;
    for (qsizetype p = text.indexOf(u'\r'); p >= 0; p = text.indexOf(u'\r')) {
        paragraphs.append(text.left(p));
        text = text.mid(p + 1);
    }
    return paragraphs;
}

QString MarkupToReferences(const QString& paragraph)
{
    // Row 0: every ";" but the one that closes an "&#894;" already there.
    QString text;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == u';' && !(i >= 5 && paragraph.mid(i - 5, 5) == QStringLiteral("&#894")))
            text += MarkupRef(0);
        else
            text += paragraph[i];
    }
    // The letter rows longest key first (the table's own order, with the rows after it put in
    // their places), then the single characters.
    QList<int> rows;
    for (int row = 1; row < KeyRowCount; ++row) {
        if (IsLetterRow(row))
            rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](int a, int b) { return MarkupKey(a).size() > MarkupKey(b).size(); });
    for (int row = LetterRowCount; row < MarkupRowCount; ++row)
        rows.append(row);
    for (const int row : rows)
        ReplaceRepeatedly(text, MarkupKey(row).toString(), MarkupRef(row));
    return text;
}

QString ReferencesToMarkup(const QString& paragraph)
{
    QString text = paragraph;
    for (int row = 0; row < KeyRowCount; ++row) {
        if (row != 199) // no page holds its reference: row 196 takes the same key first
            ReplaceRepeatedly(text, MarkupRef(row), MarkupKey(row).toString());
    }
    for (int k = 0; k < LegacyReferenceCount; ++k)
        ReplaceRepeatedly(text, LegacyReferenceAt(k).reference.toString(),
                          LegacyReferenceAt(k).key.toString());
    return text;
}

QString ToMonotonic(const QString& input)
{
    QString text = input;
    for (qsizetype i = 0; i < text.size(); ++i) {
        for (int j = 1; j <= 255; ++j) {
            if (text[i].unicode() == 7935 + j) {
                if (MonotonicEntry(j) != 0)
                    text[i] = QChar(MonotonicEntry(j));
                break;
            }
        }
    }
    return text;
}

QString ToMarkup(const QString& line)
{
    QString text = line;
    for (int row = 0; row < KeyRowCount; ++row) {
        if (row != 0 && !IsLetterRow(row))
            continue;
        const QString& ref = MarkupRef(row);
        const QChar character(char16_t(ref.mid(2, ref.size() - 3).toInt()));
        ReplaceRepeatedly(text, QString(character), MarkupKey(row).toString());
    }
    return text;
}

} // namespace veskara::reference
