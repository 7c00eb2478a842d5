// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/line_breaks.h"

namespace common {

QString BoxToEngine(const QString& boxText)
{
    QString out;
    // Reserves room for the text plus one extra unit per sixteen characters, since each line break
    // grows from one unit to two.
    out.reserve(boxText.size() + boxText.size() / 16);
    for (QChar c : boxText) {
        // QTextDocument may hand out paragraph and line separators instead of LF.
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            out += u"\r\n";
        else
            out += c;
    }
    return out;
}

qsizetype BoxPosition(QStringView boxText, qsizetype enginePosition)
{
    qsizetype engine = 0;
    for (qsizetype box = 0; box < boxText.size(); ++box) {
        const QChar c = boxText[box];
        const bool lineBreak =
            c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        // A box line break is two engine units, so for box "a\nb" (engine "a\r\nb") engine
        // positions 0, 1, 2, 3 map to box 0, 1, 1, 2.
        engine += lineBreak ? 2 : 1;
        if (enginePosition < engine)
            return box;
    }
    return boxText.size();
}

QString EngineToBox(const QString& engineText)
{
    QString out;
    out.reserve(engineText.size());
    const qsizetype n = engineText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = engineText.at(i);
        // A CR and the LF right after it become one LF, and a lone CR becomes LF too; a lone LF is
        // kept as it is.
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < n && engineText.at(i + 1) == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString AnyBreaksToCrLf(const QString& text)
{
    // Normalising to LF first keeps an existing CR LF from becoming CR CR LF.
    return BoxToEngine(EngineToBox(text));
}

} // namespace common
