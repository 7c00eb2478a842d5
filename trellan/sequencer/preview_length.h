// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace trellan {

/// The question for the preview length, with its caption.
QString PreviewLengthPrompt();
QString PreviewLengthCaption();
/// The question after an answer that is not a number (Yes asks again).
QString InvalidPreviewLengthQuestion();

/// What an answer to the preview-length question means.
struct PreviewLengthAnswer
{
    enum Kind {
        Accepted, ///< seconds holds the new length
        AskAgain, ///< a number outside 2 to 60: ask again, without a message
        NotANumber ///< ask whether to repeat
    };
    Kind kind = NotANumber;
    int seconds = 0;
};

/// Checks an answer: a number from 2 to 60 is taken, rounded halves to even (2.5 gives 2);
/// an empty (cancelled) answer is not a number. Numbers are read the same under any locale.
PreviewLengthAnswer CheckPreviewLength(const QString& answer);

} // namespace trellan
