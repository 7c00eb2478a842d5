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
class QUrl;

namespace common {
class Dialogs;
}

namespace veskara {

/// A small web browser: an address box with a list of addresses, a warning, the navigation
/// buttons and the page. It opens on its home page, a local page (the editor's page), and the
/// address box follows the page shown. Deletes itself when closed, so that each opening starts
/// again from the three fixed addresses.
class BrowserWindow : public QWidget
{
    Q_OBJECT
public:
    /// `homePage`: the full path of the page shown at opening and by "Σπίτι".
    BrowserWindow(common::Dialogs& dialogs, const common::BrowserMaker& makePage,
                  const QString& homePage, QWidget* parent = nullptr);
    ~BrowserWindow() override;

    /// The three addresses every opening starts with: public Greek-language reference sites.
    static QStringList fixedAddresses();

    /// What Enter in the address box loads for the text typed there: an address with a scheme
    /// as it is, a local path ("/...", "~/...") as a file address, anything else as a secure web
    /// address ("el.wikisource.org" gives "https://el.wikisource.org"); blank text gives nothing.
    static QString addressToLoad(const QString& typed);

    /// How the address box shows the address of a page: a local file as its path, anything else
    /// as a user would type it (percent-encoded Greek decoded).
    static QString shownAddress(const QUrl& address);

    /// The addresses the list holds now, the fixed ones first.
    const QStringList& addresses() const { return m_addresses; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillAddresses();
    void addTypedAddress();
    /// Enter in the address box.
    void loadTypedAddress();
    /// The page shown now has `address`: the box shows it, unless the user is typing there.
    void followPage(const QUrl& address);
    /// The history, home or search command could not be done.
    void reportUnreachable();
    void placeControls();

    common::Dialogs& m_dialogs;
    QGroupBox* m_addressGroup;
    QComboBox* m_addressBox;
    QLineEdit* m_noticeBox;
    std::unique_ptr<common::BrowserView> m_page;
    QStringList m_addresses;
    QString m_homePage;
};

} // namespace veskara
