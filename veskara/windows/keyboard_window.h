// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QList>
#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTextCursor;

namespace veskara {

/// The list of every character of the reference table with its number, one per line, for
/// copying; and the six mark buttons, which follow the order of writing: each choice disables
/// the marks that can no longer follow it, and narrows the list to the letters that carry every
/// mark chosen. "Όλα" shows the whole list again, with every mark to choose. A double-click or
/// Return on a line of the list offers its markup to be typed (markupChosen). Deletes itself
/// when closed, so that each opening starts afresh.
class KeyboardWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardWindow(QWidget* parent = nullptr);

    /// The box's list: for each row from 1 on, the reference's number after one space, ":",
    /// the character and CR LF (" 8077:ᾍ" first).
    static QString characterList();

    /// The lines of the list, as characterList() writes them and in its order, of the letters
    /// that carry every one of `marks` (indexes of the mark buttons: 0 psili, 1 dasia, 2 oxia,
    /// 3 varia, 4 perispomeni, 5 ypogegrammeni).
    static QString characterList(const QList<int>& marks);

    /// The markup of a line of the list (" 8069:ᾅ" gives "[/_α"); none for any other text.
    static std::optional<QString> markupOfLine(const QString& line);

signals:
    /// The user chose a line of the list: its markup, to be typed where the user writes.
    void markupChosen(const QString& markup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillCharacterList();
    void onMarkChosen(int index);
    void onShowAllClicked();
    /// Offers the markup of the box's line at `cursor`; false, offering nothing, when the line
    /// is not one of the list's.
    bool chooseLine(const QTextCursor& cursor);

    QGroupBox* m_textGroup;
    QGroupBox* m_marksGroup;
    std::array<QPushButton*, 6> m_markButtons;
    QPushButton* m_showAllButton;
    QPlainTextEdit* m_characterBox;
    /// The marks chosen since the whole list was last shown, in the order chosen.
    QList<int> m_chosenMarks;
};

} // namespace veskara
