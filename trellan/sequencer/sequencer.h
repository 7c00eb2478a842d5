// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playlist/completed_list.h"
#include "trellan/sequencer/media_player.h"
#include "trellan/sequencer/sleep_timer.h"
#include "trellan/state/file_places.h"
#include "trellan/state/player_settings.h"
#include "trellan/state/player_state.h"

#include <QString>

#include <functional>
#include <optional>

namespace trellan {

/// A pause longer than this many seconds is long enough for the listener to have lost the words.
constexpr double LongPauseSeconds = 180;

/// What the sequencer needs from the windows and tells them. Only the play list's current
/// entry must be given; the rest are notices the windows may act on.
class SequencerEvents
{
public:
    virtual ~SequencerEvents() = default;

    /// The play list's current entry, -1 when none.
    virtual int currentListEntry() const = 0;
    /// Makes an entry the play list's current entry (-1: none) and shows it selected.
    virtual void setCurrentListEntry(int index) = 0;

    /// Every entry has played and the replay mode stops: show the message.
    virtual void passFinished(const QString& /*message*/) { }
    /// A file is about to start in the video window: show it, not modal.
    virtual void videoWindowNeeded() { }
    /// Played flags or the mode changed: highlight the played entries, refresh the counters.
    virtual void playedChanged() { }
    /// The tray icon's tip, at most 63 characters.
    virtual void trayTipChanged(const QString& /*tip*/) { }
    /// The started file's length, as the length box shows it.
    virtual void lengthChanged(const QString& /*text*/) { }
    /// The video mode changed without a menu choice (the video window was closed).
    virtual void videoModeChanged(int /*mode*/) { }
    /// The sleep timer's time is up and it has held playback.
    virtual void sleepTimerStopped() { }
};

/// The time displays a timer tick gives.
struct TickTexts
{
    /// The elapsed box's text.
    QString elapsed;
    /// What is left; empty at the very start of a file.
    QString remaining;
};

/// A source of pseudo-random fractions in [0, 1).
using RandomSource = std::function<double()>;
/// Seconds since midnight.
using Clock = std::function<double()>;

/// Seconds from any start on a clock that never goes back.
using SteadyClock = std::function<double()>;

/// The same sequence on every run: the shuffle order of a list is the same from run to run.
RandomSource UnseededRandom();
/// The wall clock's seconds since midnight.
Clock SecondsSinceMidnight();
/// The system's monotonic clock in seconds.
SteadyClock SteadySeconds();

/// Where the sequencer takes chance and time from; tests give their own.
struct SequencerSources
{
    RandomSource random = UnseededRandom();
    /// The preview's time.
    Clock clock = SecondsSinceMidnight();
    /// The length of pauses and the sleep timer's time.
    SteadyClock steadyClock = SteadySeconds();
};

/// The text shown when a pass has ended and nothing replays.
QString PassFinishedMessage();

/// The longest tip the notification area shows in full.
constexpr int TrayTipLength = 63;

/// The tray tip for a text: at most TrayTipLength characters, never in the middle of a
/// surrogate pair.
QString TrayTip(const QString& text);

/// How the tray tip and the window name a playing file by its tags: its title, then " - " and
/// its artist when it names one; empty when the file has no title.
QString TitleAndArtist(const MediaTags& tags);

/// Decides which entry plays next and when the current one is finished, and starts files in the
/// main or the video player. Drive tick() from a timer: every 60 ms while a preview or the sleep
/// timer runs and near the end of a file, and at least once a second otherwise.
class Sequencer
{
public:
    Sequencer(PlayerState& state, MediaPlayer& mainPlayer, MediaPlayer& videoPlayer,
              const CompletedList& completed, SequencerEvents& events,
              SequencerSources sources = {});

    /// Picks the entry to play (the resumed one, the chosen one or the next unplayed one,
    /// serially or at random), marks it played and starts it; at the end of a pass acts by the
    /// replay mode. An entry that cannot be played is passed over as if it had ended.
    void pickNextEntry();
    /// The Next button: picks when the list is not empty.
    void next();
    /// A double-click on the play list's current entry: plays it from its start.
    void playChosenEntry();

    /// Updates the time displays and the tray tip, and moves on when the playing file is
    /// finished: ended, or in preview mode its preview time or span is over.
    TickTexts tick();

    /// Starts the current file in the player the video mode chooses.
    void startCurrentFile();

    void toggleShuffle();
    void togglePreview();
    void setReplayMode(int mode);
    /// A video-mode menu choice: Show starts the current file in the video window, Auto starts
    /// it again by its extension (not right after the load), Hide only changes the mode.
    void chooseVideoMode(int mode);
    /// The video window is closing: the current file goes on in the main player where the
    /// video stood, and later files play there.
    void videoWindowClosed();
    /// The same, when the video window has already closed its file at second.
    void videoWindowClosed(double second);
    /// Whether preview mode cuts files short.
    bool previewOn() const { return m_state.previewOn; }
    /// Whether the last pick ended the pass and nothing was started since.
    bool passEnded() const { return m_passEnded; }
    /// The volume bar moved.
    void setVolume(int hundredthsOfDecibel);
    /// The tray's pause: pauses the playing player, or resumes it where it stood (a few seconds
    /// earlier after a long pause) and starts the sleep timer's time again. Returns whether it is
    /// paused now.
    bool togglePause();
    /// The pass reset: clears the played flags but the current entry's.
    void resetPass();

    /// The player that plays the current file: its position is the one to save.
    MediaPlayer& playingPlayer() const { return *m_playing; }

    /// Both players' speed, made the nearest speed offered.
    void setSpeed(double speed);
    double speed() const { return m_speed; }

    /// How many seconds playback goes back when it resumes at start-up or after a pause longer
    /// than LongPauseSeconds, never before the file's start; none until set.
    void setRewindSeconds(int seconds) { m_rewindSeconds = std::max(seconds, 0); }
    int rewindSeconds() const { return m_rewindSeconds; }

    /// Where long files were left: a file reached anew (by the sequence, a double-click, an
    /// opened file) starts at its place less the rewind seconds, and the file left notes its
    /// place (or, heard to its end, loses it). None until set.
    void setFilePlaces(FilePlaces* places) { m_places = places; }
    /// Notes the playing file's place in the store; a save does it before it writes.
    void notePlayingPlace();

    /// The sleep timer: stop after minutes of playing, at the end of the file, or not at all.
    void setSleepMinutes(int minutes);
    void setSleepAtEndOfFile();
    void turnSleepOff();
    const SleepTimer& sleepTimer() const { return m_sleep; }
    /// The seconds of listening the sleep timer leaves; nothing while it is off.
    std::optional<double> sleepSecondsLeft() const;

private:
    enum class PickOutcome { Started, Stopped, NewPass };
    /// One pick: starts an entry, stops at the end of the pass, or begins a new pass whose
    /// first entry the next pick starts. Passing over a file that failed, Replay One does not
    /// keep it.
    PickOutcome pickOnce(bool passingOver);
    /// The pass has ended and nothing replays: the message, once.
    void endPass();
    void playInMainWindow();
    void playInVideoWindow();
    void applyPreviewStart(const MediaPlayer& player);
    /// Seconds of listening left in the playing file, at the speed it plays.
    double fileSecondsLeft() const;
    /// Follows the sleep timer at a tick. Returns whether it holds playback.
    bool followSleepTimer();
    void applyFade(double share);
    void notePause();
    /// Resuming after a long pause: a few seconds back, unless the listener moved the position.
    void goBackAfterLongPause();
    void showCurrentChoice();
    QString entryText(int index);
    /// The second a file reached anew starts at.
    int startOfReachedFile() const;

    PlayerState& m_state;
    MediaPlayer& m_main;
    MediaPlayer& m_video;
    const CompletedList& m_completed;
    SequencerEvents& m_events;
    RandomSource m_random;
    Clock m_clock;
    SteadyClock m_steadyClock;
    MediaPlayer* m_playing;
    double m_speed = 1.0;
    int m_rewindSeconds = 0;
    FilePlaces* m_places = nullptr;
    SleepTimer m_sleep;
    double m_appliedFade = 1.0;
    /// When and where the playing file was paused, until it plays again.
    std::optional<double> m_pausedAt;
    double m_pausedPosition = 0;
    int m_tickStartTime = 0;
    int m_lastTipIndex = 0;
    QString m_tipEntry;
    // After the end-of-pass message the finished file still reports its end; it must not start
    // a new pass by itself.
    bool m_passEnded = false;
};

} // namespace trellan
