// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace greeklish {

/// The Greeklish text written in Greek letters: one Latin letter to one Greek letter, with the
/// pairs ks, ps and ou (KS, Ks, PS, Ps, OU, Ou too), the final sigma wherever the word ends (at
/// the end of the text and before any character that is not a letter or 8), and the digit 8 as
/// theta (a capital where upper-casing, one character to one, leaves the next character as it
/// is). Links, e-mail addresses, emoticons and numbers (FindKeptText) stay as written, and
/// every other character is kept.
QString ToGreek(QStringView text);

/// The Greek text written in Latin letters, one Greek letter at a time; a letter's marks
/// (breathings, accents, iota subscript, diaeresis) are dropped, the Greek question mark (";" or
/// U+037E) becomes "?", and every other character is kept, as are links, e-mail addresses and
/// emoticons (FindKeptText: ";)" stays).
QString ToGreeklish(QStringView text);

/// The Greek text in Latin letters by the Greek standard ELOT 743 (passports, road signs):
/// η ι υ as i i y, ω o, β v, θ th, ξ x, φ f, χ ch, ψ ps; αυ, ευ and ηυ as av, ev and iv before
/// a vowel or a voiced consonant and as af, ef and if before θ κ ξ π σ τ φ χ ψ and at a word's
/// end; ου as ou; γγ ng, γξ nx, γχ nch, γκ gk; μπ as b at the start and the end of a word and
/// mp inside it. An accent on the first vowel or a diaeresis on υ parts a pair (άυλος aylos,
/// αϋπνία aypnia). A capital's second Latin letter is a capital in a word of capitals only
/// (Θεός Theos, ΘΕΟΣ THEOS). Marks are dropped, ";" becomes "?" and the ano teleia ";"; links,
/// e-mail addresses and emoticons stay as written.
QString ToElot743(QStringView text);

} // namespace greeklish
