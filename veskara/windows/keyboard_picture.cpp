// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "veskara/windows/keyboard_picture.h"

#include "common/browser/browser.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace veskara {
namespace {

// Sizes in key units; one unit is the width of a letter key.
constexpr double RowOffsets[] = {0.0, 1.5, 1.75, 2.25};
constexpr double BoardUnits = 15.0;
constexpr int BoardRows = 5;

const QColor KeyFace(0xf4, 0xf4, 0xf0);
const QColor MarkFace(0xf6, 0xd5, 0xcf);
const QColor LitFace(0xf2, 0xc1, 0x4e);
const QColor ModifierFace(0xdd, 0xdd, 0xd8);
const QColor Engraving(0x70, 0x70, 0x70);

/// A font that holds the Greek Extended marks, at the given pixel size.
QFont GreekFont(int pixelSize, bool bold = false)
{
    QFont font;
    const QString family = common::PolytonicFallbackFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(std::max(pixelSize, 6));
    font.setBold(bold);
    return font;
}

void DrawKeyFace(QPainter& painter, const QRectF& rect, const QColor& face)
{
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    painter.fillPath(path, face);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.drawPath(path);
}

/// Draws the text in the rectangle with the font, made smaller when the text would not fit.
void DrawFitted(QPainter& painter, const QRectF& rect, int flags, const QString& text, QFont font)
{
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > rect.width() - 4)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(rect, flags, text);
}

/// A key that types no character: Tab, Caps Lock, Shift, Alt Gr and the rest.
void DrawModifier(QPainter& painter, const QRectF& rect, const QString& label, bool lit)
{
    DrawKeyFace(painter, rect, lit ? LitFace : ModifierFace);
    painter.setPen(Qt::black);
    DrawFitted(painter, rect, Qt::AlignCenter, label, GreekFont(int(rect.height() * 0.26), lit));
}

/// Draws "Shift + '" as its keys side by side, each on a key cap of its own: the modifiers with
/// their names, a character key with its character large enough to be read (an apostrophe in
/// a small bold font is a speck).
void DrawKeyCaps(QPainter& painter, const QRectF& rect, const QString& keys)
{
    const QStringList caps = keys.split(u" + "_s);
    double units = 0;
    for (const QString& cap : caps)
        units += cap.size() == 1 ? 1.0 : 2.0;
    const double unit = rect.width() / std::max(units, 3.0); // "Shift + x" fills the width
    double x = rect.left();
    for (const QString& cap : caps) {
        const bool character = cap.size() == 1;
        const QRectF face(x, rect.top(), unit * (character ? 1.0 : 2.0), rect.height());
        DrawKeyFace(painter, face, MarkFace);
        painter.setPen(Qt::black);
        if (character) {
            DrawFitted(painter, face.adjusted(0, rect.height() * 0.12, 0, 0), Qt::AlignCenter, cap,
                       GreekFont(int(rect.height() * 0.8), true));
        } else {
            DrawFitted(painter, face, Qt::AlignCenter, cap,
                       GreekFont(int(rect.height() * 0.3), true));
        }
        x = face.right();
    }
}

} // namespace

KeyboardPicture::KeyboardPicture(KeyboardLayer layer, QWidget* parent)
    : QFrame(parent)
    , m_layer(layer)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSize KeyboardPicture::sizeHint() const
{
    return {int(BoardUnits * 42), BoardRows * 42};
}

QSize KeyboardPicture::minimumSizeHint() const
{
    return {int(BoardUnits * 24), BoardRows * 24};
}

void KeyboardPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = contentsRect().adjusted(4, 4, -4, -4);
    const double unit = std::min(area.width() / BoardUnits, area.height() / BoardRows);
    const QPointF origin(area.left() + (area.width() - unit * BoardUnits) / 2,
                         area.top() + (area.height() - unit * BoardRows) / 2);
    auto keyRect = [&](double column, int row, double width) {
        return QRectF(origin.x() + column * unit, origin.y() + row * unit, width * unit, unit);
    };

    const QList<QList<KeyboardKey>>& rows = KeyboardRows();
    for (int row = 0; row < rows.size(); ++row) {
        double column = RowOffsets[row];
        for (const KeyboardKey& key : rows[row]) {
            const QRectF rect = keyRect(column, row, 1.0);
            DrawKeyFace(painter, rect, key.mark ? MarkFace : KeyFace);
            painter.setPen(Engraving);
            painter.setFont(GreekFont(int(unit * 0.24)));
            painter.drawText(rect.adjusted(unit * 0.12, unit * 0.06, 0, 0),
                             Qt::AlignLeft | Qt::AlignTop, key.engraving);
            painter.setPen(key.mark ? QColor(0xa0, 0x10, 0x10) : Qt::black);
            painter.setFont(GreekFont(int(unit * (key.mark ? 0.62 : 0.44)), true));
            painter.drawText(rect.adjusted(0, unit * 0.18, 0, 0), Qt::AlignCenter, key.in(m_layer));
            column += 1.0;
        }
    }

    // The keys around the characters, with the one that gives this layer lit.
    const bool caps = m_layer == KeyboardLayer::Capitals;
    const bool shift = m_layer == KeyboardLayer::Shift;
    const bool altGr = m_layer == KeyboardLayer::AltGr;
    DrawModifier(painter, keyRect(13, 0, 2.0), u"Backspace"_s, false);
    DrawModifier(painter, keyRect(0, 1, 1.5), u"Tab"_s, false);
    DrawModifier(painter, keyRect(0, 2, 1.75), u"Caps Lock"_s, caps);
    DrawModifier(painter, keyRect(12.75, 2, 2.25), u"Enter"_s, false);
    DrawModifier(painter, keyRect(0, 3, 2.25), u"Shift"_s, shift);
    DrawModifier(painter, keyRect(12.25, 3, 2.75), u"Shift"_s, shift);
    DrawModifier(painter, keyRect(0, 4, 1.5), u"Ctrl"_s, false);
    DrawModifier(painter, keyRect(1.5, 4, 1.5), u"Alt"_s, false);
    DrawModifier(painter, keyRect(3.0, 4, 7.0), QString(), false);
    DrawModifier(painter, keyRect(10.0, 4, 1.5), u"Alt Gr"_s, altGr);
    DrawModifier(painter, keyRect(13.5, 4, 1.5), u"Ctrl"_s, false);
}

MarkKeysPicture::MarkKeysPicture(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSize MarkKeysPicture::sizeHint() const
{
    const int lines = int((MarkStrokes().size() + 1) / 2);
    return {560, lines * 32 + 12};
}

QSize MarkKeysPicture::minimumSizeHint() const
{
    const int lines = int((MarkStrokes().size() + 1) / 2);
    // Narrow enough that the instructions window fits a screen 800 pixels wide; the names and
    // key labels shrink to fit.
    return {340, lines * 24 + 12};
}

void MarkKeysPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<MarkStroke>& strokes = MarkStrokes();
    const int lines = int((strokes.size() + 1) / 2);
    const QRectF area = contentsRect().adjusted(6, 6, -6, -6);
    const double lineHeight = area.height() / lines;
    const double columnWidth = area.width() / 2;
    const double keysWidth = columnWidth * 0.34;
    const double markWidth = columnWidth * 0.1;
    const double nameWidth = columnWidth - keysWidth - markWidth - 4;
    // One size for every name, the largest at which the longest fits.
    QFont nameFont = GreekFont(int(lineHeight * 0.36));
    for (const MarkStroke& stroke : strokes) {
        while (nameFont.pixelSize() > 6 &&
               QFontMetricsF(nameFont).horizontalAdvance(stroke.name) > nameWidth - 4)
            nameFont.setPixelSize(nameFont.pixelSize() - 1);
    }
    for (int i = 0; i < strokes.size(); ++i) {
        const MarkStroke& stroke = strokes[i];
        const double x = area.left() + (i / lines) * columnWidth;
        const double y = area.top() + (i % lines) * lineHeight;
        const QRectF keys(x, y, keysWidth, lineHeight);
        DrawKeyCaps(painter, keys, stroke.keys);
        const QRectF mark(keys.right(), y, markWidth, lineHeight);
        painter.setPen(QColor(0xa0, 0x10, 0x10));
        painter.setFont(GreekFont(int(lineHeight * 0.7), true));
        painter.drawText(mark.adjusted(0, lineHeight * 0.2, 0, 0), Qt::AlignCenter, stroke.mark);
        const QRectF name(mark.right(), y, nameWidth, lineHeight);
        painter.setPen(Qt::black);
        painter.setFont(nameFont);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, stroke.name);
    }
}

} // namespace veskara
