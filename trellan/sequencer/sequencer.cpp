// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/sequencer/sequencer.h"

#include "common/core/whole_characters.h"

#include "trellan/playlist/file_types.h"

#include <QTime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace trellan {

RandomSource UnseededRandom()
{
    return [generator = std::mt19937()]() mutable { return double(generator()) / 4294967296.0; };
}

Clock SecondsSinceMidnight()
{
    return [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
}

SteadyClock SteadySeconds()
{
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

QString PassFinishedMessage()
{
    return QStringLiteral("Αναπαράχθηκαν Όλα Τα αρχεία\r\nEvery file has been reproduced");
}

QString TrayTip(const QString& text)
{
    return common::LeftWholeCharacters(text, TrayTipLength);
}

Sequencer::Sequencer(PlayerState& state, MediaPlayer& mainPlayer, MediaPlayer& videoPlayer,
                     const CompletedList& completed, SequencerEvents& events,
                     SequencerSources sources)
    : m_state(state)
    , m_main(mainPlayer)
    , m_video(videoPlayer)
    , m_completed(completed)
    , m_events(events)
    , m_random(std::move(sources.random))
    , m_clock(std::move(sources.clock))
    , m_steadyClock(std::move(sources.steadyClock))
    , m_playing(&mainPlayer)
{ }

QString TitleAndArtist(const MediaTags& tags)
{
    if (tags.title.isEmpty())
        return QString();
    return tags.artist.isEmpty() ? tags.title : tags.title + QStringLiteral(" - ") + tags.artist;
}

QString Sequencer::entryText(int index)
{
    // Like the completed list's find: an entry that is not there leaves the last text.
    if (const auto position = m_completed.findEntry(index))
        m_tipEntry = m_completed.entries()[*position];
    // A file that names itself is shown by its title and artist, as the desktop shows it.
    const QString named = TitleAndArtist(m_playing->tags());
    return named.isEmpty() ? m_tipEntry : named;
}

void Sequencer::showCurrentChoice()
{
    const int count = int(m_state.playList.size());
    if (m_state.currentIndex >= 0 && m_state.currentIndex < count) {
        m_events.setCurrentListEntry(m_state.currentIndex);
        m_state.currentFile = m_state.playList[m_state.currentIndex];
        m_events.playedChanged();
    } else {
        m_state.currentIndex = -1;
    }
}

void Sequencer::pickNextEntry()
{
    // A file that cannot be played is passed over as if it had ended (the player has said why),
    // also the one Replay One would repeat: the next unplayed entry plays instead. Once every
    // entry has failed since the last file that played, the pass ends once instead of going
    // round for ever.
    std::vector<bool> failed;
    int failedCount = 0;
    for (;;) {
        const PickOutcome outcome = pickOnce(failedCount > 0);
        if (outcome == PickOutcome::NewPass)
            continue;
        if (outcome == PickOutcome::Stopped || !m_playing->hasFailed())
            return;
        const int count = int(m_state.playList.size());
        failed.resize(size_t(count), false);
        if (!failed[size_t(m_state.currentIndex)]) {
            failed[size_t(m_state.currentIndex)] = true;
            ++failedCount;
        }
        if (failedCount >= count) {
            endPass();
            return;
        }
        ++m_state.newPick;
    }
}

void Sequencer::endPass()
{
    m_passEnded = true;
    // A preview ends its pass with the last file still sounding: it stops here, as the status
    // says.
    m_playing->pause();
    m_events.playedChanged();
    m_events.passFinished(PassFinishedMessage());
}

Sequencer::PickOutcome Sequencer::pickOnce(bool passingOver)
{
    const int count = int(m_state.playList.size());
    const int last = count - 1;
    const auto valid = [count](int index) { return index >= 0 && index < count; };
    m_state.playedFlags.resize(size_t(count), false);

    // Whichever step keeps an entry, the load's resume is used up by the first pick.
    const bool resume = m_state.justLoaded;
    m_state.justLoaded = false;
    bool keep = false;
    if ((m_state.replayMode == ReplayOne && !passingOver) || m_state.userPick) {
        // Without a current entry there is nothing to keep: the next unplayed entry plays.
        const int chosen = m_events.currentListEntry();
        if (valid(chosen)) {
            m_state.currentIndex = chosen;
            m_state.currentFile = m_state.playList[chosen];
            keep = true;
            // A replayed file starts at its beginning, in either window, as a chosen one does;
            // only the load's resume keeps its second.
            if (!resume) {
                m_state.startPosition = 0;
                m_state.userPick = true;
            }
        }
    } else if (resume) {
        if (count == 0)
            return PickOutcome::Stopped;
        // A saved index outside the list cannot be resumed: play the next unplayed entry.
        if (valid(m_state.currentIndex)) {
            m_events.setCurrentListEntry(m_state.currentIndex);
            m_state.currentFile = m_state.playList[m_state.currentIndex];
            keep = true;
        }
    }

    if (keep) {
        m_state.playedFlags[size_t(m_state.currentIndex)] = true;
        // The listener hears again the words they stopped in.
        if (resume)
            m_state.startPosition = std::max(m_state.startPosition - m_rewindSeconds, 0);
    } else {
        m_state.startPosition = 0;
        const bool anyUnplayed = std::find(m_state.playedFlags.begin(), m_state.playedFlags.end(),
                                           false) != m_state.playedFlags.end();
        if (!anyUnplayed) {
            ResetPass(m_state);
            m_state.currentIndex = -1;
        } else {
            int index = m_events.currentListEntry();
            if (!valid(index) && !m_state.shuffleOn)
                index = 0;
            while (!valid(index) || m_state.playedFlags[size_t(index)]) {
                if (m_state.shuffleOn) {
                    index = RoundHalfEven(m_random() * last);
                } else if (++index > last) {
                    index = 0;
                }
            }
            m_state.currentIndex = index;
            m_state.playedFlags[size_t(index)] = true;
            m_state.newPick = 1;
            // Reached anew: a long file goes on at its place.
            m_state.userPick = true;
        }
    }

    if (m_state.newPick > 0)
        showCurrentChoice();
    m_state.newPick = 0;

    if (m_state.currentIndex == -1) {
        if (m_state.replayMode == ReplayAll && count > 0) {
            m_state.newPick = 1;
            m_events.setCurrentListEntry(-1);
            // The new pass's first pick starts its file.
            return PickOutcome::NewPass;
        }
        endPass();
        return PickOutcome::Stopped;
    }

    startCurrentFile();
    m_events.playedChanged();
    m_events.trayTipChanged(TrayTip(entryText(m_state.currentIndex)));
    return PickOutcome::Started;
}

void Sequencer::next()
{
    if (m_state.playList.isEmpty())
        return;
    // Playing again after the sleep timer held it: the timer's time starts again.
    if (m_sleep.isSpent())
        m_sleep.restart();
    pickNextEntry();
}

void Sequencer::playChosenEntry()
{
    if (m_state.playList.isEmpty())
        return;
    if (m_sleep.isSpent())
        m_sleep.restart();
    m_state.userPick = true;
    pickNextEntry();
}

TickTexts Sequencer::tick()
{
    MediaPlayer& player = *m_playing;
    const double position = player.currentPosition();
    const double duration = player.duration();
    const int elapsed = RoundHalfEven(position);
    const int left = RoundHalfEven(duration - position);

    TickTexts texts;
    const int hours = elapsed / 3600;
    const int minutes = (elapsed % 3600) / 60;
    const int seconds = elapsed % 60;
    const QString elapsedClock =
        TwoDigits(hours) + u':' + TwoDigits(minutes) + u':' + TwoDigits(seconds);
    const double previewLeft = m_state.previewStart + m_state.previewSeconds - position;
    if (hours == 0 && minutes == 0 && seconds == 0) {
        texts.elapsed = QStringLiteral("00:00:00");
    } else if (!m_state.previewOn) {
        texts.elapsed = elapsedClock;
        texts.remaining = TwoDigits(left / 3600) + u':' + TwoDigits((left % 3600) / 60) + u':' +
            TwoDigits(left % 60);
    } else {
        texts.elapsed = elapsedClock + QStringLiteral("     [") +
            TwoDigits(m_state.previewSeconds) + QStringLiteral("] -") + TwoDigits(previewLeft);
        texts.remaining = TwoDigits(previewLeft);
    }

    if (m_state.playList.isEmpty())
        return texts;

    if (m_state.currentIndex != m_lastTipIndex) {
        m_lastTipIndex = m_state.currentIndex;
        // At the very start of a file nothing is known to remain: the tip is the entry alone.
        const QString entry = entryText(m_state.currentIndex);
        m_events.trayTipChanged(TrayTip(
            texts.remaining.isEmpty() ? entry : texts.remaining + QStringLiteral(" - ") + entry));
    }

    if (m_passEnded || followSleepTimer())
        return texts;
    const double now = m_clock();
    const bool ended = position >= duration;
    const bool previewOver = m_state.previewOn &&
        (now >= m_tickStartTime + m_state.previewSeconds ||
         position >= m_state.previewStart + m_state.previewSeconds);
    if (ended || previewOver) {
        // Heard to its end, a long file starts at its beginning next time.
        notePlayingPlace();
        ++m_state.newPick;
        m_tickStartTime = RoundHalfEven(now);
        m_state.volumeLevel = player.volume();
        pickNextEntry();
    }
    return texts;
}

void Sequencer::applyPreviewStart(const MediaPlayer& player)
{
    if (!m_state.previewOn)
        return;
    const int length = RoundHalfEven(player.duration());
    m_state.startPosition = RoundHalfEven(length / 4.0);
    m_state.previewStart = m_state.startPosition;
}

double Sequencer::fileSecondsLeft() const
{
    const double left = std::max(m_playing->duration() - m_playing->currentPosition(), 0.0);
    return left / m_speed;
}

bool Sequencer::followSleepTimer()
{
    // Held at the end of a file, it is not to move on until Play.
    if (m_sleep.isSpent())
        return true;
    const SleepStep step =
        m_sleep.follow(m_steadyClock(), m_playing->isPlaying(), fileSecondsLeft());
    if (!step.stop) {
        applyFade(step.fade);
        return false;
    }
    m_playing->pause();
    notePause();
    applyFade(1.0);
    m_events.sleepTimerStopped();
    return true;
}

void Sequencer::applyFade(double share)
{
    if (share == m_appliedFade)
        return;
    m_appliedFade = share;
    m_main.setFade(share);
    m_video.setFade(share);
}

void Sequencer::notePause()
{
    m_pausedAt = m_steadyClock();
    m_pausedPosition = m_playing->currentPosition();
}

void Sequencer::goBackAfterLongPause()
{
    if (!m_pausedAt)
        return;
    const double pause = m_steadyClock() - *m_pausedAt;
    m_pausedAt.reset();
    const double position = m_playing->currentPosition();
    // A position the listener moved to while paused is where they chose to go on; a file held at
    // its end goes on with the next one.
    if (pause <= LongPauseSeconds || std::abs(position - m_pausedPosition) >= 1.0 ||
        position >= m_playing->duration())
        return;
    m_playing->setCurrentPosition(std::max(position - m_rewindSeconds, 0.0));
}

void Sequencer::setSpeed(double speed)
{
    m_speed = NearestSpeed(speed);
    m_main.setSpeed(m_speed);
    m_video.setSpeed(m_speed);
}

void Sequencer::setSleepMinutes(int minutes)
{
    m_sleep.setMinutes(minutes);
    applyFade(1.0);
}

void Sequencer::setSleepAtEndOfFile()
{
    m_sleep.setEndOfFile();
    applyFade(1.0);
}

void Sequencer::turnSleepOff()
{
    m_sleep.turnOff();
    applyFade(1.0);
}

std::optional<double> Sequencer::sleepSecondsLeft() const
{
    return m_sleep.secondsLeft(fileSecondsLeft());
}

void Sequencer::notePlayingPlace()
{
    // A preview's place is not where the listener was.
    if (!m_places || m_state.previewOn || m_playing->fileName().isEmpty())
        return;
    m_places->note(m_playing->fileName(), m_playing->currentPosition(), m_playing->duration());
}

int Sequencer::startOfReachedFile() const
{
    return m_places ? m_places->startSecond(m_state.currentFile, m_rewindSeconds) : 0;
}

void Sequencer::startCurrentFile()
{
    notePlayingPlace();
    m_passEnded = false;
    m_pausedAt.reset();
    // Every file's preview time counts from its own start, also the first one after start-up
    // and one chosen by Next or a double-click, so none of them is cut short.
    m_tickStartTime = RoundHalfEven(m_clock());
    const bool inVideoWindow = m_state.videoMode == ShowVideo ||
        (m_state.videoMode != HideVideo && IsVideoFile(m_state.currentFile));
    if (inVideoWindow)
        playInVideoWindow();
    else
        playInMainWindow();
    m_events.playedChanged();
}

void Sequencer::playInMainWindow()
{
    if (m_state.userPick) {
        m_state.startPosition = startOfReachedFile();
        m_state.userPick = false;
    }
    m_main.setFileName(m_state.currentFile);
    applyPreviewStart(m_main);
    m_main.setCurrentPosition(m_state.startPosition);
    m_main.play();
    m_main.setVolume(m_state.volumeLevel);
    m_events.lengthChanged(ClockText(m_main.duration()));
    m_playing = &m_main;
}

void Sequencer::playInVideoWindow()
{
    if (m_state.currentFile.isEmpty())
        return;
    m_main.setEnabled(false);
    m_events.videoWindowNeeded();
    m_video.setFileName(m_state.currentFile);
    // The file the main player has open moves over at the second it reached; any other file
    // starts where the pick put it (the saved second on resume, 0 otherwise).
    if (m_state.userPick)
        m_state.startPosition = startOfReachedFile();
    else if (m_main.fileName() == m_state.currentFile)
        m_state.startPosition = RoundHalfEven(m_main.currentPosition());
    m_state.userPick = false;
    applyPreviewStart(m_video);
    m_video.setCurrentPosition(m_state.startPosition);
    m_main.pause();
    m_video.play();
    m_video.setVolume(m_state.volumeLevel);
    m_events.lengthChanged(ClockText(m_video.duration()));
    m_playing = &m_video;
}

void Sequencer::toggleShuffle()
{
    m_state.shuffleOn = !m_state.shuffleOn;
    m_events.playedChanged();
}

void Sequencer::togglePreview()
{
    m_state.previewOn = !m_state.previewOn;
}

void Sequencer::setReplayMode(int mode)
{
    m_state.replayMode = mode;
}

void Sequencer::chooseVideoMode(int mode)
{
    m_state.videoMode = mode;
    if (mode == ShowVideo) {
        playInVideoWindow();
    } else if (mode == AutoVideo && !m_state.justLoaded) {
        startCurrentFile();
    }
}

void Sequencer::videoWindowClosed()
{
    videoWindowClosed(m_video.currentPosition());
}

void Sequencer::videoWindowClosed(double position)
{
    m_video.stop();
    m_main.setFileName(m_state.currentFile);
    m_main.setCurrentPosition(position);
    m_main.setEnabled(true);
    m_main.play();
    m_main.setVolume(m_state.volumeLevel);
    m_playing = &m_main;
    m_state.videoMode = HideVideo;
    m_events.videoModeChanged(HideVideo);
}

void Sequencer::setVolume(int hundredthsOfDecibel)
{
    m_state.volumeLevel = hundredthsOfDecibel;
    m_main.setVolume(hundredthsOfDecibel);
    if (m_state.videoMode == ShowVideo)
        m_video.setVolume(hundredthsOfDecibel);
}

bool Sequencer::togglePause()
{
    if (m_playing->isPlaying()) {
        m_playing->pause();
        notePause();
        m_sleep.stopCounting();
        return true;
    }
    goBackAfterLongPause();
    m_sleep.restart();
    applyFade(1.0);
    m_playing->play();
    return false;
}

void Sequencer::resetPass()
{
    ResetPass(m_state);
    if (m_state.currentIndex >= 0 && m_state.currentIndex < m_state.playList.size())
        m_events.setCurrentListEntry(m_state.currentIndex);
    m_events.playedChanged();
}

} // namespace trellan
