// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/file_names.h"
#include "trellan/playlist/completed_list.h"
#include "trellan/playlist/file_types.h"
#include "trellan/playlist/list_building.h"
#include "trellan/playlist/play_list_file.h"
#include "trellan/state/state_file.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace trellan;

namespace {

// Creates an empty file at the given path, first making any missing parent folders from the text
// before the last slash, so callers can name files in folders that do not exist yet. The QFile
// closes when it goes out of scope, which leaves a zero-byte file. A failed open makes QVERIFY
// record a failure and return from this helper only.
void Touch(const QString& path)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// root/ b.mp3 A.mp3 a.MP3 .hidden.mp3 note.txt
//       one/ x.mp3   one/deep/ y.mp3   two/ z.mp3   .secret/ s.mp3
class FolderTree
{
public:
    // Builds the tree above in a fresh temporary folder, so every test that creates a FolderTree
    // starts from the same nine files and nothing from another test.
    FolderTree()
    {
        for (const char* name : {"b.mp3", "A.mp3", "a.MP3", ".hidden.mp3", "note.txt", "one/x.mp3",
                                 "one/deep/y.mp3", "two/z.mp3", ".secret/s.mp3"})
            Touch(root() + QString::fromUtf8(name));
    }
    // Ends in a slash, so callers can append relative names such as "one/x.mp3" directly and strip
    // this prefix again with Relative.
    QString root() const { return m_dir.path() + u'/'; }

private:
    // Removes the whole tree with its files when the FolderTree is destroyed.
    QTemporaryDir m_dir;
};

// Strips the first root.size() characters from each path, so comparisons stay readable and do not
// depend on the temporary folder's name. Every path must start with root. For example, root
// "/tmp/x/" and path "/tmp/x/one/x.mp3" give "one/x.mp3", and the root itself gives an empty
// string.
QStringList Relative(const QStringList& paths, const QString& root)
{
    QStringList relative;
    for (const QString& path : paths)
        relative.append(path.mid(root.size()));
    return relative;
}

} // namespace

// Tests the play list logic without a window: file type tables, folder listing and scanning,
// adding, subtracting and dropping files, reading play list files, the completed list, search and
// the counters. Each test builds its own PlayerState and files, so the tests do not depend on each
// other's order.
class PlaylistTests : public QObject
{
    Q_OBJECT

private slots:
    void allFilesPattern()
    {
        // The joined pattern for every type is compared as one exact string, so adding, removing
        // or reordering an extension in any row of the table changes this expected text.
        QCOMPARE(
            PatternForFileType(AllFileTypes),
            QStringLiteral("*.basx;*.wax;*.m3u;*.wpl;*.wvx;*.wmx;*.wmd;*.wmz;*.dvr-ms;*.mid;"
                           "*.rmi;*.midi;*.mpeg;*.mpg;*.mpe;*.m1v;*.mp2;*.mpa;*.mpv2;*.mp2v;"
                           "*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.asf;*.wm;*.wma;*.wmv;*.wmd;"
                           "*.jpg;*.jpeg;*.avi;*.wmv;*.cda;*.mp3;*.flac;*.ogg;*.oga;*.opus;*.m4a;"
                           "*.m4b;*.aac;*.mka;*.mp4;*.m4v;*.mkv;*.webm;*.mov;*.ogv"));
        // mid from the TodaysAudioFileTypes index returns the remaining captions. Since exactly
        // two come back, the two rows for today's formats must be the last two in the table.
        QCOMPARE(FileTypeCaptions().mid(TodaysAudioFileTypes),
                 (QStringList {QStringLiteral("Today's audio - Σημερινός ήχος"),
                               QStringLiteral("Today's video - Σημερινό βίντεο")}));
        QCOMPARE(SaveTagsEnabledFor(TodaysAudioFileTypes), std::optional<bool>(false));
        QCOMPARE(SaveTagsEnabledFor(Mp3FileType), std::optional<bool>(true));
        QCOMPARE(SaveTagsEnabledFor(AviFileTypes), std::optional<bool>(false));
        // For all types together there is no single answer, so nullopt is returned, while each
        // single row gives a definite true or false.
        QCOMPARE(SaveTagsEnabledFor(AllFileTypes), std::nullopt);
    }

    // Each row gives a path and whether it must count as a media file and as a video file. A video
    // file is always also a media file here.
    void fileTypesByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("media");
        QTest::addColumn<bool>("video");
        // Rows cover case-insensitive extensions, extensions of two letters, extensions with a
        // hyphen, and video kinds including pictures. The JPEG row expects IsVideoFile to be true.
        QTest::newRow("mp3") << QStringLiteral("/m/song.mp3") << true << false;
        QTest::newRow("upper-case mp3") << QStringLiteral("/m/SONG.MP3") << true << false;
        QTest::newRow("two-letter extension") << QStringLiteral("/m/clip.au") << true << false;
        QTest::newRow("aiff") << QStringLiteral("/m/a.aiff") << true << false;
        QTest::newRow("dvr-ms") << QStringLiteral("/m/show.dvr-ms") << true << false;
        QTest::newRow("avi") << QStringLiteral("/v/clip.avi") << true << true;
        QTest::newRow("upper-case avi") << QStringLiteral("/v/CLIP.AVI") << true << true;
        QTest::newRow("mpeg") << QStringLiteral("/v/film.mpeg") << true << true;
        QTest::newRow("mpeg audio") << QStringLiteral("/m/song.mp2") << true << false;
        QTest::newRow("windows media audio") << QStringLiteral("/m/song.wma") << true << false;
        QTest::newRow("jpeg") << QStringLiteral("/v/picture.JPEG") << true << true;
        // Today's audio formats, in mixed case, must count as media but not video.
        for (const char* name :
             {"a.flac", "a.ogg", "a.oga", "a.opus", "a.m4a", "a.M4B", "a.aac", "a.mka"})
            QTest::newRow(name) << QString::fromLatin1(name) << true << false;
        // Today's video formats must count as both media and video.
        for (const char* name : {"v.mp4", "v.m4v", "v.MKV", "v.webm", "v.mov", "v.ogv"})
            QTest::newRow(name) << QString::fromLatin1(name) << true << true;
        // By the extension, not by the name's last letters.
        QTest::newRow("ending like mpeg") << QStringLiteral("/m/song.xmpeg") << false << false;
        // A bare name with no dot has no extension, even if the whole name equals one.
        QTest::newRow("named like an extension") << QStringLiteral("/v/mpeg") << false << false;
        QTest::newRow("text") << QStringLiteral("/m/readme.txt") << false << false;
        // Only the final path component is looked at, so a dot in a folder name gives no
        // extension.
        QTest::newRow("dot in a folder name") << QStringLiteral("/m.mp3/readme") << false << false;
    }

    // Both predicates are checked for every row, so a change in one classification shows up as a
    // failure on the row where it happens.
    void fileTypesByExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, media);
        QFETCH(bool, video);
        QCOMPARE(IsMediaFile(path), media);
        QCOMPARE(IsVideoFile(path), video);
    }

    // Reads the desktop entry shipped in the source tree and checks it against the player's own
    // type tables in both directions.
    void desktopEntryOpensEveryPlayedFormat()
    {
        // GREEKSUITE_SOURCE_DIR is pasted in as a string literal, so the test reads the file in
        // the source tree, not an installed copy.
        QFile file(QStringLiteral(GREEKSUITE_SOURCE_DIR "/trellan/data/trellan.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList declared;
        QString exec;
        // Lines are matched by their key prefixes. mid(9) and mid(5) drop the 9 characters of
        // "MimeType=" and the 5 of "Exec=". Empty parts from a trailing semicolon are skipped.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("MimeType=")))
                declared = line.mid(9).split(u';', Qt::SkipEmptyParts);
            else if (line.startsWith(QStringLiteral("Exec=")))
                exec = line.mid(5);
        }
        // A file manager hands over every chosen file, as local paths.
        QCOMPARE(exec, QStringLiteral("trellan --state-in-data-folder %F"));
        // The declared list must equal MediaMimeTypes() item for item and in order, so the desktop
        // entry and the code change together.
        QCOMPARE(declared, MediaMimeTypes());

        // Each declared type is one the player takes a file of, and each of today's formats
        // is declared, so "Open with" neither offers what is refused nor misses what plays.
        const QMimeDatabase types;
        // For each declared type, at least one of its known suffixes must be accepted as a media
        // file or a play list file. A type with no suffixes passes.
        for (const QString& name : declared) {
            const QMimeType type = types.mimeTypeForName(name);
            if (!type.isValid())
                continue; // not known to this system's database
            // Suffixes come without a dot, so "a." + suffix builds a file name the extension
            // checks can judge.
            const QStringList suffixes = type.suffixes();
            QVERIFY2(suffixes.isEmpty() ||
                         std::any_of(suffixes.begin(), suffixes.end(),
                                     [](const QString& suffix) {
                                         return IsMediaFile(QStringLiteral("a.") + suffix) ||
                                             IsPlayListFile(QStringLiteral("a.") + suffix);
                                     }),
                     qPrintable(name));
        }
        // The other direction: each pattern of the two rows for today's formats must resolve to a
        // MIME type that is declared under its own name or under one of its aliases.
        for (int row : {TodaysAudioFileTypes, TodaysVideoFileTypes}) {
            for (const QString& pattern : FileTypeTable()[size_t(row)].patterns) {
                // pattern.mid(1) drops the leading "*", so "*.flac" becomes "a.flac".
                // MatchExtension looks the type up from the name alone, without opening any file.
                const QMimeType type = types.mimeTypeForFile(QStringLiteral("a") + pattern.mid(1),
                                                             QMimeDatabase::MatchExtension);
                QStringList names = type.aliases() << type.name();
                QVERIFY2(std::any_of(
                             names.begin(), names.end(),
                             [&declared](const QString& name) { return declared.contains(name); }),
                         qPrintable(pattern + QStringLiteral(" is ") + type.name()));
            }
        }
    }

    // Only files directly in the root are listed. The pattern is matched without regard to case,
    // and hidden names, such as ".hidden.mp3", are left out.
    void folderFilesIgnoreCaseAndHiddenFiles()
    {
        FolderTree tree;
        QCOMPARE(FolderFiles(tree.root(), QStringLiteral("*.mp3")),
                 (QStringList {QStringLiteral("A.mp3"), QStringLiteral("a.MP3"),
                               QStringLiteral("b.mp3")}));
        // A pattern of several globs separated by semicolons matches any of them. Here ".wav"
        // finds nothing and note.txt is the one match.
        QCOMPARE(FolderFiles(tree.root(), QStringLiteral("*.txt;*.wav")),
                 QStringList {QStringLiteral("note.txt")});
    }

    // Each row is a list already in the expected order for a locale. The test sorts a reversed
    // copy and compares it with the list.
    void fileNamesInTheFileManagersOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("ordered");
        // Letters before their accents and case count; numbers by their value.
        const QStringList greek {"Άλφα.mp3", "αλφα2.mp3", "Αλφα10.mp3", "Δύο.mp3",
                                 "ένα.mp3",  "Ένας.mp3",  "ΩΜΕΓΑ.mp3"};
        QTest::newRow("greek") << QStringLiteral("el_GR") << greek;
        // In the C locale, "Banana" still falls between "apple" and "cherry", which an order by
        // code points would not do, since upper-case letters come before lower-case ones there.
        QTest::newRow("C locale: a neutral order, not code points")
            << QStringLiteral("C")
            << QStringList {"apple.mp3", "Banana.mp3", "cherry.mp3", "Δύο.mp3", "Ένα.mp3"};
        // Names that differ only in letter case must still sort the same way every time, with
        // "A.mp3" before "a.mp3", so the comparator gives a strict order.
        QTest::newRow("same but for case: one fixed order")
            << QStringLiteral("en_US") << QStringList {"A.mp3", "a.mp3", "b.mp3"};
    }
    // Reversing the list first means it starts out in the wrong order, so the test only passes if
    // the comparator actually does the sorting.
    void fileNamesInTheFileManagersOrder()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, ordered);
        QStringList names = ordered;
        std::reverse(names.begin(), names.end());
        // FileNameOrder is built from a QLocale and used as the std::sort comparator.
        std::sort(names.begin(), names.end(), FileNameOrder(QLocale(language)));
        QCOMPARE(names, ordered);

        // Add takes a folder's files in the same order.
        QTemporaryDir folder;
        // Files are created under the names being tested, so FolderFiles is checked with real
        // directory entries instead of a list held in memory.
        for (const QString& name : ordered) {
            QFile file(QDir(folder.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // FolderFiles takes an optional comparator as its third argument and must return the names
        // in that order.
        QCOMPARE(
            FolderFiles(folder.path(), QStringLiteral("*.mp3"), FileNameOrder(QLocale(language))),
            ordered);
    }

    // ScanSubfolders calls the callback with progress as it goes. The result holds the root and
    // every folder below it whose name is not hidden, each path ending in a slash.
    void scanIsBreadthFirstWithoutHiddenFolders()
    {
        FolderTree tree;
        QList<int> counts;
        const ScanResult result = ScanSubfolders(
            tree.root(), [&counts](const ScanProgress& p) { counts.append(p.folderCount); });
        QVERIFY(!result.cancelled);
        // There are four folders: the root first, then one/ and two/ at the first depth, then
        // one/deep/. .secret/ is hidden and not included.
        QStringList found = Relative(result.folders, tree.root());
        QCOMPARE(found.size(), 4);
        QCOMPARE(found[0], QString());
        // Only the two folders at the same depth are sorted, because their order depends on the
        // directory listing. one/deep/ must still come last, after both, which shows the scan goes
        // one depth at a time.
        std::sort(found.begin() + 1, found.begin() + 3);
        QCOMPARE(found,
                 (QStringList {QString(), QStringLiteral("one/"), QStringLiteral("two/"),
                               QStringLiteral("one/deep/")}));
        // The last progress count is 3, the number of subfolders below the root, and it is also
        // what the caption shows for that count.
        QCOMPARE(counts.last(), 3);
        QCOMPARE(SubfolderCaption(3), QStringLiteral("Υποφάκελοι - Subdirectories : 3"));
    }

    // Creates a folder and a file whose names are raw bytes that are not UTF-8, then checks that
    // scanning and gathering give back readable names.
    void namesInWindows1253AreScannedAndGathered()
    {
        QTemporaryDir root;
        // "Φάκελος/τόνος.mp3", both names as an older Greek system wrote them.
        const QByteArray folder = QFile::encodeName(root.path()) + "/\xd6\xdc\xea\xe5\xeb\xef\xf2";
        const QByteArray file = folder + "/\xf4\xfc\xed\xef\xf2.mp3";
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        const int descriptor = ::open(file.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(descriptor >= 0);
        ::close(descriptor);
        // The toolkit cannot remove what it cannot name.
        const auto removeBoth = qScopeGuard([&] {
            ::unlink(file.constData());
            ::rmdir(folder.constData());
        });

        // The scan must turn the folder's name into readable text. Relative then leaves it as
        // "Φάκελος/".
        const ScanResult scan = ScanSubfolders(root.path());
        QCOMPARE(Relative(scan.folders, root.path() + u'/'),
                 (QStringList {QString(), QStringLiteral("Φάκελος/")}));
        // Scope::All gathers from the scanned folders. The root holds no file, so the single path
        // comes from the subfolder.
        FileRequest request;
        request.scope = Scope::All;
        request.subfolders = scan.folders;
        request.pattern = QStringLiteral("*.mp3");
        const QString path = root.filePath(QStringLiteral("Φάκελος/τόνος.mp3"));
        // The gathered path is text. KindOfFile must still find a regular file from it, so the
        // readable name leads back to the bytes on disk.
        QCOMPARE(GatherFiles(request).paths, QStringList {path});
        QCOMPARE(common::KindOfFile(path), common::FileKind::RegularFile);
    }

    // The callback asks for the scan to stop on its first progress report. The scan sees the flag
    // through the pointer and stops.
    void cancelledScanKeepsWhatItFound()
    {
        FolderTree tree;
        std::atomic_bool cancel = false;
        const ScanResult result = ScanSubfolders(
            tree.root(), [&cancel](const ScanProgress&) { cancel = true; }, &cancel);
        QVERIFY(result.cancelled);
        // one/deep/ sits one depth lower and is never reached, so the folders found before the
        // stop are kept, not thrown away.
        QCOMPARE(result.folders.size(), 3); // the root and its two visible subfolders
    }

    // Each row sets the scope, whether subfolder mode is on, the folders (relative to the tree) to
    // put in request.subfolders, and the files expected to be added, also relative and in order.
    void addByScope_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<bool>("subfoldersOn");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("one folder")
            << int(Scope::One) << false << QStringList {QString()}
            << QStringList {QStringLiteral("A.mp3"), QStringLiteral("a.MP3"),
                            QStringLiteral("b.mp3")};
        // With Scope::All, only the listed subfolders are searched, not the root. The missing
        // trailing slash on "one/deep" must still give the correct path one/deep/y.mp3.
        QTest::newRow("all subfolders")
            << int(Scope::All) << true
            << QStringList {QStringLiteral("one/"), QStringLiteral("one/deep")}
            << QStringList {QStringLiteral("one/x.mp3"), QStringLiteral("one/deep/y.mp3")};
        QTest::newRow("selected subfolders")
            << int(Scope::Selected) << true << QStringList {QStringLiteral("two/")}
            << QStringList {QStringLiteral("two/z.mp3")};
        // A selection of subfolders counts only while subfolder mode is on. Otherwise nothing is
        // added, and the message reports 0.
        QTest::newRow("selected without subfolder mode")
            << int(Scope::Selected) << false << QStringList {QStringLiteral("two/")}
            << QStringList();
    }

    // Gathers with the row's scope, appends the result to an empty state, and checks the list, the
    // played flags, the start position and the message.
    void addByScope()
    {
        QFETCH(int, scope);
        QFETCH(bool, subfoldersOn);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, added);
        FolderTree tree;
        FileRequest request;
        request.scope = Scope(scope);
        request.subfoldersOn = subfoldersOn;
        request.pattern = QStringLiteral("*.mp3");
        request.folder = tree.root();
        for (const QString& folder : folders)
            request.subfolders.append(tree.root() + folder);
        PlayerState state;
        // A non-zero start position, so the test can show that appending resets it to 0.
        state.startPosition = 40;
        const GatheredFiles files = GatherFiles(request);
        const ListChange change = AppendFiles(state, files.paths);
        QCOMPARE(Relative(state.playList, tree.root()), added);
        // Every appended entry starts out not yet played, and there is one flag per entry.
        QCOMPARE(state.playedFlags, std::vector<bool>(size_t(added.size()), false));
        QCOMPARE(state.startPosition, 0);
        QCOMPARE(*change.message,
                 QStringLiteral("Αριθμός αρχείων που Προστέθηκαν - Number of Added files : ") +
                     QString::number(added.size()));
        // The second time adds nothing: paths compare exactly.
        QCOMPARE(AppendFiles(state, GatherFiles(request).paths).count, 0);
        QCOMPARE(state.playList.size(), added.size());
    }

    // The same path comes back whether or not the folder ends in a slash, so paths are never
    // joined with a double separator.
    void addedPathsHaveOneSeparator()
    {
        FolderTree tree;
        FileRequest request;
        request.folder = tree.root() + QStringLiteral("two/");
        request.pattern = QStringLiteral("*.mp3");
        QCOMPARE(GatherFiles(request).paths,
                 QStringList {tree.root() + QStringLiteral("two/z.mp3")});
        request.folder.chop(1);
        QCOMPARE(GatherFiles(request).paths,
                 QStringList {tree.root() + QStringLiteral("two/z.mp3")});
    }

    // Scope::One removes the listed paths that match exactly and counts only the ones that were
    // really removed.
    void subtractByScope()
    {
        PlayerState state;
        state.playList = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"),
                          QStringLiteral("/n/c.mp3"), QStringLiteral("/m/d.mp3")};
        state.playedFlags = {true, true, false, true};
        state.currentIndex = 1;
        const ListChange some = SubtractFiles(
            state, Scope::One,
            {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/D.mp3"), QStringLiteral("/m/d.mp3")});
        QCOMPARE(some.count, 2);
        QCOMPARE(state.playList,
                 (QStringList {QStringLiteral("/m/b.mp3"), QStringLiteral("/n/c.mp3")}));
        // A new pass, with the entry at the current index counted as playing.
        QCOMPARE(state.playedFlags, (std::vector<bool> {false, true}));
        QCOMPARE(
            *some.message,
            QStringLiteral("Αριθμός αρχείων που Αφαιρέθηκαν - Number of Subtracted files : 2"));

        // Scope::All clears the whole list without looking at the paths passed in. In this case no
        // message is returned.
        const ListChange all = SubtractFiles(state, Scope::All, {});
        QVERIFY(state.playList.isEmpty());
        QVERIFY(!all.message);
    }

    // Each row gives the dropped strings, the number added, the exact message, and the index of
    // the first entry added. The state already holds one played entry, old.mp3, at index 0.
    void drops_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("firstIndex");
        const QString added =
            QStringLiteral("Αριθμός αρχείων που Προστέθηκαν - Number of Added files :");
        // The spaces around the path must be trimmed before it is checked. Touch in the test body
        // creates the file at the trimmed path.
        QTest::newRow("upper-case extension") << QStringList {QStringLiteral(" /m/SONG.MP3 ")} << 1
                                              << added + QStringLiteral(" 1") << 1;
        QTest::newRow("short extension")
            << QStringList {QStringLiteral("/m/clip.au"), QStringLiteral("/m/tune.wma")} << 2
            << added + QStringLiteral(" 2") << 1;
        const QString invalid = QStringLiteral("Άκυρο Αρχείο - Invalid File: ");
        const QString notMedia = QStringLiteral(
            " (δεν είναι είδος αρχείου που παίζεται - not a file type the player plays)");
        // Refused files are reported after the added count, with ". " between the two parts,
        // giving the file's name without its folder and the reason it was refused.
        QTest::newRow("refused last")
            << QStringList {QStringLiteral("/m/a.aiff"), QStringLiteral("/m/readme.txt")} << 1
            << added + QStringLiteral(" 1. ") + invalid + QStringLiteral("readme.txt") + notMedia
            << 1;
        // A refusal is reported even when it comes before the file that was accepted.
        QTest::newRow("refused first is still told")
            << QStringList {QStringLiteral("/m/readme.txt"), QStringLiteral("/m/a.opus")} << 1
            << added + QStringLiteral(" 1. ") + invalid + QStringLiteral("readme.txt") + notMedia
            << 1;
        // With nothing added, the message holds only the refusals, separated by "; ". firstIndex
        // is -1.
        QTest::newRow("only refused")
            << QStringList {QStringLiteral("/m/a.doc"), QStringLiteral("/m/b.pdf")} << 0
            << invalid + QStringLiteral("a.doc") + notMedia + QStringLiteral("; b.pdf") + notMedia
            << -1;
        // Five refusals: the first three are named and the remaining two are summed up as "; +2".
        QTest::newRow("many refused are counted past three")
            << QStringList {QStringLiteral("/m/1.x"), QStringLiteral("/m/2.x"),
                            QStringLiteral("/m/3.x"), QStringLiteral("/m/4.x"),
                            QStringLiteral("/m/5.x")}
            << 0
            << invalid + QStringLiteral("1.x") + notMedia + QStringLiteral("; 2.x") + notMedia +
                QStringLiteral("; 3.x") + notMedia + QStringLiteral("; +2")
            << -1;
        QTest::newRow("today's formats")
            << QStringList {QStringLiteral("/m/a.flac"), QStringLiteral("/m/b.m4b"),
                            QStringLiteral("/v/c.mkv")}
            << 3 << added + QStringLiteral(" 3") << 1;
        // Dropping a path that is already listed adds nothing, but still reports a count of 0.
        // firstIndex points to the existing entry at 0.
        QTest::newRow("already listed still reports the count")
            << QStringList {QStringLiteral("/m/old.mp3")} << 0 << added + QStringLiteral(" 0") << 0;
        // Paths are compared with letter case, so "OLD.mp3" is a new entry and goes to index 1.
        QTest::newRow("differs only in case from a listed one")
            << QStringList {QStringLiteral("/m/OLD.mp3")} << 1 << added + QStringLiteral(" 1") << 1;
    }

    // Every dropped path, refused ones included, is created on disk, so only a file's type decides
    // whether it is refused.
    void drops()
    {
        QFETCH(QStringList, dropped);
        QFETCH(int, count);
        QFETCH(QString, message);
        QFETCH(int, firstIndex);
        // The dropped files are there, in a folder of their own.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/m/");
        for (QString& path : dropped) {
            // Replaces the "/m/" prefix in each dropped string with the temporary folder, keeping
            // any spaces around it.
            path.replace(QStringLiteral("/m/"), folder);
            Touch(path.trimmed());
        }
        PlayerState state;
        state.playList = {folder + QStringLiteral("old.mp3")};
        state.playedFlags = {true};
        state.currentIndex = 0;
        const DropOutcome outcome = DropFiles(state, dropped);
        QCOMPARE(outcome.count, count);
        QCOMPARE(outcome.message, message);
        // The list and its flags must grow by the same count, and the flag of the entry that was
        // already there stays set.
        QCOMPARE(state.playList.size(), 1 + count);
        QCOMPARE(state.playedFlags.size(), size_t(1 + count));
        QVERIFY(state.playedFlags[0]);
        QCOMPARE(outcome.firstIndex, firstIndex);
    }

    void droppedDeviceNamedLikeMediaIsRefused()
    {
        // A FIFO named like a sound file would hold the playback library's opening for ever.
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("stream.flac"));
        // The FIFO has a media extension, so it can only be refused by its file kind, before
        // anything tries to open it.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QCOMPARE(JudgeDroppedPath(fifo), DropRefusal::NotRegularFile);
        PlayerState state;
        const DropOutcome outcome = DropFiles(state, {fifo});
        QCOMPARE(outcome.count, 0);
        QVERIFY(state.playList.isEmpty());
        QCOMPARE(outcome.message,
                 QStringLiteral("Άκυρο Αρχείο - Invalid File: stream.flac (δεν είναι κανονικό "
                                "αρχείο - not a regular file)"));
    }

    void droppedFileThatIsGoneIsRefused()
    {
        PlayerState state;
        // A path that does not exist is refused as not found. The message names only "song.mp3",
        // not its folder.
        const DropOutcome outcome = DropFiles(state, {QStringLiteral("/no/such/folder/song.mp3")});
        QCOMPARE(outcome.count, 0);
        QVERIFY(state.playList.isEmpty());
        QCOMPARE(outcome.message,
                 QStringLiteral("Άκυρο Αρχείο - Invalid File: song.mp3 (δεν "
                                "βρέθηκε - not found)"));
    }

    // A dropped folder adds the matching files directly inside it. one/deep/y.mp3 is not added, so
    // subfolders are not searched.
    void droppedFolderAddsItsMediaFiles()
    {
        FolderTree tree;
        PlayerState state;
        const DropOutcome outcome = DropFiles(state, {tree.root() + QStringLiteral("one")});
        QCOMPARE(outcome.count, 1);
        QCOMPARE(state.playList, QStringList {tree.root() + QStringLiteral("one/x.mp3")});
    }

    // Runs the same limit check through AppendFiles and through DropFiles.
    void listStopsAtWhatTheStateFileHolds_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("add") << false;
        QTest::newRow("drop") << true;
    }

    void listStopsAtWhatTheStateFileHolds()
    {
        QFETCH(bool, drop);
        QTemporaryDir dir;
        const QString root = dir.path();
        PlayerState state;
        // Fills the list to three short of MaxPlayListEntries. ClearPlayedFlags then gives it one
        // flag per entry.
        for (int i = 0; i < MaxPlayListEntries - 3; ++i)
            state.playList.append(root + QStringLiteral("/m/%1.mp3").arg(i));
        ClearPlayedFlags(state);
        // One already listed, then five new ones of which three fit.
        QStringList paths {root + QStringLiteral("/m/0.mp3")};
        for (int i = 0; i < 5; ++i)
            paths.append(root + QStringLiteral("/new/%1.mp3").arg(i));
        // The files are created on disk, since a drop refuses any path that is missing.
        for (const QString& path : std::as_const(paths))
            Touch(path);
        int count = 0;
        QString message;
        if (drop) {
            const DropOutcome dropped = DropFiles(state, paths);
            count = dropped.count;
            message = dropped.message;
        } else {
            const ListChange added = AppendFiles(state, paths);
            count = added.count;
            // AppendFiles returns its message as an optional, so an empty text stands in when
            // there is none, to be compared like a drop's message.
            message = added.message.value_or(QString());
        }
        QCOMPARE(count, 3);
        QCOMPARE(state.playList.size(), MaxPlayListEntries);
        QCOMPARE(state.playedFlags.size(), size_t(MaxPlayListEntries));
        QCOMPARE(state.playList.last(), root + QStringLiteral("/new/2.mp3"));
        QVERIFY2(message.contains(QStringLiteral(" 3")), qPrintable(message));
        // The message ends with the text for 2 entries left out, and its wording also gives the
        // list's limit.
        QVERIFY2(message.endsWith(ListFullText(2)), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("2 files were left out: the play list holds at "
                                                "most 32768 files")));

        // A full list adds nothing more and says so again.
        const ListChange again = AppendFiles(state, {QStringLiteral("/new/9.mp3")});
        QCOMPARE(again.count, 0);
        QVERIFY(again.message->endsWith(ListFullText(1)));
    }

    // A play list file one byte larger than 1048576 bytes is refused without being read. The
    // message names the file and that size.
    void anOversizedPlayListIsSaidToBeSo()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("huge.m3u"));
        {
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(1024 * 1024 + 1));
        }
        PlayerState state;
        const DropOutcome drop = DropFiles(state, {list});
        QVERIFY(state.playList.isEmpty());
        // Not "1 entries left out": the file was never read, and the line says why.
        QVERIFY2(drop.message.contains(QStringLiteral("huge.m3u: ")), qPrintable(drop.message));
        QVERIFY2(drop.message.contains(QStringLiteral("1048576")), qPrintable(drop.message));
        // The message must not use the text for entries left out, since no entries were read.
        QVERIFY(!drop.message.contains(PlayListEntriesLeftOutText(1)));
    }

    // The same ten entries are written in each play list format. The test expects three entries to
    // be added and seven to be left out.
    void playListFilesAddTheLocalMediaFilesTheyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Every kind names, in order: a relative path, an absolute path (written as %1/), a
        // file address, then seven entries to leave out.
        QTest::newRow("m3u") << "list.m3u"
                             << QByteArray("#EXTM3U\n#EXTINF:1,one\nsub/one.mp3\r\n"
                                           "%1/two.wav\n"
                                           "file://%1/three.mp3\n"
                                           "http://127.0.0.1:9/stream.mp3\n"
                                           "/dev/zero\n"
                                           "fifo.mp3\n"
                                           "notes.txt\n"
                                           "inner.m3u\n"
                                           "missing.mp3\n"
                                           "sub\n");
        // The upper-case ".ASX" extension, the single-quoted href, and the upper-case REF and HREF
        // check that the asx reader ignores case and quote style.
        QTest::newRow("asx") << "list.ASX"
                             << QByteArray("<asx version=\"3.0\"><entry><ref href=\"sub/one.mp3\"/>"
                                           "</entry><entry><ref href='%1/two.wav'/></entry>"
                                           "<entry><REF HREF=\"file://%1/three.mp3\"/></entry>"
                                           "<ref href=\"mms://example.org/a.wma\"/>"
                                           "<ref href=\"/dev/zero\"/><ref href=\"fifo.mp3\"/>"
                                           "<ref href=\"notes.txt\"/><ref href=\"inner.m3u\"/>"
                                           "<ref href=\"missing.mp3\"/><ref href=\"sub\"/></asx>");
        QTest::newRow("wpl") << "list.wpl"
                             << QByteArray("<?wpl version=\"1.0\"?><smil><body><seq>"
                                           "<media src=\"sub/one.mp3\"/><media src=\"%1/two.wav\"/>"
                                           "<media src=\"file://%1/three.mp3\"/>"
                                           "<media src=\"https://example.org/a.mp3\"/>"
                                           "<media src=\"/dev/zero\"/><media src=\"fifo.mp3\"/>"
                                           "<media src=\"notes.txt\"/><media src=\"inner.m3u\"/>"
                                           "<media src=\"missing.mp3\"/><media src=\"sub\"/>"
                                           "</seq></body></smil>");
    }

    // Creates the files the lists name: a FIFO named fifo.mp3, a text file, a nested list and a
    // folder. missing.mp3 is never created.
    void playListFilesAddTheLocalMediaFilesTheyName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const char* file : {"sub/one.mp3", "two.wav", "three.mp3", "notes.txt"})
            Touch(root + u'/' + QLatin1String(file));
        QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/fifo.mp3")).constData(), 0600),
                 0);
        {
            QFile inner(root + QStringLiteral("/inner.m3u"));
            QVERIFY(inner.open(QIODevice::WriteOnly));
            // The nested list names two.wav. It is still one of the seven left out, because lists
            // inside a list are not opened.
            inner.write("two.wav\n");
            QFile list(root + u'/' + name);
            QVERIFY(list.open(QIODevice::WriteOnly));
            // QString::arg replaces every "%1" with the temporary folder, so the absolute path and
            // the file URL point into it.
            list.write(QString::fromUtf8(content).arg(root).toUtf8());
        }
        // Relative entries are resolved against the list file's folder. The file URL gives a plain
        // local path.
        const QStringList expected {root + QStringLiteral("/sub/one.mp3"),
                                    root + QStringLiteral("/two.wav"),
                                    root + QStringLiteral("/three.mp3")};
        const PlayListEntries entries = ReadPlayListFile(root + u'/' + name);
        QCOMPARE(entries.mediaFiles, expected);
        // The seven entries left out are the network address, /dev/zero, the FIFO, notes.txt,
        // inner.m3u, missing.mp3 and the folder sub.
        QCOMPARE(entries.leftOut, 7);

        // Added or dropped, the list file itself never becomes an entry.
        PlayerState state;
        const ListChange added = AppendFiles(state, {root + u'/' + name});
        QCOMPARE(state.playList, expected);
        QVERIFY(added.message->endsWith(PlayListEntriesLeftOutText(7)));
        PlayerState dropped;
        const DropOutcome drop = DropFiles(dropped, {root + u'/' + name});
        QCOMPARE(dropped.playList, expected);
        QVERIFY(drop.message.endsWith(PlayListEntriesLeftOutText(7)));
    }

    // Each entry is the file name, " =>", and the zero-based index. findEntry returns the entry
    // index for a number, or nullopt if there is no such number.
    void completedListEntriesAndFind()
    {
        CompletedList completed;
        completed.rebuild({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
        QCOMPARE(completed.entries(),
                 (QStringList {QStringLiteral("a.mp3 =>0"), QStringLiteral("b.mp3 =>1")}));
        QCOMPARE(completed.findEntry(1), std::optional<int>(1));
        QCOMPARE(completed.findEntry(11), std::nullopt);
        QCOMPARE(completed.numberAt(1), 1);

        QStringList many;
        for (int i = 0; i < 12; ++i)
            many.append(QStringLiteral("/m/t%1.mp3").arg(i));
        // With twelve entries, looking up 1 must return entry 1 and not entry 11, whose text also
        // ends in "1".
        completed.rebuild(many);
        QCOMPARE(completed.findEntry(1), std::optional<int>(1));
        QCOMPARE(completed.findEntry(11), std::optional<int>(11));
        std::vector<bool> flags(12, false);
        flags[3] = flags[11] = true;
        // highlighted returns the indices of the flags that are set, here 3 and 11, in ascending
        // order.
        QCOMPARE(completed.highlighted(flags), (std::vector<int> {3, 11}));
    }

    // Each row gives a query, the positions it must find, and the message, which starts with the
    // trimmed, lower-case query.
    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<std::vector<int>>("positions");
        QTest::addColumn<QString>("message");
        // A query of only spaces trims to nothing. It matches every entry, and the message starts
        // with the two spaces before "***".
        QTest::newRow("empty query finds every entry")
            << QStringLiteral("  ") << std::vector<int> {0, 1, 2}
            << QStringLiteral("  *** Αποτελέσματα - Results : 3 ***");
        QTest::newRow("letter case ignored")
            << QStringLiteral(" ΡΕΜΠΕΤΙΚΟ ") << std::vector<int> {1}
            << QStringLiteral("ρεμπετικο  *** Αποτελέσματα - Results : 1 ***");
        QTest::newRow("nothing found")
            << QStringLiteral("jazz") << std::vector<int> {}
            << QStringLiteral("jazz  *** Αποτελέσματα - Results : 0 ***");
    }

    // Searches the completed list's entries and maps them back to list positions. matched is true
    // exactly when positions is not empty.
    void search()
    {
        QFETCH(QString, query);
        QFETCH(std::vector<int>, positions);
        QFETCH(QString, message);
        const QStringList list = {QStringLiteral("/m/Blues.mp3"),
                                  QStringLiteral("/m/Ρεμπετικο.mp3"),
                                  QStringLiteral("/m/rock.mp3")};
        CompletedList completed;
        completed.rebuild(list);
        const SearchOutcome outcome = SearchPlayList(list, completed.entries(), query);
        QCOMPARE(outcome.positions, positions);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.matched, !positions.empty());
    }

    // A completed list given by hand, not one built with rebuild, so its entries do not match the
    // paths.
    void searchTakesTheFirstEntryEndingInTheNumber()
    {
        // A stale completed list: the suffix rule matches "=>11" for entry 1 before "=>1".
        const QStringList list = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")};
        const QStringList completed = {QStringLiteral("x =>11"), QStringLiteral("b.mp3 =>1")};
        QCOMPARE(SearchPlayList(list, completed, QStringLiteral("b.mp3")).positions,
                 std::vector<int> {0});
    }

    // Each row gives the mode, the list size, how many entries at the front are not yet played,
    // the current index, the expected counter text, and the percent.
    void counters_data()
    {
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("unplayed");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("percent");
        // Serial example: current index 2 of 10 gives "3" as the current number, 10 in total, 7
        // remaining, and 20 percent.
        QTest::newRow("serial") << false << 10 << 10 << 2
                                << QStringLiteral(" 3    :    10    :    7") << 20;
        // Shuffle example: 4 entries with 1 not played give 75 percent, which is 3 played out of
        // 4.
        QTest::newRow("shuffle") << true << 4 << 1 << 0 << QStringLiteral(" 4    :    4    :    1")
                                 << 75;
        QTest::newRow("empty") << false << 0 << 0 << -1 << QStringLiteral(" 0    :    0    :    0")
                               << 0;
        // What a finished pass, a drop onto it and a whole shuffled pass must not show: 90 %
        // with nothing left, -10 %, entry 6 of 5.
        QTest::newRow("serial, last entry")
            << false << 10 << 0 << 9 << QStringLiteral(" 10    :    10    :    0") << 100;
        // With no current entry (-1), the current number shows 0 and all 10 remain.
        QTest::newRow("serial, no current entry")
            << false << 10 << 10 << -1 << QStringLiteral(" 0    :    10    :    10") << 0;
        QTest::newRow("shuffle, every entry played")
            << true << 5 << 0 << 4 << QStringLiteral(" 5    :    5    :    0") << 100;
    }

    // The first `unplayed` flags are cleared and the rest are set, then the counters are built for
    // the given current index.
    void counters()
    {
        QFETCH(bool, shuffle);
        QFETCH(int, total);
        QFETCH(int, unplayed);
        QFETCH(int, current);
        QFETCH(QString, counter);
        QFETCH(int, percent);
        PlayerState state;
        state.shuffleOn = shuffle;
        for (int i = 0; i < total; ++i)
            state.playList.append(QStringLiteral("/m/%1.mp3").arg(i));
        state.playedFlags.assign(size_t(total), true);
        for (int i = 0; i < unplayed; ++i)
            state.playedFlags[size_t(i)] = false;
        const CounterTexts texts = RefreshCounters(state, current);
        QCOMPARE(texts.completedCounter, counter);
        QCOMPARE(texts.percent, percent);
        // The same percent bracket is added to both the main caption and the completed caption, so
        // the two always show the same number.
        const QString bracket =
            QStringLiteral("   [    ") + QString::number(percent) + QStringLiteral("%   ]   ");
        QCOMPARE(texts.mainCaption, QStringLiteral("Trellan") + bracket);
        QCOMPARE(texts.completedCaption, QStringLiteral("Ολοκληρωμένα - Completed") + bracket);
        QCOMPARE(texts.modeLabel,
                 shuffle ? QStringLiteral("Τυχαία Αναπαραγωγή - Shuffle Play")
                         : QStringLiteral("Σειριακή Αναπαραγωγή - Serial Play"));
    }

    // With current index 0 in a list of 2, the label shows the current number as 1, the total as
    // 2, and 1 remaining, with fixed spacing between the three parts.
    void counterLabel()
    {
        PlayerState state;
        state.playList = {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")};
        QCOMPARE(RefreshCounters(state, 0).counterLabel,
                 QStringLiteral("Τρέχων - Current: 1          Όλα - Total: 2          "
                                "Εναπομείναντα - Remaining: 1"));
    }
};

// Runs the tests without a GUI application object. The moc include below is needed because the
// class with Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(PlaylistTests)
#include "playlist_tests.moc"
