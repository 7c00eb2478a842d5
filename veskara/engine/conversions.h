// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

// The editor's conversions between markup, references and Unicode text. All are pure
// functions of their input and the fixed tables of markup_tables.h; they keep no state and take
// time in proportion to the text's length.
namespace veskara {

/// The paragraphs of a text: the pieces between carriage returns (CR). A CR is appended first
/// when the text does not end with one, and nothing after the last CR is kept, so no empty
/// paragraph follows a final CR. The LF of a CR LF stays at the start of the next paragraph:
/// "a" CR LF "b" gives "a" and LF + "b". An empty text gives one empty paragraph.
QStringList SplitParagraphs(QStringView text);

/// A paragraph with every markup key replaced by its reference, row by row in table order:
/// "[/_α" gives "&#8069;", "/_α" "&#8116;". Every ";" becomes "&#894;" except the one that ends
/// an "&#894;" already in the paragraph. The parenthesis keys "(/ι", ")υ" and ")ω" convert like
/// "[/ι", "]υ" and "]ω". Text that is no key is kept ("]Υ" stays "]Υ").
QString MarkupToReferences(QStringView paragraph);

/// A paragraph with every reference of the table replaced by its key, row by row in table
/// order ("&#7952;ν" gives "]εν", "&#7989;" the bracket key "[/ι"), and the older forms "&#¶;" and
/// "&#-;" read as "Ά" and the en dash. A ";" put back for "&#894;" can complete a reference before
/// it ("&#8230" +
/// "&#894;" gives "…"). References outside the table are kept, and so is row 199's "&#900;",
/// which no conversion writes (row 196 has the same key).
QString ReferencesToMarkup(QStringView paragraph);

/// The text with every Greek Extended letter that has a monotonic form replaced by it ("ᾧ"
/// gives "ώ", "ῥ" "ρ", "ῒ" "ΐ"); all other characters, the Greek and Coptic letters with tonos
/// among them, are kept.
QString ToMonotonic(QStringView text);

/// How polytonic text is made monotonic.
struct MonotonicOptions
{
    /// Off: letter by letter with the monotonic table, as ToMonotonic(text). On: by the rules of
    /// the monotonic system, word by word: breathings, iota subscripts and length marks go, every
    /// accent becomes the tonos and the diaeresis stays; a word of one syllable (diphthongs
    /// counted as one vowel) loses its accent unless the accent tells it from another word (the
    /// conjunction ή, the questions πού and πώς, the ό of ό,τι); a second accent that an
    /// enclitic brings stays.
    bool orthographic = false;
};

/// The text made monotonic as `options` say.
QString ToMonotonic(QStringView text, const MonotonicOptions& options);

/// A line with every character of the letter rows and row 0 replaced by its key: Greek Extended
/// letters with their marks ("ἐ" gives "]ε", "Ῥ" "[Ρ"), the dialytika letters ϊ ϋ Ϊ Ϋ and the Greek
/// question mark U+037E (";"). Everything else is kept, "ά" with tonos (U+03AC) included.
QString ToMarkup(QStringView line);

/// The text with every reference of the table written as its character ("&#8069;" gives "ᾅ",
/// "&#894;" the Greek question mark U+037E). Other references are kept.
QString ReferencesToCharacters(QStringView text);

/// The text in Unicode's composed form (NFC), character for character what
/// QString::normalized gives, in time proportional to the text's length: also where a letter
/// carries a long run of marks or the whole text is one word.
QString ComposedForm(QStringView text);

/// The text in Unicode's decomposed form (NFD), as ComposedForm.
QString DecomposedForm(QStringView text);

/// The row whose reference is exactly "&#" + digits + ";" for the given digits, or -1 when no
/// row has it (no leading zeros: "0894" has none).
int RowOfReferenceNumber(QStringView digits);

} // namespace veskara
