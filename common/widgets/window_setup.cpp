// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/widgets/window_setup.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <set>

namespace common {

namespace {

/// The letter a character is typed as with Alt: its capital, without accents.
QChar ShortcutLetter(QChar c)
{
    QChar letter = c.toUpper();
    if (letter.decompositionTag() == QChar::Canonical)
        letter = letter.decomposition().at(0);
    return letter;
}

/// Presses `button` as its own shortcut does: it is clicked, and the focus stays where it is.
void PressByShortcut(QAbstractButton* button)
{
    if (button->isVisible() && button->isEnabled())
        button->animateClick();
}

} // namespace

int LatinKeyOfGreekLetter(QChar greek)
{
    // The standard Greek layout, capital by capital from Α to Ω.
    static const char latin[] = "ABGDEZHUIKLMNJOPRSTYFXCV";
    const char16_t first = u'Α';
    const char16_t code = greek.unicode();
    if (code < first || code > u'Ω' || code == 0x3A2) // no capital final sigma
        return 0;
    const int index = code - first - (code > 0x3A2 ? 1 : 0);
    return Qt::Key_A + (latin[index] - 'A');
}

int ShortcutLetterIndex(const QString& caption, const QKeySequence& shortcut)
{
    if (shortcut.isEmpty() || shortcut[0].keyboardModifiers() != Qt::AltModifier)
        return -1;
    const QChar key(char16_t(shortcut[0].key()));
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (ShortcutLetter(caption.at(i)) == key)
            return int(i);
    }
    return -1;
}

void GiveAltShortcuts(QWidget& window)
{
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    std::set<QChar> taken;
    for (const QAbstractButton* button : buttons) {
        const QKeySequence own = button->shortcut();
        if (!own.isEmpty())
            taken.insert(QChar(own[0].key()).toUpper());
    }
    for (QAbstractButton* button : buttons) {
        if (!button->shortcut().isEmpty())
            continue;
        for (const QChar c : button->text()) {
            const QChar letter = ShortcutLetter(c);
            if (!letter.isLetter() || !taken.insert(letter).second)
                continue;
            button->setShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())));
            break;
        }
    }

    // The same keys with another layout active. A Latin letter that a button of the window
    // takes for itself stays that button's.
    auto latinFree = [&taken](int key) { return key != 0 && !taken.count(QChar(char16_t(key))); };
    for (QAbstractButton* button : buttons) {
        const QKeySequence own = button->shortcut();
        if (own.isEmpty() || own[0].keyboardModifiers() != Qt::AltModifier)
            continue;
        const int latin = LatinKeyOfGreekLetter(QChar(char16_t(own[0].key())));
        if (!latinFree(latin))
            continue;
        auto* alias = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(latin)), button);
        alias->setContext(Qt::WindowShortcut);
        QObject::connect(alias, &QShortcut::activated, button,
                         [button] { PressByShortcut(button); });
    }
}

QSize FittingSize(QSize wanted, const QRect& available, QSize frame)
{
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    return wanted.boundedTo(room);
}

void ResizeToFitScreen(QWidget& window, QSize wanted)
{
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    // The frame is only known once the window is shown; its usual size comes from the style.
    const QStyle* style = window.style();
    const int border = 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const QSize frame(border,
                      border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const QRect available = screen->availableGeometry();
    const QSize size = FittingSize(wanted, available, frame);
    window.resize(size);
    // A window cut down to the screen has no room left for the desktop's cascade: it would
    // be placed partly off the screen, so it is put in the middle of the free area.
    if (window.isWindow() && size != wanted) {
        const QSize outer = window.size() + frame;
        window.move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                    available.top() + std::max(0, (available.height() - outer.height()) / 2));
    }
}

} // namespace common
