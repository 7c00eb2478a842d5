// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/state/player_settings.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QWidget;

namespace trellan {

class Sequencer;

/// The menu "Ακρόαση - Listening", for long recordings: the speed steps, the sleep timer and how
/// far playback goes back on resuming; with the speed box and the sleep timer's time left, which
/// stand beside the position bar. The speed and the resume setting are read from the settings
/// file (PlayerSettings) at the start and written back on every change.
class ListeningMenu : public QObject
{
    Q_OBJECT
public:
    /// Applies the kept settings to the sequencer, so that the start-up resume already goes back
    /// as set.
    ListeningMenu(Sequencer& sequencer, const QString& settingsPath, QWidget* window);

    /// The menu, for the window's menu bar.
    QMenu* menu() const { return m_menu; }
    /// The sleep timer's submenu, which the tray menu shows too.
    QMenu* sleepMenu() const { return m_sleepMenu; }
    /// The speed box and the time left, for beside the position bar.
    QWidget* bar() const { return m_bar; }
    /// The bar's controls that take the focus, in the order shown.
    QList<QWidget*> barControls() const;

    double speed() const;
    /// Sets the nearest speed offered, shows and keeps it.
    void setSpeed(double speed);

    /// Shows the sleep timer's time left: at every tick while a file plays, and when the timer
    /// has stopped playback. Nothing else changes it, so nothing wakes the window for it.
    void refreshSleepLeft();

signals:
    /// The speed changed, by the box, a menu item, its key or from outside.
    void speedChanged();
    /// A line for the message line: the settings could not be kept.
    void statusMessage(const QString& text);
    /// The keys of Previous and Next, which the menu lists.
    void previousRequested();
    void nextRequested();

private:
    void buildBar(QWidget* window);
    void buildMenu(QWidget* window);
    void chooseSleep(QAction* choice);
    void chooseRewind(int seconds);
    void keepSettings();

    Sequencer& m_sequencer;
    QString m_settingsPath;
    /// The settings as kept: the file is written whole on every change.
    PlayerSettings m_settings;
    bool m_saveFailureSaid = false;
    /// The time left as last shown; nothing while the timer is off.
    std::optional<QString> m_sleepLeftShown;

    QWidget* m_bar = nullptr;
    QComboBox* m_speedBox = nullptr;
    QLabel* m_sleepLeftLabel = nullptr;

    QMenu* m_menu = nullptr;
    QAction* m_previousAction = nullptr;
    QAction* m_nextAction = nullptr;
    QAction* m_slowerAction = nullptr;
    QAction* m_fasterAction = nullptr;
    QAction* m_normalSpeedAction = nullptr;
    QMenu* m_sleepMenu = nullptr;
    QAction* m_sleepOffAction = nullptr;
    std::array<QAction*, 4> m_sleepMinuteActions {};
    QAction* m_sleepEndOfFileAction = nullptr;
    QMenu* m_rewindMenu = nullptr;
    std::array<QAction*, RewindSetting.choices.size()> m_rewindActions {};
};

} // namespace trellan
