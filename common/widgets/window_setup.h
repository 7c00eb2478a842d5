// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QKeySequence>
#include <QSize>
#include <QString>

class QObject;
class QRect;
class QWidget;

// What every window of the suite does while it builds itself: name the controls that tests and
// style sheets look up, and take a size that fits the screen it opens on.
namespace common {

/// Gives `control` its object name and returns it, so that a control can be made, named and
/// kept in one statement: `m_convertButton = Named(new QPushButton(...), u"convertButton"_s)`.
template<typename Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

/// Gives every button of `window` (push buttons, check boxes, option buttons) that has no
/// shortcut yet an Alt shortcut: the first letter of its caption that no button before it has
/// taken, in the order the buttons were made. The captions stay exactly as they are; the
/// letter is underlined as Qt underlines mnemonics (see KeyboardStyle).
/// A Greek letter is also reached with Alt and the key that carries it on the Greek layout
/// while another layout is active (Alt+M for Μ, Alt+U for Θ), unless a button of the window
/// takes that Latin letter for itself.
void GiveAltShortcuts(QWidget& window);

/// The key of the Latin layouts that carries the capital Greek letter `greek` on the Greek
/// layout (Qt::Key_U for Θ), or 0 for a character that is not one of the 24 letters.
int LatinKeyOfGreekLetter(QChar greek);

/// Where the underline of the Alt shortcut `shortcut` goes in `caption`: the index of the first
/// letter that is typed with that key (an accented letter is typed as its plain one), or -1.
int ShortcutLetterIndex(const QString& caption, const QKeySequence& shortcut);

/// The size of a window that would like `wanted` on a screen whose free area (without panels
/// and docks) is `available`: each side at most the free area's, less `frame` for the title
/// bar and borders the desktop adds around the window.
QSize FittingSize(QSize wanted, const QRect& available, QSize frame);

/// Resizes the window to `wanted`, or to less where the screen it opens on is smaller (see
/// FittingSize), and a window cut down so is placed in the middle of that free area. A window
/// whose layout needs more than the screen has stays at that minimum.
void ResizeToFitScreen(QWidget& window, QSize wanted);

} // namespace common
