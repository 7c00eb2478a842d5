// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>

class QGroupBox;
class QWidget;

namespace veskara {

/// The action group ("Ενέργεια"): converting the editor's text to the page, reading the page
/// back, clearing the editor, and the clipboard's paste and copies (as it is, as Unicode, as
/// Beta Code).
class ActionPanel : public QObject
{
    Q_OBJECT
public:
    explicit ActionPanel(QWidget* parent);

    QGroupBox* group() const { return m_group; }

signals:
    void convertClicked();
    void readBackClicked();
    void clearClicked();
    void pasteClicked();
    void copyClicked();
    void copyUnicodeClicked();
    void copyBetaCodeClicked();

private:
    QGroupBox* m_group;
};

} // namespace veskara
