// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/desktop/remote_controls.h"

#include <QObject>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;
class QToolButton;

namespace trellan {

class Sequencer;

/// Whether the player that plays holds a file, plays it or waits.
PlaybackStatus PlayingStatus(const Sequencer& sequencer);

/// What the listener plays with: the play/pause button and the position bar, the length and
/// elapsed boxes, Next, the volume bar and the mode label; and the 60 ms tick that moves them
/// while a file plays.
class ListeningControls : public QObject
{
    Q_OBJECT
public:
    ListeningControls(Sequencer& sequencer, QObject* parent);

    /// Play/pause beside the position bar.
    QHBoxLayout* playerBar() const { return m_playerBar; }
    /// Next, the volume bar and the mode label.
    QHBoxLayout* bottomBar() const { return m_bottomBar; }
    QLineEdit* lengthBox() const { return m_lengthBox; }
    QLineEdit* elapsedBox() const { return m_elapsedBox; }

    /// Whether the tick runs (only while a file plays).
    bool isTicking() const;
    /// The first tick stops the timer again when nothing plays.
    void startTicking();
    void stopTicking();

    /// The play button and the position bar follow the player that plays.
    void refreshPlayerBar();
    /// Moves the file that plays to the second.
    void moveTo(double second);

    void setLengthText(const QString& text);
    void clearTimes();
    void setModeText(const QString& text);
    int volumeLevel() const;
    void setVolumeLevel(int hundredthsOfDecibel);
    void focusNextButton();

signals:
    void playPauseClicked();
    void nextClicked();
    /// The playback status or the position changed.
    void playbackChanged();
    /// The user moved the file that plays with the position bar.
    void positionMoved();
    /// The volume bar moved, by the user or from outside.
    void volumeChanged();
    /// A tick has run: while a file plays, many times a second.
    void ticked();

private:
    void onTick();
    void onPositionChosen(int second);

    Sequencer& m_sequencer;
    QTimer* m_tickTimer = nullptr;
    bool m_playIconShowsPause = false;

    QHBoxLayout* m_playerBar = nullptr;
    QHBoxLayout* m_bottomBar = nullptr;
    QToolButton* m_playPauseButton = nullptr;
    QSlider* m_positionBar = nullptr;
    QLineEdit* m_lengthBox = nullptr;
    QLineEdit* m_elapsedBox = nullptr;
    QPushButton* m_nextButton = nullptr;
    QScrollBar* m_volumeBar = nullptr;
    QLabel* m_modeLabel = nullptr;
};

} // namespace trellan
