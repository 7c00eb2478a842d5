// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/test_files.h"
#include "trellan/state/file_places.h"
#include "trellan/state/player_settings.h"
#include "trellan/state/state_file.h"
#include "trellan/state/state_keeper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace trellan;

namespace {

// What the windows would show, held in plain members.
class PlainSurface : public PlayerSurface
{
public:
    QString drive() const override { return m_drive; }
    // Always accepts the drive and reports success, so no test here sees a surface that refuses a
    // restored drive or folder.
    bool setDrive(const QString& drive) override
    {
        m_drive = drive;
        return true;
    }
    QString folder() const override { return m_folder; }
    bool setFolder(const QString& folder) override
    {
        m_folder = folder;
        return true;
    }
    int currentEntry() const override { return m_entry; }
    void setCurrentEntry(int index) override { m_entry = index; }
    // Returns the raw fractional second; tests set values such as 74.5 and 120.2 to see how a save
    // rounds the position to whole seconds.
    double playingPosition() const override { return m_position; }

    QString m_drive;
    QString m_folder;
    // -1 stands for no entry shown; firstRunKeepsTheStartValues checks that a load with no state
    // file leaves it so.
    int m_entry = -1;
    double m_position = 0;
};

// A keeper that has loaded a three-entry state, as the window has at start.
struct KeeperRig
{
    // Members are built in declaration order, so folder exists and has its path before keeper is
    // built from it. The state is first written with SaveState, then the keeper loads it, because
    // a keeper refuses to save before a load (see aKeeperNeverSavesOverWhatItDidNotRead).
    KeeperRig()
        : keeper(StateFilePath(folder.path()))
    {
        state.playList = {QStringLiteral("/m/ένα.mp3"), QStringLiteral("/m/δύο.mp3"),
                          QStringLiteral("/m/τρία.mp3")};
        // Gives the three entries their played flags, which savesWhilePlayingWriteOnlyWhatChanged
        // later indexes at 2.
        ClearPlayedFlags(state);
        surface.m_entry = 0;
        surface.m_drive = QStringLiteral("/");
        surface.m_folder = QStringLiteral("/m");
        QVERIFY(!SaveState(state, surface, keeper.path()).message);
        PlayerState loaded;
        PlainSurface shown;
        // The loaded state and shown surface are thrown away; what counts is that the keeper has
        // now read the file it will later write into.
        keeper.load(loaded, shown);
    }
    // The file as a later start reads it, with the keeper still holding it open in memory:
    // what a kill -9 leaves.
    StateFileContent onDisk() const { return DecodeStateFile(common::FileBytes(keeper.path())); }

    // Must stay declared before keeper: the keeper's constructor takes folder.path().
    QTemporaryDir folder;
    PlayerState state;
    PlainSurface surface;
    StateKeeper keeper;
};

// Records are numbered from 1: record 3 is StateRecordSize bytes starting at offset 2 *
// StateRecordSize. A record past the end comes back short or empty rather than failing.
QByteArray Record(const QByteArray& bytes, int record)
{
    return bytes.mid((record - 1) * StateRecordSize, StateRecordSize);
}

// Builds the two bytes the file stores for an integer: 16-bit two's complement, low byte first.
// Example: -400 becomes 0xFE70, written as 0x70 then 0xFE. Values outside 16 bits wrap.
QByteArray Integer(int value)
{
    const auto bits = quint16(qint16(value));
    return QByteArray(1, char(bits & 0xFF)) + char(bits >> 8);
}

// A stored text is its byte count as an Integer, then the bytes; the count is of bytes, not
// characters.
QByteArray Text(const QByteArray& stored)
{
    return Integer(int(stored.size())) + stored;
}

// A play list of one unplayed entry.
StateFileContent OneEntry(const QString& path)
{
    // Every field besides the list and its one flag keeps its start value, so a test sees only the
    // effect of the entry's text.
    StateFileContent content;
    content.playList = {path};
    content.playedFlags = {false};
    return content;
}

// Each field is set away from its start value, which decodeReadsWhatEncodeWrote checks before it
// relies on it. The current index 1 and the current entry name the same file, β.
StateFileContent ThreeEntries()
{
    StateFileContent content;
    content.drive = QStringLiteral("/");
    content.folder = QStringLiteral("/μουσική");
    content.currentIndex = 1;
    content.startPosition = 75;
    content.currentEntry = QStringLiteral("/μουσική/β.mp3");
    content.volumeLevel = -400;
    content.shuffleOn = true;
    content.previewOn = true;
    content.previewSeconds = 12;
    content.playedFlags = {true, true, false};
    content.subfoldersOn = true;
    content.allToggle = true;
    content.replayMode = ReplayAll;
    content.playList = {QStringLiteral("/μουσική/α.mp3"), QStringLiteral("/μουσική/β.mp3"),
                        QStringLiteral("/μουσική/γ.mp3")};
    content.videoMode = HideVideo;
    return content;
}

// Every field of a content by its name, as VisitStateFields hands them out.
QVariantMap Fields(const StateFileContent& content)
{
    // Has one method per kind of field that VisitStateFields hands out; the visitor calls them by
    // name, so the names must match what it calls. The third argument of flags is not used here.
    struct Collector
    {
        QVariantMap fields;
        void text(QStringView name, const QString& value) { fields.insert(name.toString(), value); }
        void integer(QStringView name, int value) { fields.insert(name.toString(), value); }
        void boolean(QStringView name, bool value) { fields.insert(name.toString(), value); }
        void flags(QStringView name, const std::vector<bool>& flags, const QStringList&)
        {
            // Flags become a QVariantList so that two maps can be compared with QVariant equality.
            QVariantList list;
            for (bool flag : flags)
                list.append(flag);
            fields.insert(name.toString(), list);
        }
        void texts(QStringView name, const QStringList& list)
        {
            fields.insert(name.toString(), list);
        }
    } collector;
    VisitStateFields(content, collector);
    return collector.fields;
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows that the slot of the same
// name reads with QFETCH.
class StateTests : public QObject
{
    Q_OBJECT

private slots:
    // The assertions place the records for three entries: the fixed fields run through record 10,
    // which holds the last index (2). Then come one flag per entry (records 11 to 13), the
    // subfolders, all-toggle and replay options (14 to 16), one record per entry (17 to 19), and
    // the video mode (20). That makes 14 + 2 × 3 = 20 records. A true boolean is stored with both
    // bytes 0xFF, and HideVideo as -1.
    void recordLayout()
    {
        const QByteArray bytes = EncodeStateFile(ThreeEntries());
        QCOMPARE(bytes.size(), StateRecordCount(3) * StateRecordSize);
        // The folder's text is stored with a one-byte-per-letter length prefix in the code page,
        // not as UTF-8 (compare textsOutsideTheCodePage).
        QVERIFY(Record(bytes, 2).startsWith(Text("/\xEC\xEF\xf5\xf3\xe9\xea\xde")));
        QVERIFY(Record(bytes, 3).startsWith(Integer(1)));
        QVERIFY(Record(bytes, 6).startsWith(Integer(-400)));
        QVERIFY(Record(bytes, 7).startsWith("\xFF\xFF"));
        QVERIFY(Record(bytes, 8).startsWith("\xFF\xFF"));
        QVERIFY(Record(bytes, 10).startsWith(Integer(2)));
        QVERIFY(Record(bytes, 12).startsWith("\xFF\xFF"));
        QVERIFY(Record(bytes, 13).startsWith(Integer(0)));
        QVERIFY(Record(bytes, 14).startsWith("\xFF\xFF"));
        QVERIFY(Record(bytes, 15).startsWith("\xFF\xFF"));
        QVERIFY(Record(bytes, 16).startsWith(Integer(ReplayAll)));
        QVERIFY(Record(bytes, 19).startsWith(Text("/\xEC\xEF\xf5\xf3\xe9\xea\xde/\xe3.mp3")));
        QVERIFY(Record(bytes, 20).startsWith(Integer(-1)));
        // The filler is zeros, so that the same state always gives the same bytes.
        QCOMPARE(Record(bytes, 20).mid(2), QByteArray(StateRecordSize - 2, '\0'));
    }

    void emptyListHasFourteenRecords()
    {
        // A default content has no entries, so the layout keeps only the fixed records.
        StateFileContent content;
        const QByteArray bytes = EncodeStateFile(content);
        // The file's layout: fourteen records whatever the list.
        QCOMPARE(StateFixedRecords, 14);
        QCOMPARE(bytes.size(), StateRecordCount(0) * StateRecordSize);
        // The last index of an empty list is -1, so an empty list writes -1 in record 10 rather
        // than 0.
        QVERIFY(Record(bytes, 10).startsWith(Integer(-1)));
        const StateFileContent back = DecodeStateFile(bytes);
        QVERIFY(back.playList.isEmpty());
        QVERIFY(back.playedFlags.empty());
    }

    void decodeReadsWhatEncodeWrote()
    {
        // Comparing through Fields means a field that VisitStateFields starts to hand out is
        // covered without editing this test.
        const QVariantMap written = Fields(ThreeEntries());
        const QVariantMap start = Fields(StateFileContent());
        // The fixture sets every field away from its start value, so that none can be lost
        // unseen.
        for (auto field = written.begin(); field != written.end(); ++field)
            QVERIFY2(field.value() != start.value(field.key()), qPrintable(field.key()));
        const QVariantMap read = Fields(DecodeStateFile(EncodeStateFile(ThreeEntries())));
        // Equal key lists catch a field that encodes but does not come back when decoded.
        QCOMPARE(read.keys(), written.keys());
        for (auto field = written.begin(); field != written.end(); ++field)
            QCOMPARE(read.value(field.key()), field.value());
    }

    void textsOutsideTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        // True when the text must be stored as UTF-8, which the encoder marks by starting the
        // stored bytes with EF BB BF.
        QTest::addColumn<bool>("asUtf8");
        QTest::newRow("greek and ascii stay one byte")
            << QStringLiteral("/Μουσική/song.mp3") << false;
        QTest::newRow("accented latin") << QStringLiteral("/music/Café Noël.mp3") << true;
        QTest::newRow("cyrillic") << QStringLiteral("/музыка/песня.mp3") << true;
        QTest::newRow("cjk beyond the basic plane") << QStringLiteral("/音楽/𝄞.mp3") << true;
        // These letters begin the text as the mark would. They are expected to be stored as UTF-8,
        // so that the decoder never has to guess whether leading bytes are a mark or text.
        QTest::newRow("begins with the mark's letters") << QStringLiteral("ο»Ώ.mp3") << true;
        // U+0081 stays in the one-byte form; the decoder must give back the same control
        // character.
        QTest::newRow("undefined byte read as a control character")
            << QStringLiteral("/a\u0081b.mp3") << false;
    }

    void textsOutsideTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, asUtf8);
        const StateFileContent content = OneEntry(text);
        const QByteArray bytes = EncodeStateFile(content);
        // With one entry, record 15 is that entry: ten fixed records, one flag, three options,
        // then the entry. mid(2) skips the length.
        const QByteArray stored = Record(bytes, 15).mid(2);
        QCOMPARE(stored.startsWith("\xEF\xBB\xBF"), asUtf8);
        QCOMPARE(DecodeStateFile(bytes).playList, QStringList {text});
    }

    void overlongTextIsCutAtACharacterAndNamed()
    {
        StateFileContent content;
        // 301 characters, each taking two bytes in UTF-8, so the stored text cannot hold them all.
        const QString longPath = QStringLiteral("/") + QString(300, QChar(0x0436)); // ж
        content.playList = {longPath, QStringLiteral("/short.mp3")};
        // OverlongStateTexts names only the texts that will be cut; the short path is not listed.
        QCOMPARE(OverlongStateTexts(content), QStringList {longPath});
        const StateFileContent back = DecodeStateFile(EncodeStateFile(content));
        // The read-back text is a prefix of the original and has no replacement character. That
        // shows the cut falls between characters, not inside a UTF-8 sequence.
        QVERIFY(longPath.startsWith(back.playList[0]));
        QVERIFY(back.playList[0].size() > 100);
        QVERIFY(!back.playList[0].contains(QChar::ReplacementCharacter));
        QCOMPARE(back.playList[1], QStringLiteral("/short.mp3"));
    }

    // What was cut must be saved again as the same bytes, and a cut keeps every character the
    // record can hold.
    void cutTextsSaveAgainUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // 300 one-byte letters, more than StateTextLimit, so every row is cut.
        const QString greek(300, QChar(0x03B1)); // α
        const QString cyrillic(300, QChar(0x0436)); // ж
        QTest::newRow("code page letters, then one outside it")
            << greek + QChar(0x0436) << greek.left(StateTextLimit);
        // Although the ж lies past the cut, the kept text is only 125 α: the same count that fits
        // when every letter takes two bytes, as in the cyrillic row.
        QTest::newRow("outside the code page only in the part cut away")
            << greek.left(200) + QChar(0x0436) + greek << greek.left(125);
        QTest::newRow("two-byte letters throughout") << cyrillic << cyrillic.left(125);
        // 𝄞 is a surrogate pair in a QString; the cut must drop both halves, not keep one.
        QTest::newRow("a character beyond the basic plane at the cut")
            << QString(StateTextLimit - 1, QChar(u'a')) + QStringLiteral("𝄞")
            << QString(StateTextLimit - 1, QChar(u'a'));
    }

    void cutTextsSaveAgainUnchanged()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const StateFileContent content = OneEntry(text);
        const QByteArray saved = EncodeStateFile(content);
        const StateFileContent back = DecodeStateFile(saved);
        QCOMPARE(back.playList, QStringList {kept});
        // Saving the cut text again must give the first file byte for byte, so a load and a save
        // that change nothing leave the file the same.
        QCOMPARE(EncodeStateFile(back), saved);
    }

    void textBeginningWithAByteOrderMarkKeepsIt()
    {
        StateFileContent content;
        // Two leading U+FEFF characters must both survive. The reader therefore cannot drop every
        // leading mark it finds.
        content.folder = QStringLiteral("\uFEFF\uFEFFφάκελος");
        QCOMPARE(DecodeStateFile(EncodeStateFile(content)).folder, content.folder);
    }

    void corruptFilesReadWithinTheirSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        QByteArray base = EncodeStateFile(ThreeEntries());
        QByteArray hugeLast = base;
        // Offset 9 * StateRecordSize is record 10, the last index. 32767 claims far more entries
        // than the 20-record file holds; the expected count of 10 is bounded by the file's size,
        // not by the stored index.
        hugeLast.replace(9 * StateRecordSize, 2, Integer(32767));
        QTest::newRow("huge last index") << hugeLast << 10;
        QByteArray negativeLast = base;
        // A negative last index below -1 reads as an empty list, not as a negative count.
        negativeLast.replace(9 * StateRecordSize, 2, Integer(-300));
        QTest::newRow("negative last index") << negativeLast << 0;
        // Keeps 17 whole records and 9 bytes of record 18. The three flags and the first entry are
        // whole, and the expected count stays 3.
        QTest::newRow("cut inside the entries") << base.left(17 * StateRecordSize + 9) << 3;
        // Keeps record 11, the first flag, and one byte of record 12; two entries are expected.
        QTest::newRow("cut inside the flags") << base.left(11 * StateRecordSize + 1) << 2;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void corruptFilesReadWithinTheirSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        const StateFileContent content = DecodeStateFile(bytes);
        QCOMPARE(content.playList.size(), entries);
        // The flags always come back as many as the entries, whatever the damage, so code indexing
        // both by one index stays in range.
        QCOMPARE(content.playedFlags.size(), size_t(entries));
    }

    void overlongLengthReadsAsEmpty()
    {
        QByteArray bytes = EncodeStateFile(ThreeEntries());
        // Record 19 is the third entry. A length of 254 is more than the record holds, so the text
        // reads as empty.
        bytes.replace(18 * StateRecordSize, 2, Integer(254));
        const StateFileContent content = DecodeStateFile(bytes);
        QCOMPARE(content.playList[2], QString());
        // The video mode after it still reads right, so the decoder steps by whole records and not
        // by the stored length.
        QCOMPARE(content.videoMode, int(HideVideo));
    }

    void randomBytesNeverYieldMoreThanTheFileHolds()
    {
        // A fixed seed makes the 3000 rounds the same on every run. Sizes range from 0 to 5999
        // bytes.
        std::mt19937 generator(7);
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes(int(generator() % 6000), '\0');
            for (char& byte : bytes)
                byte = char(generator());
            const StateFileContent content = DecodeStateFile(bytes);
            // Every entry needs at least one record, so the entry count can never pass the number
            // of whole records in the input.
            QVERIFY(content.playList.size() <= bytes.size() / StateRecordSize);
            // Saving what was read and reading it again gives the same.
            const QByteArray saved = EncodeStateFile(content);
            // Whatever random input decoded to, one encode and decode must reach a fixed point.
            QCOMPARE(EncodeStateFile(DecodeStateFile(saved)), saved);
        }
    }

    void stateFileFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/trellan.txt");
        QTest::newRow("folder") << QStringLiteral("/home/μ")
                                << QStringLiteral("/home/μ/trellan.txt");
        // A trailing separator must not be doubled in the joined path.
        QTest::newRow("folder ending in a separator")
            << QStringLiteral("/music/") << QStringLiteral("/music/trellan.txt");
    }

    void stateFileFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(StateFilePath(folder), path);
    }

    void saveAndResume()
    {
        QTemporaryDir dir;
        const QString path = StateFilePath(dir.path());
        PlayerState state;
        state.playList = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"),
                          QStringLiteral("/m/c.avi")};
        state.playedFlags = {true, true, false};
        state.shuffleOn = false;
        state.previewOn = true;
        state.previewSeconds = 20;
        state.volumeLevel = -1200;
        state.subfoldersOn = true;
        state.replayMode = ReplayOne;
        state.videoMode = ShowVideo;
        PlainSurface surface;
        surface.m_drive = QStringLiteral("/");
        surface.m_folder = QStringLiteral("/m");
        surface.m_entry = 1;
        surface.m_position = 74.5; // halves go to the even second
        const SaveOutcome saved = SaveState(state, surface, path);
        QVERIFY(saved.saved);
        QVERIFY(!saved.message);
        // SaveState writes the rounded position back into the state it was given: 74.5 rounds half
        // to even, giving 74.
        QCOMPARE(state.startPosition, 74);

        PlayerState resumed;
        PlainSurface shown;
        const LoadOutcome loaded = LoadState(resumed, shown, path);
        // The list on disk matches the one saved, so there is no report of a changed list.
        QVERIFY(!loaded.changeReport);
        QCOMPARE(shown.m_drive, QStringLiteral("/"));
        QCOMPARE(shown.m_folder, QStringLiteral("/m"));
        QCOMPARE(shown.m_entry, 1);
        QCOMPARE(resumed.playList, state.playList);
        QCOMPARE(resumed.playedFlags, state.playedFlags);
        QCOMPARE(resumed.currentIndex, 1);
        // The current file is taken from the list at the restored index 1.
        QCOMPARE(resumed.currentFile, QStringLiteral("/m/b.mp3"));
        QCOMPARE(resumed.startPosition, 74);
        QCOMPARE(resumed.previewOn, true);
        QCOMPARE(resumed.previewSeconds, 20);
        QCOMPARE(resumed.volumeLevel, -1200);
        QCOMPARE(resumed.subfoldersOn, true);
        QCOMPARE(resumed.replayMode, int(ReplayOne));
        QCOMPARE(resumed.videoMode, int(ShowVideo));
        QVERIFY(resumed.justLoaded);
    }

    void shrinkingListKeepsTheFileLength()
    {
        QTemporaryDir dir;
        const QString path = StateFilePath(dir.path());
        PlayerState state;
        state.playList = {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3"),
                          QStringLiteral("/c.mp3")};
        ClearPlayedFlags(state);
        PlainSurface surface;
        // The default surface has no drive, folder or entry; the save still succeeds.
        QVERIFY(SaveState(state, surface, path).saved);
        const QByteArray longer = common::FileBytes(path);
        QCOMPARE(longer.size(), StateRecordCount(3) * StateRecordSize);
        state.playList = {QStringLiteral("/a.mp3")};
        ClearPlayedFlags(state);
        QVERIFY(SaveState(state, surface, path).saved);
        const QByteArray shorter = common::FileBytes(path);
        // Saving one entry over a three-entry file does not shorten it; only the first
        // StateRecordCount(1) records, 16 here, are rewritten.
        QCOMPARE(shorter.size(), StateRecordCount(3) * StateRecordSize);
        // The records behind the shorter list's last one are the longer file's, byte for byte.
        const qsizetype written = StateRecordCount(1) * StateRecordSize;
        // The bytes past the shorter state are the longer file's. The reader must stop at the
        // stored last index and not read them as entries.
        QCOMPARE(shorter.mid(written), longer.mid(written));
        PlayerState back;
        LoadState(back, surface, path);
        QCOMPARE(back.playList, QStringList {QStringLiteral("/a.mp3")});
    }

    void failedSaveIsReportedAndLeavesNoFile()
    {
        PlayerState state;
        PlainSurface surface;
        // The folder does not exist, so the file cannot be created.
        const QString path = QStringLiteral("/nonexistent-folder-of-the-tests/trellan.txt");
        const SaveOutcome outcome = SaveState(state, surface, path);
        QVERIFY(!outcome.saved);
        QVERIFY(outcome.message);
        // The message names the path and carries the Greek word for an error, so the user sees
        // both where and that it failed.
        QVERIFY(outcome.message->contains(path));
        QVERIFY(outcome.message->contains(QStringLiteral("Λάθος")));
    }

    void savedPositionIsTheSurfacesPlayingPlayer()
    {
        // The windows answer with the player that plays the current file, so a video window
        // at second 120 is saved as 120 while the main player stands at 0.
        QTemporaryDir dir;
        PlayerState state;
        state.playList = {QStringLiteral("/v/clip.avi")};
        ClearPlayedFlags(state);
        PlainSurface surface;
        surface.m_entry = 0;
        surface.m_position = 120.2;
        SaveState(state, surface, StateFilePath(dir.path()));
        // 120.2 rounds to 120, read back from the bytes on disk.
        QCOMPARE(DecodeStateFile(common::FileBytes(StateFilePath(dir.path()))).startPosition, 120);
    }

    void changeReportTexts_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("missed"); // -1: not found
        QTest::addColumn<QString>("expected");
        // A file count that changed from 12 to 10, with the saved file found 3 entries further on.
        QTest::newRow("found further on")
            << 12 << 10 << 3
            << QStringLiteral("Ο αριθμός των αρχείων του καταλόγου άλλαξε από 12 σε 10, διαφορά-2 "
                              "αρχείων. Προσπεράστηκαν  3 αρχεία.\r\n\r\nThe number of files "
                              "presented in the currend folder has been changed from 12 to 10, "
                              "difference is-2 files. 3 files have been missed.");
        // 3725 seconds is 1 h, 2 min and 5 s, shown as " 1: 2: 5" in the Greek part. The English
        // part stops at the file's name.
        QTest::newRow("not found")
            << 2 << 3 << -1
            << QStringLiteral("Ο αριθμός των αρχείων του καταλόγου άλλαξε από 2 σε 3, διαφορά 1 "
                              "αρχείων. Το αρχείο που αναπαράχθηκε την τελευταία φορά ήταν το "
                              "/m/x.mp3 και ο χρόνος αναπαραγωγής διήρκησε  1: 2: 5 "
                              "δευτερόλεπτα.\r\n\r\nThe number of files presented in the currend "
                              "folder has been changed from 2 to 3, difference is 1 files. The "
                              "file that was last time reproduced was /m/x.mp3");
    }

    void changeReportTexts()
    {
        QFETCH(int, stored);
        QFETCH(int, current);
        QFETCH(int, missed);
        QFETCH(QString, expected);
        // A missed value below 0 is passed as no value, which picks the not-found text.
        QCOMPARE(ChangeReport(stored, current, missed < 0 ? std::nullopt : std::optional(missed),
                              QStringLiteral("/m/x.mp3"), 3725),
                 expected);
    }

    void changedListOnLoad_data()
    {
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<QString>("savedEntry");
        QTest::addColumn<int>("savedIndex");
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<int>("startPosition");
        QTest::addColumn<QString>("reportPart"); // empty: no report
        // Of the six saved entries, two are blank and dropped, so the list is a, b, c, e. The
        // saved index 1 with e.mp3: e is now at 3, 3 - 1 = 2 entries passed over, and the saved
        // position 90 is kept.
        QTest::newRow("found further on") << false << QStringLiteral("/m/e.mp3") << 1 << 3 << 90
                                          << QStringLiteral("Προσπεράστηκαν  2 αρχεία.");
        // a.mp3 saved at index 3 is now at 0, before the saved place; that counts as 0 missed, and
        // the position is kept.
        QTest::newRow("found earlier") << false << QStringLiteral("/m/a.mp3") << 3 << 0 << 90
                                       << QStringLiteral("Προσπεράστηκαν  0 αρχεία.");
        // The match is case-sensitive, so E.mp3 is not found. The index stays at the saved 1, the
        // position falls to 0, and the report names the saved file.
        QTest::newRow("letter case differs: not found")
            << false << QStringLiteral("/m/E.mp3") << 1 << 1 << 0
            << QStringLiteral("ήταν το /m/E.mp3 και");
        // With shuffle on, the entry is still found and positioned at 3, but no report is made.
        QTest::newRow("shuffle positions silently")
            << true << QStringLiteral("/m/e.mp3") << 1 << 3 << 90 << QString();
    }

    void changedListOnLoad()
    {
        QFETCH(bool, shuffle);
        QFETCH(QString, savedEntry);
        QFETCH(int, savedIndex);
        QFETCH(int, currentIndex);
        QFETCH(int, startPosition);
        QFETCH(QString, reportPart);
        // Saved with six entries, two of them stored empty or as one space: those are not
        // restored, so the list has four and the report compares 6 with 4.
        StateFileContent content;
        content.shuffleOn = shuffle;
        content.currentIndex = savedIndex;
        content.startPosition = 90;
        content.currentEntry = savedEntry;
        content.playList = {QStringLiteral("/m/a.mp3"), QString(),
                            QStringLiteral(" "),        QStringLiteral("/m/b.mp3"),
                            QStringLiteral("/m/c.mp3"), QStringLiteral("/m/e.mp3")};
        content.playedFlags = {false, false, false, true, false, false};
        QTemporaryDir dir;
        const QString path = StateFilePath(dir.path());
        // The file is written directly from the encoded content, so the load sees blank entries
        // that SaveState might never write.
        QVERIFY(common::WriteFileBytes(path, EncodeStateFile(content)));
        PlayerState state;
        PlainSurface surface;
        const LoadOutcome outcome = LoadState(state, surface, path);
        QCOMPARE(state.playList.size(), 4);
        // The flags of the two dropped entries go with them, so b's true flag moves to index 1.
        QCOMPARE(state.playedFlags, (std::vector<bool> {false, true, false, false}));
        QCOMPARE(state.currentIndex, currentIndex);
        QCOMPARE(state.startPosition, startPosition);
        QCOMPARE(outcome.changeReport.has_value(), !reportPart.isEmpty());
        if (outcome.changeReport)
            QVERIFY2(outcome.changeReport->contains(reportPart), qPrintable(*outcome.changeReport));
    }

    void manyOverlongNamesGiveAShortNotice()
    {
        QStringList names;
        for (int i = 0; i < 5000; ++i)
            names.append(QStringLiteral("/%1/").arg(i) + QString(300, u'α'));
        const QString notice = OverlongTextsMessage(names);
        QVERIFY(notice.startsWith(QStringLiteral("Πολύ μεγάλα ονόματα, αποθηκεύτηκαν κομμένα - "
                                                 "Names too long, saved cut short: 5000\r\n")));
        QVERIFY(notice.contains(names.first()));
        QVERIFY(!notice.contains(names.last()));
        // With 5000 names, 5 are listed and the rest are counted: 5000 - 5 = 4995.
        QVERIFY(notice.endsWith(QStringLiteral("… and 4995 more")));
        // One line break after the heading and one after each of the five listed names makes 6.
        QCOMPARE(notice.count(QStringLiteral("\r\n")), 6);
        // With only two names, all are listed and no "more" line is added.
        QVERIFY(!OverlongTextsMessage(names.mid(0, 2)).contains(QStringLiteral("more")));
    }

    void longestListSurvivesTheTrip()
    {
        // A longer list than the file can number is cut to it, never written with a last index
        // that disagrees with the records that follow.
        StateFileContent content;
        // Seven entries beyond what the file can number.
        for (int i = 0; i < MaxPlayListEntries + 7; ++i)
            content.playList.append(QStringLiteral("/m/%1.mp3").arg(i));
        content.playedFlags.assign(size_t(content.playList.size()), true);
        content.subfoldersOn = true;
        content.replayMode = ReplayAll;
        content.videoMode = HideVideo;
        const QByteArray bytes = EncodeStateFile(content);
        // The cut list fills the file to its largest size.
        QCOMPARE(bytes.size(), MaxStateFileSize);
        const StateFileContent back = DecodeStateFile(bytes);
        QCOMPARE(back.playList.size(), MaxPlayListEntries);
        // The last kept entry is number 32767, the largest last index a 16-bit record can hold.
        // That makes MaxPlayListEntries 32768.
        QCOMPARE(back.playList.last(), QStringLiteral("/m/32767.mp3"));
        // The options stored after the list are still in their places after the cut.
        QCOMPARE(back.subfoldersOn, true);
        QCOMPARE(back.replayMode, int(ReplayAll));
        QCOMPARE(back.videoMode, int(HideVideo));
    }

    void stateFileThatCannotBeReadIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("link to a device")
            << QStringLiteral("device") << QStringLiteral("not a regular file");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
        QTest::newRow("larger than any state file")
            << QStringLiteral("large") << QStringLiteral("larger than");
        // An empty reason matches any message, so for these rows only the path and the closing
        // phrase are checked.
        QTest::newRow("dangling link") << QStringLiteral("dangling") << QString();
        QTest::newRow("not readable") << QStringLiteral("unreadable") << QString();
    }

    void stateFileThatCannotBeReadIsKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = StateFilePath(dir.path());
        const QByteArray valid = EncodeStateFile(ThreeEntries());
        if (kind == u"fifo") {
            // Opening a FIFO for reading would wait for a writer, so the loader must reject it
            // before opening.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"large") {
            QVERIFY(common::WriteFileBytes(path, valid));
            QFile file(path);
            // Extending the valid file by resize pads it with zeros up to one byte past the
            // largest state file.
            QVERIFY(file.resize(MaxStateFileSize + 1));
        } else if (kind == u"dangling") {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.txt")), path));
        } else {
            // Root reads files regardless of mode bits, so the unreadable case cannot be made
            // there.
            if (::geteuid() == 0)
                QSKIP("Permissions do not stop root from reading");
            QVERIFY(common::WriteFileBytes(path, valid));
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        }
        // Taken before the load, to show afterwards that neither the load nor the refused save
        // changed what sits at the path.
        const QFileInfo before(path);

        PlayerState state;
        PlainSurface surface;
        const LoadOutcome loaded = LoadState(state, surface, path);
        QVERIFY(loaded.unreadable);
        QVERIFY(loaded.unreadable->contains(path));
        QVERIFY2(loaded.unreadable->contains(reason), qPrintable(*loaded.unreadable));
        QVERIFY(loaded.unreadable->contains(QStringLiteral("cannot be restored")));
        // An unreadable file gives an empty list, never a partial one.
        QVERIFY(state.playList.isEmpty());

        state.playList = {QStringLiteral("/m/new.mp3")};
        ClearPlayedFlags(state);
        const SaveOutcome saved = SaveState(state, surface, path);
        // Having failed to read the file, the save refuses to write over it, and gives the same
        // reason.
        QVERIFY(!saved.saved);
        QVERIFY2(saved.message && saved.message->contains(reason), qPrintable(*saved.message));
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        if (kind == u"unreadable") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            // After read access is restored, the bytes are still the valid ones written at the
            // start.
            QCOMPARE(common::FileBytes(path), valid);
        }
    }

    void outOfRangeValuesAreBroughtInRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("previewSeconds");
        QTest::addColumn<int>("replayMode");
        QTest::addColumn<int>("videoMode");
        QTest::addColumn<int>("startPosition");
        QTest::addColumn<int>("currentIndex");
        // -32768 is the lowest 16-bit value. It brings the preview to 2 seconds, the modes to
        // their lowest, the position to 0 and the index to -1.
        QTest::newRow("lowest") << -32768 << 2 << int(NoReplay) << int(HideVideo) << 0 << -1;
        QTest::newRow("highest") << 32767 << 60 << int(ReplayAll) << int(ShowVideo) << 32767
                                 << 32767;
        // 61 is one past the 60-second preview limit. The position and index are kept as stored,
        // as the highest row also shows for 32767.
        QTest::newRow("just outside") << 61 << 60 << int(ReplayAll) << int(ShowVideo) << 61 << 61;
    }

    void outOfRangeValuesAreBroughtInRange()
    {
        QFETCH(int, stored);
        QFETCH(int, previewSeconds);
        QFETCH(int, replayMode);
        QFETCH(int, videoMode);
        QFETCH(int, startPosition);
        QFETCH(int, currentIndex);
        StateFileContent content = ThreeEntries();
        content.previewOn = true;
        content.previewSeconds = stored;
        content.replayMode = stored;
        content.videoMode = stored;
        content.startPosition = stored;
        content.currentIndex = stored;
        // The volume is only checked to lie within -4000 to 0, for every row.
        content.volumeLevel = stored;
        QTemporaryDir dir;
        const QString path = StateFilePath(dir.path());
        QVERIFY(common::WriteFileBytes(path, EncodeStateFile(content)));
        PlayerState state;
        PlainSurface surface;
        LoadState(state, surface, path);
        QCOMPARE(state.previewSeconds, previewSeconds);
        QCOMPARE(state.replayMode, replayMode);
        QCOMPARE(state.videoMode, videoMode);
        QCOMPARE(state.startPosition, startPosition);
        QCOMPARE(state.currentIndex, currentIndex);
        QVERIFY(state.volumeLevel >= -4000 && state.volumeLevel <= 0);
    }

    void firstRunKeepsTheStartValues()
    {
        QTemporaryDir dir;
        PlayerState state;
        PlainSurface surface;
        // The folder is new, so no state file exists there.
        const LoadOutcome outcome = LoadState(state, surface, StateFilePath(dir.path()));
        QVERIFY(!outcome.changeReport);
        QVERIFY(state.playList.isEmpty());
        // Start values stay as they are: here a 10-second preview and no shown entry.
        QCOMPARE(state.previewSeconds, 10);
        QCOMPARE(surface.m_entry, -1);
        QVERIFY(state.justLoaded);
    }

    void stepsUpAndDownComeBackExactly()
    {
        // Sums of tenths drift in binary; every speed on the way must be a speed offered.
        double speed = SlowestSpeed;
        for (int i = 0; i < 25; ++i)
            speed = SteppedSpeed(speed, 1);
        QCOMPARE(speed, FastestSpeed);
        for (int i = 0; i < 20; ++i)
            speed = SteppedSpeed(speed, -1);
        QCOMPARE(speed, 1.0);
        QCOMPARE(SpeedText(speed), QStringLiteral("1×"));
        // Five steps from 1 give 1.5, so a step is a tenth.
        QCOMPARE(SpeedText(SteppedSpeed(speed, 5)), QStringLiteral("1.5×"));
    }

    void playerSettingsAreKeptBesideTheStateFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("rewind");
        // A null QByteArray means no file is written for this row.
        QTest::newRow("no file: the first start's") << QByteArray() << 1.0 << 5;
        QTest::newRow("kept") << QByteArray("[listening]\nspeed=1.7\nrewindSeconds=30\n") << 1.7
                              << 30;
        // Speed 12 is brought down to 3.0, the fastest. A rewind of 0 is a valid choice and is
        // kept.
        QTest::newRow("speed beyond the range")
            << QByteArray("[listening]\nspeed=12\nrewindSeconds=0\n") << 3.0 << 0;
        QTest::newRow("not numbers")
            << QByteArray("[listening]\nspeed=fast\nrewindSeconds=x\n") << 1.0 << 5;
        // 7 is not one of the rewind choices, so the start value 5 is used.
        QTest::newRow("not a choice") << QByteArray("[listening]\nrewindSeconds=7\n") << 1.0 << 5;
        QTest::newRow("one kept, one missing")
            << QByteArray("[listening]\nspeed=0.8\n") << 0.8 << 5;
    }

    void playerSettingsAreKeptBesideTheStateFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(double, speed);
        QFETCH(int, rewind);
        QTemporaryDir folder;
        const QString path = PlayerSettingsPath(folder.path());
        // The settings file sits directly in the given folder.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        // An empty but non-null array would still write a file; only the null one leaves none.
        if (!file.isNull()) {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(file);
        }
        const PlayerSettings loaded = LoadPlayerSettings(path);
        QCOMPARE(loaded.speed, speed);
        QCOMPARE(loaded.rewindSeconds, rewind);
    }

    void playerSettingsLastFromOneStartToTheNext()
    {
        QTemporaryDir folder;
        const QString path = PlayerSettingsPath(folder.path());
        // An empty result means the save succeeded; a value holds the error.
        QVERIFY(!SavePlayerSettings(path, {2.5, 10}));
        const PlayerSettings again = LoadPlayerSettings(path);
        QCOMPARE(again.speed, 2.5);
        QCOMPARE(again.rewindSeconds, 10);
        // The keys and the form of the values that earlier players wrote and read.
        QCOMPARE(common::FileBytes(path), QByteArray("[listening]\nrewindSeconds=10\nspeed=2.5\n"));
        // Only the settings file: the state file is the state's alone.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList {QFileInfo(path).fileName()});

        // A folder that cannot be: its place is taken by a file.
        QFile blocker(folder.filePath(QStringLiteral("a file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The parent "folder" is a regular file, so the save cannot create its file and must
        // return an error.
        QVERIFY(SavePlayerSettings(blocker.fileName() + QStringLiteral("/trellan.ini"), {2.5, 10})
                    .has_value());
    }

    void steppedSettingsKeepToWholeStepsOfTheirOwn_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("value");
        QTest::newRow("a step") << QVariant(QStringLiteral("1.75")) << 1.75;
        QTest::newRow("nearest step below") << QVariant(0.3) << 0.25;
        QTest::newRow("nearest step above") << QVariant(0.4) << 0.5;
        QTest::newRow("below the lowest") << QVariant(-3) << 0.0;
        QTest::newRow("above the highest") << QVariant(9.9) << 2.0;
        QTest::newRow("no number") << QVariant(QStringLiteral("slow")) << 1.0;
        QTest::newRow("missing") << QVariant() << 1.0;
    }

    void steppedSettingsKeepToWholeStepsOfTheirOwn()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, value);
        // A declaration in quarters: the steps are the declaration's, not the speed's tenths.
        constexpr SteppedSetting Quarters {QLatin1String("quarters"), 1.0, 0.0, 2.0, 0.25};
        // Values from 0 to 2 in steps of 0.25: (2 - 0) / 0.25 + 1 = 9.
        static_assert(Quarters.valueCount() == 9);
        QCOMPARE(Quarters.read(stored), value);
        // A step up adds 0.25 but stops at 2.0, so stepping from 2.0 stays there.
        QCOMPARE(Quarters.stepped(value, 1), std::min(value + 0.25, 2.0));
    }

    void savesWhilePlayingWriteOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<qint64>("bytes");
        // With nothing changed since the last save, nothing is written.
        QTest::newRow("nothing") << QString() << false << qint64(0);
        QTest::newRow("the position")
            << QStringLiteral("position") << false << qint64(StateRecordSize);
        QTest::newRow("another entry played")
            << QStringLiteral("entry") << false << qint64(3 * StateRecordSize);
        QTest::newRow("an option") << QStringLiteral("option") << false << qint64(StateRecordSize);
        QTest::newRow("the list") << QStringLiteral("list") << true
                                  << qint64(StateRecordCount(4) * StateRecordSize);
    }
    void savesWhilePlayingWriteOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, whole);
        QFETCH(qint64, bytes);
        KeeperRig rig;
        // This first save after the load brings the file to the rig's state, so the costs below
        // count only the change.
        QVERIFY(!rig.keeper.save(rig.state, rig.surface).message);
        if (change == u"position") {
            rig.surface.m_position = 35.4;
        } else if (change == u"entry") {
            // The current index, its text and its played flag; the position stays 0.
            rig.surface.m_entry = 2;
            rig.state.playedFlags[2] = true;
        } else if (change == u"option") {
            rig.state.replayMode = ReplayAll;
        } else if (change == u"list") {
            rig.state.playList.append(QStringLiteral("/m/τέσσερα.mp3"));
            rig.state.playedFlags.push_back(false);
        }
        const SaveOutcome saved = rig.keeper.save(rig.state, rig.surface);
        QVERIFY(saved.saved);
        QCOMPARE(rig.keeper.lastCost().whole, whole);
        QCOMPARE(rig.keeper.lastCost().bytesWritten, bytes);

        // Written in place or whole, the file is the one a whole save writes: after a sudden
        // end the next start reads everything saved.
        PlayerState state = rig.state;
        const QByteArray expected = EncodeStateFile(StateToSave(state, rig.surface));
        // Only the prefix is compared, since a file written in place may keep bytes past what a
        // whole save writes.
        QCOMPARE(common::FileBytes(rig.keeper.path()).left(expected.size()), expected);
        const StateFileContent read = rig.onDisk();
        QCOMPARE(read.playList, rig.state.playList);
        QCOMPARE(read.currentIndex, rig.surface.m_entry);
        // The position is read back rounded half to even, as a whole save rounds it.
        QCOMPARE(read.startPosition, RoundHalfEven(rig.surface.m_position));
    }

    void aFileReplacedBehindTheKeeperIsWrittenWhole()
    {
        KeeperRig rig;
        QVERIFY(rig.keeper.save(rig.state, rig.surface).saved);
        // Another program put its own file there (a second player, a restored backup): records
        // written into it in place would mix two states.
        PlayerState other;
        other.playList = {QStringLiteral("/x/a.mp3"), QStringLiteral("/x/b.mp3"),
                          QStringLiteral("/x/c.mp3")};
        ClearPlayedFlags(other);
        PlainSurface otherSurface;
        // Written with SaveState, not by the keeper, the file now holds another state of the same
        // length.
        QVERIFY(SaveState(other, otherSurface, rig.keeper.path()).saved);
        rig.surface.m_position = 12;
        QVERIFY(rig.keeper.save(rig.state, rig.surface).saved);
        // The keeper notices the file is no longer the one it wrote and writes it whole instead of
        // patching records.
        QVERIFY(rig.keeper.lastCost().whole);
        QCOMPARE(rig.onDisk().playList, rig.state.playList);
        QCOMPARE(rig.onDisk().startPosition, 12);
    }

    void aKeeperNeverSavesOverWhatItDidNotRead()
    {
        QTemporaryDir folder;
        StateKeeper keeper(StateFilePath(folder.path()));
        PlayerState state;
        state.playList = {QStringLiteral("/m/a.mp3")};
        ClearPlayedFlags(state);
        PlainSurface surface;
        // Before the load: the file there would be replaced by a state that never read it.
        QVERIFY(!keeper.save(state, surface).saved);
        // The refused save also created nothing at the path.
        QVERIFY(!QFile::exists(keeper.path()));

        // A file that could not be read at the load is left as it is.
        const QByteArray damaged(MaxStateFileSize + 1, 'x');
        QVERIFY(common::WriteFileBytes(keeper.path(), damaged));
        PlayerState loaded;
        QVERIFY(keeper.load(loaded, surface).unreadable);
        QVERIFY(!keeper.save(state, surface).saved);
        // The damaged file keeps its size, so nothing was written into it.
        QCOMPARE(QFileInfo(keeper.path()).size(), damaged.size());
    }

    void repeatedFailuresAreToldOnce()
    {
        KeeperRig rig;
        QVERIFY(QFile::remove(rig.keeper.path()));
        // A folder in the file's place: it cannot be written, whole or in place.
        QVERIFY(QDir().mkdir(rig.keeper.path()));
        rig.surface.m_position = 3;
        // The first failure carries a message for the user.
        QVERIFY(rig.keeper.save(rig.state, rig.surface).message);
        rig.surface.m_position = 4;
        const SaveOutcome again = rig.keeper.save(rig.state, rig.surface);
        QVERIFY(!again.saved);
        // The second failure is still reported as not saved, but without repeating the message.
        QVERIFY(!again.message);
    }

    void theSaveScheduleSavesAtChangesAndOnATimer()
    {
        int saves = 0;
        // The waits below fit these numbers: a seek save must come within 120 ms, and the timer's
        // save within the next second.
        StateSaveSchedule schedule([&saves] { ++saves; }, 300, 50);
        schedule.playbackChanged(QStringLiteral("/m/a.mp3"), true);
        // A new file starting to play saves at once.
        QCOMPARE(saves, 1);
        // The same file playing on: nothing new until the timer.
        schedule.playbackChanged(QStringLiteral("/m/a.mp3"), true);
        QCOMPARE(saves, 1);
        schedule.playbackChanged(QStringLiteral("/m/a.mp3"), false);
        // Stopping the same file counts as a change and saves.
        QCOMPARE(saves, 2);
        // A run of seeks saves once, after the last.
        schedule.seeked();
        schedule.seeked();
        schedule.seeked();
        QTest::qWait(120);
        // Three seeks in quick succession give one save, once the run has ended.
        QCOMPARE(saves, 3);
        QTRY_COMPARE_WITH_TIMEOUT(saves, 4, 1000);
        schedule.listChanged();
        // A changed list saves at once, without waiting for the timer.
        QCOMPARE(saves, 5);
    }

    void longFilesKeepTheirPlaces()
    {
        FilePlaces places;
        // A tab inside the path must survive the round trip through the tab-separated store.
        const QString book = QStringLiteral("/βιβλία/κεφάλαιο\t1.opus");
        places.note(book, 1234.9, 3600);
        // One second short of LongFileSeconds, so this file's place is not kept.
        places.note(QStringLiteral("/m/song.mp3"), 100, LongFileSeconds - 1);
        // 1234.9 is kept as the whole second 1234.
        QCOMPARE(places.placeOf(book), 1234);
        QCOMPARE(places.placeOf(QStringLiteral("/m/song.mp3")), std::nullopt);
        // A start goes back by the given seconds: 1234 - 5 = 1229. A file with no kept place
        // starts at 0.
        QCOMPARE(places.startSecond(book, 5), 1229);
        QCOMPARE(places.startSecond(QStringLiteral("/m/other.mp3"), 5), 0);
        places.note(QStringLiteral("/m/early.mp3"), 3, 3600);
        // 3 - 30 would be negative, so the start is held at 0.
        QCOMPARE(places.startSecond(QStringLiteral("/m/early.mp3"), 30), 0);

        QTemporaryDir folder;
        const QString path = FilePlacesPath(folder.path());
        // As with the settings, an empty result means success.
        QVERIFY(!places.save(path));
        FilePlaces again;
        QVERIFY(!again.load(path));
        QCOMPARE(again.placeOf(book), 1234);

        // Heard to the end: forgotten.
        again.note(book, 3600, 3600);
        // A place at the file's full length is removed, not kept.
        QCOMPARE(again.placeOf(book), std::nullopt);

        // The store keeps the files played last.
        for (int i = 0; i <= KeptFilePlaces; ++i)
            again.note(QStringLiteral("/m/%1.mp3").arg(i), 60, 3600);
        QCOMPARE(again.size(), KeptFilePlaces);
        // KeptFilePlaces + 1 new places push out the oldest entry, early.mp3, while the newest is
        // kept.
        QCOMPARE(again.placeOf(QStringLiteral("/m/early.mp3")), std::nullopt);
        QCOMPARE(again.placeOf(QStringLiteral("/m/%1.mp3").arg(KeptFilePlaces)), 60);
    }

    void damagedPlacesAreLeftOut()
    {
        QTemporaryDir folder;
        const QString path = FilePlacesPath(folder.path());
        QVERIFY(common::WriteFileBytes(path,
                                       "12\t/m/a.mp3\nx\t/m/b.mp3\n-4\t/m/c.mp3\n"
                                       "99999999999\t/m/d.mp3\nno tab\n7\t/m/a.mp3\n"));
        FilePlaces places;
        // The damaged lines are skipped without making the whole load fail.
        QVERIFY(!places.load(path));
        QCOMPARE(places.size(), 1);
        // The later line for a.mp3 replaces the earlier one, so a single entry with 7 is left.
        QCOMPARE(places.placeOf(QStringLiteral("/m/a.mp3")), 7);
    }

    void filesThatAreNoSettingsAreNotOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("oversized sparse file") << QStringLiteral("sparse");
    }
    void filesThatAreNoSettingsAreNotOpened()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = PlayerSettingsPath(folder.path());
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == u"zero")
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else {
            QFile sparse(path);
            // A 6 GiB size set by resize needs no disk blocks, but reading it whole would.
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(6) << 30));
        }
        QElapsedTimer clock;
        clock.start();
        std::optional<QString> warning;
        // The warning is returned through the pointer, and the start values are used.
        const PlayerSettings loaded = LoadPlayerSettings(path, &warning);
        QVERIFY(warning.has_value());
        QVERIFY2(warning->contains(QDir::toNativeSeparators(path)), qPrintable(*warning));
        QCOMPARE(loaded.speed, SpeedSetting.defaultValue);
        QCOMPARE(loaded.rewindSeconds, RewindSetting.defaultValue);
        // Saving does not write into it (a FIFO would wait for a reader for ever).
        QVERIFY(SavePlayerSettings(path, loaded).has_value());
        // All four kinds must be turned down without blocking or reading, which this time limit
        // checks.
        QVERIFY(clock.elapsed() < 2000);
    }
};

// Runs the tests without a GUI application; the .moc include is needed because StateTests is a
// Q_OBJECT defined in this .cpp.
QTEST_GUILESS_MAIN(StateTests)
#include "state_tests.moc"
