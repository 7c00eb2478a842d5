// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/editing/keyboard_layout.h"

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

// Spacing forms of the marks.
const QString Oxia = u"\u0384"_s;
// The varia's spacing form is the ASCII grave accent, the same character that the first row's
// backtick key types.
const QString Varia = u"`"_s;
const QString Perispomeni = u"\u1FC0"_s;
const QString Ypogegrammeni = u"\u037A"_s;
const QString Dialytika = u"\u00A8"_s;
const QString DialytikaVaria = u"\u1FED"_s;
const QString Psili = u"\u1FBF"_s;
const QString Dasia = u"\u1FFE"_s;
const QString PsiliOxia = u"\u1FCE"_s;
const QString DasiaOxia = u"\u1FDE"_s;
const QString PsiliVaria = u"\u1FCD"_s;
const QString DasiaVaria = u"\u1FDD"_s;
const QString PsiliPerispomeni = u"\u1FCF"_s;
const QString DasiaPerispomeni = u"\u1FDF"_s;

/// A key that types a character: the same in the plain and capitals layers.
KeyboardKey Symbol(const QString& engraving, const QString& plain, const QString& shift,
                   const QString& altGr = {})
{
    // The braces fill typed in KeyboardLayer order (Plain, Capitals, Shift, AltGr). Repeating
    // plain in the Capitals slot keeps Caps Lock from changing digits and punctuation, and an
    // empty altGr leaves that layer typing nothing.
    return {engraving, {plain, plain, shift, altGr}, false};
}

/// A letter key: Caps Lock and Shift both give the capital.
KeyboardKey Letter(const QString& engraving, const QString& small, const QString& capital,
                   const QString& altGr = {})
{
    // The capital fills both the Capitals and the Shift slot, so Caps Lock and Shift give the same
    // letter.
    return {engraving, {small, capital, capital, altGr}, false};
}

/// A mark key: Caps Lock leaves it as it is; Alt Gr adds the iota subscript to its plain mark.
KeyboardKey Mark(const QString& engraving, const QString& plain, const QString& shift)
{
    // For example, Mark(";", Oxia, Dialytika) gives Alt Gr the oxia followed by the ypogegrammeni,
    // the stroke that MarkStrokes lists as "Alt Gr + ;". Setting mark marks the key as a dead key
    // whose texts are spacing forms.
    return {engraving, {plain, plain, shift, plain + Ypogegrammeni}, true};
}

} // namespace

const QList<QList<KeyboardKey>>& KeyboardRows()
{
    // The rows are built on the first call and kept for the program's run, so the returned
    // reference stays valid. The rows hold 13, 13, 11 and 10 keys; the digits row ends with the =
    // mark key and the Q row with three mark keys.
    static const QList<QList<KeyboardKey>> rows = {
        {
            Symbol(u"`"_s, u"`"_s, u"~"_s),
            Symbol(u"1"_s, u"1"_s, u"!"_s),
            Symbol(u"2"_s, u"2"_s, u"@"_s, u"²"_s),
            Symbol(u"3"_s, u"3"_s, u"#"_s, u"³"_s),
            Symbol(u"4"_s, u"4"_s, u"$"_s, u"£"_s),
            Symbol(u"5"_s, u"5"_s, u"%"_s, u"§"_s),
            Symbol(u"6"_s, u"6"_s, u"^"_s, u"¶"_s),
            Symbol(u"7"_s, u"7"_s, u"&"_s),
            Symbol(u"8"_s, u"8"_s, u"*"_s, u"¤"_s),
            Symbol(u"9"_s, u"9"_s, u"("_s, u"¦"_s),
            Symbol(u"0"_s, u"0"_s, u")"_s, u"°"_s),
            Symbol(u"-"_s, u"-"_s, u"_"_s, u"±"_s),
            Mark(u"="_s, PsiliPerispomeni, DasiaPerispomeni),
        },
        {
            Symbol(u"Q"_s, u";"_s, u":"_s),
            Letter(u"W"_s, u"ς"_s, u"Σ"_s),
            Letter(u"E"_s, u"ε"_s, u"Ε"_s, u"€"_s),
            Letter(u"R"_s, u"ρ"_s, u"Ρ"_s, u"®"_s),
            Letter(u"T"_s, u"τ"_s, u"Τ"_s),
            Letter(u"Y"_s, u"υ"_s, u"Υ"_s, u"¥"_s),
            Letter(u"U"_s, u"θ"_s, u"Θ"_s),
            Letter(u"I"_s, u"ι"_s, u"Ι"_s),
            Letter(u"O"_s, u"ο"_s, u"Ο"_s),
            Letter(u"P"_s, u"π"_s, u"Π"_s),
            Mark(u"["_s, Perispomeni, Ypogegrammeni),
            Mark(u"]"_s, Varia, DialytikaVaria),
            Mark(u"\\"_s, PsiliVaria, DasiaVaria),
        },
        {
            Letter(u"A"_s, u"α"_s, u"Α"_s),
            Letter(u"S"_s, u"σ"_s, u"Σ"_s),
            Letter(u"D"_s, u"δ"_s, u"Δ"_s),
            Letter(u"F"_s, u"φ"_s, u"Φ"_s),
            Letter(u"G"_s, u"γ"_s, u"Γ"_s),
            Letter(u"H"_s, u"η"_s, u"Η"_s),
            Letter(u"J"_s, u"ξ"_s, u"Ξ"_s),
            Letter(u"K"_s, u"κ"_s, u"Κ"_s),
            Letter(u"L"_s, u"λ"_s, u"Λ"_s),
            Mark(u";"_s, Oxia, Dialytika),
            Mark(u"'"_s, Psili, Dasia),
        },
        {
            Letter(u"Z"_s, u"ζ"_s, u"Ζ"_s),
            Letter(u"X"_s, u"χ"_s, u"Χ"_s),
            Letter(u"C"_s, u"ψ"_s, u"Ψ"_s, u"©"_s),
            Letter(u"V"_s, u"ω"_s, u"Ω"_s),
            Letter(u"B"_s, u"β"_s, u"Β"_s),
            Letter(u"N"_s, u"ν"_s, u"Ν"_s),
            Letter(u"M"_s, u"μ"_s, u"Μ"_s),
            Symbol(u","_s, u","_s, u"<"_s, u"«"_s),
            Symbol(u"."_s, u"."_s, u">"_s, u"»"_s),
            Mark(u"/"_s, PsiliOxia, DasiaOxia),
        },
    };
    return rows;
}

const QList<MarkStroke>& MarkStrokes()
{
    // Each stroke's mark is the text the rows give its key in that layer: "Shift + ;" is
    // Dialytika, as in the Shift slot of Mark(";", Oxia, Dialytika). Every mark key has an Alt Gr
    // text, but only those of ; and ' are listed.
    static const QList<MarkStroke> strokes = {
        {u"'"_s, Psili, u"ψιλή"_s},
        {u"Shift + '"_s, Dasia, u"δασεία"_s},
        {u";"_s, Oxia, u"οξεία"_s},
        {u"]"_s, Varia, u"βαρεία"_s},
        {u"["_s, Perispomeni, u"περισπωμένη"_s},
        {u"Shift + ["_s, Ypogegrammeni, u"υπογεγραμμένη"_s},
        {u"Shift + ;"_s, Dialytika, u"διαλυτικά"_s},
        {u"Shift + ]"_s, DialytikaVaria, u"διαλυτικά και βαρεία"_s},
        {u"/"_s, PsiliOxia, u"ψιλή και οξεία"_s},
        {u"Shift + /"_s, DasiaOxia, u"δασεία και οξεία"_s},
        {u"\\"_s, PsiliVaria, u"ψιλή και βαρεία"_s},
        {u"Shift + \\"_s, DasiaVaria, u"δασεία και βαρεία"_s},
        {u"="_s, PsiliPerispomeni, u"ψιλή και περισπωμένη"_s},
        {u"Shift + ="_s, DasiaPerispomeni, u"δασεία και περισπωμένη"_s},
        {u"Alt Gr + ;"_s, Oxia + Ypogegrammeni, u"οξεία και υπογεγραμμένη"_s},
        {u"Alt Gr + '"_s, Psili + Ypogegrammeni, u"ψιλή και υπογεγραμμένη"_s},
    };
    return strokes;
}

} // namespace veskara
