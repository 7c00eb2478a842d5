// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
//
// Every file the programs read, with something else in its place: each reader answers at once,
// without waiting on a FIFO or reading a device or a huge file into memory, and says why.
#include "common/core/app_folder.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"
#include "common/dictionary/greek_dictionary.h"
#include "common/testing/file_kinds.h"
#include "marlet/engine/post_page.h"
#include "veskara/editing/editor_settings.h"
#include "veskara/page/page_document.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

/// The files the suite reads that a test can put something else in place of.
enum class Reader {
    // Each value picks one case of the switch in readerAnswersAtOnce, which puts another kind of
    // file at that reader's path.
    DictionaryCache,
    WordList,
    AffixFile,
    EditorPage, // Veskara.htm
    PreviewerPage, // marlet.htm
    EditorSettings, // veskara.ini
};

/// The ways a cache can be whole as a file yet wrong inside.
enum class CacheDamage { None, Letters, Order };

// Six words. Two of them differ only in where the accent falls, and one is capitalised. The tests
// compare the dictionary's size against this count.
const QStringList Words {u"καλημέρα"_s, u"και"_s, u"ψυχή"_s, u"πότε"_s, u"ποτέ"_s, u"Αθήνα"_s};

// Writes the count line first ("6\n"), then one line per word. Each letter is encoded by
// GreekDictionary::encode and cast to char, so every letter takes one byte. The affix file only
// declares ISO8859-7.
void WriteWordList(const QString& folder)
{
    QByteArray bytes = QByteArray::number(Words.size()) + '\n';
    for (const QString& word : Words) {
        for (const QChar c : word)
            bytes += char(common::GreekDictionary::encode(c.unicode()));
        bytes += '\n';
    }
    QVERIFY(common::WriteFileAtomically(folder + u"/el_GR.dic"_s, bytes));
    QVERIFY(common::WriteFileAtomically(folder + u"/el_GR.aff"_s, "SET ISO8859-7\n"));
}

// Gives the path of the one entry named *.cache, or an empty string when there are none or
// several. AllEntries makes a folder or FIFO named *.cache count as well.
QString CacheIn(const QString& cacheFolder)
{
    const QStringList caches = QDir(cacheFolder).entryList({u"*.cache"_s}, QDir::AllEntries);
    return caches.size() == 1 ? QDir(cacheFolder).filePath(caches.first()) : QString();
}

// ru_maxrss is the process's peak resident size, counted in kilobytes on Linux, so the value never
// falls during the run.
qint64 PeakMemoryBytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

// Registers both enums as metatypes, which QTest::addColumn and QFETCH need to carry them in data
// rows.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(CacheDamage)

class FileKindsTests : public QObject
{
    Q_OBJECT
private slots:
    // Taken once before any row runs, so every row's memory check measures growth since the start
    // of the whole run.
    void initTestCase() { m_startMemory = PeakMemoryBytes(); }
    void readerAnswersAtOnce_data();
    void readerAnswersAtOnce();
    void damagedCacheIsRebuilt_data();
    void damagedCacheIsRebuilt();

private:
    qint64 m_startMemory = 0;
};

void FileKindsTests::readerAnswersAtOnce_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<common::FileKind>("kind");
    const QList<QPair<const char*, Reader>> readers {
        {"dictionary cache", Reader::DictionaryCache},
        {"word list", Reader::WordList},
        {"affix file", Reader::AffixFile},
        {"Veskara.htm", Reader::EditorPage},
        {"marlet.htm", Reader::PreviewerPage},
        {"veskara.ini", Reader::EditorSettings},
    };
    // Every reader is crossed with every kind, and rows are named like "word list: <kind name>".
    for (const auto& [readerName, reader] : readers) {
        for (const auto& [kindName, kind] : common::FileKinds())
            QTest::addRow("%s: %s", readerName, kindName) << reader << kind;
    }
}

void FileKindsTests::readerAnswersAtOnce()
{
    QFETCH(Reader, reader);
    QFETCH(common::FileKind, kind);
    // The temporary folder is removed at the end of each row, so no row sees another row's files.
    QTemporaryDir folder;
    const QString cacheFolder = folder.filePath(u"cache"_s);
    WriteWordList(folder.path());
    const QString wordList = folder.filePath(u"el_GR.dic"_s);
    // An oversized sparse file is still a regular file, so its expected message names the size
    // instead of the not-a-regular-file reason.
    const QString reason = kind == common::FileKind::SparseOversized
        ? u"larger than"_s
        : common::NotRegularFileReason();

    switch (reader) {
    case Reader::DictionaryCache: {
        // The first load builds the cache, so that there is a cache file to replace.
        QVERIFY(common::LoadGreekDictionary(wordList, cacheFolder).dictionary);
        const QString cache = CacheIn(cacheFolder);
        // Deleting first lets MakeFileOfKind create the other kind at the exact cache name.
        QVERIFY(QFile::remove(cache));
        QVERIFY(common::MakeFileOfKind(cache, kind));
        // ignoreMessage is set before the load, and it also makes the test fail if that warning
        // never arrives.
        if (kind == common::FileKind::Folder)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"δεν γράφεται"_s));
        const common::DictionaryLoad load = common::LoadGreekDictionary(wordList, cacheFolder);
        QVERIFY2(load.dictionary, qPrintable(load.problem));
        // fromCache false shows the dictionary was rebuilt from the word list, not read from the
        // odd file.
        QVERIFY(!load.fromCache);
        QCOMPARE(load.dictionary->size(), Words.size());
        if (kind == common::FileKind::Folder) {
            // A folder cannot be replaced by the cache: said, not rebuilt in silence.
            QVERIFY(load.cacheProblem.contains(cache));
        } else {
            // Replaced by a cache beside it: the link itself, not what it points to.
            QVERIFY(load.cacheProblem.isEmpty());
            // After rebuilding, the path holds a regular file of its own rather than a symlink.
            QVERIFY(QFileInfo(cache).isFile() && !QFileInfo(cache).isSymLink());
            // A third load reads the new cache, which shows the rebuilt cache is valid.
            QVERIFY(common::LoadGreekDictionary(wordList, cacheFolder).fromCache);
        }
        break;
    }
    case Reader::WordList:
    case Reader::AffixFile: {
        // The word list and the affix file take the same checks: the load fails, and the problem
        // names the path and the reason.
        const QString path =
            reader == Reader::WordList ? wordList : folder.filePath(u"el_GR.aff"_s);
        QVERIFY(QFile::remove(path));
        QVERIFY(common::MakeFileOfKind(path, kind));
        const common::DictionaryLoad load = common::LoadGreekDictionary(wordList, cacheFolder);
        QVERIFY(!load.dictionary);
        // Named as what it is, not taken for a list that is not installed.
        QVERIFY2(load.problem.contains(path) && load.problem.contains(reason),
                 qPrintable(load.problem));
        // The message must not point to installing a package, as it would for a list that is
        // absent.
        QVERIFY(!load.problem.contains(u"hunspell-el"_s));
        break;
    }
    case Reader::EditorPage: {
        const QString page = common::JoinPath(folder.path(), u"Veskara.htm"_s);
        QVERIFY(common::MakeFileOfKind(page, kind));
        const veskara::PageParagraphs read = veskara::ReadPageParagraphs(page);
        QVERIFY(read.paragraphs.isEmpty());
        QVERIFY2(read.message.contains(reason), qPrintable(read.message));
        // The font reader also treats the page as missing, instead of reading it.
        QVERIFY(veskara::ReadPageFont(page).missing);
        break;
    }
    case Reader::PreviewerPage: {
        const QString page = marlet::PagePath(folder.path());
        QVERIFY(common::MakeFileOfKind(page, kind));
        // For every kind but the sparse one, PageMissing treats the path as no page at all.
        QVERIFY(kind == common::FileKind::SparseOversized || marlet::PageMissing(page));
        QCOMPARE(marlet::ReadPostPage(page).count, 0);
        // Never written through: a FIFO or a device in its place is refused.
        if (kind != common::FileKind::SparseOversized)
            QVERIFY(marlet::WritePostPageOrReason(page, {u"α"_s}).has_value());
        break;
    }
    case Reader::EditorSettings: {
        const QString settings = common::JoinPath(folder.path(), veskara::EditorSettings::FileName);
        QVERIFY(common::MakeFileOfKind(settings, kind));
        // The settings reader warns once, naming veskara.ini and its fall back to defaults.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"veskara\\.ini: .*default"_s));
        veskara::EditorSettings editor(folder.path());
        QCOMPARE(editor.previewSplitter(), QByteArray());
        editor.setPreviewSplitter("state");
        // Although the file was unusable, a value set afterwards is kept and read back.
        QCOMPARE(editor.previewSplitter(), QByteArray("state"));
        break;
    }
    }
    // The budget is 100 MiB above the starting peak. Reading a device or the huge sparse file into
    // memory would push the peak past it.
    QVERIFY(PeakMemoryBytes() - m_startMemory < 100 * 1024 * 1024);
}

void FileKindsTests::damagedCacheIsRebuilt_data()
{
    QTest::addColumn<CacheDamage>("damage");
    QTest::newRow("random bytes in the letters") << CacheDamage::Letters;
    QTest::newRow("words out of order, checksum made anew") << CacheDamage::Order;
}

void FileKindsTests::damagedCacheIsRebuilt()
{
    QFETCH(CacheDamage, damage);
    QTemporaryDir folder;
    const QString cacheFolder = folder.filePath(u"cache"_s);
    WriteWordList(folder.path());
    const QString wordList = folder.filePath(u"el_GR.dic"_s);
    // Builds the cache and keeps the built dictionary, used to find the word order and the
    // letters' offset.
    const auto built = common::LoadGreekDictionary(wordList, cacheFolder).dictionary;
    QVERIFY(built);
    const QString cache = CacheIn(cacheFolder);
    QFile file(cache);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The layout: a header of 56 bytes (its checksum the last 16), the offsets, the letters.
    const qsizetype header = 56;
    // The offsets table has size+1 entries of 4 bytes each. With the six words: 56 + 7 × 4 = 84,
    // so the letters start at byte 84.
    const qsizetype letters = header + (built->size() + 1) * 4;
    if (damage == CacheDamage::Letters) {
        // Every third byte from the letters to the end becomes 0x01. The stored checksum is left
        // as it was.
        for (qsizetype i = letters; i < bytes.size(); i += 3)
            bytes[i] = char(0x01);
    } else {
        // The first two words of equal length change places; the checksum is made anew, so
        // only the order tells.
        qsizetype first = -1;
        // Equal lengths mean the swap leaves every offset still pointing at a word boundary.
        for (qsizetype i = 0; i + 1 < built->size() && first < 0; ++i) {
            if (built->encodedWord(i).size() == built->encodedWord(i + 1).size())
                first = i;
        }
        QVERIFY(first >= 0);
        const QByteArray a = built->encodedWord(first).toByteArray();
        const QByteArray b = built->encodedWord(first + 1).toByteArray();
        // Searching for a+b from the letters onward relies on the two words lying back to back
        // there.
        const qsizetype at = bytes.indexOf(a + b, letters);
        QVERIFY(at > 0);
        bytes.replace(at, a.size() + b.size(), b + a);
        // MD5 is taken over everything after the 56-byte header, then written into bytes 40 to 55,
        // the header's last 16.
        const QByteArray checksum =
            QCryptographicHash::hash(QByteArrayView(bytes).sliced(header), QCryptographicHash::Md5);
        bytes.replace(header - 16, 16, checksum);
    }
    // The damaged bytes replace the cache whole, as the loader will find them.
    QVERIFY(common::WriteFileAtomically(cache, bytes));

    const common::DictionaryLoad load = common::LoadGreekDictionary(wordList, cacheFolder);
    QVERIFY(load.dictionary && !load.fromCache);
    // The unaccented key must match exactly one entry, which shows the rebuilt dictionary is in
    // proper order.
    const auto range = load.dictionary->withKey(u"ψυχη"_s);
    QCOMPARE(range.end - range.begin, 1);
    QCOMPARE(load.dictionary->word(range.begin), u"ψυχή"_s);
    // The load after the rebuild reads the cache again, so the damaged cache was overwritten.
    QVERIFY(common::LoadGreekDictionary(wordList, cacheFolder).fromCache);
}

QTEST_GUILESS_MAIN(FileKindsTests)
#include "file_kinds_tests.moc"
