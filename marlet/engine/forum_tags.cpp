// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/engine/forum_tags.h"

#include <array>
#include <vector>

namespace marlet {
namespace {

// What a fragment does to the font fragments that are open while reading a page back.
enum class Font { None, OpenSize, OpenColour, Close };

struct Entry
{
    const char16_t* tag;
    const char16_t* html;
    Font font;
};

// The tag table, index 0 to 21.
constexpr std::array<Entry, 22> Entries = {{
    {u"[color=red]", u"<font color=red>", Font::OpenColour},
    {u"[b]", u"<b>", Font::None},
    {u"[i]", u"<i>", Font::None},
    {u"[u]", u"<u>", Font::None},
    {u"[quote]", u"<div style=\"background-color: #C0C0C0\">", Font::None},
    {u"[size=4]", u"<font size=\"4\">", Font::OpenSize},
    {u"[/color]", u"</font>", Font::Close},
    {u"[/b]", u"</b>", Font::None},
    {u"[/i]", u"</i>", Font::None},
    {u"[/u]", u"</u>", Font::None},
    {u"[/quote]", u"</div>", Font::None},
    {u"[/size]", u"</font>", Font::Close},
    {u"[color=yellow]", u"<font color=yellow>", Font::OpenColour},
    {u"[color=blue]", u"<font color=blue>", Font::OpenColour},
    {u"[color=green]", u"<font color=green>", Font::OpenColour},
    {u"[color=brown]", u"<font color=brown>", Font::OpenColour},
    {u"[color=magenta]", u"<font color=magenta>", Font::OpenColour},
    {u"[size=5]", u"<font size=\"5\">", Font::OpenSize},
    {u"[size=6]", u"<font size=\"6\">", Font::OpenSize},
    {u"[size=7]", u"<font size=\"7\">", Font::OpenSize},
    {u"[color=cyan]", u"<font color=cyan>", Font::OpenColour},
    {u"[color=orange]", u"<font color=orange>", Font::OpenColour},
}};

constexpr int ColourClose = 6;
constexpr int SizeClose = 11;

struct Tables
{
    QStringList tags;
    QStringList html;
};

const Tables& TheTables()
{
    static const Tables tables = [] {
        Tables t;
        for (const Entry& e : Entries) {
            t.tags.append(QString::fromUtf16(e.tag));
            t.html.append(QString::fromUtf16(e.html));
        }
        return t;
    }();
    return tables;
}

// The index of the table entry whose `key` (tag or fragment) starts at `at`, or -1. Every tag
// starts with "[" and has "]" only at its end, every fragment starts with "<" and has ">" only
// at its end, so two keys never match at one place and occurrences never overlap: one scan from
// left to right finds exactly what a table-ordered search-and-replace would.
int MatchAt(QStringView text, qsizetype at, const QStringList& keys)
{
    const QStringView rest = text.mid(at);
    if (rest.size() < 2)
        return -1;
    const QChar second = rest[1];
    for (int k = 0; k < int(keys.size()); ++k) {
        const QString& key = keys[k];
        if (key.at(1) == second && rest.startsWith(key))
            return k;
    }
    return -1;
}

} // namespace

QString TagConverter::convertLine(QStringView line)
{
    const Tables& t = TheTables();
    qsizetype at = line.indexOf(u'[');
    if (at < 0)
        return line.toString();
    QString out;
    out.reserve(line.size() + line.size() / 2 + 16);
    qsizetype copied = 0;
    while (at >= 0) {
        const int k = MatchAt(line, at, t.tags);
        bool replace = k >= 0;
        switch (k < 0 ? Font::None : Entries[k].font) {
        case Font::OpenSize:
        case Font::OpenColour:
            m_openSizes.push_back(Entries[k].font == Font::OpenSize);
            break;
        case Font::Close:
            replace = !m_openSizes.empty() && m_openSizes.back() == (k == SizeClose);
            if (replace)
                m_openSizes.pop_back();
            break;
        case Font::None:
            break;
        }
        if (!replace) {
            at = line.indexOf(u'[', at + 1);
            continue;
        }
        out.append(line.mid(copied, at - copied));
        out.append(t.html[k]);
        copied = at + t.tags[k].size();
        at = line.indexOf(u'[', copied);
    }
    out.append(line.mid(copied));
    return out;
}

QString TagsToHtml(QStringView line)
{
    return TagConverter().convertLine(line);
}

QString HtmlToTags(QStringView text)
{
    const Tables& t = TheTables();
    qsizetype at = text.indexOf(u'<');
    if (at < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    std::vector<Font> open; // the font fragments not yet closed, innermost last
    while (at >= 0) {
        int k = MatchAt(text, at, t.html);
        if (k < 0) {
            at = text.indexOf(u'<', at + 1);
            continue;
        }
        switch (Entries[k].font) {
        case Font::OpenSize:
        case Font::OpenColour:
            open.push_back(Entries[k].font);
            break;
        case Font::Close:
            k = ColourClose; // also when it closes nothing
            if (!open.empty()) {
                if (open.back() == Font::OpenSize)
                    k = SizeClose;
                open.pop_back();
            }
            break;
        case Font::None:
            break;
        }
        out.append(text.mid(copied, at - copied));
        out.append(t.tags[k]);
        copied = at + t.html[k].size();
        at = text.indexOf(u'<', copied);
    }
    out.append(text.mid(copied));
    return out;
}

} // namespace marlet
