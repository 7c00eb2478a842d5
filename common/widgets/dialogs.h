// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QMessageBox;
class QWidget;

namespace common {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No };

/// Every message box, input box and file dialog of a program goes through this seam, so that
/// tests can answer them without a modal window.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// Shows a message and returns the button the user chose (Cancel, or No when there is no
    /// Cancel, when the box is closed without a choice).
    virtual Answer message(const QString& text, const QString& caption, Buttons buttons,
                           Icon icon) = 0;

    /// The same message, standing over `window` (a secondary window whose message it is) rather
    /// than over the program's main window.
    virtual Answer messageOver(QWidget& window, const QString& text, const QString& caption,
                               Buttons buttons, Icon icon)
    {
        Q_UNUSED(window);
        return message(text, caption, buttons, icon);
    }

    /// Asks a question whose two answers are buttons named for what they do, `yes` and `no`,
    /// beside Cancel; returns Yes, No or Cancel (Cancel when the box is closed without a choice).
    virtual Answer choose(const QString& text, const QString& caption, const QString& yes,
                          const QString& no)
    {
        Q_UNUSED(yes);
        Q_UNUSED(no);
        return message(text, caption, Buttons::YesNoCancel, Icon::None);
    }

    /// Shows a message with an OK button and returns at once: the program goes on, and its
    /// windows can be used and closed, while the message stands.
    virtual void notice(const QString& text, const QString& caption, Icon icon)
    {
        message(text, caption, Buttons::Ok, icon);
    }
    /// Asks for a line of text; returns the empty string when the user cancels.
    virtual QString input(const QString& prompt, const QString& caption,
                          const QString& initial) = 0;

    /// Asks for an existing file to open; `filter` is in Qt's form ("Text (*.txt)"). Returns
    /// the chosen path, or the empty string when the user cancels.
    virtual QString openFile(const QString& caption, const QString& filter) = 0;
};

/// The message box WidgetDialogs::message shows, made but not yet shown; its escape button is
/// the answer of a box closed without a choice.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            Buttons buttons, Icon icon, QWidget* parent);

/// The real dialogs, modal over `parent`.
class WidgetDialogs : public Dialogs
{
public:
    explicit WidgetDialogs(QWidget* parent = nullptr)
        : m_parent(parent)
    { }
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer message(const QString& text, const QString& caption, Buttons buttons,
                   Icon icon) override;
    Answer messageOver(QWidget& window, const QString& text, const QString& caption,
                       Buttons buttons, Icon icon) override;
    void notice(const QString& text, const QString& caption, Icon icon) override;
    Answer choose(const QString& text, const QString& caption, const QString& yes,
                  const QString& no) override;
    QString input(const QString& prompt, const QString& caption, const QString& initial) override;
    QString openFile(const QString& caption, const QString& filter) override;

private:
    Answer ask(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
               Icon icon, const QString& yes = {}, const QString& no = {});

    QWidget* m_parent;
};

} // namespace common
