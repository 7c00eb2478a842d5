// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/widgets/dialogs.h"

#include <QObject>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QWidget;

namespace veskara {

/// The clipboard group ("Μονοτονικό"): the clipboard's text pasted into its box and converted
/// there to monotonic ("Μονοτονικό", with the orthographic rules when "Ορθογραφικό" is checked)
/// or to markup ("Μετάφραση"), the result copied back ("Αντιγραφή"), and the button that brings
/// the clipboard's Beta Code into the editor ("Από Beta Code").
class ClipboardPanel : public QObject
{
    Q_OBJECT
public:
    explicit ClipboardPanel(QWidget* parent);

    QGroupBox* group() const { return m_group; }
    QCheckBox* orthographicBox() const { return m_orthographicBox; }

signals:
    void fromBetaCodeClicked();
    /// A message to show with the OK button.
    void messageRequested(const QString& text, common::Icon icon);

private:
    /// The clipboard's text, pasted into the clipboard box, converted there in place.
    void convertClipboard(bool translate);
    void copyResult();

    QGroupBox* m_group;
    QPlainTextEdit* m_clipboardBox;
    QCheckBox* m_orthographicBox;
};

} // namespace veskara
