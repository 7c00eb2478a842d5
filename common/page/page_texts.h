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

/// The message at start when another copy of the program holds the page (its process id when
/// known, 0 otherwise): this copy opens it read-only.
QString PageInUseMessage(const QString& pagePath, qint64 otherProcess);

/// The message at start when the page is something the program does not read or write (a FIFO,
/// a device, a folder, a file too large): this copy opens it read-only.
QString PageRefusedMessage(const QString& pagePath, const QString& reason);

/// The window's status line while the page is read-only.
QString ReadOnlyPageNotice(const QString& pagePath);

/// The window's status line while the page cannot be written (a full disk...): said once, and
/// the page is written again when there is room.
QString PageNotWrittenNotice(const QString& pagePath, const QString& reason);

} // namespace common
