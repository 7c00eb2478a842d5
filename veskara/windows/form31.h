// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "veskara/windows/web_control.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace common {
class Dialogs;
}

namespace veskara {

/// A small web browser: an address box with a list of addresses, a warning, the navigation
/// buttons and the page. Deletes itself when closed, so that each opening starts again from the
/// three fixed addresses.
class Form31 : public QWidget
{
    Q_OBJECT
public:
    Form31(common::Dialogs& dialogs, const WebControlMaker& makeBrowser, QWidget* parent = nullptr);
    ~Form31() override;

    /// The three addresses every opening starts with: public Greek-language reference sites.
    static QStringList FixedAddresses();

    /// The addresses the list holds now, the fixed ones first.
    const QStringList& Addresses() const { return m_addresses; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Combo1_LostFocus();
    void Command1_Click(int index);
    void Form_Resize();

    common::Dialogs& m_dialogs;
    QGroupBox* Frame1;
    QComboBox* Combo1;
    QLineEdit* Text1;
    std::array<QPushButton*, 7> Command1;
    std::unique_ptr<WebControl> WebBrowser1;
    QStringList m_addresses;
};

} // namespace veskara
