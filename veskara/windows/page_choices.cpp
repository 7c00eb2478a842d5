// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/page_choices.h"

#include "common/widgets/window_setup.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {

// Builds two group boxes under the parent widget and relays their choices as signals. The font
// group gets one radio button per row of PageFonts(), in that order, with the first checked. The
// method group gets a "Νέα" and a "Προσάρτηση" option, with "Νέα" checked. The object filters
// events on each font option and emits fontReleased only for a mouse release over it; a method
// click emits methodClicked. The position of an option in m_fontOptions is taken as its PageFont
// value, both here and in showFont().
PageChoices::PageChoices(QWidget* parent)
    : QObject(parent)
{
    m_fontGroup = Named(new QGroupBox(u"Γραμματοσειρά ISO"_s, parent), u"fontGroup"_s);
    auto* fonts = new QVBoxLayout(m_fontGroup);
    for (const PageFontRow& row : PageFonts()) {
        // The name uses the count so far, so the options are named fontOption0, fontOption1 and so
        // on, in table order.
        const QString name = u"fontOption"_s + QString::number(m_fontOptions.size());
        auto* option = Named(new QRadioButton(row.caption, m_fontGroup), name);
        fonts->addWidget(option);
        m_fontOptions.push_back(option);
    }
    // front() needs PageFonts() to have at least one row.
    m_fontOptions.front()->setChecked(true);

    m_methodGroup = Named(new QGroupBox(u"Μέθοδος"_s, parent), u"methodGroup"_s);
    auto* newPageOption = Named(new QRadioButton(u"Νέα"_s, m_methodGroup), u"newPageOption"_s);
    auto* appendOption = Named(new QRadioButton(u"Προσάρτηση"_s, m_methodGroup), u"appendOption"_s);
    newPageOption->setChecked(true);
    newPageOption->setAccessibleName(u"Νέα σελίδα"_s);
    appendOption->setAccessibleName(u"Προσάρτηση στη σελίδα"_s);
    auto* method = new QVBoxLayout(m_methodGroup);
    method->addWidget(newPageOption);
    method->addWidget(appendOption);

    // font options -> mouse releases
    for (QRadioButton* option : m_fontOptions)
        option->installEventFilter(this);
    // method options -> method
    connect(newPageOption, &QRadioButton::clicked, this, [this] { emit methodClicked(false); });
    connect(appendOption, &QRadioButton::clicked, this, [this] { emit methodClicked(true); });
}

void PageChoices::showFont(PageFont font)
{
    // The enum's value is used as the position in the table, so it must be below the number of
    // rows.
    m_fontOptions[std::size_t(font)]->setChecked(true);
}

bool PageChoices::eventFilter(QObject* watched, QEvent* event)
{
    // Moving the check with the keyboard brings no release, so it emits nothing here.
    if (event->type() == QEvent::MouseButtonRelease) {
        // The release comes to the option that took the press, also when the mouse has been
        // moved off it: only a release over the option counts.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (std::size_t i = 0; i < m_fontOptions.size(); ++i) {
            // The event's position and rect() are both in the option's own coordinates; a press on
            // fontOption1 let go beyond its left edge, at x = -5, emits nothing.
            if (watched == m_fontOptions[i] && m_fontOptions[i]->rect().contains(at))
                emit fontReleased(PageFont(i));
        }
    }
    // The release is still passed on, so the option handles it as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace veskara
