// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace veskara {

/// The list of every character of the reference table with its number, one per line, for
/// copying; and the six mark buttons, which follow the order of writing: each choice disables
/// the marks that can no longer follow it. Deletes itself when closed, so that each opening
/// starts afresh.
class KeyboardWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWindow(QWidget* parent = nullptr);

    /// The box's list: for each row from 1 on, the reference's number after one space, ":",
    /// the character and CR LF (" 8077:ᾍ" first).
    static QString characterList();

private:
    void fillCharacterList();
    void onMarkChosen(int index);

    QGroupBox* m_textGroup;
    QGroupBox* m_marksGroup;
    std::array<QPushButton*, 6> m_markButtons;
    QPlainTextEdit* m_characterBox;
};

} // namespace veskara
