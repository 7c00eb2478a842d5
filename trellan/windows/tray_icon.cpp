// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/tray_icon.h"

#include "trellan/sequencer/sequencer.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace trellan {

TrayIcon::TrayIcon(const QIcon& icon, QMenu* menu, QObject* parent)
    : QObject(parent)
    , m_tip(QStringLiteral("Trellan"))
{
    // Without a notification area m_icon stays null, and every method below checks it first.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_icon = new QSystemTrayIcon(icon, this);
    m_icon->setContextMenu(menu); // the right click
    m_icon->setToolTip(m_tip);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a plain left click (Trigger) asks for the toggle; double and middle clicks
                // are ignored.
                if (reason == QSystemTrayIcon::Trigger)
                    emit toggleWindowRequested();
            });
    m_icon->show();
}

TrayIcon::~TrayIcon()
{
    remove();
}

bool TrayIcon::isShown() const
{
    return m_icon && m_icon->isVisible();
}

void TrayIcon::setTip(const QString& text)
{
    m_tip = TrayTip(text);
    if (m_icon)
        m_icon->setToolTip(m_tip);
}

void TrayIcon::remove()
{
    // m_icon is a QPointer, so after the delete it reads null and the later call from the
    // destructor returns here.
    if (!m_icon)
        return;
    m_icon->hide();
    delete m_icon;
}

} // namespace trellan
