// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace common {

/// The system's Greek word list (829,000 word forms, each spelled and accented) in a compact
/// form that finds words by their letters. Words are held in ISO 8859-7, one byte a letter; a
/// word's key is the word in small letters without accents or diaeresis, ς written σ: καλημέρα,
/// Καλημέρα and ΚΑΛΗΜΕΡΑ share the key καλημερα. Read-only once built, so any thread may use it.
class GreekDictionary
{
public:
    /// Positions [begin, end) in key order: the words whose keys start with the same letters.
    struct Range
    {
        qsizetype begin = 0;
        qsizetype end = 0;
        bool isEmpty() const { return begin >= end; }
    };

    qsizetype size() const { return m_wordCount; }
    /// The bytes that the words and their index take.
    qsizetype memoryBytes() const { return m_storage.size(); }

    /// The word at a position in key order.
    QString word(qsizetype position) const;
    /// The word's letters in ISO 8859-7.
    QByteArrayView encodedWord(qsizetype position) const;

    /// Every word.
    Range all() const { return {0, m_wordCount}; }
    /// Within a range of words sharing their first `depth` key letters, those whose next key
    /// letter is `letter` (a small Greek letter without marks; σ for both sigmas).
    Range narrow(Range range, qsizetype depth, char16_t letter) const;
    /// The words of the range whose key has exactly `length` letters (they come first).
    Range whole(Range range, qsizetype length) const;

    /// The words whose key is `key` (small letters without marks, σ for both sigmas).
    Range withKey(QStringView key) const;

    /// The key letter of a byte of ISO 8859-7, as a byte of ISO 8859-7.
    uint8_t keyByte(uint8_t byte) const { return KeyBytes[byte]; }
    /// The character of a byte of ISO 8859-7.
    static char16_t decode(uint8_t byte);
    /// The byte of ISO 8859-7 for a character, 0 where it has none.
    static uint8_t encode(char16_t c);

    /// Builds the dictionary from a word list's words (any order).
    static std::shared_ptr<const GreekDictionary> fromWords(const QStringList& words);

private:
    friend struct DictionaryFile;
    static const std::array<uint8_t, 256> KeyBytes;

    QByteArray m_storage; // the cache file's bytes, or the built arrays
    const uint32_t* m_offsets = nullptr; // where each word starts in m_letters, in key order
    const char* m_letters = nullptr; // the words' bytes, one after the other
    qsizetype m_wordCount = 0;
};

/// A loaded dictionary, or why there is none.
struct DictionaryLoad
{
    std::shared_ptr<const GreekDictionary> dictionary;
    QString problem;
    bool fromCache = false;
    /// Why the cache could not be written, in Greek; empty when it was, or was not needed. The
    /// load also says it once on the error stream.
    QString cacheProblem;
};

/// The Debian Greek word list, /usr/share/hunspell/el_GR.dic (its affix file beside it names
/// its encoding), unless GREEKSUITE_GREEK_WORDS names another.
QString DefaultGreekWordList();

/// The folder of the dictionary's cache: the user's cache folder.
QString DefaultDictionaryCacheFolder();

/// Reads the word list (the encoding that the affix file beside it declares with SET, UTF-8
/// without one), or its cache in `cacheFolder` when the cache was made from the same list
/// (same path, size and time) and is whole (its checksum matches, its words are in order); a
/// new cache is written beside the old one and renamed into its place when there is none or it
/// fails. An empty `cacheFolder` uses no cache. Every file is read through the bounded reader.
/// A list that is missing, is not a regular file, is too large, holds no word or is not in the
/// encoding it declares gives the problem, in Greek, for the user.
DictionaryLoad LoadGreekDictionary(const QString& wordList, const QString& cacheFolder);

/// The same load off the calling thread, for windows.
QFuture<DictionaryLoad> LoadGreekDictionaryInBackground(const QString& wordList,
                                                        const QString& cacheFolder);

} // namespace common
