// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/list_building.h"

#include "common/core/app_folder.h"
#include "common/core/file_names.h"

#include "trellan/playlist/file_types.h"
#include "trellan/playlist/play_list_file.h"
#include "trellan/state/state_file.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace trellan {
namespace {

QSet<QString> PathSet(const QStringList& paths)
{
    return QSet<QString>(paths.begin(), paths.end());
}

// Appends paths the play list does not hold yet, as long as the list has room for them.
class ListAppender
{
public:
    explicit ListAppender(PlayerState& state)
        : m_state(state)
        , m_present(PathSet(state.playList))
    { }

    void add(const QString& path)
    {
        // A play list joins with the media files it names, never as an entry of its own: the
        // playback library would follow whatever it points to.
        if (IsPlayListFile(path)) {
            const PlayListEntries entries = ReadPlayListFile(path);
            // The file's leftOut of 1 is not added to m_referencesLeftOut, so an unread play list
            // shows only among the unread ones.
            if (entries.unread) {
                m_unreadPlayLists.append(QFileInfo(path).fileName() + QStringLiteral(": ") +
                                         *entries.unread);
                return;
            }
            m_referencesLeftOut += entries.leftOut;
            // The named files go through addFile, so duplicates and the size limit apply to them
            // as to any path.
            for (const QString& file : entries.mediaFiles)
                addFile(file);
            return;
        }
        addFile(path);
    }

    int added() const { return m_added; }
    /// The first file the paths named that the list holds now, added or already there.
    const QString& firstFile() const { return m_firstFile; }

    // The status line ends with what was left out, when anything was.
    QString withLeftOut(QString message) const
    {
        // The parts follow in a fixed order: references left out, files that did not fit, then
        // unread play lists.
        if (m_referencesLeftOut > 0)
            message += QStringLiteral(". ") + PlayListEntriesLeftOutText(m_referencesLeftOut);
        if (m_leftOut > 0)
            message += QStringLiteral(". ") + ListFullText(m_leftOut);
        if (!m_unreadPlayLists.isEmpty())
            message += QStringLiteral(". ") + PlayListsUnreadText(m_unreadPlayLists);
        return message;
    }

private:
    void addFile(const QString& path)
    {
        // A path already listed is not added again but can still be the first file, so a drop of a
        // listed file still finds where it stands.
        if (m_present.contains(path)) {
            noteFirst(path);
            return;
        }
        // With one place left and three new paths, the first is appended and m_leftOut ends at 2.
        if (m_state.playList.size() >= MaxPlayListEntries) {
            ++m_leftOut;
            return;
        }
        // The set grows with the list, so a path named twice in one call is added once.
        m_present.insert(path);
        m_state.playList.append(path);
        ++m_added;
        noteFirst(path);
    }

    void noteFirst(const QString& path)
    {
        if (m_firstFile.isEmpty())
            m_firstFile = path;
    }

    PlayerState& m_state;
    QSet<QString> m_present;
    int m_added = 0;
    int m_leftOut = 0;
    int m_referencesLeftOut = 0;
    QStringList m_unreadPlayLists;
    QString m_firstFile;
};

} // namespace

QString AddingFromSubfoldersText()
{
    return QStringLiteral(
        "Προστείθονται αρχεία από υποφακέλους - Adding files from subdirectories");
}

QString SubtractingFromSubfoldersText()
{
    return QStringLiteral("Αφαιρέθηκαν αρχεία από επιλεγμένους υποφακέλους - Added files from "
                          "selected subdirectories");
}

QString AddedFilesText(int count)
{
    // One wording for every way files are added: the Add button, a drop, an opened file.
    return QStringLiteral("Αριθμός αρχείων που Προστέθηκαν - Number of Added files :") +
        SpacedNumber(count);
}

QString PlayListEntriesLeftOutText(int leftOut)
{
    return QStringLiteral("Παραλείφθηκαν") + SpacedNumber(leftOut) +
        QStringLiteral(" καταχωρίσεις λιστών αναπαραγωγής: διευθύνσεις δικτύου ή ό,τι δεν είναι "
                       "τοπικό αρχείο πολυμέσων - ") +
        QString::number(leftOut) +
        QStringLiteral(" play-list entries were left out: network addresses and what is not a "
                       "local media file");
}

QString PlayListsUnreadText(const QStringList& reasons)
{
    return QStringLiteral("Δεν διαβάστηκαν λίστες αναπαραγωγής - Play lists not read: ") +
        reasons.join(QStringLiteral("; "));
}

QString ListFullText(int leftOut)
{
    return QStringLiteral("Δεν προστέθηκαν") + SpacedNumber(leftOut) +
        QStringLiteral(" αρχεία: η λίστα χωράει το πολύ") + SpacedNumber(MaxPlayListEntries) +
        QStringLiteral(" αρχεία - ") + QString::number(leftOut) +
        QStringLiteral(" files were left out: the play list holds at most") +
        SpacedNumber(MaxPlayListEntries) + QStringLiteral(" files");
}

ListChange AppendFiles(PlayerState& state, const QStringList& paths)
{
    state.newPick = 0;
    state.startPosition = 0;
    // The message is always set, reading 0 when nothing was added, and ClearPlayedFlags runs even
    // then.
    ListAppender appender(state);
    for (const QString& path : paths)
        appender.add(path);
    ClearPlayedFlags(state);
    ListChange change;
    change.count = appender.added();
    change.message = appender.withLeftOut(AddedFilesText(change.count));
    return change;
}

ListChange SubtractFiles(PlayerState& state, Scope scope, const QStringList& paths)
{
    state.newPick = 0;
    state.startPosition = 0;
    ListChange change;
    // Subtract All ignores paths: count is the length before clearing, and message stays empty so
    // no status line is shown.
    if (scope == Scope::All) {
        change.count = int(state.playList.size());
        state.playList.clear();
        ResetPass(state);
        return change;
    }
    // Exact paths are compared through a set and the kept entries keep their order: with list [a,
    // b, c] and paths [b, b, x], count is 1 and the list becomes [a, c].
    const QSet<QString> removed = PathSet(paths);
    QStringList kept;
    kept.reserve(state.playList.size());
    for (const QString& entry : std::as_const(state.playList)) {
        if (removed.contains(entry))
            ++change.count;
        else
            kept.append(entry);
    }
    state.playList = std::move(kept);
    ResetPass(state);
    change.message =
        QStringLiteral("Αριθμός αρχείων που Αφαιρέθηκαν - Number of Subtracted files :") +
        SpacedNumber(change.count);
    return change;
}

namespace {

// The status line's part for refused dropped items, each given as "name (why)".
QString DropRefusedText(const QStringList& refused)
{
    // The status line holds a few names; the rest are only counted.
    constexpr int NamesShown = 3;
    // With five refused items the text shows the first three names and ends "; +2".
    QString text = QStringLiteral("Άκυρο Αρχείο - Invalid File: ") +
        refused.mid(0, NamesShown).join(QStringLiteral("; "));
    if (refused.size() > NamesShown)
        text += QStringLiteral("; +") + QString::number(refused.size() - NamesShown);
    return text;
}

} // namespace

bool NamesAFolder(const QStringList& paths)
{
    return std::any_of(paths.begin(), paths.end(), [](const QString& path) {
        // Each path is trimmed before its kind is looked up, as DropFiles trims it.
        return common::KindOfFile(path.trimmed()) == common::FileKind::Folder;
    });
}

DroppedFolders ListDroppedFolders(const QStringList& paths)
{
    DroppedFolders folders;
    // The "all files" pattern is the one DropFiles falls back on, so a listed folder yields what
    // DropFiles would list itself.
    const QString pattern = PatternForFileType(AllFileTypes);
    for (const QString& item : paths) {
        const QString path = item.trimmed();
        // A folder named twice is listed once; refused paths and non-folders are skipped. The keys
        // are the trimmed paths that DropFiles looks up.
        if (folders.files.contains(path) || JudgeDroppedPath(path) != DropRefusal::None ||
            common::KindOfFile(path) != common::FileKind::Folder)
            continue;
        QStringList files;
        for (const QString& name : FolderFiles(path, pattern))
            files.append(common::JoinPath(path, name));
        folders.files.insert(path, files);
    }
    return folders;
}

DropOutcome DropFiles(PlayerState& state, const QStringList& dropped, const DroppedFolders* folders)
{
    ListAppender appender(state);
    DropOutcome outcome;
    QStringList refused;
    bool anyTaken = false;
    for (const QString& item : dropped) {
        const QString path = item.trimmed();
        // A refused item is only recorded as "name (why)" and adds nothing.
        const DropRefusal refusal = JudgeDroppedPath(path);
        if (refusal != DropRefusal::None) {
            refused.append(QFileInfo(path).fileName() + QStringLiteral(" (") +
                           DropRefusalText(refusal) + u')');
            continue;
        }
        // Set even for a folder holding no media, so the message then reports 0 added files.
        anyTaken = true;
        // A folder listed beforehand comes from folders; otherwise it is listed here on the
        // calling thread, and anything else is added as one path.
        if (folders && folders->files.contains(path)) {
            for (const QString& file : folders->files.value(path))
                appender.add(file);
        } else if (common::KindOfFile(path) == common::FileKind::Folder) {
            for (const QString& name : FolderFiles(path, PatternForFileType(AllFileTypes)))
                appender.add(common::JoinPath(path, name));
        } else {
            appender.add(path);
        }
    }
    outcome.count = appender.added();
    // The index is searched for after all additions; it stays -1 when no path reached the list, as
    // when every item was refused or the list was full.
    if (!appender.firstFile().isEmpty())
        outcome.firstIndex = int(state.playList.indexOf(appender.firstFile()));
    QStringList parts;
    // When nothing was taken only the refusals are shown; with nothing dropped the message is
    // empty.
    if (anyTaken)
        parts.append(appender.withLeftOut(AddedFilesText(outcome.count)));
    if (!refused.isEmpty())
        parts.append(DropRefusedText(refused));
    outcome.message = parts.join(QStringLiteral(". "));
    // A drop of files already listed leaves the pass as it was.
    if (outcome.count > 0)
        ResetPass(state);
    return outcome;
}

} // namespace trellan
