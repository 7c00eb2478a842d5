// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/engine/english_words.h"

#include "common/core/text_files.h"

#include <QSet>
#include <QString>

// Outside the namespace, as Qt asks: the resources of a static library are registered by hand.
static void RegisterEnglishWords()
{
    Q_INIT_RESOURCE(english_words);
}

namespace greeklish {
namespace {

QSet<QString> LoadEnglishWords()
{
    // Built into the program (a resource), not a file of the user's.
    RegisterEnglishWords();
    QSet<QString> words;
    const QString text = common::ResourceText(QStringLiteral(":/greeklish/english_words.txt"));
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(u'#'))
            words.insert(word.toString());
    }
    return words;
}

} // namespace

bool IsEnglishWord(const QString& smallLetters)
{
    static const QSet<QString> words = LoadEnglishWords();
    return words.contains(smallLetters);
}

} // namespace greeklish
