// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringView>

// Beta Code, the ASCII form of polytonic Greek that the large digital corpora use:
// "*)/andra moi e)/nnepe, mou=sa" for "Ἄνδρα μοι ἔννεπε, μοῦσα".
//
// Letters: a b g d e z h q i k l m n c o p r s t u f x y w, and v for digamma; a letter in either
// case is a small Greek letter, and "*" before it makes it a capital, so that both the lower-case
// form of the digital libraries and the upper-case form of the older corpora read alike. Marks:
// ")" psili, "(" dasia, "/" oxia, "\" varia, "=" perispomeni, "+" diaeresis, "|" iota subscript.
// They follow a small letter in any order; on a capital they stand between the asterisk and the
// letter, and the iota subscript may also follow it. "s" is the final sigma where the word ends
// and the medial one elsewhere; "s1", "s2" and "s3" are the medial, final and lunate sigma
// whatever follows. ":" is the ano teleia, ";" the question mark and "'" the apostrophe (’).
namespace veskara {

/// A converted text and the number of places the conversion could not carry over. They are in
/// the text as they stood in the input.
struct BetaCodeText
{
    QString text;
    qsizetype unconverted = 0;
};

/// The Beta Code text in polytonic Unicode (NFC): "a)/ndra" gives "ἄνδρα". What cannot be read
/// is kept as written and counted: a mark with no letter before it ("*)" followed by a space),
/// marks that the letter cannot carry together ("e=", "a)(" keep "ε=" and "α)("), and the codes
/// this reader does not know (j # $ % & @ ^ < > { } ? ~ `). Other characters, non-ASCII ones
/// among them, and every line end are kept as they are.
BetaCodeText BetaCodeToUnicode(QStringView betaCode);

/// The text in lower-case Beta Code with each letter's marks in the usual order: breathing,
/// diaeresis, accent, iota subscript ("ᾄ" gives "a)/|", "Ἄ" "*)/a", "ᾯ" "*(=w|"). The acute
/// accent is "/" whether written as tonos or oxia. Sigmas are written so that they read back
/// as they were ("s" where the reader would choose the same form, else "s1" or "s2").
/// Characters without a code are kept; those among them that would read back as something else
/// (Latin letters, "*", the mark signs, ":" and "'") are counted.
BetaCodeText UnicodeToBetaCode(QStringView unicode);

/// The Beta Code text as the editor's markup, ready to be converted to a page: "a)/ndra" gives
/// "]/ανδρα", ":" the ano teleia's key "*" and ";" the question mark's key ";". Letters that
/// have no key (a capital with an accent and no breathing) stay Unicode letters. Counts as
/// BetaCodeToUnicode.
BetaCodeText BetaCodeToMarkup(QStringView betaCode);

} // namespace veskara
