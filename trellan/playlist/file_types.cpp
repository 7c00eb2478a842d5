// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playlist/file_types.h"

#include "common/core/file_names.h"

#include "trellan/playlist/play_list_file.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace trellan {
namespace {

// The caption is the patterns joined by ';', so a row reads in the box as its own pattern list,
// such as "*.mid;*.rmi;*.midi"; videoExtensions are given without "*.".
FileType PatternRow(const QStringList& patterns, const QStringList& videoExtensions = {},
                    bool saveTags = false)
{
    return {patterns.join(u';'), patterns, videoExtensions, saveTags};
}

std::vector<FileType> MakeFileTypeTable()
{
    // Rows are filled by their enum index, so the order in the box follows the row constants, not
    // these statements; a row index not assigned here keeps a default FileType.
    std::vector<FileType> table(FileTypeRowCount);
    // "*.wmd" is also in the Windows Media row, as "*.wmv" is in the AVI row; MediaExtensions()
    // keeps each such extension once.
    table[PlayListFileTypes] = PatternRow({u"*.basx"_s, u"*.wax"_s, u"*.m3u"_s, u"*.wpl"_s,
                                           u"*.wvx"_s, u"*.wmx"_s, u"*.wmd"_s, u"*.wmz"_s});
    table[RecordedTvFileType] = PatternRow({u"*.dvr-ms"_s});
    table[MidiFileTypes] = PatternRow({u"*.mid"_s, u"*.rmi"_s, u"*.midi"_s});
    table[MpegFileTypes] =
        PatternRow({u"*.mpeg"_s, u"*.mpg"_s, u"*.mpe"_s, u"*.m1v"_s, u"*.mp2"_s, u"*.mpa"_s,
                    u"*.mpv2"_s, u"*.mp2v"_s},
                   {u"mpeg"_s, u"mpg"_s, u"mpe"_s, u"m1v"_s, u"mpv2"_s, u"mp2v"_s});
    table[WaveFileTypes] =
        PatternRow({u"*.wav"_s, u"*.snd"_s, u"*.au"_s, u"*.aif"_s, u"*.aifc"_s, u"*.aiff"_s});
    table[WindowsMediaFileTypes] = PatternRow(
        {u"*.asf"_s, u"*.wm"_s, u"*.wma"_s, u"*.wmv"_s, u"*.wmd"_s}, {u"asf"_s, u"wmv"_s});
    table[JpegFileTypes] = PatternRow({u"*.jpg"_s, u"*.jpeg"_s}, {u"jpg"_s, u"jpeg"_s});
    table[AviFileTypes] = PatternRow({u"*.avi"_s, u"*.wmv"_s}, {u"avi"_s, u"wmv"_s});
    table[CdAudioFileType] = PatternRow({u"*.cda"_s});
    // Only this row sets saveTags true; every other row but all files keeps its default.
    table[Mp3FileType] = PatternRow({u"*.mp3"_s}, {}, true);
    // The formats people keep their recordings in now; both rows name themselves in the two
    // languages, as "all files" does, since a pattern list this long would not fit the box.
    table[TodaysAudioFileTypes] = PatternRow({u"*.flac"_s, u"*.ogg"_s, u"*.oga"_s, u"*.opus"_s,
                                              u"*.m4a"_s, u"*.m4b"_s, u"*.aac"_s, u"*.mka"_s});
    // Assigning the caption after PatternRow replaces the joined pattern list, which would not fit
    // the box.
    table[TodaysAudioFileTypes].caption = u"Today's audio - Σημερινός ήχος"_s;
    table[TodaysVideoFileTypes] =
        PatternRow({u"*.mp4"_s, u"*.m4v"_s, u"*.mkv"_s, u"*.webm"_s, u"*.mov"_s, u"*.ogv"_s},
                   {u"mp4"_s, u"m4v"_s, u"mkv"_s, u"webm"_s, u"mov"_s, u"ogv"_s});
    table[TodaysVideoFileTypes].caption = u"Today's video - Σημερινό βίντεο"_s;

    // The all-files row gathers the patterns of every row numbered after AllFileTypes, duplicates
    // included, and its own videoExtensions stay empty.
    FileType& all = table[AllFileTypes];
    all.caption = QStringLiteral("All files - Όλα τα είδη αρχείων");
    for (int row = AllFileTypes + 1; row < FileTypeRowCount; ++row)
        all.patterns += table[size_t(row)].patterns;
    // nullopt gives SaveTagsEnabledFor() no answer for this row, unlike the plain false of the
    // other rows without tags.
    all.saveTags = std::nullopt;
    return table;
}

// The dot must come after the last '/': "dir.v2/readme" gives an empty text and "a/Song.MP3" gives
// "mp3"; a name ending in a dot gives an empty text too.
QString ExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    if (dot < 0 || dot < slash)
        return QString();
    return path.mid(dot + 1).toLower();
}

// Any row out of range, negative ones included, falls back to the StartingFileType row rather than
// failing.
const FileType& Row(int row)
{
    const auto& table = FileTypeTable();
    return row < 0 || row >= int(table.size()) ? table[StartingFileType] : table[size_t(row)];
}

} // namespace

const std::vector<FileType>& FileTypeTable()
{
    // Built on the first call only; a function-local static is initialized once, even with
    // threads.
    static const std::vector<FileType> table = MakeFileTypeTable();
    return table;
}

// One caption per row, in row order, as the file-type box lists them.
QStringList FileTypeCaptions()
{
    QStringList captions;
    for (const FileType& type : FileTypeTable())
        captions.append(type.caption);
    return captions;
}

QString PatternForFileType(int row)
{
    // The patterns are joined again rather than the caption returned, since some rows' captions
    // are words, not patterns.
    return Row(row).patterns.join(u';');
}

std::optional<bool> SaveTagsEnabledFor(int row)
{
    return Row(row).saveTags;
}

// mid(2) drops the "*." of each all-files pattern; each extension is lowercased and kept once, in
// first-seen order.
const QStringList& MediaExtensions()
{
    static const QStringList extensions = [] {
        QStringList list;
        for (const QString& pattern : FileTypeTable()[AllFileTypes].patterns) {
            const QString extension = pattern.mid(2).toLower();
            if (!list.contains(extension))
                list.append(extension);
        }
        return list;
    }();
    return extensions;
}

bool IsMediaFile(const QString& path)
{
    // The set is made once from that list; ExtensionOf() lowercases, so "SONG.FLAC" counts.
    static const QSet<QString> extensions(MediaExtensions().begin(), MediaExtensions().end());
    return extensions.contains(ExtensionOf(path));
}

// Folders pass before any extension check, so by this order a missing file of an unknown type is
// refused as NotMediaType, not Missing; play-list files such as .m3u pass through
// IsPlayListFile().
DropRefusal JudgeDroppedPath(const QString& path)
{
    const common::FileKind kind = common::KindOfFile(path);
    if (kind == common::FileKind::Folder)
        return DropRefusal::None;
    if (!IsMediaFile(path) && !IsPlayListFile(path))
        return DropRefusal::NotMediaType;
    if (kind == common::FileKind::Missing)
        return DropRefusal::Missing;
    // A FIFO or a device would hold the playback library's opening of it for ever.
    if (kind != common::FileKind::RegularFile)
        return DropRefusal::NotRegularFile;
    return DropRefusal::None;
}

// None gives an empty text.
QString DropRefusalText(DropRefusal refusal)
{
    switch (refusal) {
    case DropRefusal::None:
        break;
    case DropRefusal::NotMediaType:
        return u"δεν είναι είδος αρχείου που παίζεται - not a file type the player plays"_s;
    case DropRefusal::NotRegularFile:
        return u"δεν είναι κανονικό αρχείο - not a regular file"_s;
    case DropRefusal::Missing:
        return u"δεν βρέθηκε - not found"_s;
    }
    return QString();
}

// The list is kept by hand, not derived from FileTypeTable(), and is built once.
const QStringList& MediaMimeTypes()
{
    static const QStringList types {
        // sound
        u"audio/mpeg"_s, u"audio/x-mp3"_s, u"audio/x-wav"_s, u"audio/wav"_s, u"audio/x-aiff"_s,
        u"audio/basic"_s, u"audio/x-ms-wma"_s, u"audio/midi"_s, u"audio/flac"_s, u"audio/x-flac"_s,
        u"audio/ogg"_s, u"audio/x-vorbis+ogg"_s, u"audio/x-opus+ogg"_s, u"audio/x-flac+ogg"_s,
        u"audio/mp4"_s, u"audio/x-m4a"_s, u"audio/x-m4b"_s, u"audio/aac"_s, u"audio/x-matroska"_s,
        u"audio/x-mpegurl"_s,
        // pictures with sound
        u"video/mpeg"_s, u"video/x-msvideo"_s, u"video/x-ms-wmv"_s, u"video/x-ms-asf"_s,
        u"video/mp4"_s, u"video/x-m4v"_s, u"video/x-matroska"_s, u"video/webm"_s,
        u"video/quicktime"_s, u"video/ogg"_s};
    return types;
}

bool IsVideoFile(const QString& path)
{
    // The union of every row's videoExtensions, made once: "jpg" and "jpeg" count as video because
    // the JPEG row lists them, while "mp3" or "wav" do not.
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        for (const FileType& type : FileTypeTable())
            set.unite(QSet<QString>(type.videoExtensions.begin(), type.videoExtensions.end()));
        return set;
    }();
    return extensions.contains(ExtensionOf(path));
}

} // namespace trellan
