// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/clipboard_panel.h"

#include "common/browser/browser.h"
#include "common/core/line_breaks.h"
#include "common/widgets/text_box.h"
#include "common/widgets/window_setup.h"
#include "veskara/editing/editor_page.h"
#include "veskara/engine/conversions.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using common::Named;

namespace veskara {
namespace {

/// A font for boxes that show polytonic letters.
QFont PolytonicFont(const QFont& base)
{
    // Copies the base font, swaps in the polytonic fallback family only when one is found
    // (otherwise the base family stays), and always enlarges it by two points: a 10-point base
    // gives a 12-point font.
    QFont font = base;
    const QString family = common::PolytonicFallbackFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(base.pointSize() + 2);
    return font;
}

} // namespace

ClipboardPanel::ClipboardPanel(QWidget* parent)
    : QObject(parent)
{
    // The group, not this QObject, is what the window's layouts take; both have the same parent,
    // so they live and die together.
    m_group = Named(new QGroupBox(u"Μονοτονικό"_s, parent), u"clipboardGroup"_s);
    m_clipboardBox = Named(new QPlainTextEdit(m_group), u"clipboardBox"_s);
    // The font comes from the box's own default before the polytonic family and size are applied.
    m_clipboardBox->setFont(PolytonicFont(m_clipboardBox->font()));
    // The clipboard's text passes through this box; Tab goes on to its buttons. The editing box
    // keeps its tabs: the markup may need them.
    m_clipboardBox->setTabChangesFocus(true);
    auto* monotonicButton = Named(new QPushButton(u"Μονοτονικό"_s, m_group), u"monotonicButton"_s);
    auto* translateButton = Named(new QPushButton(u"Μετάφραση"_s, m_group), u"translateButton"_s);
    auto* copyResultButton = Named(new QPushButton(u"Αντιγραφή"_s, m_group), u"copyResultButton"_s);
    auto* fromBetaCodeButton =
        Named(new QPushButton(u"Από Beta Code"_s, m_group), u"fromBetaCodeButton"_s);
    fromBetaCodeButton->setToolTip(
        u"Φέρνει το κείμενο Beta Code της μνήμης στα γραφόμενα, με τη σήμανση Veskara"_s);
    m_orthographicBox = Named(new QCheckBox(u"Ορθογραφικό"_s, m_group), u"orthographicBox"_s);
    m_orthographicBox->setToolTip(
        u"Μονοτονικό με τους κανόνες του μονοτονικού: χωρίς τόνο τα μονοσύλλαβα"_s);
    // Each one's own name for a screen reader: the group and the button share a caption.
    m_clipboardBox->setAccessibleName(u"Κείμενο της μνήμης"_s);
    monotonicButton->setAccessibleName(u"Μετατροπή σε μονοτονικό"_s);
    m_orthographicBox->setAccessibleName(u"Ορθογραφικό μονοτονικό"_s);
    translateButton->setAccessibleName(u"Μετάφραση σε σήμανση"_s);
    copyResultButton->setAccessibleName(u"Αντιγραφή αποτελέσματος"_s);
    // Two columns: the two conversions on the left, with the orthographic option and the copy
    // beside them, and the Beta Code button alone on the third row.
    auto* buttons = new QGridLayout;
    buttons->addWidget(monotonicButton, 0, 0);
    buttons->addWidget(m_orthographicBox, 0, 1);
    buttons->addWidget(translateButton, 1, 0);
    buttons->addWidget(copyResultButton, 1, 1);
    buttons->addWidget(fromBetaCodeButton, 2, 0);
    auto* layout = new QVBoxLayout(m_group);
    // Stretch 1 gives the box all the group's spare height; the buttons keep their own.
    layout->addWidget(m_clipboardBox, 1);
    layout->addLayout(buttons);

    // buttons -> conversions, and the Beta Code to the window's editor
    connect(monotonicButton, &QPushButton::clicked, this, [this] { convertClipboard(false); });
    // The same method serves both buttons; only the flag differs, and it picks markup instead of
    // monotonic.
    connect(translateButton, &QPushButton::clicked, this, [this] { convertClipboard(true); });
    connect(copyResultButton, &QPushButton::clicked, this, &ClipboardPanel::copyResult);
    connect(fromBetaCodeButton, &QPushButton::clicked, this, &ClipboardPanel::fromBetaCodeClicked);
}

void ClipboardPanel::convertClipboard(bool translate)
{
    // Checked before anything is touched: with an empty clipboard the box keeps what it showed and
    // only a message appears.
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        emit messageRequested(EmptyClipboardMessage(), common::Icon::Information);
        return;
    }
    // Cleared first so that the paste leaves the box holding the clipboard's text alone, not that
    // text inserted at the caret among an earlier result.
    m_clipboardBox->clear();
    m_clipboardBox->paste();
    // The text is read back from the box, so the conversion sees what was pasted, with its line
    // breaks in the engines' form.
    const QString text = common::BoxToEngine(common::BoxText(*m_clipboardBox));
    // Only translation refuses empty text; the monotonic conversion runs on it anyway.
    if (translate && text.isEmpty()) {
        emit messageRequested(NothingToTranslateMessage(), common::Icon::Information);
        return;
    }
    // The box takes no input while the conversion runs; nothing returns between here and its
    // re-enabling below.
    m_clipboardBox->setEnabled(false);
    const QString result = translate
        ? TranslateToMarkup(text)
        : ToMonotonic(text, MonotonicOptions {m_orthographicBox->isChecked()});
    // The result goes back through the box's line-break form, replacing the pasted text in place.
    m_clipboardBox->setPlainText(common::EngineToBox(result));
    m_clipboardBox->setEnabled(true);
}

void ClipboardPanel::copyResult()
{
    // Clearing the clipboard before copying means an empty box, whose copy takes nothing, leaves
    // the clipboard empty rather than keeping earlier text.
    m_clipboardBox->selectAll();
    QGuiApplication::clipboard()->clear();
    m_clipboardBox->copy();
}

} // namespace veskara
