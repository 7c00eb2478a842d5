// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace trellan {

/// Files at least this long (books, lectures) keep their own place.
constexpr double LongFileSeconds = 10 * 60;
/// The places kept: those of the files played last.
constexpr int KeptFilePlaces = 300;
/// A file stopped this close to its end has been heard to the end.
constexpr double HeardToEndSeconds = 1.0;

/// The places file's name, beside the settings file.
inline constexpr char16_t FilePlacesFileName[] = u"trellan-places.txt";
/// The places file in the folder that holds the state file.
QString FilePlacesPath(const QString& stateFolder);

/// Where each long file was left, for the last KeptFilePlaces of them: a book reopened after
/// another file goes on where it was. The file holds one line per file, the most recent last:
/// the second, a tab, the full path in UTF-8.
class FilePlaces
{
public:
    /// Reads the places file (bounded, a regular file only). A missing file is an empty store;
    /// any other that cannot be read gives an empty store and the reason.
    std::optional<QString> load(const QString& path);
    /// Writes the places atomically when they changed since the load or the last save; the
    /// reason when it could not.
    std::optional<QString> save(const QString& path);

    /// Notes where a file stands: a long file's place is kept (as the most recent), a file heard
    /// to its end is forgotten, a short one is passed over.
    void note(const QString& file, double position, double duration);
    /// The second a file was left at, when it is kept.
    std::optional<int> placeOf(const QString& file) const;
    /// Where a file starts when it is reached anew: its place less the seconds playback goes
    /// back on a resume, never before 0; 0 for a file without a place.
    int startSecond(const QString& file, int rewindSeconds) const;

    bool hasChanged() const { return m_changed; }
    int size() const { return int(m_places.size()); }

private:
    struct Place
    {
        QString file;
        int second = 0;
    };
    /// Most recent last.
    std::vector<Place> m_places;
    bool m_changed = false;
};

} // namespace trellan
