// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/engine/markup_commands.h"

namespace marlet {

// The captions are index for index with the pairs of AddTagButtonPair(). A caption's position in
// this list is the index its button passes, so "\" \"" at position 3 adds "[quote][/quote]".
QStringList TagButtonCaptions()
{
    return {QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"), QStringLiteral("\" \""),
            QStringLiteral("http")};
}

QString AddTagButtonPair(const QString& post, int index)
{
    // Built once, on the first call. The order must stay the order of TagButtonCaptions().
    static const QStringList pairs = {QStringLiteral("[b][/b]"), QStringLiteral("[i][/i]"),
                                      QStringLiteral("[u][/u]"), QStringLiteral("[quote][/quote]"),
                                      QStringLiteral("[url=][/url]")};
    // An index of -1 or 5 returns the post unchanged instead of reading past the list.
    if (index < 0 || index >= pairs.size())
        return post;
    return post + pairs[index];
}

QStringList SizeListItems()
{
    QStringList items;
    // Five items, "3" to "7"; sizes 1 and 2 are not offered here.
    for (int size = 3; size <= 7; ++size)
        items.append(QString::number(size));
    return items;
}

QString AddSizePair(const QString& post, const QString& shownSize)
{
    // `shownSize` is not checked, so text typed into the list goes into the tag as it stands.
    return post + QStringLiteral("[size=") + shownSize + QStringLiteral("][/size]");
}

QStringList ColourNames()
{
    return {QStringLiteral("Μαύρο"),   QStringLiteral("Κόκκινο"),  QStringLiteral("Πορτοκαλί"),
            QStringLiteral("Κίτρινο"), QStringLiteral("Πράσινο"),  QStringLiteral("Κυανό"),
            QStringLiteral("Μπλε"),    QStringLiteral("Ματζέντα"), QStringLiteral("Καφέ")};
}

QStringList ColourValues()
{
    return {QStringLiteral("black"),  QStringLiteral("red"),     QStringLiteral("orange"),
            QStringLiteral("yellow"), QStringLiteral("green"),   QStringLiteral("cyan"),
            QStringLiteral("blue"),   QStringLiteral("magenta"), QStringLiteral("brown")};
}

QList<quint32> SwatchColours()
{
    return {0x000000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00,
            0x00FFFF, 0x0000FF, 0xFF00FF, 0xC04000};
}

ColourChoice ChooseColour(const QString& post, const QString& shownName)
{
    ColourChoice choice;
    // indexOf() gives -1 for a text not in the list, such as "ροζ". The swatch then stays -1 and
    // the value is empty.
    choice.swatch = int(ColourNames().indexOf(shownName));
    const QString value = choice.swatch >= 0 ? ColourValues()[choice.swatch] : QString();
    choice.post = post;
    // Only black is skipped, so the empty value of an unknown name still adds "[color=][/color]".
    if (value != u"black")
        choice.post += QStringLiteral("[color=") + value + QStringLiteral("][/color]");
    return choice;
}

} // namespace marlet
