// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/state/file_places.h"

#include "common/core/regular_file.h"
#include "common/core/text_files.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace trellan {
namespace {

// A line per file, a path at most a few thousand bytes: room for every place and more.
constexpr qint64 MaxPlacesFileBytes = 4 * 1024 * 1024;
// Longer than any file played: a larger number in the file is damage.
constexpr int LongestSecond = 1'000'000'000;

} // namespace

QString FilePlacesPath(const QString& stateFolder)
{
    return QDir(stateFolder).filePath(QString::fromUtf16(FilePlacesFileName));
}

// The store is emptied and marked unchanged before reading, so a file that cannot be read leaves
// no places, and a load that finds nothing new is not written back by save.
std::optional<QString> FilePlaces::load(const QString& path)
{
    m_places.clear();
    m_changed = false;
    const common::FileRead read = common::ReadRegularFile(path, MaxPlacesFileBytes);
    if (read.failure)
        return read.missing ? std::nullopt : read.failure;
    const QString text = QString::fromUtf8(read.bytes);
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        // A line without a tab, or with nothing before it, has no second and is passed over.
        if (tab <= 0)
            continue;
        bool isNumber = false;
        const int second = line.first(tab).toInt(&isNumber);
        const QString file = line.sliced(tab + 1).toString();
        if (!isNumber || second < 0 || second > LongestSecond || file.isEmpty())
            continue;
        // A name written twice keeps its later place.
        m_places.erase(std::remove_if(m_places.begin(), m_places.end(),
                                      [&file](const Place& place) { return place.file == file; }),
                       m_places.end());
        m_places.push_back({file, second});
    }
    // The lines run oldest first, so the earliest are dropped: 305 good lines keep the last 300.
    if (m_places.size() > size_t(KeptFilePlaces))
        m_places.erase(m_places.begin(), m_places.end() - KeptFilePlaces);
    return std::nullopt;
}

std::optional<QString> FilePlaces::save(const QString& path)
{
    if (!m_changed)
        return std::nullopt;
    QByteArray bytes;
    for (const Place& place : m_places)
        bytes += QByteArray::number(place.second) + '\t' + place.file.toUtf8() + '\n';
    if (auto failure = common::WriteFileAtomicallyOrReason(path, bytes))
        return failure;
    // The flag is cleared only after a write succeeds, so a failed save is tried again by the next
    // save.
    m_changed = false;
    return std::nullopt;
}

void FilePlaces::note(const QString& file, double position, double duration)
{
    // A name with a line break would split its line; such a file simply keeps no place.
    if (file.isEmpty() || file.contains(u'\n') || !(duration >= LongFileSeconds) ||
        std::isnan(position))
        return;
    const auto found = std::find_if(m_places.begin(), m_places.end(),
                                    [&file](const Place& place) { return place.file == file; });
    // With a 600-second file, stopping at 599.2 counts as heard: any kept place is erased below
    // and none is added back.
    const bool heard = position >= duration - HeardToEndSeconds;
    // Partial seconds are dropped: 125.9 becomes 125, and a negative position becomes 0.
    const int second = int(std::clamp(std::floor(position), 0.0, double(LongestSecond)));
    if (found != m_places.end()) {
        // The same second already at the end changes nothing, so m_changed stays as it was and
        // save writes nothing.
        if (!heard && found->second == second && found + 1 == m_places.end())
            return;
        m_places.erase(found);
        m_changed = true;
    }
    if (heard)
        return;
    m_places.push_back({file, second});
    // Only one entry is added per call, so removing the oldest at the front keeps the list at the
    // limit.
    if (m_places.size() > size_t(KeptFilePlaces))
        m_places.erase(m_places.begin());
    m_changed = true;
}

std::optional<int> FilePlaces::placeOf(const QString& file) const
{
    const auto found = std::find_if(m_places.begin(), m_places.end(),
                                    [&file](const Place& place) { return place.file == file; });
    if (found == m_places.end())
        return std::nullopt;
    return found->second;
}

int FilePlaces::startSecond(const QString& file, int rewindSeconds) const
{
    // A place of 125 with a rewind of 5 starts at 120, and a place of 3 starts at 0; a negative
    // rewind counts as 0.
    return std::max(placeOf(file).value_or(0) - std::max(rewindSeconds, 0), 0);
}

} // namespace trellan
