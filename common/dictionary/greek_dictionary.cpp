// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/dictionary/greek_dictionary.h"

#include "common/core/greek_letters.h"
#include "common/core/regular_file.h"
#include "common/core/text_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <new>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace common {
namespace {

// ISO 8859-7 from 0xA0 on; the bytes below are the same code points in Unicode.
constexpr std::array<char16_t, 0x60> UpperHalf = {
    0x00A0, 0x2018, 0x2019, 0x00A3, 0x20AC, 0x20AF, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x037A, 0x00AB,
    0x00AC, 0x00AD, 0,      0x2015, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x0385, 0x0386, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F, 0x0390, 0x0391, 0x0392, 0x0393,
    0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB,
    0x03AC, 0x03AD, 0x03AE, 0x03AF, 0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3,
    0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0};

// The cache file: this header, the word offsets (one more than the words), then the letters.
// The checksum is the MD5 of everything after the header.
struct CacheHeader
{
    char magic[8];
    qint64 sourceSize;
    qint64 sourceModified;
    qint64 wordCount;
    qint64 letterBytes;
    char checksum[16];
};
constexpr char CacheMagic[8] = {'G', 'R', 'D', 'I', 'C', 'T', '0', '2'};

// The largest files of each kind that the dictionary reads: the Debian list is 10 MB, its
// affix file 16 KB and the cache made of it 13 MB. A cache takes at most three bytes for each
// byte of its list (a word of one letter and its line end: four bytes of offset, one letter).
constexpr qint64 MaxWordListBytes = 64 * 1024 * 1024;
constexpr qint64 MaxAffixFileBytes = 1024 * 1024;
constexpr qint64 MaxCacheBytes = 3 * MaxWordListBytes;

QByteArray CacheChecksum(QByteArrayView content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Md5);
}

// The word in ISO 8859-7, or nothing when it has a character that the encoding lacks.
std::optional<QByteArray> EncodeWord(QStringView word)
{
    QByteArray bytes(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const uint8_t b = GreekDictionary::encode(word[i].unicode());
        if (!b)
            return std::nullopt;
        bytes[i] = char(b);
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QString CacheFileName(const QString& cacheFolder, const QString& wordList)
{
    const QByteArray hash = QCryptographicHash::hash(
        QFileInfo(wordList).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QDir(cacheFolder)
        .filePath(u"greek-words-"_s + QString::fromLatin1(hash.toHex().left(16)) + u".cache"_s);
}

// The encoding that the affix file beside the word list declares ("SET ISO8859-7"); UTF-8 when
// there is no affix file, or it declares none.
struct DeclaredEncoding
{
    QByteArray name;
    QString affixFile;
    /// Why the affix file that is there could not be read.
    std::optional<QString> failure;
};

DeclaredEncoding ReadDeclaredEncoding(const QString& wordList)
{
    const QFileInfo info(wordList);
    DeclaredEncoding declared {"UTF-8", info.dir().filePath(info.completeBaseName() + u".aff"_s),
                               std::nullopt};
    const FileRead affixes = ReadRegularFile(declared.affixFile, MaxAffixFileBytes);
    if (affixes.failure) {
        if (!affixes.missing)
            declared.failure = affixes.failure;
        return declared;
    }
    for (const QByteArray& raw : affixes.bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("SET ") || line.startsWith("SET\t")) {
            declared.name = line.mid(4).trimmed();
            break;
        }
    }
    return declared;
}

bool IsSingleByteEncoding(const QByteArray& encoding)
{
    const QByteArray name = encoding.toUpper();
    return name.startsWith("ISO8859") || name.startsWith("ISO-8859") || name.startsWith("CP") ||
        name.startsWith("WINDOWS-") || name.startsWith("KOI8");
}

std::optional<QString> DecodeWordList(const QByteArray& bytes, const QByteArray& encoding)
{
    const QByteArray name = encoding.toUpper();
    if (name == "ISO8859-7" || name == "ISO-8859-7") {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* d = text.data();
        for (const char b : bytes)
            *d++ = QChar(GreekDictionary::decode(uint8_t(b)));
        return text;
    }
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid()) {
        // Affix files write ISO8859-7 where the registries say ISO-8859-7.
        QByteArray registered = encoding;
        registered.replace("ISO8859", "ISO-8859");
        decoder = QStringDecoder(registered.constData());
    }
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The order of the dictionary: by key letter, a shorter word before the longer ones it starts,
// then by the words' bytes.
bool KeyLess(QByteArrayView a, QByteArrayView b, const std::array<uint8_t, 256>& keyBytes)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uint8_t ka = keyBytes[uint8_t(a[i])], kb = keyBytes[uint8_t(b[i])];
        if (ka != kb)
            return ka < kb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.compare(b) < 0;
}

} // namespace

// What reaches the dictionary's arrays: building them and adopting a cache's bytes.
struct DictionaryFile
{
    static std::shared_ptr<const GreekDictionary> adopt(QByteArray storage, qsizetype wordCount)
    {
        auto dictionary = std::make_shared<GreekDictionary>();
        dictionary->m_storage = std::move(storage);
        const char* base = dictionary->m_storage.constData() + sizeof(CacheHeader);
        dictionary->m_offsets = reinterpret_cast<const uint32_t*>(base);
        dictionary->m_letters = base + (wordCount + 1) * 4;
        dictionary->m_wordCount = wordCount;
        // A damaged cache must not lead a look-up outside the letters.
        const qsizetype letterBytes =
            dictionary->m_storage.size() - qsizetype(sizeof(CacheHeader)) - (wordCount + 1) * 4;
        if (dictionary->m_offsets[0] != 0 || dictionary->m_offsets[wordCount] != letterBytes)
            return nullptr;
        for (qsizetype i = 0; i < wordCount; ++i) {
            if (dictionary->m_offsets[i] > dictionary->m_offsets[i + 1])
                return nullptr;
        }
        return dictionary;
    }

    static QByteArray bytes(const GreekDictionary& dictionary) { return dictionary.m_storage; }

    // Whether every word comes after the one before it, as look-ups need, and is made of
    // letters, not control characters.
    static bool wellOrdered(const GreekDictionary& dictionary)
    {
        const uint8_t* keys = GreekDictionary::KeyBytes.data();
        const uint32_t* offsets = dictionary.m_offsets;
        const auto* letters = reinterpret_cast<const uint8_t*>(dictionary.m_letters);
        for (qsizetype i = 0; i < dictionary.m_wordCount; ++i) {
            const uint8_t* word = letters + offsets[i];
            const uint32_t length = offsets[i + 1] - offsets[i];
            if (length == 0 || std::any_of(word, word + length, [](uint8_t c) { return c < 0x20; }))
                return false;
            if (i == 0)
                continue;
            const uint8_t* before = letters + offsets[i - 1];
            const uint32_t beforeLength = offsets[i] - offsets[i - 1];
            const uint32_t common = std::min(length, beforeLength);
            uint32_t k = 0;
            while (k < common && keys[before[k]] == keys[word[k]])
                ++k;
            if (k < common) {
                if (keys[before[k]] > keys[word[k]])
                    return false;
            } else if (beforeLength > length ||
                       (beforeLength == length && std::memcmp(before, word, length) >= 0)) {
                return false;
            }
        }
        return true;
    }

    // The words, encoded, in key order without repeats, in the layout of the cache file.
    static std::shared_ptr<const GreekDictionary> build(std::vector<QByteArray> encoded);
};

namespace {

// The size and time of the word list that a cache records.
struct SourceStamp
{
    qint64 size = 0;
    qint64 modified = 0;
};

// The cache, when it was made of the list with this stamp and is whole: its checksum matches
// and its words are in order. Anything else (a FIFO, a device, a folder, a file too large to be
// one) gives nothing, and the cache is made again.
std::shared_ptr<const GreekDictionary> ReadCache(const QString& path, SourceStamp source)
{
    QFile file;
    if (OpenRegularFile(file, path, QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = file.size();
    CacheHeader header;
    if (size < qint64(sizeof header) || size > MaxCacheBytes ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
        return nullptr;
    // The header is checked before the rest is read: a file that is no cache of this list
    // costs no more than its first bytes.
    const qint64 contentBytes = size - qint64(sizeof header);
    if (std::memcmp(header.magic, CacheMagic, sizeof CacheMagic) != 0 ||
        header.sourceSize != source.size || header.sourceModified != source.modified ||
        header.wordCount < 0 || header.letterBytes < 0 || header.wordCount >= contentBytes / 4 ||
        contentBytes != (header.wordCount + 1) * 4 + header.letterBytes)
        return nullptr;
    if (!file.seek(0))
        return nullptr;
    QByteArray bytes;
    try {
        // One byte past the size shows a file that grew since it was measured.
        bytes = file.read(size + 1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (bytes.size() != size || file.error() != QFileDevice::NoError)
        return nullptr;
    const QByteArray checksum = CacheChecksum(QByteArrayView(bytes).sliced(sizeof header));
    if (std::memcmp(header.checksum, checksum.constData(), sizeof header.checksum) != 0)
        return nullptr;
    auto dictionary = DictionaryFile::adopt(std::move(bytes), header.wordCount);
    if (!dictionary || !DictionaryFile::wellOrdered(*dictionary))
        return nullptr;
    return dictionary;
}

// Says on the error stream, once for each cache in a process, that the cache cannot be
// written: each start builds the dictionary again until it can.
void WarnOnceOfUnwrittenCache(const QString& cachePath, const QString& problem)
{
    static QMutex mutex;
    static QSet<QString> warned;
    {
        const QMutexLocker lock(&mutex);
        if (warned.contains(cachePath))
            return;
        warned.insert(cachePath);
    }
    qWarning("%s", qUtf8Printable(problem));
}

} // namespace

const std::array<uint8_t, 256> GreekDictionary::KeyBytes = [] {
    std::array<uint8_t, 256> keys {};
    for (int byte = 0; byte < 256; ++byte) {
        char16_t c = decode(uint8_t(byte));
        c = GreekBaseLetter(QChar(c).toLower().unicode());
        if (c == u'ς')
            c = u'σ';
        const uint8_t key = encode(c);
        keys[byte] = key ? key : uint8_t(byte);
    }
    return keys;
}();

char16_t GreekDictionary::decode(uint8_t byte)
{
    return byte < 0xA0 ? char16_t(byte) : UpperHalf[byte - 0xA0];
}

uint8_t GreekDictionary::encode(char16_t c)
{
    if (c < 0xA0)
        return uint8_t(c);
    static const std::array<uint8_t, 0x0400> Greek = [] {
        std::array<uint8_t, 0x0400> table {};
        for (int byte = 0xA0; byte < 0x100; ++byte) {
            const char16_t u = UpperHalf[byte - 0xA0];
            if (u && u < 0x0400)
                table[u] = uint8_t(byte);
        }
        return table;
    }();
    if (c < 0x0400)
        return Greek[c];
    for (int byte = 0xA0; byte < 0x100; ++byte) {
        if (UpperHalf[byte - 0xA0] == c)
            return uint8_t(byte);
    }
    return 0;
}

QString GreekDictionary::word(qsizetype position) const
{
    const QByteArrayView bytes = encodedWord(position);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* d = text.data();
    for (const char b : bytes)
        *d++ = QChar(decode(uint8_t(b)));
    return text;
}

QByteArrayView GreekDictionary::encodedWord(qsizetype position) const
{
    const uint32_t start = m_offsets[position];
    return QByteArrayView(m_letters + start, m_offsets[position + 1] - start);
}

GreekDictionary::Range GreekDictionary::narrow(Range range, qsizetype depth, char16_t letter) const
{
    const int wanted = encode(letter);
    if (!wanted)
        return {range.begin, range.begin};
    // The key letter at `depth`, -1 past the word's end: shorter words come first.
    auto keyAt = [this, depth](qsizetype position) {
        const uint32_t start = m_offsets[position];
        if (start + depth >= m_offsets[position + 1])
            return -1;
        return int(KeyBytes[uint8_t(m_letters[start + depth])]);
    };
    qsizetype low = range.begin, high = range.end;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (keyAt(middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    const qsizetype begin = low;
    high = range.end;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (keyAt(middle) <= wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return {begin, low};
}

GreekDictionary::Range GreekDictionary::whole(Range range, qsizetype length) const
{
    qsizetype end = range.begin;
    while (end < range.end && m_offsets[end + 1] - m_offsets[end] == uint32_t(length))
        ++end;
    return {range.begin, end};
}

GreekDictionary::Range GreekDictionary::withKey(QStringView key) const
{
    Range range = all();
    for (qsizetype i = 0; i < key.size() && !range.isEmpty(); ++i)
        range = narrow(range, i, key[i].unicode());
    return whole(range, key.size());
}

std::shared_ptr<const GreekDictionary> GreekDictionary::fromWords(const QStringList& words)
{
    std::vector<QByteArray> encoded;
    encoded.reserve(words.size());
    for (const QString& word : words) {
        if (auto bytes = EncodeWord(word))
            encoded.push_back(std::move(*bytes));
    }
    return DictionaryFile::build(std::move(encoded));
}

std::shared_ptr<const GreekDictionary> DictionaryFile::build(std::vector<QByteArray> encoded)
{
    auto keyLess = [](const QByteArray& a, const QByteArray& b) {
        return KeyLess(a, b, GreekDictionary::KeyBytes);
    };
    std::sort(encoded.begin(), encoded.end(), keyLess);
    encoded.erase(std::unique(encoded.begin(), encoded.end()), encoded.end());

    const qsizetype count = qsizetype(encoded.size());
    const qsizetype letterBytes =
        std::accumulate(encoded.begin(), encoded.end(), qsizetype(0),
                        [](qsizetype sum, const QByteArray& word) { return sum + word.size(); });
    QByteArray storage(qsizetype(sizeof(CacheHeader)) + (count + 1) * 4 + letterBytes,
                       Qt::Uninitialized);
    CacheHeader header {};
    std::memcpy(header.magic, CacheMagic, sizeof CacheMagic);
    header.wordCount = count;
    header.letterBytes = letterBytes;
    std::memcpy(storage.data(), &header, sizeof header);
    auto* offsets = reinterpret_cast<uint32_t*>(storage.data() + sizeof header);
    char* letters = storage.data() + sizeof header + (count + 1) * 4;
    uint32_t at = 0;
    for (qsizetype i = 0; i < count; ++i) {
        offsets[i] = at;
        std::memcpy(letters + at, encoded[i].constData(), encoded[i].size());
        at += uint32_t(encoded[i].size());
    }
    offsets[count] = at;
    const QByteArray checksum =
        CacheChecksum(QByteArrayView(storage).sliced(qsizetype(sizeof header)));
    std::memcpy(storage.data() + offsetof(CacheHeader, checksum), checksum.constData(),
                sizeof header.checksum);
    return adopt(std::move(storage), count);
}

QString DefaultGreekWordList()
{
    const QString chosen = qEnvironmentVariable("GREEKSUITE_GREEK_WORDS");
    return chosen.isEmpty() ? u"/usr/share/hunspell/el_GR.dic"_s : chosen;
}

QString DefaultDictionaryCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
        u"/greek-writing-suite"_s;
}

namespace {

// The words of a word list's text: one a line, after a first line that counts them; a word may
// carry affix flags after a slash.
std::vector<QByteArray> WordsOfList(const QString& text)
{
    std::vector<QByteArray> words;
    words.reserve(text.count(u'\n') + 1);
    bool first = true;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start).trimmed();
        start = end + 1;
        if (std::exchange(first, false) && !line.isEmpty() &&
            std::all_of(line.begin(), line.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        const qsizetype slash = line.indexOf(u'/');
        if (slash >= 0)
            line = line.left(slash);
        if (auto bytes = EncodeWord(line))
            words.push_back(std::move(*bytes));
    }
    return words;
}

QString UnreadableListProblem(const QString& path, const QString& reason)
{
    return u"Το ελληνικό λεξικό (%1) δεν διαβάζεται: %2"_s.arg(path, reason);
}

} // namespace

DictionaryLoad LoadGreekDictionary(const QString& wordList, const QString& cacheFolder)
{
    DictionaryLoad load;
    // Opened without waiting, so that a FIFO or a device in the list's place is named as such
    // rather than taken for a missing package.
    QFile list;
    if (auto failure = OpenRegularFile(list, wordList, QIODevice::ReadOnly)) {
        const QFileInfo info(wordList);
        if (!info.exists() && !info.isSymLink())
            load.problem =
                u"Δεν βρέθηκε το ελληνικό λεξικό (%1). Εγκαταστήστε το πακέτο hunspell-el."_s.arg(
                    wordList);
        else
            load.problem = UnreadableListProblem(wordList, *failure);
        return load;
    }
    if (list.size() > MaxWordListBytes) {
        load.problem = UnreadableListProblem(
            wordList, u"μεγαλύτερο από %1 byte - larger than %1 bytes"_s.arg(MaxWordListBytes));
        return load;
    }
    const SourceStamp source {list.size(),
                              list.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()};
    const QString cachePath =
        cacheFolder.isEmpty() ? QString() : CacheFileName(cacheFolder, wordList);
    if (!cachePath.isEmpty()) {
        if (auto cached = ReadCache(cachePath, source)) {
            load.dictionary = std::move(cached);
            load.fromCache = true;
            return load;
        }
    }
    const DeclaredEncoding encoding = ReadDeclaredEncoding(wordList);
    if (encoding.failure) {
        load.problem = u"Το αρχείο %1 του ελληνικού λεξικού δεν διαβάζεται: %2"_s.arg(
            encoding.affixFile, *encoding.failure);
        return load;
    }
    const QString wrongEncoding =
        u"Το ελληνικό λεξικό (%1) δεν είναι στην κωδικοποίηση που δηλώνει (%2)."_s.arg(
            wordList, QString::fromLatin1(encoding.name));
    // The decoded text lives only while the words are taken out of it: the two together are
    // the most memory the first reading needs.
    std::vector<QByteArray> words;
    try {
        const QByteArray bytes = list.read(list.size() + 1);
        if (list.error() != QFileDevice::NoError || bytes.size() != list.size()) {
            load.problem = UnreadableListProblem(wordList, list.errorString());
            return load;
        }
        // Greek in UTF-8 read as a single-byte encoding would give words of no language, all
        // unknown: a list that is valid UTF-8 beyond ASCII is not in the encoding it declares.
        if (IsSingleByteEncoding(encoding.name) && !FirstInvalidUtf8(bytes) &&
            std::any_of(bytes.begin(), bytes.end(), [](char c) { return uint8_t(c) >= 0x80; })) {
            load.problem = wrongEncoding;
            return load;
        }
        const std::optional<QString> text = DecodeWordList(bytes, encoding.name);
        if (!text) {
            load.problem = wrongEncoding;
            return load;
        }
        words = WordsOfList(*text);
    } catch (const std::bad_alloc&) {
        load.problem =
            UnreadableListProblem(wordList, QString::fromLocal8Bit(std::strerror(ENOMEM)));
        return load;
    }
    if (words.empty()) {
        load.problem = u"Το ελληνικό λεξικό (%1) δεν έχει καμία λέξη."_s.arg(wordList);
        return load;
    }
    load.dictionary = DictionaryFile::build(std::move(words));
    if (!cachePath.isEmpty() && load.dictionary) {
        QByteArray bytes = DictionaryFile::bytes(*load.dictionary);
        CacheHeader header;
        std::memcpy(&header, bytes.constData(), sizeof header);
        header.sourceSize = source.size;
        header.sourceModified = source.modified;
        std::memcpy(bytes.data(), &header, sizeof header);
        std::optional<QString> failure;
        if (!QDir().mkpath(cacheFolder))
            failure = u"δεν δημιουργείται ο φάκελος - the folder cannot be made"_s;
        else
            failure = ReplaceFileOrReason(cachePath, bytes);
        if (failure) {
            load.cacheProblem =
                u"Η προσωρινή μνήμη του ελληνικού λεξικού (%1) δεν γράφεται: %2. Το λεξικό "
                u"θα διαβάζεται από την αρχή σε κάθε εκκίνηση."_s.arg(cachePath, *failure);
            WarnOnceOfUnwrittenCache(cachePath, load.cacheProblem);
        }
    }
    return load;
}

QFuture<DictionaryLoad> LoadGreekDictionaryInBackground(const QString& wordList,
                                                        const QString& cacheFolder)
{
    return QtConcurrent::run(LoadGreekDictionary, wordList, cacheFolder);
}

} // namespace common
