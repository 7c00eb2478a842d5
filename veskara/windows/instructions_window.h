// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace veskara {

class KeyboardPicture;
class MarkKeysPicture;

/// The instructions: pictures of the Greek polytonic keyboard in four states (one shown at a
/// time, chosen by its button), a picture of the keys of the polytonic marks, and the help
/// text. Deletes itself when closed, so that each opening starts again from the plain layout.
class InstructionsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit InstructionsWindow(QWidget* parent = nullptr);

    /// The help text, line breaks as CR LF (and four CR after the opening passage).
    static QString helpText();

private:
    void fillWindow();
    void showLayer(int index);

    QGroupBox* m_keyboardGroup;
    QGroupBox* m_helpGroup;
    QGroupBox* m_markKeysGroup;
    MarkKeysPicture* m_markKeysPicture;
    std::array<KeyboardPicture*, 4> m_layerPictures;
    std::array<QPushButton*, 4> m_layerButtons;
    QPlainTextEdit* m_helpBox;
};

} // namespace veskara
