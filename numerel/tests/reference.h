// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

// The calculator's rules written out plainly, one step at a time, with no thought for speed:
// the oracle of the differential tests and the baseline of the benchmarks.
namespace numerel::reference {

QString NormaliseGreek(const QString& text);

/// The value and width of the step at 1-based `position` of a normalised text.
void LetterStep(const QString& normalised, int position, bool stigma, int& value, int& width);

qint64 WordSum(const QString& normalised, bool stigma);

struct Results
{
    qint64 count = 0;
    QString text;
};

/// The search, with the positions, quotes and contexts of the finds taken from the text as
/// given: a search of a text that begins with spaces reports what the same search of the text
/// without them reports, moved by the number of those spaces. Quotes and contexts over 500
/// characters are cut, and the listing stops after 10,000 finds with a line that counts the rest.
Results NumberSearch(const QString& text, int number, bool stigma);

} // namespace numerel::reference
