// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/state/state_file.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace trellan {

/// The longest stretch of playing whose place a sudden end (a crash, a power cut, kill -9) may
/// lose: the window saves at least this often while a file plays.
constexpr int StateSaveEverySeconds = 30;

/// How the last save reached the disk.
struct SaveCost
{
    /// The file was replaced whole (its list changed, or it was not the file last written).
    bool whole = false;
    /// Bytes handed to the system; 0 when nothing had changed.
    qint64 bytesWritten = 0;
};

/// Keeps the state file up to date while the player runs, so that a sudden end loses no more
/// than the place reached since the last save. It knows what the file holds: a save while the
/// list stays the same writes only the records that changed, in place (the current entry and
/// its second, the options, the played flags); a changed list, or a file that is not the one it
/// wrote, is replaced whole and atomically. Each record is written whole by one call, so a
/// process killed at any moment leaves every record either old or new, and the list as it was.
class StateKeeper
{
public:
    explicit StateKeeper(const QString& path);

    const QString& path() const { return m_path; }

    /// Loads the state file (LoadState) and remembers what it holds. A file there that cannot
    /// be read as a state file is kept as it is from then on: no save touches it.
    LoadOutcome load(PlayerState& state, PlayerSurface& surface);

    /// Saves the state (only once the file has been loaded: before, a save would replace it
    /// with a state that was never read): in place when only records beside the list changed,
    /// otherwise whole. The message says why a save failed, once until the failure changes; with
    /// reportOverlong, also which texts were cut to fit their record.
    SaveOutcome save(PlayerState& state, const PlayerSurface& surface, bool reportOverlong = false);
    /// The same with the content already taken from the state.
    SaveOutcome save(const StateFileContent& content, bool reportOverlong = false);

    /// Whether the saves leave the file alone (it could not be read at the load).
    bool keepsFileAsItIs() const { return m_keepFile; }
    const SaveCost& lastCost() const { return m_cost; }

private:
    /// Writes the changed records into the file as it was last written; false when the file is
    /// not that file any more (replaced, shortened, gone), so that it must be written whole.
    bool writeInPlace(const std::vector<StateRecord>& records, std::optional<QString>& failure);
    void remember(const StateFileContent& content, std::vector<StateRecord> records);
    void rememberFileIdentity();

    QString m_path;
    bool m_loaded = false;
    bool m_keepFile = false;
    /// What the file holds, when it is known.
    std::optional<StateFileContent> m_written;
    std::vector<StateRecord> m_writtenRecords;
    /// The file written last, by its device and inode; an in-place write goes only there.
    std::optional<std::pair<quint64, quint64>> m_identity;
    SaveCost m_cost;
    QString m_lastFailure;
};

/// When the window saves while the player runs: at a change of file, at a pause, a moment after
/// the last of a run of seeks, when the list changes, and every StateSaveEverySeconds.
class StateSaveSchedule
{
public:
    explicit StateSaveSchedule(std::function<void()> save,
                               int everyMs = StateSaveEverySeconds * 1000, int afterSeekMs = 1000);

    /// Playback changed: the file that plays (empty for none) and whether it plays. Saves when
    /// the file is another one or playing has stopped.
    void playbackChanged(const QString& file, bool playing);
    /// The position was moved.
    void seeked();
    /// The play list changed.
    void listChanged();

private:
    void saveNow();

    std::function<void()> m_save;
    QTimer m_periodic;
    QTimer m_afterSeek;
    QString m_file;
    bool m_playing = false;
};

} // namespace trellan
