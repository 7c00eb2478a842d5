// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/state_keeper.h"

#include "common/core/regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace trellan {
namespace {

// Pairs the stat result's device and inode numbers. The pair stays the same while one file stays
// at the path, and a file put in its place carries another pair.
std::optional<std::pair<quint64, quint64>> IdentityOf(const struct stat& status)
{
    return std::make_pair(quint64(status.st_dev), quint64(status.st_ino));
}

// Whether two lists are the same; a list shared with the one written is so at once.
bool SameList(const QStringList& a, const QStringList& b)
{
    // The sizes are compared first. When both lists point at the same storage, the
    // element-by-element comparison is skipped.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

StateKeeper::StateKeeper(const QString& path)
    : m_path(path)
{ }

// An unreadable file sets m_keepFile, so every later save returns without writing. Whatever was
// known of earlier writes is forgotten. Only a file read whole is remembered, with its records and
// identity, so after a missing file the first save replaces the file whole.
LoadOutcome StateKeeper::load(PlayerState& state, PlayerSurface& surface)
{
    LoadOutcome outcome = LoadState(state, surface, m_path);
    m_loaded = true;
    m_keepFile = outcome.unreadable.has_value();
    m_written.reset();
    m_writtenRecords.clear();
    if (outcome.stored) {
        remember(*outcome.stored, StateRecordsBesideList(*outcome.stored));
        rememberFileIdentity();
    }
    return outcome;
}

SaveOutcome StateKeeper::save(PlayerState& state, const PlayerSurface& surface, bool reportOverlong)
{
    return save(StateToSave(state, surface), reportOverlong);
}

SaveOutcome StateKeeper::save(const StateFileContent& content, bool reportOverlong)
{
    SaveOutcome outcome;
    // Reset on each call, so lastCost describes only this save: no bytes and not whole when the
    // save returns early.
    m_cost = {};
    // Before a load, or after a load that met an unreadable file, the outcome stays unsaved and
    // carries no message.
    if (!m_loaded || m_keepFile)
        return outcome;

    std::optional<QString> failure;
    std::vector<StateRecord> records = StateRecordsBesideList(content);
    // done stays false unless writeInPlace handled the save. writeInPlace returns true even when
    // its write failed, so such a failure is reported and not retried as a whole write.
    bool done = false;
    // The stored list is cut to the longest the file holds: the same cut list is the same file.
    if (m_written && records.size() == m_writtenRecords.size() &&
        SameList(content.playList.first(
                     std::min<qsizetype>(content.playList.size(), MaxPlayListEntries)),
                 m_written->playList))
        done = writeInPlace(records, failure);
    if (!done) {
        m_cost.whole = true;
        failure = WriteWholeStateFile(m_path, content, &m_cost.bytesWritten);
        if (failure) {
            m_cost.bytesWritten = 0;
            // After a failed whole write the file's content is unknown. Forgetting it and its
            // identity makes the next save write whole again.
            m_written.reset();
            m_identity.reset();
        } else {
            rememberFileIdentity();
        }
    }
    if (!failure) {
        // The list is remembered cut to MaxPlayListEntries, as the file stores it, so the next
        // comparison in save matches what is on disk.
        StateFileContent kept = content;
        kept.playList = content.playList.first(
            std::min<qsizetype>(content.playList.size(), MaxPlayListEntries));
        remember(kept, std::move(records));
    }

    outcome.saved = !failure;
    QStringList messages;
    // A folder that stays read-only would otherwise say so every half minute.
    if (failure) {
        const QString message = SaveFailedMessage(m_path, *failure);
        // Two saves failing with the same message show it once. A success clears m_lastFailure, so
        // the next failure is shown again.
        if (message != m_lastFailure)
            messages.append(message);
        m_lastFailure = message;
    } else {
        m_lastFailure.clear();
    }
    if (reportOverlong) {
        const QStringList overlong = OverlongStateTexts(content);
        if (!overlong.isEmpty())
            messages.append(OverlongTextsMessage(overlong));
    }
    if (!messages.isEmpty())
        outcome.message = messages.join(QStringLiteral("\r\n\r\n"));
    return outcome;
}

bool StateKeeper::writeInPlace(const std::vector<StateRecord>& records,
                               std::optional<QString>& failure)
{
    // Runs of neighbouring records that changed, each written by one call.
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i] == m_writtenRecords[i])
            continue;
        // A changed record extends the last run only when the record before it also changed (the
        // run ends at i) and sits right before it in the file. The list's entries lie between some
        // records, so vector neighbours need not be file neighbours. Example: changed records
        // numbered 5 and 6 make one run of 510 bytes at offset 1275.
        if (!runs.empty() && runs.back().second == i &&
            records[i - 1].number + 1 == records[i].number)
            runs.back().second = i + 1;
        else
            runs.emplace_back(i, i + 1);
    }
    // Nothing changed: the save counts as done with no bytes written.
    if (runs.empty())
        return true;

    QFile file;
    // Without a known identity, or when the path cannot be opened as a regular file for reading
    // and writing, false sends the save to a whole write.
    if (!m_identity ||
        common::OpenRegularFile(file, m_path, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    struct stat status
    { };
    // The file must still be as long as the last one written. For a list of 10 entries that is (14
    // + 2 × 10) × 255 = 8670 bytes. A shorter file, or one with another device and inode, is not
    // written in place.
    const qint64 needed = StateRecordCount(m_written->playList.size()) * qint64(StateRecordSize);
    if (::fstat(file.handle(), &status) != 0 || IdentityOf(status) != m_identity ||
        status.st_size < needed)
        return false;

    for (const auto& [first, end] : runs) {
        // Zero-filled, so each record's filler after its item is NUL bytes, and the whole run goes
        // out in one write.
        QByteArray bytes((end - first) * StateRecordSize, '\0');
        for (size_t i = first; i < end; ++i)
            std::copy(records[i].item.begin(), records[i].item.end(),
                      bytes.begin() + (i - first) * StateRecordSize);
        if (!file.seek(records[first].number * StateRecordSize) ||
            file.write(bytes) != bytes.size()) {
            // Returning true keeps save from also writing the whole file after an in-place write
            // failed partway.
            failure = file.errorString();
            return true;
        }
        m_cost.bytesWritten += bytes.size();
    }
    // On the disk, not only in the system's cache: a power cut keeps it too.
    if (::fdatasync(file.handle()) != 0)
        failure = QString::fromLocal8Bit(std::strerror(errno));
    return true;
}

void StateKeeper::remember(const StateFileContent& content, std::vector<StateRecord> records)
{
    m_written = content;
    m_writtenRecords = std::move(records);
}

void StateKeeper::rememberFileIdentity()
{
    struct stat status
    { };
    // Only a regular file gets an identity. Anything else, or a failed stat, clears it, so
    // writeInPlace declines and the next save goes whole.
    if (::stat(QFile::encodeName(m_path).constData(), &status) == 0 && S_ISREG(status.st_mode))
        m_identity = IdentityOf(status);
    else
        m_identity.reset();
}

StateSaveSchedule::StateSaveSchedule(std::function<void()> save, int everyMs, int afterSeekMs)
    : m_save(std::move(save))
{
    m_periodic.setInterval(everyMs);
    // The periodic timer repeats on its own and calls the save directly, without restarting
    // itself.
    QObject::connect(&m_periodic, &QTimer::timeout, [this] { m_save(); });
    m_periodic.start();
    m_afterSeek.setSingleShot(true);
    m_afterSeek.setInterval(afterSeekMs);
    // Single-shot: each seeked call restarts it, so seeks closer together than afterSeekMs give
    // one save, afterSeekMs after the last one.
    QObject::connect(&m_afterSeek, &QTimer::timeout, [this] { saveNow(); });
}

void StateSaveSchedule::playbackChanged(const QString& file, bool playing)
{
    // Example: ("a", playing) again saves nothing; ("a", stopped) saves, as playing stopped; ("b",
    // stopped) saves, as the file changed. Starting to play alone never saves.
    const bool due = file != m_file || (m_playing && !playing);
    m_file = file;
    m_playing = playing;
    if (due)
        saveNow();
}

void StateSaveSchedule::seeked()
{
    m_afterSeek.start();
}

void StateSaveSchedule::listChanged()
{
    saveNow();
}

void StateSaveSchedule::saveNow()
{
    // A pending seek save is dropped, as this save already holds the new position.
    m_afterSeek.stop();
    // The next periodic save counts from this one.
    m_periodic.start();
    m_save();
}

} // namespace trellan
