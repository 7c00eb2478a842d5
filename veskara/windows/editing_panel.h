// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace common {
class TypedKeyFilter;
} // namespace common

namespace veskara {

/// The editing group ("Επεξεργασία"): the box the markup is typed in, the paragraph counter and
/// the writing order of the signs; and beside it the legend of the markup signs ("Συνδυασμοί
/// Χαρακτήρων").
class EditingPanel : public QObject
{
    Q_OBJECT
public:
    explicit EditingPanel(QWidget* parent);

    QGroupBox* editingGroup() const { return m_editingGroup; }
    QGroupBox* signLegendGroup() const { return m_signLegendGroup; }
    QPlainTextEdit* editBox() const { return m_editBox; }
    QLabel* paragraphCounter() const { return m_paragraphCounter; }

    /// The box's text as the engines take it: line breaks as CR LF.
    QString text() const;
    void showParagraphCount(qsizetype paragraphs);

    /// A key was pressed outside the box (the answer to a message box): its release in the box
    /// is not typing.
    void keyPressedElsewhere();

signals:
    /// Space, Return or Enter typed in the box: what it holds is to be converted.
    void conversionKeyTyped();

private:
    void fillSignList();

    QGroupBox* m_editingGroup;
    QPlainTextEdit* m_editBox;
    QLabel* m_paragraphCounter;
    QGroupBox* m_signLegendGroup;
    QListWidget* m_signList;
    /// The keys typed in the editor box; a message box's answer is not typing.
    common::TypedKeyFilter* m_typedKeys;
};

} // namespace veskara
