// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "reference.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace marlet::reference {
namespace {

// Double quote used to build the quoted attribute values of the font size and background rows in
// Html.
const QString dq = u"\""_s;

// Row k here converts to row k of Html and back. Searching takes the first row that matches, so
// the table's order decides any tie.
const QStringList Tags = {u"[color=red]"_s,
                          u"[b]"_s,
                          u"[i]"_s,
                          u"[u]"_s,
                          u"[quote]"_s,
                          u"[size=4]"_s,
                          u"[/color]"_s,
                          u"[/b]"_s,
                          u"[/i]"_s,
                          u"[/u]"_s,
                          u"[/quote]"_s,
                          u"[/size]"_s,
                          u"[color=yellow]"_s,
                          u"[color=blue]"_s,
                          u"[color=green]"_s,
                          u"[color=brown]"_s,
                          u"[color=magenta]"_s,
                          u"[size=5]"_s,
                          u"[size=6]"_s,
                          u"[size=7]"_s,
                          u"[color=cyan]"_s,
                          u"[color=orange]"_s};

// Rows 6 and 11 are both "</font>". Text alone cannot tell a closing colour from a closing size,
// so HtmlToTags pairs each one with its opener instead.
const QStringList Html = {u"<font color=red>"_s,
                          u"<b>"_s,
                          u"<i>"_s,
                          u"<u>"_s,
                          u"<div style="_s + dq + u"background-color: #C0C0C0"_s + dq + u">"_s,
                          u"<font size="_s + dq + u"4"_s + dq + u">"_s,
                          u"</font>"_s,
                          u"</b>"_s,
                          u"</i>"_s,
                          u"</u>"_s,
                          u"</div>"_s,
                          u"</font>"_s,
                          u"<font color=yellow>"_s,
                          u"<font color=blue>"_s,
                          u"<font color=green>"_s,
                          u"<font color=brown>"_s,
                          u"<font color=magenta>"_s,
                          u"<font size="_s + dq + u"5"_s + dq + u">"_s,
                          u"<font size="_s + dq + u"6"_s + dq + u">"_s,
                          u"<font size="_s + dq + u"7"_s + dq + u">"_s,
                          u"<font color=cyan>"_s,
                          u"<font color=orange>"_s};

// Indices of the rows that open a font size: "[size=4]" to "[size=7]".
const QList<int> SizeRows = {5, 17, 18, 19};
// Indices of the rows that open a font colour.
const QList<int> ColourRows = {0, 12, 13, 14, 15, 16, 20, 21};

// For example, ReplaceAt("a[b]c", 1, 3, "<b>") gives "a<b>c".
QString ReplaceAt(const QString& text, qsizetype at, qsizetype length, const QString& by)
{
    return text.left(at) + by + text.mid(at + length);
}

} // namespace

QString TagsToHtml(const QString& input)
{
    // At each place from the left, the first tag of the table that starts there. A closing font
    // tag counts only when the last font opener still open is of its kind.
    QString line = input;
    // Stack of the font openers still open: true for a size, false for a colour.
    QList<bool> openSizes;
    qsizetype p = 0;
    while (p < line.size()) {
        int found = -1;
        for (int k = 0; k < Tags.size() && found < 0; ++k) {
            if (line.mid(p, Tags[k].size()) == Tags[k])
                found = k;
        }
        const QString tag = found >= 0 ? Tags[found] : QString();
        // A position with no match gives found == -1, which is in neither list and matches neither
        // closing tag.
        if (SizeRows.contains(found) || ColourRows.contains(found)) {
            openSizes.append(SizeRows.contains(found));
        } else if (tag == u"[/size]"_s || tag == u"[/color]"_s) {
            const bool size = tag == u"[/size]"_s;
            // For example, in "[size=5]a[/color]" the stack is [true] but "[/color]" wants false.
            // The closing tag is then left as text and scanning moves on by one character.
            if (!openSizes.isEmpty() && openSizes.last() == size)
                openSizes.removeLast();
            else
                found = -1;
        }
        if (found < 0) {
            ++p;
            continue;
        }
        line = ReplaceAt(line, p, Tags[found].size(), Html[found]);
        // Jumping past the inserted HTML keeps the scan from reading the replacement again.
        p += Html[found].size();
    }
    return line;
}

QString HtmlToTags(const QString& input)
{
    QString text = input;
    const QString close = u"</font>"_s;
    // Take the "</font>"s leftmost first. Each closes the last font fragment before it that is
    // still open; that fragment becomes its tag on the spot, so that it counts as closed.
    qsizetype p = text.indexOf(close);
    // Each pass turns the leftmost remaining "</font>" into a tag, so the loop ends once none are
    // left.
    while (p >= 0) {
        int row = -1;
        qsizetype at = -1;
        for (int k : SizeRows + ColourRows) {
            // Searches backward from the closing tag. Openers already paired have become tags, so
            // they are not found again.
            const qsizetype q = text.lastIndexOf(Html[k], p);
            if (q > at)
                at = q, row = k;
        }
        QString closingTag = u"[/color]"_s;
        if (row >= 0) {
            if (SizeRows.contains(row))
                closingTag = u"[/size]"_s;
            text = ReplaceAt(text, at, Html[row].size(), Tags[row]);
            // The opener lies before p, so p moves by the change in length. For "<font
            // color=red>a</font>", p goes from 17 to 12 once the opener becomes "[color=red]".
            p += Tags[row].size() - Html[row].size();
        }
        // A "</font>" with no opener before it becomes "[/color]".
        text = ReplaceAt(text, p, close.size(), closingTag);
        p = text.indexOf(close);
    }
    // Converts the remaining rows in table order, including openers that were never closed. Every
    // "</font>" is already gone by this point.
    for (int i = 0; i < Html.size(); ++i) {
        qsizetype q = text.indexOf(Html[i]);
        while (q >= 0) {
            text = ReplaceAt(text, q, Html[i].size(), Tags[i]);
            q = text.indexOf(Html[i]);
        }
    }
    return text;
}

} // namespace marlet::reference
