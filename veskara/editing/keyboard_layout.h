// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QList>
#include <QString>

// The Greek polytonic keyboard layout, as the instructions window draws it: what each key of a
// standard 101-key board types in four states, and which keys are the dead keys of the
// polytonic marks (pressed before the vowel that takes the mark).
namespace veskara {

/// The four pictures of the layout, in the order of their buttons.
enum class KeyboardLayer { Plain = 0, Capitals = 1, Shift = 2, AltGr = 3 };
inline constexpr int KeyboardLayerCount = 4;

/// One key: its engraving on an English board and what it types in each layer (empty: nothing).
/// A mark key types nothing by itself: its texts are the spacing forms of its marks.
struct KeyboardKey
{
    QString engraving;
    QString typed[KeyboardLayerCount];
    bool mark = false;

    const QString& in(KeyboardLayer layer) const { return typed[int(layer)]; }
};

/// The character keys, row by row from the digits down, left to right.
const QList<QList<KeyboardKey>>& KeyboardRows();

/// One way of typing a mark: the keys pressed together, the mark's spacing form and its name.
struct MarkStroke
{
    QString keys; // "Shift + ;"
    QString mark; // "¨"
    QString name; // "διαλυτικά"
};

/// The strokes of the polytonic marks, in the order the picture of the mark keys shows them.
const QList<MarkStroke>& MarkStrokes();

} // namespace veskara
