// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QList>
#include <QString>

namespace greeklish {

/// A stretch of a text that the conversions leave as written.
struct KeptText
{
    enum class Kind { Link, EmailAddress, Emoticon, Number };
    qsizetype start = 0;
    qsizetype length = 0;
    Kind kind = Kind::Link;

    qsizetype end() const { return start + length; }
    bool operator==(const KeptText& other) const
    {
        return start == other.start && length == other.length && kind == other.kind;
    }
};

/// What a Greeklish text holds that is no Greeklish, in the order of the text, none overlapping:
/// - links: from http://, https://, ftp://, mailto: or www. at the start of a word, and names
///   of sites (google.gr, site.com/page) ending in a common domain, up to the next space, less
///   the punctuation that ends a sentence after them;
/// - e-mail addresses (giorgos@gmail.com);
/// - emoticons standing on their own: xD, XD, xP, :P, :-), ;), :D, :'(, <3, ^_^, -_- and the
///   like, a mouth repeated (:))) too;
/// - numbers with their punctuation: digits with . , : / - between them (8:30, 12/05/2024,
///   3.50, 1,000), when they hold a digit other than 8: an 8 alone, or 8s alone, is a theta,
///   and digits that run into letters without punctuation are a word's (3ereis, 2day).
/// Linear in the text's length.
QList<KeptText> FindKeptText(QStringView text);

} // namespace greeklish
