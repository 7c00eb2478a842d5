// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

namespace common {

/// The paragraph counter's caption: "Παράγραφοι = " and the number.
QString ParagraphCounterCaption(qsizetype paragraphs);

/// The question of "Σβήσιμο" (Yes: the whole page, No: its content, Cancel: nothing).
QString PageReleaseQuestion(const QString& pagePath);
/// Its two answers' buttons, named for what they delete.
QString PageReleaseWholeButton();
QString PageReleaseContentButton();

/// The message shown when the page file cannot be deleted (no quotes around the path).
QString DeleteFailedMessage(const QString& pagePath);

/// The editor's warning when no program can open its page outside.
QString NoBrowserMessage(const QString& pagePath);

} // namespace common
