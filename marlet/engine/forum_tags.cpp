// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "marlet/engine/forum_tags.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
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

// The tag table of the pages written before text was escaped, index 0 to 21.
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

// ---- The tags of today's forums ----

// What a tag is. The kinds that pair (an opening and a closing tag) come first.
enum class Kind {
    Bold,
    Italic,
    Underline,
    Strike,
    Center,
    Quote,
    Colour,
    Size,
    Link,
    List,
    PairCount, // the kinds above pair
    Item, // [*]
    Code, // [code]...[/code], whole
    BareLink, // [url]address[/url], whole
    Image, // [img]address[/img], whole
};

constexpr int PairKinds = int(Kind::PairCount);

enum class Role { Open, Close, Whole };

struct Tag
{
    qsizetype begin = 0; // the "[" of the tag, or of the whole
    qsizetype end = 0; // after its "]"
    Kind kind = Kind::Bold;
    Role role = Role::Open;
    bool shown = false; // written as HTML, not as text
    qsizetype argument = 0; // where the tag's value starts ("red", "5", the address, the name)
    qsizetype argumentEnd = 0;
    bool numbered = false; // [list=1]
};

struct SimpleTag
{
    QStringView name;
    Kind kind;
};

// The tags without a value, opening and closing.
constexpr std::array<SimpleTag, 10> SimpleTags = {{
    {u"b", Kind::Bold},
    {u"i", Kind::Italic},
    {u"u", Kind::Underline},
    {u"s", Kind::Strike},
    {u"center", Kind::Center},
    {u"quote", Kind::Quote},
    {u"list", Kind::List},
    {u"color", Kind::Colour},
    {u"size", Kind::Size},
    {u"url", Kind::Link},
}};

// The colour names of the previewer's colour list.
constexpr std::array<QStringView, 9> ColourNames = {
    u"black", u"red", u"orange", u"yellow", u"green", u"cyan", u"blue", u"magenta", u"brown"};

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsColour(QStringView value)
{
    if (value.size() == 7 && value[0] == u'#')
        return std::all_of(value.begin() + 1, value.end(), IsHexDigit);
    return std::find(ColourNames.begin(), ColourNames.end(), value) != ColourNames.end();
}

// An address that may become a link or a picture: http, https or mailto, with no space in it.
bool IsAddress(QStringView address)
{
    const bool scheme = address.startsWith(u"http://", Qt::CaseInsensitive) ||
        address.startsWith(u"https://", Qt::CaseInsensitive) ||
        address.startsWith(u"mailto:", Qt::CaseInsensitive);
    if (!scheme)
        return false;
    for (const QChar c : address) {
        if (c.isSpace() || c.unicode() < 0x20 || c == u'"' || c == u'<' || c == u'>')
            return false;
    }
    return true;
}

// The tag between "[" at `at` and "]" at `close` (no "[", "]" or line break between), or
// nothing when the text there is no tag. Tags made whole ([code], [url], [img]) are told apart
// by their caller.
std::optional<Tag> ReadTag(QStringView text, qsizetype at, qsizetype close)
{
    const QStringView body = text.sliced(at + 1, close - at - 1);
    Tag tag;
    tag.begin = at;
    tag.end = close + 1;
    if (body == u"*") {
        tag.kind = Kind::Item;
        tag.role = Role::Whole;
        return tag;
    }
    if (body == u"code") {
        tag.kind = Kind::Code;
        tag.role = Role::Whole;
        return tag;
    }
    if (body == u"img") {
        tag.kind = Kind::Image;
        tag.role = Role::Whole;
        return tag;
    }
    const bool closing = body.startsWith(u'/');
    const QStringView name = closing ? body.sliced(1) : body;
    const qsizetype equals = name.indexOf(u'=');
    const QStringView word = equals < 0 ? name : name.first(equals);
    const auto simple = std::find_if(SimpleTags.begin(), SimpleTags.end(),
                                     [word](const SimpleTag& t) { return t.name == word; });
    if (simple == SimpleTags.end())
        return std::nullopt;
    tag.kind = simple->kind;
    if (closing) {
        if (equals >= 0)
            return std::nullopt;
        tag.role = Role::Close;
        return tag;
    }
    tag.role = Role::Open;
    if (equals < 0) {
        switch (tag.kind) {
        case Kind::Colour:
        case Kind::Size:
            return std::nullopt;
        case Kind::Link:
            tag.kind = Kind::BareLink;
            tag.role = Role::Whole;
            return tag;
        default:
            return tag;
        }
    }
    const QStringView value = name.sliced(equals + 1);
    tag.argument = at + 1 + (closing ? 1 : 0) + equals + 1;
    tag.argumentEnd = close;
    switch (tag.kind) {
    case Kind::Quote:
        return value.isEmpty() ? std::nullopt : std::optional<Tag>(tag);
    case Kind::Colour:
        return IsColour(value) ? std::optional<Tag>(tag) : std::nullopt;
    case Kind::Size:
        return value.size() == 1 && value[0] >= u'1' && value[0] <= u'7' ? std::optional<Tag>(tag)
                                                                         : std::nullopt;
    case Kind::Link:
        return IsAddress(value) ? std::optional<Tag>(tag) : std::nullopt;
    case Kind::List:
        if (value != u"1")
            return std::nullopt;
        tag.numbered = true;
        return tag;
    default:
        return std::nullopt;
    }
}

bool EndsTagSearch(QChar c)
{
    return c == u'[' || c == u']' || c == u'\r' || c == u'\n';
}

// Every tag of the post, in order, with whether it is shown. One pass over the text, and one
// over the tags: each opening tag is pushed and popped at most once.
std::vector<Tag> FindTags(QStringView text)
{
    std::vector<Tag> tags;
    std::vector<size_t> open; // indexes of the opening tags not yet closed, innermost last
    std::array<qsizetype, PairKinds> openOfKind {};
    qsizetype noCodeCloseFrom = -1; // no "[/code]" at or after this place
    const qsizetype n = text.size();
    qsizetype at = text.indexOf(u'[');
    while (at >= 0 && at < n) {
        qsizetype close = at + 1;
        while (close < n && !EndsTagSearch(text[close]))
            ++close;
        if (close >= n || text[close] != u']') {
            // No tag here; the search goes on from the next "[" (perhaps the one that stopped it).
            at = close < n && text[close] == u'[' ? close : text.indexOf(u'[', close);
            continue;
        }
        std::optional<Tag> tag = ReadTag(text, at, close);
        if (!tag) {
            at = text.indexOf(u'[', close + 1);
            continue;
        }
        switch (tag->role) {
        case Role::Whole: {
            if (tag->kind == Kind::Item) {
                tags.push_back(*tag); // shown only inside a shown list; decided on writing
                break;
            }
            if (tag->kind == Kind::Code) {
                qsizetype end = -1;
                if (noCodeCloseFrom < 0 || at < noCodeCloseFrom) {
                    end = text.indexOf(u"[/code]", tag->end);
                    if (end < 0)
                        noCodeCloseFrom = tag->end;
                }
                if (end < 0)
                    break; // text
                tag->argument = tag->end;
                tag->argumentEnd = end;
                tag->end = end + 7;
                tag->shown = true;
                tags.push_back(*tag);
                at = text.indexOf(u'[', tag->end);
                continue;
            }
            // [url]address[/url] and [img]address[/img]: the address up to the next "[".
            const QStringView closer = tag->kind == Kind::Image ? u"[/img]" : u"[/url]";
            qsizetype end = tag->end;
            while (end < n && !EndsTagSearch(text[end]))
                ++end;
            if (end < n && text.sliced(end).startsWith(closer) &&
                IsAddress(text.sliced(tag->end, end - tag->end))) {
                tag->argument = tag->end;
                tag->argumentEnd = end;
                tag->end = end + closer.size();
                tag->shown = true;
                tags.push_back(*tag);
                at = text.indexOf(u'[', tag->end);
                continue;
            }
            break; // text
        }
        case Role::Open:
            open.push_back(tags.size());
            ++openOfKind[int(tag->kind)];
            tags.push_back(*tag);
            break;
        case Role::Close: {
            const int kind = int(tag->kind);
            if (openOfKind[kind] == 0)
                break; // closes nothing: text
            // The tags still open inside this pair stay text.
            while (tags[open.back()].kind != tag->kind) {
                --openOfKind[int(tags[open.back()].kind)];
                open.pop_back();
            }
            tags[open.back()].shown = true;
            --openOfKind[kind];
            open.pop_back();
            tag->shown = true;
            tags.push_back(*tag);
            break;
        }
        }
        at = text.indexOf(u'[', close + 1);
    }
    return tags;
}

void AppendEscaped(QString& out, QStringView text, bool attribute = false)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            if (attribute) {
                out += u"&quot;";
                break;
            }
            out += c;
            break;
        default:
            out += c;
        }
    }
}

constexpr QStringView QuoteOpen = u"<div style=\"background-color: #C0C0C0\">";
constexpr QStringView QuoteNameOpen = u"<cite>";
constexpr QStringView QuoteNameClose = u"</cite>: ";
constexpr QStringView BareLinkOpen = u"<a class=\"bare\" href=\"";
constexpr QStringView LinkOpen = u"<a href=\"";
constexpr QStringView ImageOpen = u"<img src=\"";
constexpr QStringView AttributeEnd = u"\">";

// The HTML of a shown tag.
void AppendHtml(QString& out, QStringView text, const Tag& tag)
{
    const QStringView argument = text.sliced(tag.argument, tag.argumentEnd - tag.argument);
    const bool close = tag.role == Role::Close;
    switch (tag.kind) {
    case Kind::Bold:
        out += close ? u"</b>" : u"<b>";
        return;
    case Kind::Italic:
        out += close ? u"</i>" : u"<i>";
        return;
    case Kind::Underline:
        out += close ? u"</u>" : u"<u>";
        return;
    case Kind::Strike:
        out += close ? u"</s>" : u"<s>";
        return;
    case Kind::Center:
        out += close ? u"</center>" : u"<center>";
        return;
    case Kind::Quote:
        if (close) {
            out += u"</div>";
            return;
        }
        out += QuoteOpen;
        if (tag.argumentEnd > tag.argument) {
            out += QuoteNameOpen;
            AppendEscaped(out, argument);
            out += QuoteNameClose;
        }
        return;
    case Kind::Colour:
        if (close) {
            out += u"</font>";
            return;
        }
        out += u"<font color=";
        out += argument;
        out += u'>';
        return;
    case Kind::Size:
        if (close) {
            out += u"</font>";
            return;
        }
        out += u"<font size=\"";
        out += argument;
        out += u"\">";
        return;
    case Kind::Link:
        if (close) {
            out += u"</a>";
            return;
        }
        out += LinkOpen;
        AppendEscaped(out, argument, true);
        out += AttributeEnd;
        return;
    case Kind::List:
        if (close)
            out += tag.numbered ? u"</ol>" : u"</ul>";
        else
            out += tag.numbered ? u"<ol>" : u"<ul>";
        return;
    case Kind::Item:
        out += u"<li>";
        return;
    case Kind::Code:
        out += u"<code>";
        AppendEscaped(out, argument);
        out += u"</code>";
        return;
    case Kind::BareLink:
        out += BareLinkOpen;
        AppendEscaped(out, argument, true);
        out += AttributeEnd;
        AppendEscaped(out, argument);
        out += u"</a>";
        return;
    case Kind::Image:
        out += ImageOpen;
        AppendEscaped(out, argument, true);
        out += AttributeEnd;
        return;
    case Kind::PairCount:
        return;
    }
}

// The text of an attribute or a name that AppendEscaped() wrote, as it was.
QString Unescaped(QStringView text);

} // namespace

QString TagsToHtml(QStringView post)
{
    std::vector<Tag> tags = FindTags(post);
    // A closing [/list] closes the kind of list its opening tag began: find it by pairing.
    {
        std::vector<size_t> lists;
        for (size_t k = 0; k < tags.size(); ++k) {
            if (tags[k].kind != Kind::List || !tags[k].shown)
                continue;
            if (tags[k].role == Role::Open) {
                lists.push_back(k);
            } else {
                tags[k].numbered = tags[lists.back()].numbered;
                lists.pop_back();
            }
        }
    }
    QString out;
    out.reserve(post.size() + post.size() / 4 + 16);
    qsizetype copied = 0;
    int listDepth = 0;
    for (const Tag& tag : tags) {
        bool shown = tag.shown;
        if (tag.kind == Kind::Item)
            shown = listDepth > 0;
        if (tag.kind == Kind::List && shown)
            listDepth += tag.role == Role::Open ? 1 : -1;
        if (!shown)
            continue; // written with the text around it
        AppendEscaped(out, post.sliced(copied, tag.begin - copied));
        AppendHtml(out, post, tag);
        copied = tag.end;
    }
    AppendEscaped(out, post.sliced(copied));
    return out;
}

namespace {

QString Unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            const QStringView rest = text.sliced(i);
            if (rest.startsWith(u"&amp;")) {
                out += u'&';
                i += 4;
                continue;
            }
            if (rest.startsWith(u"&lt;")) {
                out += u'<';
                i += 3;
                continue;
            }
            if (rest.startsWith(u"&gt;")) {
                out += u'>';
                i += 3;
                continue;
            }
            if (rest.startsWith(u"&quot;")) {
                out += u'"';
                i += 5;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

struct FixedFragment
{
    QStringView html;
    QStringView tag;
    Font font;
};

// The fragments without a value, and the tags they come from.
constexpr std::array<FixedFragment, 22> FixedFragments = {{
    {u"<b>", u"[b]", Font::None},
    {u"</b>", u"[/b]", Font::None},
    {u"<i>", u"[i]", Font::None},
    {u"</i>", u"[/i]", Font::None},
    {u"<u>", u"[u]", Font::None},
    {u"</u>", u"[/u]", Font::None},
    {u"<s>", u"[s]", Font::None},
    {u"</s>", u"[/s]", Font::None},
    {u"<center>", u"[center]", Font::None},
    {u"</center>", u"[/center]", Font::None},
    {u"</div>", u"[/quote]", Font::None},
    {u"</font>", u"", Font::Close},
    {u"</a>", u"[/url]", Font::None},
    {u"<ul>", u"[list]", Font::None},
    {u"<ol>", u"[list=1]", Font::None},
    {u"</ul>", u"[/list]", Font::None},
    {u"</ol>", u"[/list]", Font::None},
    {u"<li>", u"[*]", Font::None},
    {u"<code>", u"[code]", Font::None},
    {u"</code>", u"[/code]", Font::None},
    {u"<font size=\"", u"[size=", Font::OpenSize},
    {u"<font color=", u"[color=", Font::OpenColour},
}};

} // namespace

QString HtmlToTags(QStringView html)
{
    QString out;
    out.reserve(html.size());
    std::vector<Font> fonts; // the font fragments open, innermost last
    const qsizetype n = html.size();
    qsizetype copied = 0;
    qsizetype at = 0;
    const auto flushTo = [&](qsizetype end) {
        out += Unescaped(html.sliced(copied, end - copied));
    };
    while (at < n) {
        at = html.indexOf(u'<', at);
        if (at < 0)
            break;
        const QStringView rest = html.sliced(at);
        // The value fragments first: a link, a picture, a quote with or without a name.
        if (rest.startsWith(BareLinkOpen) || rest.startsWith(LinkOpen) ||
            rest.startsWith(ImageOpen)) {
            const bool bare = rest.startsWith(BareLinkOpen);
            const bool image = rest.startsWith(ImageOpen);
            const qsizetype valueAt = at +
                (bare        ? BareLinkOpen
                     : image ? ImageOpen
                             : LinkOpen)
                    .size();
            const qsizetype valueEnd = html.indexOf(AttributeEnd, valueAt);
            if (valueEnd >= 0) {
                flushTo(at);
                const QString value = Unescaped(html.sliced(valueAt, valueEnd - valueAt));
                if (image) {
                    out += u"[img]";
                    out += value;
                    out += u"[/img]";
                } else if (bare) {
                    out += u"[url]";
                } else {
                    out += u"[url=";
                    out += value;
                    out += u']';
                }
                at = copied = valueEnd + AttributeEnd.size();
                continue;
            }
        }
        if (rest.startsWith(QuoteOpen)) {
            flushTo(at);
            at = copied = at + QuoteOpen.size();
            const qsizetype nameEnd =
                html.sliced(at).startsWith(QuoteNameOpen) ? html.indexOf(QuoteNameClose, at) : -1;
            if (nameEnd >= 0) {
                const qsizetype nameAt = at + QuoteNameOpen.size();
                out += u"[quote=";
                out += Unescaped(html.sliced(nameAt, nameEnd - nameAt));
                out += u']';
                at = copied = nameEnd + QuoteNameClose.size();
            } else {
                out += u"[quote]";
            }
            continue;
        }
        const auto fixed =
            std::find_if(FixedFragments.begin(), FixedFragments.end(),
                         [rest](const FixedFragment& f) { return rest.startsWith(f.html); });
        if (fixed == FixedFragments.end()) {
            ++at;
            continue;
        }
        flushTo(at);
        at = copied = at + fixed->html.size();
        switch (fixed->font) {
        case Font::None:
            out += fixed->tag;
            break;
        case Font::Close:
            out += !fonts.empty() && fonts.back() == Font::OpenSize ? u"[/size]" : u"[/color]";
            if (!fonts.empty())
                fonts.pop_back();
            break;
        case Font::OpenSize:
        case Font::OpenColour: {
            // The value runs to the fragment's end: "5\">" or "red>".
            const QStringView end = fixed->font == Font::OpenSize ? u"\">" : u">";
            const qsizetype valueEnd = html.indexOf(end, at);
            if (valueEnd < 0) {
                out += fixed->tag;
                break;
            }
            out += fixed->tag;
            out += html.sliced(at, valueEnd - at);
            out += u']';
            at = copied = valueEnd + end.size();
            fonts.push_back(fixed->font);
            break;
        }
        }
    }
    flushTo(n);
    return out;
}

QString EarlierHtmlToTags(QStringView text)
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
