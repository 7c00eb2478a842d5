// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "reference.h"

#include "common/core/greek_letters.h"
#include "greeklish/engine/kept_text.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace greeklish::reference {

// Walks the text once from left to right. At each position a kept span that starts there is copied
// whole; otherwise the two-letter pairs are tried first, then s and 8, then the letter tables.
// Anything else is copied as is. Kept spans are taken in list order as the position reaches each
// start.
QString ToGreek(const QString& text)
{
    // The Latin and Greek strings are aligned by index. U maps to Θ, V and W both map to Ω, and Q
    // maps to itself.
    const QString capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    const QString capitalsGreek = u"ΑΒΨΔΕΦΓΗΙΞΚΛΜΝΟΠQΡΣΤΘΩΩΧΥΖ"_s;
    // The small string has no s, since s is handled before the table. q lines up with a space, so
    // q becomes a space.
    const QString smalls = u"abcdefghijklmnopqrtuvwxyz"_s;
    const QString smallsGreek = u"αβψδεφγηιξκλμνοπ ρτθωωχυζ"_s;
    const QList<KeptText> kept = FindKeptText(text);
    QString result;
    const qsizetype length = text.size();
    qsizetype position = 0;
    qsizetype keptIndex = 0;
    while (position < length) {
        // Links, addresses, emoticons and numbers as written.
        if (keptIndex < kept.size() && kept[keptIndex].start == position) {
            result += text.mid(position, kept[keptIndex].length);
            position += kept[keptIndex++].length;
            continue;
        }
        const QString c = text.mid(position, 1);
        const QString n = text.mid(position + 1, 1);
        // Set to 2 when a pair consumes the next character, which is then not read again.
        qsizetype width = 1;
        QString piece;
        // A capital K or P pairs with S or s ("Ks" gives Ξ), but a small k or p pairs only with a
        // small s. So "kS" falls through to κ and Σ.
        if (c == u"K" && (n == u"S" || n == u"s")) {
            piece = u"Ξ"_s, width = 2;
        } else if (c == u"P" && (n == u"S" || n == u"s")) {
            piece = u"Ψ"_s, width = 2;
        } else if (c == u"O" && n == u"U") {
            piece = u"ΟΥ"_s, width = 2;
        } else if (c == u"O" && n == u"u") {
            piece = u"Ου"_s, width = 2;
        } else if (c == u"k" && n == u"s") {
            piece = u"ξ"_s, width = 2;
        } else if (c == u"p" && n == u"s") {
            piece = u"ψ"_s, width = 2;
        } else if (c == u"o" && n == u"u") {
            piece = u"ου"_s, width = 2;
        } else if (c == u"s") {
            // The word ends unless a letter (or 8, a theta) follows.
            const bool final =
                n.isEmpty() || !(n.at(0).isLetter() || n.at(0).isMark() || n == u"8");
            piece = final ? u"ς"_s : u"σ"_s;
        } else if (c == u"8") {
            // Upper-casing one character to one, as the simple case mapping does.
            const bool unchanged =
                n.isEmpty() || common::SimpleUpperCase(n.at(0).unicode()) == n.at(0).unicode();
            piece = unchanged ? u"Θ"_s : u"θ"_s;
        } else if (capitals.contains(c)) {
            piece = capitalsGreek.mid(capitals.indexOf(c), 1);
        } else if (smalls.contains(c)) {
            piece = smallsGreek.mid(smalls.indexOf(c), 1);
        } else {
            piece = c;
        }
        result += piece;
        position += width;
    }
    return result;
}

// Maps each Greek letter, accented or not, to Latin through the table; kept spans are copied as
// they are. Both ; and the Greek question mark become ?. Other characters are looked up by the
// first character of their canonical decomposition, or copied as they are if that fails too.
QString ToGreeklish(const QString& text)
{
    // ξ and ψ take two Latin letters. The capitals take KS and C, while Θ/θ take 8 and Ω/Ώ take V.
    const QHash<QString, QString> table {
        {u"Α"_s, u"A"_s}, {u"Ά"_s, u"A"_s},  {u"α"_s, u"a"_s},  {u"ά"_s, u"a"_s}, {u"Β"_s, u"B"_s},
        {u"β"_s, u"b"_s}, {u"Γ"_s, u"G"_s},  {u"γ"_s, u"g"_s},  {u"Δ"_s, u"D"_s}, {u"δ"_s, u"d"_s},
        {u"Ε"_s, u"E"_s}, {u"Έ"_s, u"E"_s},  {u"ε"_s, u"e"_s},  {u"έ"_s, u"e"_s}, {u"Ζ"_s, u"Z"_s},
        {u"ζ"_s, u"z"_s}, {u"Η"_s, u"H"_s},  {u"Ή"_s, u"H"_s},  {u"η"_s, u"h"_s}, {u"ή"_s, u"h"_s},
        {u"Θ"_s, u"8"_s}, {u"θ"_s, u"8"_s},  {u"Ι"_s, u"I"_s},  {u"Ί"_s, u"I"_s}, {u"Ϊ"_s, u"I"_s},
        {u"ι"_s, u"i"_s}, {u"ί"_s, u"i"_s},  {u"ΐ"_s, u"i"_s},  {u"Κ"_s, u"K"_s}, {u"κ"_s, u"k"_s},
        {u"Λ"_s, u"L"_s}, {u"λ"_s, u"l"_s},  {u"Μ"_s, u"M"_s},  {u"μ"_s, u"m"_s}, {u"Ν"_s, u"N"_s},
        {u"ν"_s, u"n"_s}, {u"Ξ"_s, u"KS"_s}, {u"ξ"_s, u"ks"_s}, {u"Ο"_s, u"O"_s}, {u"Ό"_s, u"O"_s},
        {u"ο"_s, u"o"_s}, {u"ό"_s, u"o"_s},  {u"Π"_s, u"P"_s},  {u"π"_s, u"p"_s}, {u"Ρ"_s, u"R"_s},
        {u"ρ"_s, u"r"_s}, {u"Σ"_s, u"S"_s},  {u"σ"_s, u"s"_s},  {u"ς"_s, u"s"_s}, {u"Τ"_s, u"T"_s},
        {u"τ"_s, u"t"_s}, {u"Υ"_s, u"Y"_s},  {u"Ύ"_s, u"Y"_s},  {u"Ϋ"_s, u"Y"_s}, {u"υ"_s, u"y"_s},
        {u"ύ"_s, u"y"_s}, {u"ΰ"_s, u"y"_s},  {u"Φ"_s, u"F"_s},  {u"φ"_s, u"f"_s}, {u"Χ"_s, u"X"_s},
        {u"χ"_s, u"x"_s}, {u"Ψ"_s, u"C"_s},  {u"ψ"_s, u"ps"_s}, {u"Ω"_s, u"V"_s}, {u"Ώ"_s, u"V"_s},
        {u"ω"_s, u"w"_s}, {u"ώ"_s, u"w"_s}};
    const QList<KeptText> kept = FindKeptText(text);
    QString result;
    qsizetype keptIndex = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (keptIndex < kept.size() && kept[keptIndex].start == position) {
            result += text.mid(position, kept[keptIndex].length);
            // One less than the span's length, because the loop's ++position moves past the last
            // kept character.
            position += kept[keptIndex++].length - 1;
            continue;
        }
        // A Greek letter with marks: the letter that its canonical decomposition starts with.
        const QString c = text.mid(position, 1);
        // Tested after the kept spans, so semicolons inside links and emoticons are never turned
        // into ?.
        if (c == u";" || c == u"\u037E") {
            result += u'?';
            continue;
        }
        const QString bare = c.normalized(QString::NormalizationForm_D).left(1);
        // The character itself is looked up first, then its decomposed base, then it is kept. ῷ
        // decomposes to ω plus marks and gives w. The spacing mark ΅ finds no entry either way and
        // is kept.
        result += table.value(c, table.value(bare, c));
    }
    return result;
}

} // namespace greeklish::reference
