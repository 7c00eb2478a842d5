// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"

#include "common/dictionary/greek_dictionary.h"
#include "greeklish/engine/greeklish_speller.h"
#include "greeklish/engine/transliteration.h"

#include <algorithm>

namespace greektext {
namespace {

const OptionHelp SpellOption {
    QStringLiteral("--spell"),
    QStringLiteral("Greeklish as people write it, spelled and accented from the Greek "
                   "dictionary; common English words stay as written")};

struct LatinOptions
{
    bool elot743 = false;
};

const OptionHelp Elot743Option {
    QStringLiteral("--elot743"),
    QStringLiteral("the Greek standard transliteration ELOT 743 (Καλημέρα Kalimera, Χανιά Chania, "
                   "Ευχαριστώ Efcharisto)")};

bool HasCapitals(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

// How many words of Latin letters the text surely holds: runs between white space whose letters,
// once the punctuation around them is left out, are all Latin. Each is one word for the speller,
// and the count of a text is the sum of its lines' counts.
int SureWords(QStringView text)
{
    const auto isMark = [](QChar c) { return !c.isLetterOrNumber() && !c.isSpace(); };
    const auto isLatin = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    int words = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        qsizetype first = i;
        qsizetype last = end;
        while (first < last && isMark(text[first]))
            ++first;
        while (last > first && isMark(text[last - 1]))
            --last;
        if (first < last && std::all_of(text.begin() + first, text.begin() + last, isLatin))
            ++words;
        i = end;
    }
    return words;
}

// Where the text's line after `breaks` CR LF begins, or its size when it has fewer.
qsizetype AfterBreaks(QStringView text, qsizetype breaks)
{
    qsizetype at = 0;
    for (; breaks > 0; --breaks) {
        const qsizetype next = text.indexOf(u"\r\n", at);
        if (next < 0)
            return text.size();
        at = next + 2;
    }
    return at;
}

// The speller chooses a word by its neighbours (two words back, one ahead, across lines) and
// reads "8" opening a sentence as Θ in a text with capitals. Each piece is spelled with the lines
// around it that hold those neighbours, and only its own lines are written.
class StreamedSpelling
{
public:
    StreamedSpelling(greeklish::GreeklishSpeller& speller, Context& context)
        : m_speller(speller)
        , m_context(context)
    { }

    int run()
    {
        QString text; // whole lines read and not yet written
        bool ended = false;
        const auto readMore = [&] {
            const auto piece = ended ? std::nullopt : m_context.nextPiece();
            if (piece)
                text += *piece;
            else
                ended = true;
            return piece.has_value();
        };
        while (!text.isEmpty() || readMore()) {
            const qsizetype pieceEnd = text.size();
            // Lines ahead until they hold the words the piece's last words look to.
            qsizetype aheadEnd = pieceEnd;
            int aheadWords = 0;
            while (aheadWords < WordsAhead && aheadEnd - pieceEnd < MostContext) {
                if (aheadEnd == text.size() && !readMore())
                    break;
                const qsizetype next = text.indexOf(u"\r\n", aheadEnd);
                const qsizetype lineEnd = next < 0 ? text.size() : next + 2;
                aheadWords += SureWords(QStringView(text).sliced(aheadEnd, lineEnd - aheadEnd));
                aheadEnd = lineEnd;
            }
            spell(QStringView(text).first(pieceEnd),
                  QStringView(text).sliced(pieceEnd, aheadEnd - pieceEnd));
            text.remove(0, pieceEnd);
        }
        return m_context.inputFailed() ? Failure : Ok;
    }

private:
    static constexpr int WordsBefore = 3;
    static constexpr int WordsAhead = 2;
    // Lines beyond this are not looked at for neighbours: a text without words has none.
    static constexpr qsizetype MostContext = 64 * 1024;

    void spell(QStringView piece, QStringView ahead)
    {
        QString window;
        // A line the speller takes for no word, there to keep the capitals seen earlier.
        if (m_capitalsSeen && !HasCapitals(m_before) && !HasCapitals(piece) && !HasCapitals(ahead))
            window += QStringLiteral("1A\r\n");
        const qsizetype skipped = window.count(u'\n') + m_before.count(u'\n');
        window += m_before;
        window += piece;
        window += ahead;
        const QString spelled = m_speller.toGreek(window);
        const qsizetype from = AfterBreaks(spelled, skipped);
        const qsizetype to = piece.endsWith(u'\n')
            ? AfterBreaks(spelled, skipped + piece.count(u'\n'))
            : spelled.size();
        m_context.writeWithInputBreaks(spelled.sliced(from, to - from));
        m_capitalsSeen = m_capitalsSeen || HasCapitals(piece);
        // The last lines, as many as hold the words the next piece's first words look back to.
        const QString before = m_before + piece.toString();
        qsizetype start = before.size();
        int words = 0;
        while (start > 0 && words < WordsBefore && before.size() - start < MostContext) {
            const qsizetype previous = start >= 3 ? before.lastIndexOf(u"\r\n", start - 3) : -1;
            const qsizetype lineStart = previous < 0 ? 0 : previous + 2;
            words += SureWords(QStringView(before).sliced(lineStart, start - lineStart));
            start = lineStart;
        }
        m_before = before.sliced(start);
    }

    greeklish::GreeklishSpeller& m_speller;
    Context& m_context;
    QString m_before;
    bool m_capitalsSeen = false;
};

int ToGreek(const Arguments& arguments, Context& context)
{
    if (!arguments.has(SpellOption.name)) {
        return ForEachPiece(context, [&context](const QString& piece) {
            context.writeWithInputBreaks(greeklish::ToGreek(piece));
        });
    }
    const auto load = common::LoadGreekDictionary(common::DefaultGreekWordList(),
                                                  common::DefaultDictionaryCacheFolder());
    if (!load.dictionary)
        return Fail(context, load.problem);
    greeklish::GreeklishSpeller speller(load.dictionary);
    return StreamedSpelling(speller, context).run();
}

} // namespace

std::vector<Command> GreeklishCommands()
{
    return {{QStringLiteral("to-greek"),
             {},
             QStringLiteral("Greeklish to Greek letters; links, e-mail addresses, emoticons and "
                            "numbers stay as written"),
             {SpellOption},
             ToGreek},
            WholeTextCommand<LatinOptions>(
                QStringLiteral("to-greeklish"),
                QStringLiteral("Greek letters to Greeklish; links, addresses and emoticons "
                               "stay, the question mark \";\" becomes \"?\""),
                {{Elot743Option, [](LatinOptions& options) { options.elot743 = true; }}},
                [](QStringView text, const LatinOptions& options) {
                    return options.elot743 ? greeklish::ToElot743(text)
                                           : greeklish::ToGreeklish(text);
                })};
}

} // namespace greektext
