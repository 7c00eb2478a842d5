// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/editing/beta_code_editing.h"

#include "veskara/editing/editor_page.h"

using namespace Qt::StringLiterals;

namespace veskara {

// Goes through EditorTextAsUnicode, so tags are stripped and letters composed before
// UnicodeToBetaCode sees the text.
BetaCodeText EditorTextAsBetaCode(const QString& text)
{
    return UnicodeToBetaCode(EditorTextAsUnicode(text));
}

QString EmptyBetaCodeClipboardMessage()
{
    return u"Αντιγράψτε πρώτα στην μνήμη, από οποιοδήποτε άλλη εφαρμογή, το κείμενο σε Beta Code "
           u"που θέλετε να μετατρέψετε σε πολυτονικό"_s;
}

QString UnreadBetaCodeMessage(qsizetype count)
{
    // QString::arg fills %1 with the count, so a count of 3 ends the message with ': 3'.
    return u"Σημεία του κειμένου που δεν διαβάστηκαν ως Beta Code και έμειναν όπως ήταν: %1"_s.arg(
        count);
}

QString UnwrittenBetaCodeMessage(qsizetype count)
{
    return u"Χαρακτήρες που δεν γράφονται σε Beta Code (λατινικά γράμματα, σύμβολα του Beta Code) "
           u"και αντιγράφηκαν όπως είναι: %1"_s.arg(count);
}

} // namespace veskara
