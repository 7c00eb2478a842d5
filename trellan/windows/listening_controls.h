// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/desktop/remote_controls.h"

#include <QList>
#include <QObject>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class QVBoxLayout;
class QToolButton;
class QWidget;

namespace trellan {

class Sequencer;

/// Whether the player that plays holds a file, plays it or waits.
PlaybackStatus PlayingStatus(const Sequencer& sequencer);

/// The volume slider's percent for a loudness in hundredths of a decibel (-4000 to 0): 0 % is
/// the quietest the player goes, 100 % full volume, in even steps of loudness.
int VolumePercent(int hundredthsOfDecibel);
/// The loudness in hundredths of a decibel the volume slider's percent stands for.
int VolumeLevelForPercent(int percent);

/// What the listener plays with: the play/pause button and the position bar, the length and
/// elapsed boxes, Previous and Next, the volume slider and the mode label; and the tick that
/// moves them while a file plays. The tick comes when something is due: the elapsed box's next
/// second and the bar's, the next chapter, the end of the file; every 60 ms while a preview or
/// the sleep timer runs or the end is near, and at least once a second. While the window is
/// hidden or minimised the tick keeps the sequencer going and paints nothing.
class ListeningControls : public QObject
{
    Q_OBJECT
public:
    ListeningControls(Sequencer& sequencer, QObject* parent);

    /// Play/pause beside the position bar.
    QHBoxLayout* playerBar() const { return m_playerBar; }
    /// Previous and Next, the volume slider, the mode label: rows under the play list.
    QVBoxLayout* bottomBar() const { return m_bottomBar; }
    QLineEdit* lengthBox() const { return m_lengthBox; }
    QLineEdit* elapsedBox() const { return m_elapsedBox; }

    /// Whether the tick runs (only while a file plays).
    bool isTicking() const;
    /// The first tick, soon, stops the timer again when nothing plays.
    void startTicking();
    void stopTicking();
    /// What is due may have moved (a seek, another speed): a running tick comes soon.
    void tickSoon();

    /// The play button and the position bar follow the player that plays.
    void refreshPlayerBar();
    /// Moves the file that plays to the second.
    void moveTo(double second);

    void setLengthText(const QString& text);
    void clearTimes();
    void setModeText(const QString& text);
    /// In hundredths of a decibel, as set: the slider shows it to the nearest percent.
    int volumeLevel() const { return m_volumeLevel; }
    void setVolumeLevel(int hundredthsOfDecibel);
    void focusNextButton();
    /// The controls the eye meets in the player bar and the bottom bar, in that order: for the
    /// window's Tab order.
    QList<QWidget*> playerBarControls() const;
    QList<QWidget*> bottomBarControls() const;
    /// The window is shown again: what changed while it was hidden is painted once.
    void refreshShown();

signals:
    void playPauseClicked();
    void previousClicked();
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
    /// Whether the window shows its controls: not while hidden or minimised.
    bool isShown() const;
    void showElapsed(const QString& text);
    /// Moves the position bar to the second, when that moves its handle by a pixel at least.
    void showPosition(int length, int second);
    /// Milliseconds until the next tick is due, with the window shown or not.
    int nextTickMs(bool shown) const;

    Sequencer& m_sequencer;
    QTimer* m_tickTimer = nullptr;
    bool m_playIconShowsPause = false;
    int m_volumeLevel = 0;
    /// The elapsed text as the tick last gave it; shown when the window shows again.
    QString m_elapsedText;
    /// The position bar's handle as last painted: its pixel and the range it stood in.
    int m_positionPixel = -1;

    QHBoxLayout* m_playerBar = nullptr;
    QVBoxLayout* m_bottomBar = nullptr;
    QToolButton* m_playPauseButton = nullptr;
    QSlider* m_positionBar = nullptr;
    QLineEdit* m_lengthBox = nullptr;
    QLineEdit* m_elapsedBox = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QSlider* m_volumeBar = nullptr;
    QLabel* m_modeLabel = nullptr;
};

} // namespace trellan
