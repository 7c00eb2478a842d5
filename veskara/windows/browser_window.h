// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "common/browser/browser_view.h"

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
class BrowserWindow : public QWidget
{
    Q_OBJECT
public:
    BrowserWindow(common::Dialogs& dialogs, const common::BrowserMaker& makePage,
                  QWidget* parent = nullptr);
    ~BrowserWindow() override;

    /// The three addresses every opening starts with: public Greek-language reference sites.
    static QStringList fixedAddresses();

    /// The addresses the list holds now, the fixed ones first.
    const QStringList& addresses() const { return m_addresses; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillAddresses();
    void addTypedAddress();
    /// The history, home or search command could not be done.
    void reportUnreachable();
    void placeControls();

    common::Dialogs& m_dialogs;
    QGroupBox* m_addressGroup;
    QComboBox* m_addressBox;
    QLineEdit* m_noticeBox;
    std::unique_ptr<common::BrowserView> m_page;
    QStringList m_addresses;
};

} // namespace veskara
