// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/app_folder.h"
#include "common/core/file_names.h"
#include "common/core/greek_letters.h"
#include "common/core/line_breaks.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/core/windows1253.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER_ON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER_ON 1
#endif
#endif

using namespace Qt::StringLiterals;

// CoreTests holds one test per private slot; each slot ending in _data fills a table whose rows Qt
// Test feeds, one run per row, to the slot of the same name through QFETCH.
class CoreTests : public QObject
{
    Q_OBJECT
private slots:
    void windows1253MatchesTheSystemCodec();
    void windows1253KeepsUndefinedBytes();
    void greekPageEscapes_data();
    void greekPageEscapes();
    void fileNamesReadAsTheyAreHeld_data();
    void fileNamesReadAsTheyAreHeld();
    void fileNamesNotUtf8ReachTheirFiles();
    void splitLines_data();
    void splitLines();
    void writeThenReadLines();
    void failedRewriteLeavesOldFileWhole();
    void unreadableFileGivesNothing();
    void firstInvalidUtf8_data();
    void firstInvalidUtf8();
    void userTextEncodings();
    void readUserTextFile_data();
    void readUserTextFile();
    void readUserTextFileFailures();
    void readUserTextFileUnderAMemoryLimit();
    void lineBreaks();
    void joinPath_data();
    void joinPath();
    void appFolderFallsBackToDataFolder();
    void installedLayout_data();
    void installedLayout();
    void simpleUpperCase_data();
    void simpleUpperCase();
    void greekBaseLetter_data();
    void greekBaseLetter();
    void greekCapitals_data();
    void greekCapitals();
};

void CoreTests::windows1253MatchesTheSystemCodec()
{
    // The comparison needs Qt's own windows-1253 decoder, which a Qt build may lack; isValid is
    // false then and the whole test is skipped rather than failed.
    QStringDecoder system("windows-1253");
    if (!system.isValid())
        QSKIP("this Qt has no windows-1253 codec to compare with");
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString ours = common::FromWindows1253(byte);
        const QString theirs = system.decode(byte);
        // Each byte is decoded on its own, so the decoder's state is reset after every byte and no
        // byte can affect the next.
        system.resetState();
        // Bytes the code page leaves undefined; system codecs differ on them.
        static const QByteArray undefined("\x81\x88\x8A\x8C\x8D\x8E\x8F\x90\x98\x9A\x9C\x9D"
                                          "\x9E\x9F\xAA\xD2\xFF");
        // Undefined bytes are skipped before any comparison, because system codecs disagree on
        // them.
        if (undefined.contains(char(b)))
            continue; // undefined in the code page
        QCOMPARE(ours, theirs);
        // Besides matching the system decoder, every defined byte must come back unchanged through
        // ToWindows1253, and InWindows1253 must accept the character it decoded to; the message
        // names the byte's number.
        QCOMPARE(common::ToWindows1253(ours), byte);
        QVERIFY2(common::InWindows1253(ours.at(0).unicode()), qPrintable(QString::number(b)));
    }
    // Each of these characters has a single byte in the code page, so five characters give five
    // bytes.
    QCOMPARE(common::ToWindows1253(u"Ά€’ωΩ"), QByteArray("\xA2\x80\x92\xF9\xD9"));
    QCOMPARE(common::ToWindows1253(u"ᾅ😀"), QByteArray("??"));
}

void CoreTests::windows1253KeepsUndefinedBytes()
{
    const QByteArray undefined("\x81\x88\xAA\xD2\xFF");
    // Undefined bytes still survive decode and encode unchanged, as the U+0081 row of the
    // file-name table shows they decode to control characters.
    QCOMPARE(common::ToWindows1253(common::FromWindows1253(undefined)), undefined);
    // The round trip works even though InWindows1253 does not count 0x81 as part of the code page.
    QVERIFY(!common::InWindows1253(0x81));
}

void CoreTests::fileNamesReadAsTheyAreHeld_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("/music/a b.mp3") << u"/music/a b.mp3"_s;
    QTest::newRow("UTF-8") << QByteArray("\xce\xbd\xce\xb5\xcf\x81\xcf\x8c.mp3") << u"νερό.mp3"_s;
    // The same name as the UTF-8 row, held in windows-1253, must read as the same text: bytes that
    // are not valid UTF-8 are read as windows-1253 instead.
    QTest::newRow("windows-1253") << QByteArray("\xed\xe5\xf1\xfc.mp3") << u"νερό.mp3"_s;
    // Each name is read on its own: a folder in UTF-8 holding a file copied from older systems.
    QTest::newRow("UTF-8 folder, windows-1253 file")
        << QByteArray("/\xce\xbc\xce\xbf\xcf\x85/\xed\xe5\xf1\xfc.mp3/") << u"/μου/νερό.mp3/"_s;
    // A byte the code page leaves undefined becomes the control character of the same number, not
    // a replacement character, so the name can still be encoded back.
    QTest::newRow("byte windows-1253 leaves undefined")
        << QByteArray("a\x81.mp3") << u"a\u0081.mp3"_s;
    // A name may start with a byte order mark's bytes; they stay part of it.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "a")
                                     << u"\ufeffa"_s;
    // The name opens with a UTF-8 continuation byte, so it cannot be UTF-8 and is read as
    // windows-1253.
    QTest::newRow("lone continuation byte") << QByteArray("\xa2\xe8\xe7\xed\xe1") << u"Άθηνα"_s;
}

void CoreTests::fileNamesReadAsTheyAreHeld()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // DecodeFileName and DecodedArguments must agree: the argument list is decoded name by name,
    // the program's own name included.
    QCOMPARE(common::DecodeFileName(bytes), text);
    const char* arguments[] = {"program", bytes.constData()};
    QCOMPARE(common::DecodedArguments(2, arguments), (QStringList {u"program"_s, text}));
}

void CoreTests::fileNamesNotUtf8ReachTheirFiles()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // "Φάκελος/τόνος.wav" in windows-1253, with a UTF-8 neighbour and a name holding a byte
    // windows-1253 leaves undefined.
    const QByteArray base = QFile::encodeName(root.path());
    // The folder name is joined as raw bytes and created with mkdir, so it reaches the file system
    // without passing through the toolkit's decoding.
    const QByteArray folder = base + "/\xd6\xdc\xea\xe5\xeb\xef\xf2";
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QList<QByteArray> files {folder + "/\xf4\xfc\xed\xef\xf2.wav",
                                   folder + "/\xce\xbd\xce\xb5\xcf\x81\xcf\x8c.wav",
                                   folder + "/\x81\xe1.wav"};
    // The toolkit cannot remove what it cannot name.
    const auto removeAll = qScopeGuard([&] {
        // The guard is declared after root, so it runs before root's destructor: it unlinks the
        // three files, then removes the now empty folder, before QTemporaryDir cleans up the rest.
        for (const QByteArray& file : files)
            ::unlink(file.constData());
        ::rmdir(folder.constData());
    });
    for (const QByteArray& file : files) {
        const int descriptor = ::open(file.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(descriptor >= 0);
        QCOMPARE(::write(descriptor, file.constData(), size_t(file.size())), ssize_t(file.size()));
        ::close(descriptor);
    }

    for (const QByteArray& file : files) {
        const QString path = common::DecodeFileName(file);
        // No replacement character may appear: every byte of the name, undefined ones included,
        // must map to a real character.
        QVERIFY2(!path.contains(QChar::ReplacementCharacter), qPrintable(path));
        // Encoding the decoded path must give back the exact bytes on disk, or the following
        // checks would reach another file or none.
        QCOMPARE(common::EncodeFileName(path), file);
        QCOMPARE(common::KindOfFile(path), common::FileKind::RegularFile);
        QVERIFY(!common::IsMissing(path));
        const common::FileRead read = common::ReadRegularFile(path, 1000);
        QVERIFY(!read.failure);
        QCOMPARE(read.bytes, file);
        // Addresses keep the bytes; the path read from one is the path read from the name.
        const QUrl url = common::UrlOfLocalPath(path);
        // The URL carries the on-disk bytes percent-encoded with '/' left as is, not the UTF-8 of
        // the decoded text.
        QCOMPARE(url.toEncoded(), "file://" + file.toPercentEncoding("/"));
        QCOMPARE(common::LocalPathOfUrl(url), path);
    }
    const QString folderPath = common::DecodeFileName(folder);
    // The folder's windows-1253 name decodes to the same text as the UTF-8 path built under root.
    QCOMPARE(folderPath, root.filePath(u"Φάκελος"_s));
    QCOMPARE(common::KindOfFile(folderPath), common::FileKind::Folder);

    // The toolkit's own dialogs name such a file with replacement characters; when only one
    // name of its folder reads so, that is the file.
    QCOMPARE(common::EncodeFileName(QFile::decodeName(files[0])), files[0]);

    // What is not there keeps its UTF-8 bytes and reads as missing.
    const QString missing = root.filePath(u"Φάκελος/άλλο.wav"_s);
    // A path with nothing on disk has no bytes to match, so it is encoded as plain UTF-8.
    QCOMPARE(common::EncodeFileName(missing), missing.toUtf8());
    QCOMPARE(common::KindOfFile(missing), common::FileKind::Missing);
    QVERIFY(common::IsMissing(missing));
    // ReadRegularFile reports a path that is not there through its missing flag.
    QVERIFY(common::ReadRegularFile(missing, 1000).missing);

    // A listing reads every name, and says how the toolkit reads it.
    std::vector<common::FolderEntry> entries = common::ListFolder(folderPath);
    // Entries are sorted by decoded name, since a folder listing comes in no set order.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    QCOMPARE(entries.size(), size_t(3));
    // The undefined byte lists as U+0081, so this name sorts first.
    QCOMPARE(entries[0].name, u"\u0081α.wav"_s);
    QCOMPARE(entries[1].name, u"νερό.wav"_s);
    // For a UTF-8 name the toolkit reads the same text as DecodeFileName.
    QCOMPARE(entries[1].toolkitName, entries[1].name);
    QCOMPARE(entries[2].name, u"τόνος.wav"_s);
    // For the windows-1253 name, toolkitName is what QFile::decodeName gives for the leaf bytes;
    // folder.size() + 1 skips the folder and its slash.
    QCOMPARE(entries[2].toolkitName, QFile::decodeName(files[0].mid(folder.size() + 1)));
    for (const common::FolderEntry& entry : entries)
        QCOMPARE(entry.kind, common::FileKind::RegularFile);
}

// EscapeForGreekPage leaves some characters as they are and writes others as decimal references of
// their code point, for example Ά, U+0386, becomes &#902;.
void CoreTests::greekPageEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page");
    QTest::newRow("plain Greek and ASCII stay")
        << u"Καλημέρα, κόσμε <b>!"_s << u"Καλημέρα, κόσμε <b>!"_s;
    QTest::newRow("capital alpha with tonos") << u"Άλφα"_s << u"&#902;λφα"_s;
    QTest::newRow("curly quotes and dashes")
        << u"‘α’ “β” – —"_s << u"&#8216;α&#8217; &#8220;β&#8221; &#8211; &#8212;"_s;
    QTest::newRow("euro, micro, pilcrow") << u"€µ¶"_s << u"&#8364;&#181;&#182;"_s;
    QTest::newRow("polytonic letter") << u"ᾅ"_s << u"&#8069;"_s;
    // U+1F600 is 128512: a character outside the basic plane becomes one reference of its full
    // code point, not one per surrogate.
    QTest::newRow("outside the basic plane") << u"😀"_s << u"&#128512;"_s;
    QTest::newRow("horizontal bar is the same in both") << u"―"_s << u"―"_s;
}

void CoreTests::greekPageEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, page);
    QCOMPARE(common::EscapeForGreekPage(text), page);
}

// Only CR LF and a lone CR end a line; a lone LF stays inside its line, and a final line end adds
// no empty line, so "α\r\nβ\r\n" gives two lines.
void CoreTests::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no line end") << u"α"_s << QStringList {u"α"_s};
    QTest::newRow("CR LF") << u"α\r\nβ\r\n"_s << QStringList {u"α"_s, u"β"_s};
    QTest::newRow("lone CR") << u"α\rβ"_s << QStringList {u"α"_s, u"β"_s};
    QTest::newRow("lone LF stays in the line") << u"α\nβ\r\nγ"_s << QStringList {u"α\nβ"_s, u"γ"_s};
    QTest::newRow("empty lines") << u"\r\n\r\nα"_s << QStringList {QString(), QString(), u"α"_s};
}

void CoreTests::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(common::SplitLines(text), lines);
}

void CoreTests::writeThenReadLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.htm"_s);
    // The lines include an empty one and one holding a lone LF, to check that both survive a write
    // and a read.
    const QStringList lines {u"<html>"_s, u"Ἀρχὴ λόγου"_s, QString(), u"τέλος\nμε LF"_s};
    QVERIFY(common::WriteLines(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each line ends with CR LF, characters with no single byte are written as '?', and the empty
    // third line is a bare CR LF.
    QVERIFY(bytes.startsWith("<html>\r\n?\xF1\xF7? \xEB\xFC\xE3\xEF\xF5\r\n\r\n"));
    // The last line is ended too.
    QVERIFY(bytes.endsWith("\r\n"));
    const auto read = common::ReadLines(path);
    QVERIFY(read);
    QCOMPARE(read->size(), 4);
    // The lone LF comes back inside the fourth line: reading does not split on it.
    QCOMPARE(read->at(3), u"τέλος\nμε LF"_s);
}

void CoreTests::failedRewriteLeavesOldFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.htm"_s);
    const QStringList old {u"παλιά σελίδα"_s, u"δεύτερη γραμμή"_s};
    QVERIFY(common::WriteLines(path, old));

    // A file-size limit makes the write fail part way, as a full disk would.
    rlimit saved {};
    // The current limit is saved so it can be put back once the write has failed.
    getrlimit(RLIMIT_FSIZE, &saved);
    // Passing RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
    // makes the write return an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 bytes is far less than the 1000 lines written below, so the write must fail part way.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = common::WriteLines(path, QStringList(1000, u"νέα γραμμή"_s));
    // The limit and the handler are restored before any check, since a failing QVERIFY returns at
    // once and would leave them set for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    // After the failed rewrite the file still reads as the old two lines, and only page.htm is
    // left in the folder, with no other file beside it.
    QCOMPARE(common::ReadLines(path), std::optional<QStringList>(old));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {u"page.htm"_s});
}

void CoreTests::unreadableFileGivesNothing()
{
    QTemporaryDir dir;
    // A missing file and a folder both give an empty optional from ReadLines, and WriteLines
    // returns false for a folder.
    QVERIFY(!common::ReadLines(dir.filePath(u"missing.txt"_s)));
    QVERIFY(!common::ReadLines(dir.path())); // a folder
    QVERIFY(!common::WriteLines(dir.path(), {u"x"_s}));
}

void CoreTests::firstInvalidUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("offset"); // -1: valid
    QTest::newRow("ascii") << QByteArray("abc") << qsizetype(-1);
    QTest::newRow("greek") << QByteArray("\xCE\xB1\xCE\xB2") << qsizetype(-1);
    QTest::newRow("four-byte") << QByteArray("a\xF0\x9F\x98\x80") << qsizetype(-1);
    QTest::newRow("windows-1253 alpha") << QByteArray("ab\xE1 ") << qsizetype(2);
    QTest::newRow("cut short at end") << QByteArray("ab\xCE") << qsizetype(2);
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << qsizetype(0);
    QTest::newRow("surrogate") << QByteArray("x\xED\xA0\x80") << qsizetype(1);
    QTest::newRow("stray continuation") << QByteArray("xy\x80") << qsizetype(2);
    // The offset is that of the first byte of the bad sequence: in "x\xED\xA0\x80" the surrogate
    // starts at 1, and a sequence cut short at the end points at its lead byte, 2.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qsizetype(0);
}

void CoreTests::firstInvalidUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, offset);
    const auto found = common::FirstInvalidUtf8(bytes);
    // value_or(-1) turns the empty optional that FirstInvalidUtf8 gives for valid input into the
    // table's -1.
    QCOMPARE(found.value_or(-1), offset);
}

void CoreTests::userTextEncodings()
{
    // A leading byte order mark is dropped and the rest is read as UTF-8.
    QCOMPARE(common::DecodeUserText("\xEF\xBB\xBF\xCE\xB1\xCE\xB2"), u"αβ"_s);
    // Only the first mark is one; a second is a character of the text.
    QCOMPARE(common::DecodeUserText("\xEF\xBB\xBF\xEF\xBB\xBF\xCE\xB1"), u"\uFEFFα"_s);
    // Valid UTF-8 without a mark is still read as UTF-8.
    QCOMPARE(common::DecodeUserText("\xCE\xB1\xCE\xB2"), u"αβ"_s);
    // Bytes that are not valid UTF-8 are read as windows-1253.
    QCOMPARE(common::DecodeUserText("\xE1\xE2\xA2"), u"αβΆ"_s);
}

void CoreTests::readUserTextFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("counted"); // the bytes the progress reports at the end
    // Spaces at either end of a line stay, and the last line gains a CR LF, so every result ends
    // with one.
    QTest::newRow("UTF-8, lines kept, last one ended")
        << u"  Καλημέρα\r\nκόσμε  "_s.toUtf8() << u"  Καλημέρα\r\nκόσμε  \r\n"_s << qint64(30);
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + u"Ωμέγα"_s.toUtf8() << u"Ωμέγα\r\n"_s << qint64(10);
    QTest::newRow("windows-1253") << common::ToWindows1253(u"Αποκάλυψη\r\nβ"_s)
                                  << u"Αποκάλυψη\r\nβ\r\n"_s << qint64(10);
    // The lone CR ends its line and becomes CR LF, while the lone LF stays inside the first line.
    QTest::newRow("a lone line feed stays in its line")
        << QByteArray("a\nb\rc") << u"a\nb\r\nc\r\n"_s << qint64(4);
}

void CoreTests::readUserTextFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(qint64, counted);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"κείμενο.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    qint64 lastDone = -1;
    common::UserTextReadControl control;
    control.progress = [&](qint64 done, qint64 total) {
        QCOMPARE(total, qint64(bytes.size()));
        lastDone = done;
    };
    QCOMPARE(common::ReadUserTextFile(path, control), text);
    QCOMPARE(lastDone, counted);
}

void CoreTests::readUserTextFileFailures()
{
    QTemporaryDir dir;
    // Every failure gives an empty string: a missing file and a folder here.
    QCOMPARE(common::ReadUserTextFile(dir.filePath(u"missing.txt"_s)), QString());
    QCOMPARE(common::ReadUserTextFile(dir.path()), QString());
    // A FIFO in a text file's place is refused at once: opening it would wait for a writer.
    const QString fifo = dir.filePath(u"fifo.txt"_s);
    // The FIFO is made through its encoded name, with mode 0600.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(common::ReadUserTextFile(fifo), QString());

    QFile empty(dir.filePath(u"empty.txt"_s));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // An empty file also gives an empty string, the same as a failure.
    QCOMPARE(common::ReadUserTextFile(empty.fileName()), QString());

    // A file over the limit is refused whole, never read in part.
    QFile large(dir.filePath(u"large.txt"_s));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(QByteArray(2000, 'a'));
    large.close();
    common::UserTextReadControl control;
    // One byte below the file's 2000 bytes refuses it.
    control.maxBytes = 1999;
    QCOMPARE(common::ReadUserTextFile(large.fileName(), control), QString());
    control.maxBytes = 2000;
    // With the limit equal to the size the file is read: 2000 letters plus the CR LF added after
    // the last line gives 2002.
    QCOMPARE(common::ReadUserTextFile(large.fileName(), control).size(), 2002);
}

void CoreTests::readUserTextFileUnderAMemoryLimit()
{
#ifdef ADDRESS_SANITIZER_ON
    QSKIP("the address sanitizer maps far more address space than any limit this test sets");
#else
    QTemporaryDir dir;
    QFile file(dir.filePath(u"small.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line = u"Αποκάλυψη Ιωάννου\r\n"_s.toUtf8();
    // The 35-byte UTF-8 line is written until at least 4096 bytes are in the file: 118 lines, 4130
    // bytes.
    for (int written = 0; written < 4096; written += line.size())
        file.write(line);
    file.close();
    // The expected text is read in the parent, with no memory limit.
    const QString expected = common::ReadUserTextFile(file.fileName());
    QVERIFY(!expected.isEmpty());

    // A child under an address-space limit of 32 MiB past what it already has: a reader that
    // takes memory in proportion to the file reads a 4 KB file there.
    QFile statm(u"/proc/self/statm"_s);
    QVERIFY(statm.open(QIODevice::ReadOnly));
    // The first field of /proc/self/statm is the process's total size in pages.
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    QVERIFY(pages > 0);
    // The limit is the present size in bytes plus 32 << 20, that is 33554432 bytes.
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (32 << 20);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // Only the forked child takes the address-space limit, so the parent and later tests keep
    // running unlimited.
    if (child == 0) {
        const rlimit asLimit {limit, limit};
        const bool limited = setrlimit(RLIMIT_AS, &asLimit) == 0;
        // _exit leaves the child without running the parent's exit handlers; the child exits 0
        // only if the limit was set and the read matched the parent's.
        _exit(limited && common::ReadUserTextFile(file.fileName()) == expected ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child killed by a signal, for example after a failed allocation, fails here instead of
    // being read as an exit code.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
#endif
}

void CoreTests::lineBreaks()
{
    // BoxToEngine turns each LF into CR LF; EngineToBox turns CR LF, a lone CR and a lone LF alike
    // into LF.
    QCOMPARE(common::BoxToEngine(u"α\nβ\n"_s), u"α\r\nβ\r\n"_s);
    QCOMPARE(common::EngineToBox(u"α\r\nβ\rγ\nδ"_s), u"α\nβ\nγ\nδ"_s);
    QCOMPARE(common::AnyBreaksToCrLf(u"α\rβ\nγ\r\n"_s), u"α\r\nβ\r\nγ\r\n"_s);

    // Engine positions back in the box: "αβ\nγ\n\nδ" is "αβ\r\nγ\r\n\r\nδ" to the engines.
    const QString box = u"αβ\nγ\n\nδ"_s;
    // Index is the engine position, value the box position: engine 2 and 3, the CR and LF of the
    // first break, both give box 2, engine 10 at the end gives 7, and engine 11, past the
    // 10-character engine text, gives 7 as well.
    const QList<qsizetype> boxPositions {0, 1, 2, 2, 3, 4, 4, 5, 5, 6, 7, 7};
    for (qsizetype engine = 0; engine < boxPositions.size(); ++engine)
        QCOMPARE(common::BoxPosition(box, engine), boxPositions[engine]);
}

void CoreTests::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("ordinary folder") << u"/home/eleni/bin"_s << u"/home/eleni/bin/program"_s;
    QTest::newRow("root keeps one separator") << u"/"_s << u"/program"_s;
    QTest::newRow("trailing separator") << u"/opt/suite/"_s << u"/opt/suite/program"_s;
}

void CoreTests::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    // JoinPath puts exactly one separator between folder and name, even when the folder is the
    // root or already ends in one.
    QCOMPARE(common::JoinPath(folder, u"program"_s), path);
}

void CoreTests::appFolderFallsBackToDataFolder()
{
    QTemporaryDir dir;
    // With true as its second argument, ChooseAppFolder returns the first folder.
    QCOMPARE(common::ChooseAppFolder(u"/usr/bin"_s, true, dir.filePath(u"data"_s)), u"/usr/bin"_s);
    const QString data = dir.filePath(u"data/greeklish"_s);
    QCOMPARE(common::ChooseAppFolder(u"/usr/bin"_s, false, data), data);
    QVERIFY(QFileInfo(data).isDir());
}

void CoreTests::installedLayout_data()
{
    QTest::addColumn<QStringList>("files"); // under a temporary folder
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("installed");
    // The layout counts as installed only when the program sits in bin and share/applications
    // beside it holds a regular file named after the program with .desktop.
    QTest::newRow("prefix with the program's desktop entry")
        << QStringList {u"bin/marlet"_s, u"share/applications/marlet.desktop"_s} << u"bin/marlet"_s
        << true;
    QTest::newRow("build tree: no desktop entry")
        << QStringList {u"bin/marlet"_s, u"share/applications/veskara.desktop"_s} << u"bin/marlet"_s
        << false;
    QTest::newRow("portable folder beside a desktop entry")
        << QStringList {u"tools/marlet"_s, u"share/applications/marlet.desktop"_s}
        << u"tools/marlet"_s << false;
    QTest::newRow("desktop entry is a folder")
        << QStringList {u"bin/marlet"_s, u"share/applications/marlet.desktop/x"_s}
        << u"bin/marlet"_s << false;
}

void CoreTests::installedLayout()
{
    QFETCH(QStringList, files);
    QFETCH(QString, executable);
    QFETCH(bool, installed);
    QTemporaryDir dir;
    for (const QString& name : files) {
        // mkpath creates every parent folder of the listed file under the temporary folder.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
        // Opening for writing creates the file empty; it closes at the end of each pass.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(common::IsInstalledLayout(dir.filePath(executable)), installed);
}

void CoreTests::simpleUpperCase_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char32_t>("character");
    QTest::addColumn<char32_t>("upper");
    // Every row is added under three default locales, Turkish among them, so SimpleUpperCase must
    // give the same single character in all three.
    for (const QString& locale : {u"C"_s, u"tr_TR"_s, u"el_GR"_s}) {
        const auto row = [&](const char* name, char32_t c, char32_t upper) {
            QTest::addRow("%s, %s", name, qPrintable(locale)) << locale << c << upper;
        };
        row("final sigma", U'ς', U'Σ');
        row("tonos", U'ά', U'Ά');
        row("iota subscript keeps one character", U'ῃ', U'ῌ');
        row("breathing and iota subscript", U'ᾅ', U'ᾍ');
        // Characters with no single-character capital stay unchanged.
        row("diaeresis and tonos has no capital", U'ΐ', U'ΐ');
        row("dotted i is no Turkish capital", U'i', U'I');
        row("sharp s has no single capital", U'ß', U'ß');
        row("capital stays", U'Ω', U'Ω');
    }
}

void CoreTests::simpleUpperCase()
{
    QFETCH(QString, locale);
    QFETCH(char32_t, character);
    QFETCH(char32_t, upper);
    // The default locale is saved and restored before the comparison, since a failing QCOMPARE
    // returns at once.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    const char32_t got = common::SimpleUpperCase(character);
    QLocale::setDefault(saved);
    QCOMPARE(got, upper);
}

void CoreTests::greekBaseLetter_data()
{
    QTest::addColumn<char16_t>("character");
    QTest::addColumn<char16_t>("base");
    QTest::newRow("breathing, accent, iota subscript") << u'ᾅ' << u'α';
    QTest::newRow("capital with prosgegrammeni") << u'ᾯ' << u'Ω';
    QTest::newRow("smooth breathing on capital") << u'Ἰ' << u'Ι';
    QTest::newRow("circumflex") << u'ῦ' << u'υ';
    QTest::newRow("tonos") << u'ό' << u'ο';
    // U+1F71 is given by number, as it looks the same as alpha with tonos; it must reduce to the
    // same base letter.
    QTest::newRow("oxia twin of tonos") << char16_t(0x1F71) << u'α';
    QTest::newRow("diaeresis") << u'ϊ' << u'ι';
    QTest::newRow("diaeresis and tonos") << u'ΐ' << u'ι';
    QTest::newRow("diaeresis and varia") << u'ῒ' << u'ι';
    QTest::newRow("rough breathing on capital rho") << u'Ῥ' << u'Ρ';
    QTest::newRow("length mark") << u'ᾱ' << u'α';
    QTest::newRow("plain letter") << u'λ' << u'λ';
    // Final sigma stays as it is, and symbols, punctuation and non-Greek letters come back
    // unchanged.
    QTest::newRow("final sigma") << u'ς' << u'ς';
    QTest::newRow("beta symbol is no beta with a mark") << u'ϐ' << u'ϐ';
    QTest::newRow("spacing dialytika and oxia") << u'΅' << u'΅';
    QTest::newRow("Greek question mark") << char16_t(0x037E) << char16_t(0x037E);
    QTest::newRow("Latin letter with accent") << u'é' << u'é';
}

void CoreTests::greekBaseLetter()
{
    QFETCH(char16_t, character);
    QFETCH(char16_t, base);
    QCOMPARE(common::GreekBaseLetter(character), base);
}

void CoreTests::greekCapitals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dropped");
    // dropped is the result with Diaeresis::Drop, kept the result with Diaeresis::Keep; accents
    // and breathings are dropped either way.
    QTest::addColumn<QString>("kept");
    QTest::newRow("tonos") << u"καλημέρα Άρτα"_s << u"ΚΑΛΗΜΕΡΑ ΑΡΤΑ"_s << u"ΚΑΛΗΜΕΡΑ ΑΡΤΑ"_s;
    QTest::newRow("diaeresis") << u"προϊόν"_s << u"ΠΡΟΙΟΝ"_s << u"ΠΡΟΪΟΝ"_s;
    QTest::newRow("diaeresis and tonos") << u"ΐΰ"_s << u"ΙΥ"_s << u"ΪΫ"_s;
    QTest::newRow("capital with diaeresis") << u"ΪΫ"_s << u"ΙΥ"_s << u"ΪΫ"_s;
    QTest::newRow("polytonic diaeresis") << u"ῒῗῢΰ"_s << u"ΙΙΥΥ"_s << u"ΪΪΫΫ"_s;
    QTest::newRow("breathing, accent, iota subscript") << u"ᾅ ᾯ"_s << u"Α Ω"_s << u"Α Ω"_s;
    QTest::newRow("final sigma") << u"λόγος"_s << u"ΛΟΓΟΣ"_s << u"ΛΟΓΟΣ"_s;
    QTest::newRow("rough breathing on rho")
        << u"ῥήτωρ Ῥόδος"_s << u"ΡΗΤΩΡ ΡΟΔΟΣ"_s << u"ΡΗΤΩΡ ΡΟΔΟΣ"_s;
    QTest::newRow("Latin letters keep their accents")
        << u"Café αϊ x"_s << u"CAFÉ ΑΙ X"_s << u"CAFÉ ΑΪ X"_s;
    QTest::newRow("dotless and dotted i") << u"iı"_s << u"II"_s << u"II"_s;
    QTest::newRow("sharp s keeps its length") << u"ß"_s << u"ß"_s << u"ß"_s;
    QTest::newRow("spacing marks and the question mark stay")
        << u"΅᾿\u037E"_s << u"΅᾿\u037E"_s << u"΅᾿\u037E"_s;
    QTest::newRow("beta symbol takes its simple capital") << u"ϐ"_s << u"Β"_s << u"Β"_s;
    QTest::newRow("spaces, tabs and breaks stay")
        << u" α\tβ\r\n"_s << u" Α\tΒ\r\n"_s << u" Α\tΒ\r\n"_s;
    // A character outside the basic plane is upper-cased as a whole surrogate pair, so the result
    // is still one character.
    QTest::newRow("outside the basic plane") << u"𐐨x"_s << u"𐐀X"_s << u"𐐀X"_s;
    // A lone surrogate is kept as it is and does not stop the letters after it from being
    // upper-cased.
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD801)) + u"ά"_s << QString(QChar(0xD801)) + u"Α"_s
        << QString(QChar(0xD801)) + u"Α"_s;
}

void CoreTests::greekCapitals()
{
    QFETCH(QString, text);
    QFETCH(QString, dropped);
    QFETCH(QString, kept);
    // Upper-casing must not follow the user's locale: under Turkish, i would give İ.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString gotDropped = common::GreekCapitals(text, common::Diaeresis::Drop);
    const QString gotKept = common::GreekCapitals(text, common::Diaeresis::Keep);
    QLocale::setDefault(saved);
    QCOMPARE(gotDropped, dropped);
    QCOMPARE(gotKept, kept);
}

// QTEST_GUILESS_MAIN runs these tests under a core application with no GUI; the moc include that
// follows is needed for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(CoreTests)
#include "core_tests.moc"
