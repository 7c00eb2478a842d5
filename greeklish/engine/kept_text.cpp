// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greeklish/engine/kept_text.h"

#include <array>

namespace greeklish {
namespace {

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetterOrDigit(char16_t c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

// A letter or digit of any script: what a word is made of.
bool IsWordCharacter(char16_t c)
{
    if (c < 0x80)
        return IsAsciiLetterOrDigit(c);
    return QChar::isLetterOrNumber(char32_t(c)) || QChar::isMark(char32_t(c));
}

char16_t Lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Whether the text at `at` starts with `prefix` (small ASCII letters and signs), in any case.
bool StartsWithAnyCase(QStringView text, qsizetype at, QStringView prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (Lower(text[at + i].unicode()) != prefix[i].unicode())
            return false;
    }
    return true;
}

// The characters of an e-mail address before its @.
struct MailboxTable
{
    std::array<bool, 128> characters {};
    constexpr MailboxTable()
    {
        for (char16_t a = 0; a < 128; ++a)
            characters[a] = (a >= u'a' && a <= u'z') || (a >= u'A' && a <= u'Z') ||
                (a >= u'0' && a <= u'9') || a == u'.' || a == u'_' || a == u'%' || a == u'+' ||
                a == u'-';
    }
};
constexpr MailboxTable Mailbox;

bool IsMailboxCharacter(char16_t c)
{
    return c < 128 && Mailbox.characters[c];
}

bool IsHostCharacter(char16_t c)
{
    return IsAsciiLetterOrDigit(c) || c == u'.' || c == u'-';
}

// Where a link that starts at `start` ends: at the next space or quote, less the punctuation
// that ends a sentence after it and a closing bracket that it did not open.
qsizetype LinkEnd(QStringView text, qsizetype start)
{
    qsizetype end = start;
    qsizetype openBrackets = 0;
    for (; end < text.size(); ++end) {
        const char16_t c = text[end].unicode();
        if (QChar::isSpace(char32_t(c)) || c == u'"' || c == u'<' || c == u'>' || c == u'«' ||
            c == u'»')
            break;
        openBrackets += c == u'(' ? 1 : c == u')' ? -1 : 0;
    }
    while (end > start) {
        const char16_t last = text[end - 1].unicode();
        if (last == u')' && openBrackets < 0) {
            ++openBrackets;
            --end;
        } else if (last == u'.' || last == u',' || last == u';' || last == u':' || last == u'!' ||
                   last == u'?' || last == u'\'') {
            --end;
        } else {
            break;
        }
    }
    return end;
}

// The domains that a site's name ends in, for names written without http:// or www.
bool IsCommonDomain(QStringView label)
{
    static const char16_t* const Domains[] = {u"com", u"gr",  u"org", u"net",  u"eu",
                                              u"io",  u"edu", u"gov", u"info", u"uk"};
    if (label.size() < 2 || label.size() > 4)
        return false;
    for (const char16_t* domain : Domains) {
        const QStringView name(domain);
        if (name.size() == label.size() && StartsWithAnyCase(label, 0, name))
            return true;
    }
    return false;
}

// The end of a host name that starts at `start` (labels of letters, digits and hyphens joined by
// dots), and whether its last label is all letters, two or more.
struct Host
{
    qsizetype end = 0;
    qsizetype dots = 0;
    qsizetype lastLabel = 0; // where the last label starts
};

Host ReadHost(QStringView text, qsizetype start)
{
    Host host;
    qsizetype end = start;
    while (end < text.size() && IsHostCharacter(text[end].unicode()))
        ++end;
    while (end > start && (text[end - 1] == u'.' || text[end - 1] == u'-'))
        --end;
    host.end = end;
    host.lastLabel = start;
    for (qsizetype i = start; i < end; ++i) {
        if (text[i] == u'.') {
            // Two dots in a row end the name.
            if (i + 1 < end && text[i + 1] == u'.') {
                host.end = i;
                break;
            }
            ++host.dots;
            host.lastLabel = i + 1;
        }
    }
    return host;
}

bool EndsInLetters(QStringView text, const Host& host)
{
    if (host.dots == 0 || host.end - host.lastLabel < 2)
        return false;
    for (qsizetype i = host.lastLabel; i < host.end; ++i) {
        if (!IsAsciiLetter(text[i].unicode()))
            return false;
    }
    return true;
}

// An e-mail address or a site's name that starts at `start`, or 0.
qsizetype AddressLength(QStringView text, qsizetype start, KeptText::Kind& kind)
{
    qsizetype at = start;
    bool dot = false;
    for (; at < text.size() && IsMailboxCharacter(text[at].unicode()); ++at)
        dot |= text[at] == u'.';
    // Most words are neither: no @ after them and no dot in them.
    if (!dot && !(at < text.size() && text[at] == u'@'))
        return 0;
    if (at < text.size() && text[at] == u'@' && at > start) {
        const Host host = ReadHost(text, at + 1);
        if (EndsInLetters(text, host)) {
            kind = KeptText::Kind::EmailAddress;
            return host.end - start;
        }
        return 0;
    }
    const Host host = ReadHost(text, start);
    if (!EndsInLetters(text, host) ||
        !IsCommonDomain(text.mid(host.lastLabel, host.end - host.lastLabel)))
        return 0;
    // A letter or digit right after the name makes it something else (file.gr2, site.com@).
    if (host.end < text.size() &&
        (IsWordCharacter(text[host.end].unicode()) || text[host.end] == u'@' ||
         text[host.end] == u'_'))
        return 0;
    // Its first label has at least two letters or digits: "a.gr" is no site.
    if (text.indexOf(u'.', start) - start < 2)
        return 0;
    kind = KeptText::Kind::Link;
    if (host.end < text.size() && text[host.end] == u'/')
        return LinkEnd(text, host.end) - start;
    return host.end - start;
}

bool IsNumberSeparator(char16_t c)
{
    return c == u'.' || c == u',' || c == u':' || c == u'/' || c == u'-';
}

// A number that starts at `start`, or 0.
qsizetype NumberLength(QStringView text, qsizetype start)
{
    qsizetype at = start;
    bool otherThanEight = false, separated = false;
    while (at < text.size()) {
        const char16_t c = text[at].unicode();
        if (IsAsciiDigit(c)) {
            otherThanEight |= c != u'8';
            ++at;
        } else if (IsNumberSeparator(c) && at + 1 < text.size() &&
                   IsAsciiDigit(text[at + 1].unicode())) {
            separated = true;
            ++at;
        } else {
            break;
        }
    }
    // Digits that run into letters are a word's (3ereis is ξέρεις); a time or a price may
    // carry its unit (8:30pm, 3.5km).
    if (!separated && at < text.size() && IsWordCharacter(text[at].unicode()))
        return 0;
    return otherThanEight ? at - start : 0;
}

// The mouths of the emoticons with eyes :, ; or =.
bool IsMouth(char16_t c)
{
    return QStringView(u")(DPpOo/\\|*3][@$SsXxb>{}").contains(QChar(c));
}

// An emoticon that starts at `start`, or 0. `wordBefore` tells whether a letter or digit stands
// right before it: an emoticon that starts with a letter stands on its own, one with eyes of
// punctuation may follow a word (ela:P).
qsizetype EmoticonLength(QStringView text, qsizetype start, bool wordBefore)
{
    const qsizetype n = text.size();
    auto at = [&](qsizetype i) { return i < n ? text[i].unicode() : char16_t(0); };
    // The emoticon ends where no letter or digit follows.
    auto ends = [&](qsizetype end) { return end == n || !IsWordCharacter(at(end)) ? end : 0; };
    const char16_t c = at(start);
    if (wordBefore && IsAsciiLetter(c))
        return 0;
    // xD, XD, xP, XP, xDDD
    if ((c == u'x' || c == u'X') &&
        (at(start + 1) == u'D' || at(start + 1) == u'P' || at(start + 1) == u'p')) {
        qsizetype end = start + 2;
        while (at(end) == at(start + 1))
            ++end;
        const qsizetype found = ends(end);
        return found ? found - start : 0;
    }
    // :) :-) :'( ;P =D :)))
    if (c == u':' || c == u';' || c == u'=') {
        qsizetype mouth = start + 1;
        if (at(mouth) == u'-' || at(mouth) == u'\'' || at(mouth) == u'^')
            ++mouth;
        if (!IsMouth(at(mouth)))
            return 0;
        qsizetype end = mouth + 1;
        while (at(end) == at(mouth))
            ++end;
        // A mouth that is a letter or digit stands at a word's end.
        if (IsAsciiLetterOrDigit(at(mouth))) {
            const qsizetype found = ends(end);
            return found ? found - start : 0;
        }
        return end - start;
    }
    // <3 </3
    if (c == u'<') {
        qsizetype heart = start + 1;
        if (at(heart) == u'/')
            ++heart;
        if (at(heart) != u'3')
            return 0;
        const qsizetype found = ends(heart + 1);
        return found ? found - start : 0;
    }
    // ^^ ^_^ -_- o_O O_o T_T
    if (at(start + 1) != u'_' && !(c == u'^' && at(start + 1) == u'^'))
        return 0;
    static const char16_t* const Faces[] = {u"^_^", u"^^",  u"-_-", u"o_O",
                                            u"O_o", u"o_o", u"O_O", u"T_T"};
    for (const char16_t* face : Faces) {
        const QStringView shape(face);
        if (text.mid(start).startsWith(shape)) {
            const qsizetype found = ends(start + shape.size());
            return found ? found - start : 0;
        }
    }
    return 0;
}

// The characters that a link, an address, an emoticon or a number starts with.
struct StartTable
{
    std::array<bool, 128> starts {};
    constexpr StartTable()
    {
        for (char16_t a = 0; a < 128; ++a)
            starts[a] = (a >= u'a' && a <= u'z') || (a >= u'A' && a <= u'Z') ||
                (a >= u'0' && a <= u'9') || a == u':' || a == u';' || a == u'=' || a == u'<' ||
                a == u'^' || a == u'-';
    }
};
constexpr StartTable KeptTextStarts;

bool MayStartKeptText(char16_t c)
{
    return c < 128 && KeptTextStarts.starts[c];
}

} // namespace

QList<KeptText> FindKeptText(QStringView text)
{
    // Each way of reading starts only where its kind of text starts (a link after no letter,
    // digit or sign of an address; a number after no digit), so that each character is read a
    // bounded number of times.
    QList<KeptText> kept;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (!MayStartKeptText(c)) {
            ++i;
            continue;
        }
        const char16_t before = i > 0 ? text[i - 1].unicode() : 0;
        const bool wordBefore = before != 0 && IsWordCharacter(before);
        // Nothing starts inside a word but an emoticon of signs.
        if (wordBefore && IsAsciiLetterOrDigit(c)) {
            ++i;
            continue;
        }
        const bool addressBefore =
            before != 0 && (IsMailboxCharacter(before) || before == u'@' || before == u'/');
        qsizetype length = 0;
        KeptText::Kind kind = KeptText::Kind::Link;
        if (IsAsciiLetter(c) && !wordBefore && !addressBefore) {
            static const char16_t* const Schemes[] = {u"http://", u"https://", u"ftp://",
                                                      u"mailto:", u"www."};
            const char16_t first = Lower(c);
            const bool mayHaveScheme =
                first == u'h' || first == u'f' || first == u'm' || first == u'w';
            for (const char16_t* scheme : Schemes) {
                if (!mayHaveScheme)
                    break;
                const QStringView prefix(scheme);
                if (StartsWithAnyCase(text, i, prefix)) {
                    const qsizetype end = LinkEnd(text, i);
                    if (end > i + prefix.size())
                        length = end - i;
                    break;
                }
            }
            // An address has a sign of its own after its first letters and digits.
            qsizetype wordEnd = i + 1;
            while (wordEnd < n && IsAsciiLetterOrDigit(text[wordEnd].unicode()))
                ++wordEnd;
            if (length == 0 && wordEnd < n &&
                (IsMailboxCharacter(text[wordEnd].unicode()) || text[wordEnd] == u'@'))
                length = AddressLength(text, i, kind);
        } else if (IsAsciiDigit(c) && !wordBefore &&
                   !(IsNumberSeparator(before) && i > 1 && IsAsciiDigit(text[i - 2].unicode()))) {
            // A mailbox or a site may start with a digit (2020@site.gr).
            if (!addressBefore)
                length = AddressLength(text, i, kind);
            if (length == 0) {
                length = NumberLength(text, i);
                kind = KeptText::Kind::Number;
            }
        }
        // No emoticon after a digit, nor after θ, which Greeklish writes as the digit 8: the
        // Greeklish of a text keeps the same stretches as the text.
        const bool digitBefore = IsAsciiDigit(before) || before == u'θ' || before == u'Θ';
        if (length == 0 && !digitBefore) {
            length = EmoticonLength(text, i, wordBefore);
            kind = KeptText::Kind::Emoticon;
        }
        if (length > 0) {
            kept.append({i, length, kind});
            i += length;
        } else {
            // The rest of a word of Latin letters and digits starts nothing.
            ++i;
            if (IsAsciiLetterOrDigit(c)) {
                while (i < n && IsAsciiLetterOrDigit(text[i].unicode()))
                    ++i;
            }
        }
    }
    return kept;
}

} // namespace greeklish
