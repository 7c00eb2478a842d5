// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPlainTextEdit;
class QWidget;
class QTextCursor;

namespace common {

/// The box's text as typed or loaded, with its line breaks as LF. QPlainTextEdit::toPlainText()
/// would also turn each no-break space into a plain one, which the engines take for a word
/// boundary and the pages would lose.
QString BoxText(const QPlainTextEdit& box);

/// The text selected by the cursor, kept as BoxText() keeps it.
QString SelectedText(const QTextCursor& cursor);

/// The keys the user types in a box: `onTyped` runs when a key pressed in the box is released
/// there, once for a key held down (its repeats do not count). A key pressed elsewhere can be
/// released in the box: the Return or Escape that answered a message box (which closes on the
/// press), or the Return that chose an item of a list that then sent the focus to the box. Its
/// release is not typing: after such a press the window calls setPressedElsewhere(), and the
/// box's next key of its own counts again.
class TypedKeyFilter : public QObject
{
public:
    /// Watches the box, which owns the filter.
    TypedKeyFilter(QWidget& box, std::function<void(int key)> onTyped);

    void setPressedElsewhere(bool pressedElsewhere = true)
    {
        m_pressedElsewhere = pressedElsewhere;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int key)> m_onTyped;
    bool m_pressedElsewhere = false;
};

/// Lets Ctrl+Tab and Ctrl+Shift+Tab take the focus out of an editing box that keeps Tab for
/// typing, to the next or the previous control of the window, as Qt's own text editors do.
/// Call it after the box's other key filters, so that the leaving key is no typing.
void LetCtrlTabLeave(QWidget& box);

} // namespace common
