// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/engine/conversions.h"

#include "veskara/engine/markup_tables.h"

#include <QHash>

#include <algorithm>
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

// Unicode normalisation in pieces. QString::normalized takes time in proportion to the square of
// what it is given where a letter carries a long run of marks (it sorts them by exchanging
// neighbours) and where many characters are decomposed or composed (each one moves the rest of
// the string). Normalisation never reaches across a character that has combining class 0 and
// composes with nothing before it, so the text is cut before such characters into segments (a
// letter and the marks that follow it), short segments are handed to Qt a few hundred
// characters at a time, and a long segment is normalised here: each character decomposed on its
// own, each run of marks put in canonical order by a stable sort, then composed from left to
// right as Unicode describes.
namespace {

// Characters handed to QString::normalized at once, and the length from which a segment is
// normalised here.
constexpr qsizetype NormalisedPiece = 256;
constexpr qsizetype LongSegment = 32;

enum class NormalForm { Composed, Decomposed };

QString::NormalizationForm QtForm(NormalForm form)
{
    return form == NormalForm::Composed ? QString::NormalizationForm_C
                                        : QString::NormalizationForm_D;
}

// The code point at `i` and the code units it takes; a lone surrogate stands for itself.
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype* size)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *size = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *size = 1;
    return c.unicode();
}

void AppendCodePoint(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(char16_t(c));
    }
}

// Whether normalisation may cut the text before `c`: it has combining class 0 and nothing before
// it composes with it. What composes with a character before it is a mark (most have a class of
// their own; the vowel signs of some Indic scripts have class 0) or a Hangul vowel or final jamo.
bool StartsSegment(char32_t c)
{
    if (c < 0x0300)
        return true;
    if (QChar::combiningClass(c) != 0 || (c >= 0x1161 && c <= 0x1175) ||
        (c >= 0x11A8 && c <= 0x11C2))
        return false;
    const QChar::Category category = QChar::category(c);
    return category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
        category != QChar::Mark_Enclosing;
}

struct Point
{
    char32_t code;
    uint8_t combiningClass;
};

// The character that the starter and the mark compose to, or 0. Composing the pair alone gives
// the same as composing it within its segment: the starter is what the marks before this one
// made of it, so its own decomposition is in canonical order before the mark.
char32_t Composite(char32_t starter, char32_t mark, QHash<quint64, char32_t>& known)
{
    if (QChar::isSurrogate(starter) || QChar::isSurrogate(mark))
        return 0;
    const quint64 key = (quint64(starter) << 32) | mark;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const char32_t pair[] = {starter, mark};
    const QList<uint> composed =
        QString::fromUcs4(pair, 2).normalized(QString::NormalizationForm_C).toUcs4();
    const char32_t composite = composed.size() == 1 ? char32_t(composed.front()) : 0;
    known.insert(key, composite);
    return composite;
}

void AppendNormalisedSegment(QString& out, QStringView segment, NormalForm form)
{
    std::vector<Point> points;
    points.reserve(segment.size());
    for (qsizetype i = 0; i < segment.size();) {
        qsizetype size = 1;
        const char32_t c = CodePointAt(segment, i, &size);
        i += size;
        if (QChar::decompositionTag(c) != QChar::Canonical) {
            points.push_back({c, QChar::combiningClass(c)});
            continue;
        }
        const QList<uint> decomposed =
            QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).toUcs4();
        for (const uint d : decomposed)
            points.push_back({d, QChar::combiningClass(d)});
    }

    // Canonical order: each run of marks with a class of their own sorted by class, marks of
    // one class keeping their order.
    const auto byClass = [](const Point& a, const Point& b) {
        return a.combiningClass < b.combiningClass;
    };
    for (auto run = points.begin(); run != points.end();) {
        if (run->combiningClass == 0) {
            ++run;
            continue;
        }
        auto end = run;
        while (end != points.end() && end->combiningClass != 0)
            ++end;
        if (!std::is_sorted(run, end, byClass))
            std::stable_sort(run, end, byClass);
        run = end;
    }

    if (form == NormalForm::Decomposed) {
        for (const Point& p : points)
            AppendCodePoint(out, p.code);
        return;
    }

    // Composition: each character joins the last starter unless a character left between them
    // has class 0 or a class as high as its own.
    QHash<quint64, char32_t> known;
    std::vector<Point> kept;
    kept.reserve(points.size());
    qsizetype starter = -1;
    int between = -1; // the class of the last character kept after the starter, -1 for none
    for (const Point& p : points) {
        if (starter >= 0 && (between < 0 || between < p.combiningClass)) {
            if (const char32_t composite = Composite(kept[starter].code, p.code, known)) {
                kept[starter].code = composite;
                continue;
            }
        }
        if (p.combiningClass == 0) {
            starter = qsizetype(kept.size());
            between = -1;
        } else {
            between = p.combiningClass;
        }
        kept.push_back(p);
    }
    for (const Point& p : kept)
        AppendCodePoint(out, p.code);
}

QString Normalised(QStringView text, NormalForm form)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype written = 0; // text before this is in `out`
    bool plain = true; // what is not yet written holds nothing that normalisation changes
    const auto writeUpTo = [&](qsizetype end) {
        const QStringView piece = text.sliced(written, end - written);
        if (plain)
            out += piece;
        else
            out += piece.toString().normalized(QtForm(form));
        written = end;
        plain = true;
    };
    qsizetype segment = 0;
    const auto endSegment = [&](qsizetype end) {
        if (end - segment > LongSegment) {
            writeUpTo(segment);
            AppendNormalisedSegment(out, text.sliced(segment, end - segment), form);
            written = end;
            plain = true;
        } else if (end - written >= NormalisedPiece) {
            writeUpTo(end);
        }
        segment = end;
    };
    for (qsizetype i = 0; i < text.size();) {
        qsizetype size = 1;
        const char32_t c = CodePointAt(text, i, &size);
        if (i > segment && StartsSegment(c))
            endSegment(i);
        plain = plain && c < 0x0300;
        i += size;
    }
    endSegment(text.size());
    writeUpTo(text.size());
    return out;
}

} // namespace

QString ComposedForm(QStringView text)
{
    return Normalised(text, NormalForm::Composed);
}

QString DecomposedForm(QStringView text)
{
    return Normalised(text, NormalForm::Decomposed);
}

} // namespace veskara
