// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace trellan {

/// The player's icon in the notification area. A left click asks for the window to be hidden or
/// shown, a right click opens `menu`. Where the desktop has no notification area nothing is shown
/// and the player works from its window alone.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    TrayIcon(const QIcon& icon, QMenu* menu, QObject* parent = nullptr);
    ~TrayIcon() override;

    /// Whether an icon is shown.
    bool isShown() const;
    /// The tip as last set (cut to its length), also where no icon is shown.
    QString tip() const { return m_tip; }
    void setTip(const QString& text);
    /// Takes the icon away for good, as the program ends.
    void remove();

signals:
    /// The user clicked the icon with the left button.
    void toggleWindowRequested();

private:
    QPointer<QSystemTrayIcon> m_icon;
    QString m_tip;
};

} // namespace trellan
