// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/dictionary/greek_dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// withKey gives a half-open index range, begin to end, and each index in it is read back as a
// word.
QStringList WordsWithKey(const common::GreekDictionary& dictionary, QStringView key)
{
    QStringList words;
    const auto range = dictionary.withKey(key);
    for (qsizetype i = range.begin; i < range.end; ++i)
        words << dictionary.word(i);
    return words;
}

// A word list as the Debian package writes it: a count, then one word a line, in the encoding
// that the affix file beside it declares.
void WriteWordList(const QString& path, const QStringList& words, const QByteArray& encoding)
{
    // The list starts with its word count on a line of its own.
    QByteArray bytes = QByteArray::number(words.size()) + '\n';
    for (const QString& word : words) {
        if (encoding == "UTF-8") {
            bytes += word.toUtf8();
        } else {
            // In any encoding other than UTF-8 each character is written as the single byte that
            // GreekDictionary::encode gives for it.
            for (const QChar c : word)
                bytes += char(common::GreekDictionary::encode(c.unicode()));
        }
        bytes += '\n';
    }
    QFile list(path);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(bytes);
    // The affix file takes the list's name with .dic, four characters, replaced by .aff, and its
    // SET line names the encoding the list is written in.
    QFile affixes(path.chopped(4) + u".aff"_s);
    QVERIFY(affixes.open(QIODevice::WriteOnly));
    affixes.write("# Greek\nSET " + encoding + "\nTRY αεο\n");
}

// Twelve entries with πότε written twice, so a loaded dictionary holds eleven words; πότε and ποτέ
// differ only in their accent.
const QStringList SampleWords {u"πότε"_s, u"ποτέ"_s,  u"Αθήνα"_s, u"καλημέρα"_s,
                               u"και"_s,  u"κάλος"_s, u"ψυχή"_s,  u"ψυχές"_s,
                               u"ΗΠΑ"_s,  u"αϊτός"_s, u"πότε"_s,  u"πρωτεΐνη"_s};

} // namespace

class DictionaryTests : public QObject
{
    Q_OBJECT

private slots:
    void findsWordsByKey_data();
    void findsWordsByKey();
    void narrowsByPrefix();
    void cacheIsUsedAndRebuiltWhenTheListChanges();
    void damagedCacheIsRebuilt();
    void missingListIsAProblemNotACrash();
    void cacheReplacesALinkInItsPlace();
    void unwritableCacheIsSaidOnce();
    void listWithoutUsableWordsIsAProblem_data();
    void listWithoutUsableWordsIsAProblem();
    void systemDictionary();
};

void DictionaryTests::findsWordsByKey_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("words");
    // Every row runs once for each of the two encodings.
    for (const QByteArray encoding : {QByteArray("ISO8859-7"), QByteArray("UTF-8")}) {
        const auto row = [&](const char* name) {
            // newRow returns a reference to row data that cannot be copied, so the lambda returns
            // its address and each row streams through the dereferenced pointer.
            return &QTest::newRow((encoding + ": " + name).constData());
        };
        *row("one accent or the other, repeats once")
            << encoding << u"ποτε"_s << QStringList {u"ποτέ"_s, u"πότε"_s};
        *row("capital and accent") << encoding << u"αθηνα"_s << QStringList {u"Αθήνα"_s};
        *row("final sigma") << encoding << u"ψυχεσ"_s << QStringList {u"ψυχές"_s};
        *row("diaeresis") << encoding << u"αιτοσ"_s << QStringList {u"αϊτός"_s};
        *row("all capitals") << encoding << u"ηπα"_s << QStringList {u"ΗΠΑ"_s};
        *row("a prefix is no word") << encoding << u"καλ"_s << QStringList {};
        *row("not there") << encoding << u"θαλασσα"_s << QStringList {};
    }
}

void DictionaryTests::findsWordsByKey()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, key);
    QFETCH(QStringList, words);
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    WriteWordList(list, SampleWords, encoding);
    // The second argument, the cache folder, is empty here.
    const auto load = common::LoadGreekDictionary(list, QString());
    QVERIFY2(load.dictionary, qPrintable(load.problem));
    // The duplicate πότε is stored once, so the size is one less than the sample list.
    QCOMPARE(load.dictionary->size(), SampleWords.size() - 1);
    QStringList found = WordsWithKey(*load.dictionary, key);
    // Both lists are sorted, because the order of words within a key's range is not what is being
    // checked.
    found.sort();
    words.sort();
    QCOMPARE(found, words);
}

void DictionaryTests::narrowsByPrefix()
{
    const auto dictionary = common::GreekDictionary::fromWords(SampleWords);
    // narrow keeps the words whose letter at the given position matches; κάλος stays after 'α' at
    // position 1, so accents do not count while narrowing.
    auto range = dictionary->narrow(dictionary->all(), 0, u'κ');
    range = dictionary->narrow(range, 1, u'α');
    QCOMPARE(range.end - range.begin, 3); // και, κάλος, καλημέρα
    // No word of the range is exactly two letters long.
    QVERIFY(dictionary->whole(range, 2).isEmpty());
    range = dictionary->narrow(range, 2, u'ι');
    QCOMPARE(dictionary->word(dictionary->whole(range, 3).begin), u"και"_s);
    // ς at position 3 matches nothing, since keys hold final sigma as σ, as in the key ψυχεσ.
    QVERIFY(dictionary->narrow(range, 3, u'ς').isEmpty());
    QVERIFY(dictionary->narrow(dictionary->all(), 0, u'Q').isEmpty());
}

void DictionaryTests::cacheIsUsedAndRebuiltWhenTheListChanges()
{
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    const QString cache = folder.filePath(u"cache"_s);
    WriteWordList(list, SampleWords, "ISO8859-7");
    auto load = common::LoadGreekDictionary(list, cache);
    // The first load builds from the list and writes the cache; the second is served from that
    // cache.
    QVERIFY(load.dictionary && !load.fromCache);
    load = common::LoadGreekDictionary(list, cache);
    QVERIFY(load.dictionary && load.fromCache);
    QCOMPARE(WordsWithKey(*load.dictionary, u"ψυχη"_s), QStringList {u"ψυχή"_s});

    // The list gains two words, so the cache no longer matches it and the next load must rebuild
    // it.
    WriteWordList(list, SampleWords + QStringList {u"θάλασσα"_s, u"ψυχο"_s}, "ISO8859-7");
    load = common::LoadGreekDictionary(list, cache);
    QVERIFY(load.dictionary && !load.fromCache);
    QCOMPARE(WordsWithKey(*load.dictionary, u"θαλασσα"_s), QStringList {u"θάλασσα"_s});
    // The rebuilt cache is written out and used by the load after that.
    QVERIFY(common::LoadGreekDictionary(list, cache).fromCache);
}

void DictionaryTests::damagedCacheIsRebuilt()
{
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    const QString cacheFolder = folder.filePath(u"cache"_s);
    WriteWordList(list, SampleWords, "ISO8859-7");
    QVERIFY(common::LoadGreekDictionary(list, cacheFolder).dictionary);
    // One list gives exactly one cache file.
    const QStringList caches = QDir(cacheFolder).entryList(QDir::Files);
    QCOMPARE(caches.size(), 1);
    QFile cache(QDir(cacheFolder).filePath(caches.first()));
    QVERIFY(cache.open(QIODevice::ReadWrite));
    QByteArray bytes = cache.readAll();
    // Offsets that point past the letters, then a file cut short.
    for (qsizetype i = 48; i < 60; ++i)
        bytes[i] = char(0xFF);
    // readAll left the position at the end, so it goes back to the start before the damaged bytes
    // are written over the old ones.
    cache.seek(0);
    cache.write(bytes);
    cache.close();
    auto load = common::LoadGreekDictionary(list, cacheFolder);
    // A damaged cache is not used: the dictionary is rebuilt from the list and still finds its
    // words.
    QVERIFY(load.dictionary && !load.fromCache);
    QCOMPARE(WordsWithKey(*load.dictionary, u"και"_s), QStringList {u"και"_s});
    // The cache is halved, to check that a file cut short is rebuilt too.
    QVERIFY(cache.resize(cache.size() / 2));
    load = common::LoadGreekDictionary(list, cacheFolder);
    QVERIFY(load.dictionary && !load.fromCache);
}

void DictionaryTests::missingListIsAProblemNotACrash()
{
    QTemporaryDir folder;
    const auto load =
        common::LoadGreekDictionary(folder.filePath(u"none.dic"_s), folder.filePath(u"c"_s));
    QVERIFY(!load.dictionary);
    // The problem text names the package to install and the list that was not found.
    QVERIFY(load.problem.contains(u"hunspell-el"_s));
    QVERIFY(load.problem.contains(u"none.dic"_s));
}

void DictionaryTests::cacheReplacesALinkInItsPlace()
{
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    const QString cacheFolder = folder.filePath(u"cache"_s);
    WriteWordList(list, SampleWords, "ISO8859-7");
    QVERIFY(common::LoadGreekDictionary(list, cacheFolder).dictionary);
    const QString cache = QDir(cacheFolder).filePath(QDir(cacheFolder).entryList(QDir::Files)[0]);
    // Someone's file, and a link to it in the cache's place (with a list changed since, so that
    // the cache is written again).
    const QString victim = folder.filePath(u"victim.txt"_s);
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("precious");
    victimFile.close();
    QVERIFY(QFile::remove(cache));
    // The cache is replaced by a link to another file, and the list is changed so that the next
    // load writes the cache again.
    QVERIFY(QFile::link(victim, cache));
    WriteWordList(list, SampleWords + QStringList {u"θάλασσα"_s}, "ISO8859-7");
    const auto load = common::LoadGreekDictionary(list, cacheFolder);
    // The cache is rewritten with no problem reported, yet the linked file keeps its content and
    // the cache's path is no longer a link.
    QVERIFY(load.dictionary && !load.fromCache && load.cacheProblem.isEmpty());
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), QByteArray("precious"));
    QVERIFY(!QFileInfo(cache).isSymLink());
    QVERIFY(common::LoadGreekDictionary(list, cacheFolder).fromCache);
    QCOMPARE(QDir(cacheFolder).entryList(QDir::Files).size(), 1); // no temporary file left
}

void DictionaryTests::unwritableCacheIsSaidOnce()
{
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    WriteWordList(list, SampleWords, "ISO8859-7");
    // A file where the cache's folder should be.
    const QString cacheFolder = folder.filePath(u"cache"_s);
    // An empty file takes the cache folder's name, so the folder cannot be made.
    QFile blocker(cacheFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The first load must give exactly one warning matching this Greek phrase.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"δεν γράφεται"_s));
    auto load = common::LoadGreekDictionary(list, cacheFolder);
    QVERIFY(load.dictionary);
    // The cache problem handed back names the cache folder.
    QVERIFY(load.cacheProblem.contains(cacheFolder));
    // The next load of the same process rebuilds again and keeps the problem for its caller,
    // but the error stream has heard it.
    QTest::failOnWarning(QRegularExpression(u"δεν γράφεται"_s));
    load = common::LoadGreekDictionary(list, cacheFolder);
    QVERIFY(load.dictionary && !load.cacheProblem.isEmpty());
}

void DictionaryTests::listWithoutUsableWordsIsAProblem_data()
{
    QTest::addColumn<QByteArray>("listBytes");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("problem");
    // An empty list and a list with only its count both report that no word was found.
    QTest::newRow("empty") << QByteArray() << QByteArray("ISO8859-7") << u"καμία λέξη"_s;
    QTest::newRow("only a count") << QByteArray("0\n") << QByteArray("UTF-8") << u"καμία λέξη"_s;
    // A list whose bytes do not fit the declared encoding reports an encoding problem instead.
    QTest::newRow("UTF-8 declared as ISO8859-7")
        << (u"2\nκαλημέρα\nψυχή\n"_s).toUtf8() << QByteArray("ISO8859-7") << u"κωδικοποίηση"_s;
    QTest::newRow("ISO8859-7 declared as UTF-8")
        << QByteArray("1\n\xEA\xE1\xE9\n") << QByteArray("UTF-8") << u"κωδικοποίηση"_s;
}

void DictionaryTests::listWithoutUsableWordsIsAProblem()
{
    QFETCH(QByteArray, listBytes);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString list = folder.filePath(u"el_GR.dic"_s);
    // WriteWordList writes the affix file with the declared encoding; the list itself is then
    // overwritten with the row's raw bytes.
    WriteWordList(list, {}, encoding);
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(listBytes);
    file.close();
    const auto load = common::LoadGreekDictionary(list, folder.filePath(u"cache"_s));
    QVERIFY(!load.dictionary);
    // The problem text must also name the list's path.
    QVERIFY2(load.problem.contains(problem) && load.problem.contains(list),
             qPrintable(load.problem));
}

void DictionaryTests::systemDictionary()
{
    const QString list = common::DefaultGreekWordList();
    // The word list installed with the system is needed; without it the test is skipped.
    if (!QFile::exists(list))
        QSKIP("The Greek word list (hunspell-el) is not installed");
    QTemporaryDir folder;
    auto future = common::LoadGreekDictionaryInBackground(list, folder.path());
    // result() waits for the load started in the background to finish.
    const auto load = future.result();
    QVERIFY2(load.dictionary, qPrintable(load.problem));
    QVERIFY(load.dictionary->size() > 800000);
    QVERIFY(WordsWithKey(*load.dictionary, u"καλημερα"_s).contains(u"καλημέρα"_s));
    QVERIFY(WordsWithKey(*load.dictionary, u"που"_s).contains(u"πού"_s));
    // The cache written by the background load is used by a load made afterwards.
    QVERIFY(common::LoadGreekDictionary(list, folder.path()).fromCache);
}

QTEST_GUILESS_MAIN(DictionaryTests)
#include "dictionary_tests.moc"
