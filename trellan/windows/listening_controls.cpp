// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/windows/listening_controls.h"

#include "common/widgets/window_setup.h"
#include "trellan/sequencer/sequencer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace trellan {

PlaybackStatus PlayingStatus(const Sequencer& sequencer)
{
    // After the last file of a pass, or a file that could not be played, nothing is held.
    const MediaPlayer& player = sequencer.playingPlayer();
    if (sequencer.passEnded() || player.hasFailed())
        return PlaybackStatus::Stopped;
    if (player.isPlaying())
        return PlaybackStatus::Playing;
    return player.fileName().isEmpty() ? PlaybackStatus::Stopped : PlaybackStatus::Paused;
}

ListeningControls::ListeningControls(Sequencer& sequencer, QObject* parent)
    : QObject(parent)
    , m_sequencer(sequencer)
{
    m_tickTimer = new QTimer(this);
    m_tickTimer->setInterval(60);

    m_lengthBox = common::Named(new QLineEdit, QStringLiteral("lengthBox"));
    m_lengthBox->setReadOnly(true);
    m_elapsedBox = common::Named(new QLineEdit, QStringLiteral("elapsedBox"));
    m_elapsedBox->setReadOnly(true);

    // The main player's own controls: pause and go on, and move within the file.
    m_playPauseButton = common::Named(new QToolButton, QStringLiteral("playPauseButton"));
    m_playPauseButton->setIcon(m_playPauseButton->style()->standardIcon(QStyle::SP_MediaPlay));
    m_playPauseButton->setToolTip(QStringLiteral("Αναπαραγωγή / Παύση - Play / Pause"));
    m_playPauseButton->setAccessibleName(m_playPauseButton->toolTip());
    m_playPauseButton->setEnabled(false);
    m_positionBar = common::Named(new QSlider(Qt::Horizontal), QStringLiteral("positionBar"));
    m_positionBar->setToolTip(QStringLiteral("Θέση - Position"));
    m_positionBar->setAccessibleName(m_positionBar->toolTip());
    // The player moves when the user lets go of the bar, not at every step of a drag.
    m_positionBar->setTracking(false);
    m_positionBar->setSingleStep(5);
    m_positionBar->setPageStep(30);
    m_positionBar->setRange(0, 0);
    m_positionBar->setEnabled(false);
    m_playerBar = new QHBoxLayout;
    m_playerBar->addWidget(m_playPauseButton);
    m_playerBar->addWidget(m_positionBar, 1);

    m_nextButton = common::Named(new QPushButton(QStringLiteral("Επόμενο - Next")),
                                 QStringLiteral("nextButton"));
    m_volumeBar = common::Named(new QScrollBar(Qt::Horizontal), QStringLiteral("volumeBar"));
    m_volumeBar->setRange(-4000, 0);
    m_volumeBar->setSingleStep(25);
    m_volumeBar->setPageStep(400);
    m_volumeBar->setValue(0);
    m_volumeBar->setMinimumWidth(200);
    auto* volumeLabel =
        common::Named(new QLabel(QStringLiteral("Ένταση - Volume")), QStringLiteral("volumeLabel"));
    volumeLabel->setBuddy(m_volumeBar);
    m_modeLabel = common::Named(new QLabel(QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play")),
                                QStringLiteral("modeLabel"));
    m_bottomBar = new QHBoxLayout;
    m_bottomBar->addWidget(m_nextButton);
    m_bottomBar->addSpacing(16);
    m_bottomBar->addWidget(volumeLabel);
    m_bottomBar->addWidget(m_volumeBar, 1);
    m_bottomBar->addSpacing(16);
    m_bottomBar->addWidget(m_modeLabel);

    connect(m_tickTimer, &QTimer::timeout, this, &ListeningControls::onTick);
    connect(m_playPauseButton, &QToolButton::clicked, this, &ListeningControls::playPauseClicked);
    connect(m_positionBar, &QSlider::valueChanged, this, &ListeningControls::onPositionChosen);
    connect(m_nextButton, &QPushButton::clicked, this, &ListeningControls::nextClicked);
    connect(m_volumeBar, &QScrollBar::valueChanged, this, [this](int level) {
        m_sequencer.setVolume(level);
        emit volumeChanged();
    });
}

bool ListeningControls::isTicking() const
{
    return m_tickTimer->isActive();
}

void ListeningControls::startTicking()
{
    // A file that failed to open reads as ended, so the first tick also moves on from it.
    if (!m_tickTimer->isActive())
        m_tickTimer->start();
}

void ListeningControls::stopTicking()
{
    m_tickTimer->stop();
}

void ListeningControls::onTick()
{
    const TickTexts texts = m_sequencer.tick();
    m_elapsedBox->setText(texts.elapsed);
    emit ticked();
    if (!m_sequencer.playingPlayer().isPlaying()) {
        m_tickTimer->stop();
        emit playbackChanged();
    } else {
        refreshPlayerBar();
    }
}

void ListeningControls::refreshPlayerBar()
{
    const MediaPlayer& player = m_sequencer.playingPlayer();
    const bool loaded =
        !player.fileName().isEmpty() && PlayingStatus(m_sequencer) != PlaybackStatus::Stopped;
    // Stopped at the end of a pass, Play begins the next one.
    m_playPauseButton->setEnabled(loaded || m_sequencer.passEnded());
    if (player.isPlaying() != m_playIconShowsPause) {
        m_playIconShowsPause = player.isPlaying();
        m_playPauseButton->setIcon(m_playPauseButton->style()->standardIcon(
            m_playIconShowsPause ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    }
    const int length = loaded ? int(player.duration()) : 0;
    m_positionBar->setEnabled(length > 0);
    // A bar the user holds is theirs until they let go.
    if (m_positionBar->isSliderDown())
        return;
    const QSignalBlocker quiet(m_positionBar);
    m_positionBar->setRange(0, length);
    m_positionBar->setValue(int(player.currentPosition()));
}

void ListeningControls::onPositionChosen(int second)
{
    moveTo(second);
    emit positionMoved();
}

void ListeningControls::moveTo(double second)
{
    MediaPlayer& player = m_sequencer.playingPlayer();
    if (player.fileName().isEmpty())
        return;
    // A playing file moved to its very end is finished: the tick, which runs while it plays,
    // sees it and moves on.
    player.setCurrentPosition(second);
    emit playbackChanged();
}

void ListeningControls::setLengthText(const QString& text)
{
    m_lengthBox->setText(text);
}

void ListeningControls::clearTimes()
{
    m_lengthBox->clear();
    m_elapsedBox->clear();
}

void ListeningControls::setModeText(const QString& text)
{
    m_modeLabel->setText(text);
}

int ListeningControls::volumeLevel() const
{
    return m_volumeBar->value();
}

void ListeningControls::setVolumeLevel(int hundredthsOfDecibel)
{
    m_volumeBar->setValue(hundredthsOfDecibel);
}

void ListeningControls::focusNextButton()
{
    m_nextButton->setFocus();
}

} // namespace trellan
