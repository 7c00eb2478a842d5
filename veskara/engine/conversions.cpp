// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/engine/conversions.h"

#include "veskara/engine/markup_tables.h"

#include <array>
#include <cstdint>
#include <vector>

// Why one pass gives the same result as replacing row by row:
//
// Markup: every key of the letter rows (IsLetterRow) is a run of signs ([ ] ( ) / \ - _ .) ending
// in its one letter, and no key holds a letter anywhere else. Two keys can therefore only overlap
// when they end on the same letter, and then the shorter is the tail of the longer, which has the
// lower row. A replacement ("&#N;") holds no sign, no letter and nothing of rows 193 to 204, so it
// never makes or breaks a later match. Row by row thus comes to this: at each letter the
// lowest-numbered key that ends there wins, and the single characters are replaced where they
// stand. Row 0 runs first on the untouched paragraph.
//
// References: keys hold no "&", "#", digit or ";", except the ";" of row 0. So only row 0 can
// complete a reference, by putting ";" back after a left-over "&#digits"; doing row 0 first as
// a stack reduction (which also catches "&#894&#894;") and then reading every reference once
// from left to right gives the row-by-row result.
namespace veskara {
namespace {

// The place of a sign in the trie's children, or -1 for a character that is no sign.
int SignIndex(char16_t c)
{
    switch (c) {
    case u'[':
        return 0;
    case u']':
        return 1;
    case u'(':
        return 2;
    case u')':
        return 3;
    case u'/':
        return 4;
    case u'\\':
        return 5;
    case u'-':
        return 6;
    case u'_':
        return 7;
    case u'.':
        return 8;
    default:
        return -1;
    }
}

constexpr char16_t FirstGreekLetter = 0x0391;
constexpr char16_t LastGreekLetter = 0x03C9;
constexpr char16_t FirstExtended = 0x1F00;
constexpr int MaxCode = 8230;
// Row 199 shares its key with row 196, so its reference is never written; reading it back as
// that key would turn a "΄" on the page into "’".
constexpr int UnwrittenRow = 199;

// The signs of the letter keys read backwards from the letter: from a letter's root, each sign
// before it leads one node further, and a node where a key's signs end holds its row.
struct TrieNode
{
    int16_t row = -1;
    std::array<int16_t, 9> next;
    TrieNode() { next.fill(-1); }
};

struct Lookups
{
    // Root node of each key letter, or -1.
    std::array<int16_t, LastGreekLetter - FirstGreekLetter + 1> rootByLetter;
    std::vector<TrieNode> trie;
    // The first row whose reference carries the code, or -1.
    std::array<int16_t, MaxCode + 1> rowByCode;
    // The first single-character row of a character, searched among rows 193 to 204.
    std::vector<std::pair<char16_t, int16_t>> singleRows;
    // The first letter row of each Greek Extended letter (the rest: OtherLetterRow).
    std::array<int16_t, 256> letterRowByExtended;
};

const Lookups& Tables()
{
    static const Lookups lookups = [] {
        Lookups l;
        l.rowByCode.fill(-1);
        l.rootByLetter.fill(-1);
        l.letterRowByExtended.fill(-1);
        for (int row = 0; row < KeyRowCount; ++row) {
            const QStringView key = MarkupKey(row);
            const int code = MarkupCode(row);
            if (l.rowByCode[code] < 0)
                l.rowByCode[code] = int16_t(row);
            if (IsLetterRow(row)) {
                int16_t& root = l.rootByLetter[key.back().unicode() - FirstGreekLetter];
                if (root < 0) {
                    root = int16_t(l.trie.size());
                    l.trie.emplace_back();
                }
                int16_t node = root;
                for (qsizetype j = key.size() - 2; j >= 0; --j) {
                    const int sign = SignIndex(key[j].unicode());
                    if (l.trie[node].next[sign] < 0) {
                        l.trie[node].next[sign] = int16_t(l.trie.size());
                        l.trie.emplace_back();
                    }
                    node = l.trie[node].next[sign];
                }
                if (l.trie[node].row < 0)
                    l.trie[node].row = int16_t(row);
                if (code >= FirstExtended && code < FirstExtended + 256 &&
                    l.letterRowByExtended[code - FirstExtended] < 0)
                    l.letterRowByExtended[code - FirstExtended] = int16_t(row);
            } else if (row != 0) {
                const char16_t c = key.front().unicode();
                bool seen = false;
                for (const auto& single : l.singleRows)
                    seen = seen || single.first == c;
                if (!seen)
                    l.singleRows.emplace_back(c, int16_t(row));
            }
        }
        return l;
    }();
    return lookups;
}

// Row of a character of rows 0 to 192 outside the Greek Extended block, or -1.
int OtherLetterRow(char16_t c)
{
    switch (c) {
    case 0x037E:
        return 0;
    case 0x03AA: // Ϊ
    case 0x03AB: // Ϋ
    case 0x03CA: // ϊ
    case 0x03CB: // ϋ
        return Tables().rowByCode[c];
    default:
        return -1;
    }
}

// Row 0 undone: every "&#894;" becomes ";", also one that a ";" put back has just completed.
QString QuestionMarksBack(QStringView text)
{
    static constexpr QStringView Ref = u"&#894;";
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        out += c;
        if (c != u';')
            continue;
        while (out.size() >= Ref.size() && QStringView(out).right(Ref.size()) == Ref) {
            out.chop(Ref.size());
            out += u';';
        }
    }
    return out;
}

// Length of the reference at `i` read as a table row ("&#digits;"), with the row, or 0.
qsizetype TableReferenceAt(QStringView text, qsizetype i, int* row)
{
    const qsizetype n = text.size();
    if (i + 3 >= n || text[i] != u'&' || text[i + 1] != u'#')
        return 0;
    qsizetype j = i + 2;
    while (j < n && text[j] >= u'0' && text[j] <= u'9')
        ++j;
    if (j >= n || text[j] != u';')
        return 0;
    *row = RowOfReferenceNumber(text.sliced(i + 2, j - i - 2));
    return *row < 0 ? 0 : j + 1 - i;
}

} // namespace

QStringList SplitParagraphs(QStringView text)
{
    QStringList paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            paragraphs.append(text.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    // The text is taken as ending with CR: an unterminated tail is the last paragraph, and a
    // final CR leaves no empty paragraph after it.
    if (start < text.size() || text.isEmpty())
        paragraphs.append(text.sliced(start).toString());
    return paragraphs;
}

QString MarkupToReferences(QStringView p)
{
    const Lookups& t = Tables();
    static constexpr QStringView QuestionPrefix = u"&#894";
    QString out;
    out.reserve(p.size() + p.size() / 2 + 16);
    const qsizetype n = p.size();
    qsizetype copied = 0; // p before this is in `out`
    const auto replace = [&](qsizetype from, qsizetype to, const QString& reference) {
        out.append(p.sliced(copied, from - copied));
        out.append(reference);
        copied = to;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == u';') {
            if (!(i >= 5 && p.sliced(i - 5, 5) == QuestionPrefix))
                replace(i, i + 1, MarkupRef(0));
        } else if (c >= FirstGreekLetter && c <= LastGreekLetter) {
            // The deepest key on the way back is the longest, and so the lowest row.
            int node = t.rootByLetter[c - FirstGreekLetter];
            int row = -1;
            qsizetype start = i;
            for (qsizetype j = i - 1; node >= 0 && j >= 0; --j) {
                const int sign = SignIndex(p[j].unicode());
                node = sign < 0 ? -1 : t.trie[node].next[sign];
                if (node >= 0 && t.trie[node].row >= 0) {
                    row = t.trie[node].row;
                    start = j;
                }
            }
            if (row >= 0)
                replace(start, i + 1, MarkupRef(row));
        } else if (c == u'*' || c == 0x0386 || (c >= 0x2013 && c <= 0x2026)) {
            for (const auto& single : t.singleRows) {
                if (single.first == c) {
                    replace(i, i + 1, MarkupRef(single.second));
                    break;
                }
            }
        }
    }
    out.append(p.sliced(copied));
    return out;
}

QString ReferencesToMarkup(QStringView paragraph)
{
    QString reduced;
    QStringView s = paragraph;
    if (paragraph.contains(MarkupRef(0))) {
        reduced = QuestionMarksBack(paragraph);
        s = reduced;
    }
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    qsizetype copied = 0;
    for (qsizetype i = s.indexOf(u'&'); i >= 0 && i < n; i = s.indexOf(u'&', i)) {
        int row = -1;
        qsizetype length = TableReferenceAt(s, i, &row);
        QStringView key;
        if (length != 0 && row != UnwrittenRow) {
            key = MarkupKey(row);
        } else {
            length = 0;
            for (int k = 0; k < LegacyReferenceCount && length == 0; ++k) {
                const LegacyReference& old = LegacyReferenceAt(k);
                if (s.sliced(i).startsWith(old.reference)) {
                    key = old.key;
                    length = old.reference.size();
                }
            }
        }
        if (length == 0) {
            ++i;
            continue;
        }
        out.append(s.sliced(copied, i - copied));
        out.append(key);
        i += length;
        copied = i;
    }
    out.append(s.sliced(copied));
    return out;
}

QString ToMonotonic(QStringView text)
{
    QString out = text.toString();
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u > FirstExtended - 1 && u <= FirstExtended + 254) {
            if (const char16_t mono = MonotonicEntry(u - (FirstExtended - 1)))
                c = QChar(mono);
        }
    }
    return out;
}

QString ToMarkup(QStringView line)
{
    const Lookups& t = Tables();
    QString out;
    out.reserve(line.size() + line.size() / 2);
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        int row = -1;
        if (u >= FirstExtended && u < FirstExtended + 256)
            row = t.letterRowByExtended[u - FirstExtended];
        else if (u >= 0x037E && u <= 0x03CB)
            row = OtherLetterRow(u);
        if (row >= 0)
            out += MarkupKey(row);
        else
            out += c;
    }
    return out;
}

QString ReferencesToCharacters(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        int row = -1;
        if (text[i] == u'&') {
            if (const qsizetype length = TableReferenceAt(text, i, &row)) {
                out += QChar(char16_t(MarkupCode(row)));
                i += length;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

int RowOfReferenceNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 4 || digits.front() == u'0')
        return -1;
    int code = 0;
    for (const QChar d : digits) {
        if (d < u'0' || d > u'9')
            return -1;
        code = code * 10 + (d.unicode() - u'0');
    }
    return code <= MaxCode ? Tables().rowByCode[code] : -1;
}

} // namespace veskara
