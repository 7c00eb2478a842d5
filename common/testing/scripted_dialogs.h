// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/dialogs.h"
#include "common/widgets/shell.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QUrl>

#include <functional>

namespace common {

/// A dialog as a test saw it.
struct ShownDialog
{
    enum class Kind { Message, Input, OpenFile };
    Kind kind = Kind::Message;
    QString text; // the message, the input prompt or the file dialog's caption
    QString caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString extra; // the input box's initial text, the file dialog's filter
    QString over; // the object name of the window a message stands over, when not the main one
    bool waited = true; // false for a notice, which the program did not wait on
};

/// Dialogs for tests: records what was shown and answers as scripted, never blocking. An
/// unscripted message is answered with its first button (OK or Yes); an unscripted input or
/// file dialog as if cancelled.
class ScriptedDialogs : public Dialogs
{
public:
    QList<ShownDialog> shown;
    QQueue<Answer> answers;
    QQueue<QString> inputs;
    QQueue<QString> files;
    /// Runs while a message is shown, as events that come while a real box waits would.
    std::function<void()> whileMessageShown;

    Answer message(const QString& text, const QString& caption, Buttons buttons,
                   Icon icon) override;
    Answer messageOver(QWidget& window, const QString& text, const QString& caption,
                       Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& caption, const QString& initial) override;
    QString openFile(const QString& caption, const QString& filter) override;
    void notice(const QString& text, const QString& caption, Icon icon) override;

    /// The texts of the messages shown so far, in order.
    QStringList messageTexts() const;
};

/// A shell for tests: records every address and answers with `accept`.
class RecordingShell : public Shell
{
public:
    QList<QUrl> opened;
    bool accept = true;
    bool open(const QUrl& address) override
    {
        opened.append(address);
        return accept;
    }
};

} // namespace common
