// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringView>

// The editor's fixed tables. They are constant data: nothing fills or changes them at run time.
//
// Row r (0 to MarkupRowCount - 1) pairs a markup key, the signs of a letter's marks followed by
// the letter ("[/_α"), with the numeric character reference of the character it stands for
// ("&#8069;"). Row 0 is ";" (the Greek question mark), rows 1 to 192 are the letters with
// marks, longest keys first, and rows 193 to 204 are single characters (ano teleia, ellipsis,
// "Ά", quotation marks, dashes, dagger, bullet). No key occurs inside a key of a higher row.
// Rows MarkupRowCount to KeyRowCount - 1 follow the numbered table: further letter keys, each a
// run of signs and its letter like rows 1 to 192.
namespace veskara {

inline constexpr int MarkupRowCount = 205;
/// Every row with a key: the numbered table, then the parenthesis keys "(/ι", ")υ" and ")ω"
/// (rows 205 to 207, read as ἵ, ὐ and ὠ like "[/ι", "]υ" and "]ω" but never written back, since
/// the bracket rows come first) and "[Ρ" for Ῥ (row 208).
inline constexpr int KeyRowCount = 209;
/// The rows that name a Greek letter (or the question mark): 0 to LetterRowCount - 1.
inline constexpr int LetterRowCount = 193;

/// Whether the row stands for a letter with marks: rows 1 to LetterRowCount - 1 and the rows
/// after the numbered table.
constexpr bool IsLetterRow(int row)
{
    return (row >= 1 && row < LetterRowCount) || row >= MarkupRowCount;
}

/// The key of a row (0 to KeyRowCount - 1), for example "[/_α" for row 19; a backslash is the
/// one character U+005C.
QStringView MarkupKey(int row);

/// The reference of a row, "&#" + code + ";", for example "&#8069;" for row 19.
const QString& MarkupRef(int row);

/// The code point written in a row's reference (8069 for row 19).
int MarkupCode(int row);

/// The monotonic letter that replaces the character U+1EFF + j (j from 1 to 255), or 0 when
/// that character is not a letter (the spacing marks, the unassigned code points). Accented
/// letters become their base letter with tonos, the others their bare base letter ("Ῥ" gives
/// "Ρ", "Ὰ" "Ά", "ᾱ" "α"); a diaeresis stays, so "ῗ" gives "ΐ" (U+0390).
char16_t MonotonicEntry(int j);

/// A reference form written by earlier versions of the page, and the key it reads back as.
struct LegacyReference
{
    QStringView reference;
    QStringView key;
};
inline constexpr int LegacyReferenceCount = 2;

/// Earlier pages hold "&#¶;" for "Ά" (index 0) and "&#-;" for a dash (index 1, read as the
/// en dash).
const LegacyReference& LegacyReferenceAt(int i);

} // namespace veskara
