// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/sequencer/preview_length.h"

#include "trellan/state/player_state.h"

#include <cmath>

namespace trellan {

QString PreviewLengthPrompt()
{
    return QStringLiteral("Όρισε διάρκεια προεπισκόπησης 2-60 δευτερόλεπτα: Declare duration of "
                          "preview 2-60 secs");
}

QString PreviewLengthCaption()
{
    return QStringLiteral("Ορισμός - Declaring");
}

QString InvalidPreviewLengthQuestion()
{
    return QStringLiteral("Άκυρη είσοδος. Επανάληψη; - Invalid input. Repeat");
}

PreviewLengthAnswer CheckPreviewLength(const QString& answer)
{
    bool ok = false;
    const double value = answer.trimmed().toDouble(&ok);
    PreviewLengthAnswer result;
    // The default result is NotANumber, so empty, unparsable, infinite or NaN answers ask whether
    // to repeat.
    if (!ok || !std::isfinite(value))
        return result;
    // Both bounds are inclusive: 2 and 60 pass, while 1.9 or 60.5 asks again.
    if (value < 2 || value > 60) {
        result.kind = PreviewLengthAnswer::AskAgain;
        return result;
    }
    // Only an accepted answer sets seconds; the other kinds leave it 0.
    result.kind = PreviewLengthAnswer::Accepted;
    result.seconds = RoundHalfEven(value);
    return result;
}

} // namespace trellan
