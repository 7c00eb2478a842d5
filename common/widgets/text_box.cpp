// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/text_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace common {
namespace {

QString WithLineFeeds(QString text)
{
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

} // namespace

QString BoxText(const QPlainTextEdit& box)
{
    return WithLineFeeds(box.document()->toRawText());
}

QString SelectedText(const QTextCursor& cursor)
{
    return WithLineFeeds(cursor.selectedText());
}

} // namespace common
