// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/scripted_dialogs.h"

#include <QWidget>

namespace common {

// The dialog is recorded before whileMessageShown runs, so the hook already finds it in shown.
// Scripted answers are taken first in, first out. Once the queue is empty, YesNo and YesNoCancel
// give Yes, and any other buttons give Ok.
Answer ScriptedDialogs::message(const QString& text, const QString& caption, Buttons buttons,
                                Icon icon)
{
    shown.append({ShownDialog::Kind::Message, text, caption, buttons, icon, {}});
    if (whileMessageShown)
        whileMessageShown();
    if (!answers.isEmpty())
        return answers.dequeue();
    return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes
                                                                          : Answer::Ok;
}

// An input is recorded with OkCancel, no icon and its initial text in extra. An empty queue
// answers with an empty string, as a cancel.
QString ScriptedDialogs::input(const QString& prompt, const QString& caption,
                               const QString& initial)
{
    shown.append(
        {ShownDialog::Kind::Input, prompt, caption, Buttons::OkCancel, Icon::None, initial});
    return inputs.isEmpty() ? QString() : inputs.dequeue();
}

QString ScriptedDialogs::openFile(const QString& caption, const QString& filter)
{
    // The file dialog's caption goes into text, its caption field stays empty and its filter goes
    // into extra.
    shown.append({ShownDialog::Kind::OpenFile, caption, {}, Buttons::OkCancel, Icon::None, filter});
    return files.isEmpty() ? QString() : files.dequeue();
}

// It records through message, then stamps the window's object name on the last entry of shown.
Answer ScriptedDialogs::messageOver(QWidget& window, const QString& text, const QString& caption,
                                    Buttons buttons, Icon icon)
{
    const Answer answer = message(text, caption, buttons, icon);
    shown.last().over = window.objectName();
    return answer;
}

// A notice takes no scripted answer and does not run whileMessageShown. It is marked as not waited
// on.
void ScriptedDialogs::notice(const QString& text, const QString& caption, Icon icon)
{
    ShownDialog notice {ShownDialog::Kind::Message, text, caption, Buttons::Ok, icon, {}};
    notice.waited = false;
    shown.append(notice);
}

// Notices count here because they are recorded as Message entries. Input and file dialogs are left
// out.
QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownDialog& d : shown) {
        if (d.kind == ShownDialog::Kind::Message)
            texts.append(d.text);
    }
    return texts;
}

} // namespace common
