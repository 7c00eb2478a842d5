// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/editing/keyboard_layout.h"

#include <QFrame>

namespace veskara {

/// A picture of the Greek polytonic keyboard in one of its layers, drawn from KeyboardRows():
/// each key shows its English engraving small and what it types large; the mark keys are
/// tinted, and the modifier that gives the layer is lit.
class KeyboardPicture : public QFrame
{
    Q_OBJECT
public:
    explicit KeyboardPicture(KeyboardLayer layer, QWidget* parent = nullptr);

    KeyboardLayer layer() const { return m_layer; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyboardLayer m_layer;
};

/// A picture of the keys that type the polytonic marks (MarkStrokes()): the keys, the mark and
/// its name, in two columns.
class MarkKeysPicture : public QFrame
{
    Q_OBJECT
public:
    explicit MarkKeysPicture(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace veskara
