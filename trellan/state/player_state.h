// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace trellan {

/// Which player starts a file: always the main window, by the file's extension, or always the
/// video window. The numbers are the ones the state file stores.
enum VideoMode { HideVideo = -1, AutoVideo = 0, ShowVideo = 1 };

/// What happens at the end of a pass. The numbers are the ones the state file stores.
enum ReplayMode { NoReplay = 0, ReplayOne = 1, ReplayAll = 2 };

/// The preview's length at the first start, and for a state file that stores 0.
constexpr int DefaultPreviewSeconds = 10;

/// The player's options that the state file keeps, as the program holds them and as the file
/// stores them.
struct StoredOptions
{
    /// Hundredths of a decibel, -4000 (quietest) to 0.
    int volumeLevel = 0;
    bool shuffleOn = false;
    bool previewOn = false;
    int previewSeconds = DefaultPreviewSeconds;
    bool subfoldersOn = false;
    /// Flipped by the All/None button; kept only so that the state file keeps it.
    bool allToggle = false;
    int replayMode = NoReplay;
    int videoMode = AutoVideo;
};

/// The player's program-wide values: what the state file keeps between runs and what the
/// sequencer, the list building and the windows share while the program runs. It starts with
/// the values a first run has.
struct PlayerState : StoredOptions
{
    QStringList playList;
    /// One flag per play-list entry: played in the current pass.
    std::vector<bool> playedFlags;
    /// The current entry of the play list; -1 when none (nothing chosen, or the pass ended).
    int currentIndex = 0;
    /// The second at which the next play of the current file starts.
    int startPosition = 0;
    /// The second at which the preview of the current file began.
    int previewStart = 0;
    /// The full path of the file that plays next or now.
    QString currentFile;
    /// Set by the load: the first pick resumes the saved entry.
    bool justLoaded = false;
    /// Above 0 when the sequencer chose an entry that must become the list's current entry.
    int newPick = 0;
    /// The user chose the entry: the next play starts at second 0.
    bool userPick = false;
    /// The chosen folder changed since the last subfolder scan.
    bool folderChanged = true;
};

/// Sizes the played flags to the play list, every entry unplayed: a list change starts a new
/// pass.
void ClearPlayedFlags(PlayerState& state);

/// The pass reset: every flag cleared but the current entry's, which counts as played since it
/// is the one playing.
void ResetPass(PlayerState& state);

/// A number as the player writes it into its texts: a space before a value of 0 or more, a
/// minus sign before a negative one (" 12", "-2").
QString SpacedNumber(qint64 value);

/// Seconds as hours, minutes and seconds, each with at least two digits ("01:02:05"); the
/// seconds are rounded, halves to the even neighbour.
QString ClockText(double seconds);

/// A value with at least two digits ("07", "123", "-03"); a fraction is rounded, halves to
/// even.
QString TwoDigits(double value);

/// Rounds to the nearest whole number, halves to the even neighbour.
int RoundHalfEven(double value);

} // namespace trellan
