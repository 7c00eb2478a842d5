// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "numerel/engine/dictionary_words.h"

#include <QCollator>

#include <algorithm>
#include <array>

namespace numerel {
namespace {

// The word sum's steps over the dictionary's one-byte letters, worked out once from the
// letters' own rules: each byte's value, and the value of each pair that counts as one step.
struct ByteSteps
{
    std::array<int, 256> single {};
    std::array<std::array<int8_t, 256>, 256> pair {}; // the pair's value, 0 for no pair

    explicit ByteSteps(StigmaMode mode)
    {
        std::array<QChar, 256> normalised;
        for (int b = 0; b < 256; ++b) {
            const QString letter = QChar(common::GreekDictionary::decode(uint8_t(b)));
            const QString counted = NormaliseGreek(letter);
            normalised[b] = counted.isEmpty() ? QChar(u' ') : counted.front();
            single[b] = LetterStep(QString(normalised[b]), 0, mode).value;
        }
        for (int a = 0; a < 256; ++a) {
            if (!single[a])
                continue;
            for (int b = 0; b < 256; ++b) {
                const QChar letters[] = {normalised[a], normalised[b]};
                const Step step = LetterStep(QStringView(letters, 2), 0, mode);
                if (step.width == 2)
                    pair[a][b] = int8_t(step.value);
            }
        }
    }
};

} // namespace

QStringList DictionaryWordsOfValue(const common::GreekDictionary& dictionary, qint64 value,
                                   StigmaMode mode)
{
    static const ByteSteps withoutStigma(StigmaMode::Off);
    static const ByteSteps withStigma(StigmaMode::On);
    const ByteSteps& steps = mode == StigmaMode::On ? withStigma : withoutStigma;
    QStringList words;
    for (qsizetype position = 0; position < dictionary.size(); ++position) {
        const QByteArrayView word = dictionary.encodedWord(position);
        qint64 sum = 0;
        for (qsizetype i = 0; i < word.size() && sum <= value; ++i) {
            const uint8_t b = uint8_t(word[i]);
            if (i + 1 < word.size()) {
                if (const int pair = steps.pair[b][uint8_t(word[i + 1])]) {
                    sum += pair;
                    ++i;
                    continue;
                }
            }
            sum += steps.single[b];
        }
        if (sum == value)
            words.append(dictionary.word(position));
    }
    QCollator collator {QLocale(QLocale::Greek, QLocale::Greece)};
    std::stable_sort(words.begin(), words.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return words;
}

} // namespace numerel
