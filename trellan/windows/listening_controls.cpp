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
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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

namespace {

// The tick's pace while a preview or the sleep timer runs and near whatever is due.
constexpr int FineTickMs = 60;
// The longest a tick waits: a change made outside the window is followed within it.
constexpr int LongestTickMs = 1000;
// A tick comes this much after a display is due to change, so that it finds it changed.
constexpr double PastChangeSeconds = 0.04;
// ChapterAt counts a chapter from this much before its start.
constexpr double ChapterLeadSeconds = 0.05;

constexpr int QuietestLevel = -4000;
constexpr int LevelPerPercent = -QuietestLevel / 100;

} // namespace

int VolumePercent(int hundredthsOfDecibel)
{
    const int level = std::clamp(hundredthsOfDecibel, QuietestLevel, 0);
    return RoundHalfEven(double(level - QuietestLevel) / LevelPerPercent);
}

int VolumeLevelForPercent(int percent)
{
    return QuietestLevel + std::clamp(percent, 0, 100) * LevelPerPercent;
}

ListeningControls::ListeningControls(Sequencer& sequencer, QObject* parent)
    : QObject(parent)
    , m_sequencer(sequencer)
{
    m_tickTimer = new QTimer(this);
    m_tickTimer->setInterval(FineTickMs);

    m_lengthBox = common::Named(new QLineEdit, QStringLiteral("lengthBox"));
    m_lengthBox->setReadOnly(true);
    m_lengthBox->setAccessibleName(QStringLiteral("Διάρκεια αρχείου"));
    m_elapsedBox = common::Named(new QLineEdit, QStringLiteral("elapsedBox"));
    m_elapsedBox->setReadOnly(true);
    m_elapsedBox->setAccessibleName(QStringLiteral("Χρόνος που διανύθηκε"));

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
    // Even in the smallest window the bar is a bar, not a square.
    m_positionBar->setMinimumWidth(m_positionBar->fontMetrics().averageCharWidth() * 10);
    m_playerBar = new QHBoxLayout;
    m_playerBar->addWidget(m_playPauseButton);
    m_playerBar->addWidget(m_positionBar, 1);

    m_previousButton = common::Named(new QPushButton(QStringLiteral("Προηγούμενο - Previous")),
                                     QStringLiteral("previousButton"));
    m_previousButton->setToolTip(
        QStringLiteral("Στην αρχή του αρχείου, ή στο προηγούμενο αρχείο στα πρώτα δευτερόλεπτα - "
                       "To the file's start, or to the file before it in its first seconds"));
    m_nextButton = common::Named(new QPushButton(QStringLiteral("Επόμενο - Next")),
                                 QStringLiteral("nextButton"));
    // A slider from 0 to 100 %: the keys move it, a screen reader says its percent.
    m_volumeBar = common::Named(new QSlider(Qt::Horizontal), QStringLiteral("volumeBar"));
    m_volumeBar->setRange(0, 100);
    m_volumeBar->setSingleStep(2);
    m_volumeBar->setPageStep(10);
    m_volumeBar->setValue(100);
    m_volumeBar->setFocusPolicy(Qt::StrongFocus);
    m_volumeBar->setAccessibleName(QStringLiteral("Ένταση ήχου"));
    m_volumeBar->setToolTip(QStringLiteral("Ένταση - Volume: 100 %"));
    m_volumeBar->setMinimumWidth(m_volumeBar->fontMetrics().averageCharWidth() * 10);
    auto* volumeLabel =
        common::Named(new QLabel(QStringLiteral("Ένταση - Volume")), QStringLiteral("volumeLabel"));
    volumeLabel->setBuddy(m_volumeBar);
    m_modeLabel = common::Named(new QLabel(QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play")),
                                QStringLiteral("modeLabel"));
    // Short rows under the play list rather than one across the window, which would make the
    // window too tall for large fonts on a laptop's screen, and too wide for a small screen.
    m_modeLabel->setWordWrap(true);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(volumeLabel);
    volumeRow->addWidget(m_volumeBar, 1);
    m_bottomBar = new QVBoxLayout;
    m_bottomBar->addWidget(m_modeLabel);
    m_bottomBar->addWidget(m_previousButton);
    m_bottomBar->addWidget(m_nextButton);
    m_bottomBar->addLayout(volumeRow);

    connect(m_tickTimer, &QTimer::timeout, this, &ListeningControls::onTick);
    connect(m_playPauseButton, &QToolButton::clicked, this, &ListeningControls::playPauseClicked);
    connect(m_positionBar, &QSlider::valueChanged, this, &ListeningControls::onPositionChosen);
    connect(m_previousButton, &QPushButton::clicked, this, &ListeningControls::previousClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &ListeningControls::nextClicked);
    connect(m_volumeBar, &QSlider::valueChanged, this, [this](int percent) {
        m_volumeLevel = VolumeLevelForPercent(percent);
        m_volumeBar->setToolTip(QStringLiteral("Ένταση - Volume: %1 %").arg(percent));
        m_sequencer.setVolume(m_volumeLevel);
        emit volumeChanged();
    });
}

QList<QWidget*> ListeningControls::playerBarControls() const
{
    return {m_playPauseButton, m_positionBar};
}

QList<QWidget*> ListeningControls::bottomBarControls() const
{
    return {m_previousButton, m_nextButton, m_volumeBar};
}

bool ListeningControls::isTicking() const
{
    return m_tickTimer->isActive();
}

void ListeningControls::startTicking()
{
    // A file that failed to open reads as ended, so the first tick also moves on from it.
    m_tickTimer->start(FineTickMs);
}

void ListeningControls::stopTicking()
{
    m_tickTimer->stop();
}

void ListeningControls::tickSoon()
{
    if (m_tickTimer->isActive())
        m_tickTimer->start(FineTickMs);
}

bool ListeningControls::isShown() const
{
    const QWidget* window = m_elapsedBox->window();
    return window->isVisible() && !window->isMinimized();
}

void ListeningControls::onTick()
{
    // The sequencer moves on whether the window shows or not; only what is seen is painted, and
    // only what changed: the elapsed text once a second, the bar when its handle moves.
    const TickTexts texts = m_sequencer.tick();
    m_elapsedText = texts.elapsed;
    const bool shown = isShown();
    if (shown)
        showElapsed(texts.elapsed);
    emit ticked();
    if (!m_sequencer.playingPlayer().isPlaying()) {
        m_tickTimer->stop();
        emit playbackChanged();
        return;
    }
    if (shown)
        refreshPlayerBar();
    // Unless what the tick set off stopped it (the program ends).
    if (m_tickTimer->isActive())
        m_tickTimer->start(nextTickMs(shown));
}

int ListeningControls::nextTickMs(bool shown) const
{
    if (m_sequencer.previewOn() || m_sequencer.sleepTimer().isSet())
        return FineTickMs;
    const MediaPlayer& player = m_sequencer.playingPlayer();
    const double position = player.currentPosition();
    // Seconds of the file until the next thing due: its end, the next chapter, and while the
    // window shows, the elapsed box's next (rounded) second and the bar's next (whole) second.
    double due = player.duration() - position;
    for (const MediaChapter& chapter : player.chapters()) {
        if (chapter.start - ChapterLeadSeconds > position) {
            due = std::min(due, chapter.start - ChapterLeadSeconds - position);
            break;
        }
    }
    if (shown) {
        due = std::min(due, std::floor(position + 0.5) + 0.5 - position);
        due = std::min(due, std::floor(position) + 1.0 - position);
    }
    const double ms = (due / std::max(m_sequencer.speed(), 0.01) + PastChangeSeconds) * 1000.0;
    return int(std::clamp(ms, double(FineTickMs), double(LongestTickMs)));
}

void ListeningControls::showElapsed(const QString& text)
{
    if (m_elapsedBox->text() != text)
        m_elapsedBox->setText(text);
}

void ListeningControls::refreshShown()
{
    showElapsed(m_elapsedText);
    refreshPlayerBar();
    // A tick planned for a hidden window would leave the elapsed box still for a while.
    tickSoon();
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
    showPosition(length, int(player.currentPosition()));
}

void ListeningControls::showPosition(int length, int second)
{
    const QSignalBlocker quiet(m_positionBar);
    if (m_positionBar->maximum() != length) {
        m_positionBar->setRange(0, length);
        m_positionPixel = -1;
    }
    // A long file moves the handle by a pixel only every few seconds; a bar with the focus
    // keeps its value exact for the keys and a screen reader.
    const int pixel = QStyle::sliderPositionFromValue(0, std::max(length, 1), second,
                                                      std::max(m_positionBar->width(), 1));
    if (pixel == m_positionPixel && !m_positionBar->hasFocus())
        return;
    m_positionPixel = pixel;
    m_positionBar->setValue(second);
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
    // sees it and moves on; planned for the old position, it comes soon.
    player.setCurrentPosition(second);
    tickSoon();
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
    m_elapsedText.clear();
}

void ListeningControls::setModeText(const QString& text)
{
    m_modeLabel->setText(text);
}

void ListeningControls::setVolumeLevel(int hundredthsOfDecibel)
{
    const int level = std::clamp(hundredthsOfDecibel, QuietestLevel, 0);
    if (level == m_volumeLevel)
        return;
    m_volumeLevel = level;
    {
        const QSignalBlocker quiet(m_volumeBar);
        m_volumeBar->setValue(VolumePercent(level));
    }
    m_volumeBar->setToolTip(QStringLiteral("Ένταση - Volume: %1 %").arg(m_volumeBar->value()));
    m_sequencer.setVolume(level);
    emit volumeChanged();
}

void ListeningControls::focusNextButton()
{
    m_nextButton->setFocus();
}

} // namespace trellan
