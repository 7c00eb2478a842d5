// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/text_box.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace common {
namespace {

// Turns each paragraph or line separator into LF and leaves every other character as it is, so
// "a", U+2029, "b" comes back as "a\nb". The copy taken by value is changed in place and returned.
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

TypedKeyFilter::TypedKeyFilter(QWidget& box, std::function<void(int key)> onTyped)
    : QObject(&box)
    , m_onTyped(std::move(onTyped))
{
    // The filter's parent is the box, so it is destroyed with the box. Because it is installed on
    // the box, eventFilter sees each of the box's events before the box does.
    box.installEventFilter(this);
}

namespace {

class CtrlTabLeaves : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, so the box never types a Tab for it. If no other control
    // can take Tab focus, the walk comes back to the box and the focus stays there.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->modifiers().testFlag(Qt::ControlModifier) ||
            (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
            return false;
        const bool forward =
            key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
        auto* box = static_cast<QWidget*>(watched);
        QWidget* next = box;
        // A do-while loop, so the box is never its own first candidate. The loop ends at the first
        // visible, enabled control that takes Tab focus, or back at the box.
        do {
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        } while (next != box &&
                 !(next->focusPolicy() & Qt::TabFocus && next->isVisible() && next->isEnabled()));
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

} // namespace

void LetCtrlTabLeave(QWidget& box)
{
    // Qt runs the most recently installed filter first. This filter therefore sees Ctrl+Tab before
    // any filter installed earlier.
    box.installEventFilter(new CtrlTabLeaves(&box));
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod: // a letter composed with a dead key comes without its press
        // A key pressed in the box clears the flag that setPressedElsewhere() set. From then on,
        // releases count as typing again.
        m_pressedElsewhere = false;
        break;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key sends repeats marked as auto-repeat, and only the final release is not one.
        // The callback therefore runs once per key.
        if (!key->isAutoRepeat() && !m_pressedElsewhere)
            m_onTyped(key->key());
        break;
    }
    default:
        break;
    }
    // The base result lets every event through, so the box still gets each key.
    return QObject::eventFilter(watched, event);
}

} // namespace common
