// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/page/page_fonts.h"

#include <QObject>

#include <vector>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace veskara {

/// The font group ("Γραμματοσειρά ISO"), one option per row of the page font table
/// ("fontOption0", "fontOption1"...), and the method group: a new page each time ("Νέα") or
/// appended to the page ("Προσάρτηση").
class PageChoices : public QObject
{
    Q_OBJECT
public:
    explicit PageChoices(QWidget* parent);

    QGroupBox* fontGroup() const { return m_fontGroup; }
    QGroupBox* methodGroup() const { return m_methodGroup; }

    /// Checks the font's option, as if it had been chosen, without a signal.
    void showFont(PageFont font);

signals:
    /// A mouse button was let go over a font's option: only that chooses a font, the keyboard
    /// merely moves the check.
    void fontReleased(PageFont font);
    /// A method's option was clicked: `append` for "Προσάρτηση", false for "Νέα".
    void methodClicked(bool append);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* m_fontGroup;
    /// In the order of PageFonts().
    std::vector<QRadioButton*> m_fontOptions;
    QGroupBox* m_methodGroup;
};

} // namespace veskara
