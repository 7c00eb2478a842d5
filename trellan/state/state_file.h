// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/state/player_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace trellan {

/// The state file's name.
inline constexpr char16_t StateFileName[] = u"trellan.txt";

/// Every record is this long; a stored item sits at the start of its record.
constexpr int StateRecordSize = 255;
/// The longest text a record holds, in bytes.
constexpr int StateTextLimit = 253;

/// The records every state file has, whatever the play list's length: the fields that
/// VisitStateFields names one by one, and the list's last index.
constexpr int StateFixedRecords = 14;

/// The records of a state file whose play list has `listLength` entries: each entry has a
/// played flag and a text.
constexpr qsizetype StateRecordCount(qsizetype listLength)
{
    return StateFixedRecords + 2 * listLength;
}

/// The most entries the play list holds: the file stores the last index as a 16-bit number.
constexpr int MaxPlayListEntries = 32768;
/// The largest state file that can be written, for the longest list. A larger file is not a
/// state file.
constexpr qint64 MaxStateFileSize = StateRecordCount(MaxPlayListEntries) * StateRecordSize;

/// The items of the state file, as the reader takes them (VisitStateFields gives their order).
struct StateFileContent : StoredOptions
{
    QString drive;
    QString folder;
    int currentIndex = 0;
    int startPosition = 0;
    /// The text of the play list's current entry when the file was written.
    QString currentEntry;
    std::vector<bool> playedFlags;
    /// The stored entries in order, empty ones included: one per played flag.
    QStringList playList;
};

/// The one list of the state file's fields, in their records' order: the encoder, the decoder
/// and every other form of the file (greektext's JSON) follow it. The records are fixed, each in
/// the place the files written so far have it, so the list changes only with the format itself;
/// a new setting of the player goes to the settings file (player_settings.h). Each field is
/// handed to `fields` with its name (the member's name) and a reference to the member:
///
///     text(name, QString&), integer(name, int&), boolean(name, bool&),
///     flags(name, std::vector<bool>&, const QStringList& list), texts(name, QStringList&)
///
/// `flags` stands for the list's last index (one record) followed by one flag per entry of
/// `list`; `texts` for the entries. Content may be const (for writers) or not (for readers).
template<typename Content, typename Fields>
void VisitStateFields(Content& content, Fields& fields)
{
    fields.text(u"drive", content.drive);
    fields.text(u"folder", content.folder);
    fields.integer(u"currentIndex", content.currentIndex);
    fields.integer(u"startPosition", content.startPosition);
    fields.text(u"currentEntry", content.currentEntry);
    fields.integer(u"volumeLevel", content.volumeLevel);
    fields.boolean(u"shuffleOn", content.shuffleOn);
    fields.boolean(u"previewOn", content.previewOn);
    fields.integer(u"previewSeconds", content.previewSeconds);
    fields.flags(u"playedFlags", content.playedFlags, content.playList);
    fields.boolean(u"subfoldersOn", content.subfoldersOn);
    fields.boolean(u"allToggle", content.allToggle);
    fields.integer(u"replayMode", content.replayMode);
    fields.texts(u"playList", content.playList);
    fields.integer(u"videoMode", content.videoMode);
}

/// The bytes of a state file holding the content: StateRecordCount(N) records of 255 bytes,
/// the play list's length N taken from playList, at most MaxPlayListEntries (playedFlags is cut
/// or padded to it). Integers
/// are 16-bit little-endian, clamped to that range; booleans -1 and 0; the list's length is
/// stored as its last index. A text is windows-1253 when the code page holds it, otherwise
/// EF BB BF and UTF-8, cut to 253 bytes at a character boundary, after its 16-bit length.
QByteArray EncodeStateFile(const StateFileContent& content);

/// The preview length the load takes from a stored value: a stored 0 is the start value, any
/// other is brought within the 2 to 60 seconds the window allows.
int LoadedPreviewSeconds(int stored);

/// The texts of the content that do not fit in a record (over 253 bytes as stored).
QStringList OverlongStateTexts(const StateFileContent& content);

/// One record's item: where it stands (counted from 0) and its bytes, without the filler.
struct StateRecord
{
    qsizetype number = 0;
    /// std::string keeps a two-byte integer without a heap block of its own.
    std::string item;

    bool operator==(const StateRecord& other) const
    {
        return number == other.number && item == other.item;
    }
};

/// The records of the content that change while a list plays: every record but the list's
/// entries (the options, the current entry and place, the played flags), in file order, numbered
/// as EncodeStateFile places them.
std::vector<StateRecord> StateRecordsBesideList(const StateFileContent& content);

/// The state file's content as the load reads it. Reading never fails: a field cut by the end
/// of the file, and every record past it, reads as 0 or an empty text; a text whose length is
/// over 253 reads as empty; the play list holds at most as many entries as the file has room
/// for flags, so a corrupt last index allocates nothing beyond the file's size.
StateFileContent DecodeStateFile(QByteArrayView bytes);

/// The state file in a folder: the working folder at start-up.
QString StateFilePath(const QString& folder);

/// What the windows show that the state file keeps: the drive and folder choosers, the play
/// list's current entry and the player that plays the current file. The windows implement it;
/// tests use a plain one.
class PlayerSurface
{
public:
    virtual ~PlayerSurface() = default;

    virtual QString drive() const = 0;
    /// Returns whether the drive could be chosen.
    virtual bool setDrive(const QString& drive) = 0;
    virtual QString folder() const = 0;
    /// Returns whether the folder could be chosen.
    virtual bool setFolder(const QString& folder) = 0;
    /// The play list's current entry, -1 when none.
    virtual int currentEntry() const = 0;
    virtual void setCurrentEntry(int index) = 0;
    /// Where the player that plays the current file stands, in seconds.
    virtual double playingPosition() const = 0;
};

/// How a save went.
struct SaveOutcome
{
    bool saved = false;
    /// The one message to show, naming the file or the texts that did not fit; empty when
    /// there is nothing to report.
    std::optional<QString> message;
};

/// What the state file is to hold now: the current entry and the position taken from the
/// surface (and kept in the state), with the rest of the state.
StateFileContent StateToSave(PlayerState& state, const PlayerSurface& surface);

/// Replaces the file at path whole with the content, keeping the bytes an earlier, longer file
/// had behind the new last record. A file there that cannot be read back as a state file (not a
/// regular file, unreadable, too large) is left as it is. Returns the reason of a failure; the
/// bytes written go to bytesWritten when given.
std::optional<QString> WriteWholeStateFile(const QString& path, const StateFileContent& content,
                                           qint64* bytesWritten = nullptr);

/// Writes the state into the file at path, taking the current entry and the position from the
/// surface (and keeping them in the state). The file is replaced whole or not at all; when an
/// earlier file was longer (its list had more entries), its bytes behind the new last record
/// are kept as they were. A file there that cannot be read back as a state file (not a regular
/// file, unreadable, too large) is left as it is and the save fails.
SaveOutcome SaveState(PlayerState& state, const PlayerSurface& surface, const QString& path);

/// What a load found.
struct LoadOutcome
{
    /// The change report to show: the list's length differs from the saved one (never in
    /// shuffle mode).
    std::optional<QString> changeReport;
    /// Why the saved place cannot be restored, when a file is there that cannot be read as a
    /// state file. Such a file is kept: the save at the end must not replace it.
    std::optional<QString> unreadable;
    /// What the file held, when it was read whole (a missing file holds nothing).
    std::optional<StateFileContent> stored;
};

/// Reads the state file at path into the state and the surface: the drive, the folder, the
/// options, the play list (entries stored empty or as one space are left out), the current
/// entry, then the change check. Every step that fails is skipped; a missing or unreadable file
/// leaves the start values. Every value is brought within the range the windows allow. Ends
/// with the state's justLoaded set.
LoadOutcome LoadState(PlayerState& state, PlayerSurface& surface, const QString& path);

/// The bilingual report of a changed list. missed is the number of entries passed over when
/// the saved entry was found again, nothing when it was not found, in which case the saved
/// entry and position are named.
QString ChangeReport(int storedCount, int currentCount, std::optional<int> missed,
                     const QString& savedEntry, int savedPosition);

/// The message of a save that failed, with the system's reason.
QString SaveFailedMessage(const QString& path, const QString& reason);

/// The message at start when the state file cannot be read.
QString StateUnreadableMessage(const QString& path, const QString& reason);

/// The message naming the texts that were cut to fit their record.
QString OverlongTextsMessage(const QStringList& texts);

} // namespace trellan
