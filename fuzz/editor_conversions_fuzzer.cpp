// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// The editor's conversions between markup, references, Unicode letters and Beta Code: each
// against the rules written plainly, and the round trips that a text free of markup signs (or,
// for Beta Code, of characters it cannot write) makes.
#include "fuzz_support.h"
#include "reference.h"
#include "veskara/engine/beta_code.h"
#include "veskara/engine/conversions.h"
#include "veskara/engine/markup_tables.h"

#include <QSet>

using fuzzing::Require;

namespace {

// The characters of the keys that are no letter: "[", "/", "_", "..", "*", ";" and the rest.
const QSet<QChar>& MarkupSigns()
{
    // Built once, on the first call, from every row's key. Only non-letters are kept, and '&' is
    // added whatever the keys hold; the set drops duplicates.
    static const QSet<QChar> signs = [] {
        QSet<QChar> found;
        for (int row = 0; row < veskara::MarkupRowCount; ++row) {
            for (const QChar c : veskara::MarkupKey(row)) {
                if (!c.isLetter())
                    found.insert(c);
            }
        }
        found.insert(u'&');
        return found;
    }();
    return signs;
}

bool HoldsNoSign(QStringView text)
{
    // An empty text holds no sign and so counts as sign-free.
    for (const QChar c : text) {
        if (MarkupSigns().contains(c))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzzing::TextOf(data, size);

    const QStringList paragraphs = veskara::SplitParagraphs(text);
    Require(paragraphs == veskara::reference::SplitParagraphs(text),
            "paragraphs split as the plain rules split them");
    // Paragraphs split only at CR, so n CRs give at most n + 1 paragraphs; "a\rb" gives at most
    // two.
    Require(paragraphs.size() <= text.count(u'\r') + 1, "no more paragraphs than breaks");

    const QString monotonic = veskara::ToMonotonic(text);
    Require(monotonic == veskara::reference::ToMonotonic(text),
            "monotonic matches the plain rules");
    // Equal sizes mean each letter maps to exactly one letter.
    Require(monotonic.size() == text.size(), "monotonic letters replace letters one for one");
    Require(fuzzing::WellFormed(monotonic) == fuzzing::WellFormed(text),
            "monotonic text is as well-formed as its source");

    const veskara::BetaCodeText read = veskara::BetaCodeToUnicode(text);
    const veskara::BetaCodeText plainRead = veskara::reference::BetaCodeToUnicode(text);
    Require(read.text == plainRead.text && read.unconverted == plainRead.unconverted,
            "Beta Code reads as the plain rules read it");
    // Reading Beta Code may join several characters into one letter, but it never lengthens the
    // text.
    Require(read.text.size() <= text.size(), "Beta Code reading drops nothing and adds nothing");
    const veskara::BetaCodeText written = veskara::UnicodeToBetaCode(text);
    const veskara::BetaCodeText plainWritten = veskara::reference::UnicodeToBetaCode(text);
    Require(written.text == plainWritten.text && written.unconverted == plainWritten.unconverted,
            "Beta Code is written as the plain rules write it");
    // The round trip is checked only when nothing was left unconverted and the text is already
    // composed (NFC). Reading gives composed letters, so a letter followed by a separate combining
    // accent would come back as one character and fail the comparison.
    if (written.unconverted == 0 && text == text.normalized(QString::NormalizationForm_C)) {
        Require(veskara::BetaCodeToUnicode(written.text).text == text,
                "composed letters come back from their Beta Code");
    }

    // Markup and references are checked per paragraph, as the editor converts them.
    for (const QString& paragraph : paragraphs) {
        const QString refs = veskara::MarkupToReferences(paragraph);
        Require(refs == veskara::reference::MarkupToReferences(paragraph),
                "markup to references matches the plain rules");
        Require(veskara::ReferencesToMarkup(paragraph) ==
                    veskara::reference::ReferencesToMarkup(paragraph),
                "references to markup matches the plain rules");
        const QString markup = veskara::ToMarkup(paragraph);
        Require(markup == veskara::reference::ToMarkup(paragraph),
                "Unicode to markup matches the plain rules");
        Require(fuzzing::WellFormed(veskara::ReferencesToCharacters(refs)),
                "references become well-formed letters");

        // A sign in the paragraph would be read as markup or a reference on the way back. Only
        // paragraphs without one must survive both round trips.
        if (HoldsNoSign(paragraph)) {
            Require(veskara::ReferencesToMarkup(refs) == paragraph,
                    "markup comes back from its references");
            Require(veskara::ReferencesToCharacters(veskara::MarkupToReferences(markup)) ==
                        paragraph,
                    "polytonic letters come back from their markup");
        }
    }
    // libFuzzer takes 0 as a finished run and may keep the input in its corpus.
    return 0;
}
