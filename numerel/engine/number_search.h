// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "numerel/engine/letters.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace numerel {

/// The largest number that can be searched for.
inline constexpr int MaxSearchNumber = 30000;

/// Why a search cannot start, in the order the checks are made.
enum class SearchProblem {
    None,
    NotNumeric, // the number field does not hold a number
    TooLarge, // the number is above MaxSearchNumber
    NotPositive, // the number rounds to less than 1
    NoText, // the text to search is empty
};

/// The number to search for, or the first problem found.
struct SearchRequest
{
    SearchProblem problem = SearchProblem::None;
    int number = 0; // valid when problem is None
};

/// The value of the number field when it holds a number as a person types one: optional
/// spaces, an optional sign, digits with at most one decimal point ("." or ","); nothing
/// otherwise. Independent of the locale.
std::optional<double> ParseSearchNumber(QStringView text);

/// Checks the number field and the text to search, in order: a number, at most
/// MaxSearchNumber, at least 1 once rounded to the nearest integer (halves to even), and a text
/// that is not empty.
SearchRequest CheckSearch(QStringView numberText, QStringView searchedText);

/// The message shown for a problem (empty for None).
QString ProblemMessage(SearchProblem problem);

/// The most characters of a quote or a context that a listing shows; a longer one is shown cut
/// there and followed by "…".
inline constexpr qsizetype ShownTextLimit = 500;

/// The most finds that a listing shows one by one; the rest are only counted.
inline constexpr qsizetype ListedFindLimit = 10000;

/// One run of words whose sum is the number. Positions are 1-based and count in the searched
/// text as given; `quote` and `context` are cut from it exactly as written, each shortened to
/// ShownTextLimit characters and "…" when longer.
struct Find
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString quote;
    QString context;
};

struct SearchResults
{
    /// The finds that the listing shows, the first ListedFindLimit of them.
    std::vector<Find> finds;
    /// Every find, shown or not.
    qsizetype count = 0;
    /// The list shown to the user: one line per shown find and an empty line after each, with
    /// CR LF, and after them, when finds were left out, one line that says how many.
    QString text;
};

/// The text as a listing shows it: as it is up to ShownTextLimit characters, otherwise its first
/// ShownTextLimit characters (one fewer where the last would split a surrogate pair) and "…".
QString ShownText(QStringView text);

/// The closing line of a listing that leaves out `more` finds, for example "… και άλλα 12.345
/// ευρήματα", without its line break.
QString MoreFindsLine(qsizetype more);

/// How a running search reports back. Both may be called from the search's own thread.
struct SearchControl
{
    /// Called now and then with the start positions done and their total, and once at the end
    /// with done equal to total (never for a text without a character to start from).
    std::function<void(qsizetype done, qsizetype total)> progress;
    /// Asked now and then; when it answers true the search stops and returns nothing.
    std::function<bool()> cancelled;
};

/// Every run of whole words whose letters add up to `number`. A word is a stretch of letters
/// (with the marks on them) and of the stand-ins % + /; any other character (a space, a line
/// break, punctuation, a digit) ends it. A run starts on a word's first character and ends on a
/// word's last, so a find never holds the space or the punctuation around it: from each word's
/// start, the shortest run that reaches the number is a find when it ends a word, or when a word
/// ends before a letter that counts follows. Linear in the text's length for any number, and
/// what it keeps stays within a fixed bound however many and however long the finds are.
/// Returns nothing when cancelled.
std::optional<SearchResults> NumberSearch(QStringView text, int number, StigmaMode mode,
                                          const SearchControl& control = {});

/// The line of the results list for one find, without its line breaks.
QString FindLine(const Find& find);

/// Where each find's entry lies in the listing as a text box shows it (line breaks as LF, each
/// entry the find's line and an empty one), so that a position in the box leads back to its
/// find.
class ListingPositions
{
public:
    ListingPositions() = default;
    explicit ListingPositions(const std::vector<Find>& finds);

    /// The index of the find whose entry holds the box position; nothing before the first
    /// entry or without finds.
    std::optional<size_t> findAt(qsizetype boxPosition) const;

private:
    std::vector<qsizetype> m_entryStarts;
};

/// The progress display shared by the search and the file reader: a percentage that follows
/// every report and a bar that grows only in whole-percent steps.
class ProgressRule
{
public:
    struct Shown
    {
        int percent = 0;
        bool barMoves = false; // the bar takes `percent` as its new fill
    };
    /// The display after `done` of `total`; total must be positive.
    Shown show(qint64 done, qint64 total);
    void reset() { m_lastShown = 0; }

private:
    int m_lastShown = 0;
};

} // namespace numerel
