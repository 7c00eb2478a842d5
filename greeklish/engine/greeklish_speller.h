// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/dictionary/greek_dictionary.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace greeklish {

/// One Greeklish word of a spelled text, where it stands in the Greek.
struct SpelledWord
{
    qsizetype start = 0;
    qsizetype length = 0;
    /// The dictionary's spellings that fit the letters written, the chosen one first; empty
    /// when no dictionary word fits and the word was written letter by letter.
    QStringList spellings;
};

struct SpelledText
{
    QString text;
    QList<SpelledWord> words;
};

/// Puts one of a word's spellings in its place: the text, the word's length and the places of
/// the words after it follow, and the chosen spelling becomes the word's first.
void ChooseSpelling(SpelledText& spelled, qsizetype index, const QString& spelling);

/// Greeklish as people write it, in Greek spelled from the dictionary. Reads the keyboard
/// table's letters (u θ, c ψ, j ξ, v ω) and the phonetic ones (th and 8 θ, ps ψ, ks and x ξ,
/// x, ch and h χ, ou and u ου, i for every ι sound, o and w ω, b μπ, d ντ, doubled or single
/// consonants), in small letters, capitals or with a capital first; gives each word the spelling
/// and accents of the dictionary word that fits best: the one closest to the letters written
/// (h and ei point to η and ει, w to ω, y to υ), the commoner one, the one the neighbouring
/// words call for. A word that no dictionary word fits is written letter by letter, in Greek
/// letters only (c and q as κ, j as τζ); "?" at the end of a sentence becomes the Greek question
/// mark, and o,ti becomes ό,τι. A word's case is its letters' own (8 and 3 have none). Links,
/// e-mail addresses, emoticons and numbers (FindKeptText) stay as written, and so do common
/// English words (IsEnglishWord) unless they read as Greek words among Greek ones. The other
/// spellings of a word are the dictionary's, less the rare words that differ from a common one
/// chosen only in their accents. Remembers the words it has looked up, so one speller should
/// not be shared between threads.
class GreeklishSpeller
{
public:
    explicit GreeklishSpeller(std::shared_ptr<const common::GreekDictionary> dictionary);

    SpelledText spell(QStringView greeklish);
    QString toGreek(QStringView greeklish);

private:
    struct Candidate
    {
        QString word;
        double cost = 0;
    };
    SpelledText spell(QStringView greeklish, bool withWords);
    const QList<Candidate>& candidates(const QString& smallLetters);
    /// The dictionary's spellings of a word as written, best first.
    const QStringList& rankedSpellings(QStringView latin, int caseStyle, bool opensSentence);

    std::shared_ptr<const common::GreekDictionary> m_dictionary;
    QHash<QString, QList<Candidate>> m_lookedUp;
    QHash<QString, QStringList> m_ranked;
    QString m_key;
};

} // namespace greeklish
