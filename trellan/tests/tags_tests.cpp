// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/test_files.h"
#include "trellan/tags/id3_tag.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace trellan;

// Registering TagEdit as a metatype is what lets alteredFieldsAreNamed_data use it as a QTest
// column type.
Q_DECLARE_METATYPE(trellan::TagEdit)

namespace {

// Cuts text to length bytes, or pads it with fill up to length; for example, Field("Song", 6)
// gives "Song  " and Field("abcdefgh", 4) gives "abcd". The max keeps the padding count from going
// negative when text is longer than length.
QByteArray Field(const QByteArray& text, int length, char fill = ' ')
{
    return text.left(length) + QByteArray(std::max<qsizetype>(0, length - text.size()), fill);
}

// Lays out 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, the ID3v1 block, with the genre stored as
// its low byte; the tests compare whole files against these bytes.
QByteArray TagBlock(const QByteArray& title, const QByteArray& year, int genre)
{
    return "TAG" + Field(title, 30) + Field("Artist", 30) + Field("Album", 30) + Field(year, 4) +
        Field("Comment", 30) + char(genre);
}

// None of these bytes is 'T', so a file made only of them has no "TAG" in its last 128 bytes.
const QByteArray MediaBytes(300, '\x55');

// Each call in one directory returns the same path, so noTag's second file is written where the
// first was.
QString MakeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    common::WriteFileBytes(path, bytes);
    return path;
}

// Files may not grow past the limit while it lives; a write beyond it fails instead of
// ending the process.
class FileSizeLimit
{
public:
    // Only SIGXFSZ is ignored here, so a write past the limit fails with EFBIG instead of killing
    // the test; the previous limit and handler are kept for the destructor.
    explicit FileSizeLimit(qint64 bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedAction = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered and the hard limit is left as it was, so the destructor
        // is still allowed to raise the soft limit back.
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedAction);
    }
    // A copy would restore the limit and handler a second time when it is destroyed, so copying is
    // deleted.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_savedAction)(int) = SIG_DFL;
};

} // namespace

class TagsTests : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreReadAsUtf8OnlyWhenTheyAreIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The first two rows give the same text, once in UTF-8 and once in windows-1253, so these
        // rows check which decoding is chosen, not just whether decoding succeeds.
        QTest::newRow("UTF-8 Greek")
            << QByteArray("\xce\x9f \xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82")
            << QStringLiteral("Ο λόγος");
        QTest::newRow("windows-1253 Greek")
            << QByteArray("\xcf \xeb\xfc\xe3\xef\xf2") << QStringLiteral("Ο λόγος");
        QTest::newRow("ASCII") << QByteArray("Song") << QStringLiteral("Song");
        // A tagger cut the field in the middle of the last letter.
        QTest::newRow("UTF-8 cut by the field's end")
            << QByteArray("\xce\xb1\xce\xb2\xce") << QStringLiteral("αβ");
        // A lone lead byte at the end of Greek windows-1253 text is a letter, not a cut.
        QTest::newRow("windows-1253 ending in a lead byte")
            << QByteArray("abc\xe1") << QStringLiteral("abcα");
    }
    void fieldsAreReadAsUtf8OnlyWhenTheyAreIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeFieldBytes(bytes), text);
    }

    void genreList()
    {
        // With 39 names the last index is 38, so readFields can use 39 as the first index that has
        // no name.
        QCOMPARE(GenreNames.size(), 39);
        QCOMPARE(GenreNames[17], QStringLiteral("Rock"));
        QCOMPARE(GenreNames[38], QStringLiteral("Ομιλίες"));
    }

    void readFields_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("genreName"); // empty: no genre
        QTest::newRow("space-filled title, rock")
            << QByteArray("Song") << 17 << QStringLiteral("Song") << QStringLiteral("Rock");
        QTest::newRow("greek title, greek genre")
            << QByteArray("\xD1\xE5\xec\xf0\xdd\xf4\xe9\xea\xef") << 35
            << QStringLiteral("Ρεμπέτικο") << QStringLiteral("Παραδοσιακά");
        // GenreIndex gives no index for 200, and the row then expects an empty name.
        QTest::newRow("genre outside the list")
            << QByteArray("Song") << 200 << QStringLiteral("Song") << QString();
        // The NUL ends the text, so the bytes after it must not appear in the title.
        QTest::newRow("text ended by NUL") << QByteArray("Song\0junk", 9) << 0
                                           << QStringLiteral("Song") << QStringLiteral("Blues");
        // Trailing spaces are dropped whether they come from the text or from Field's padding,
        // while leading ones stay; genre 39 is just past the list.
        QTest::newRow("leading spaces kept")
            << QByteArray("  Song  ") << 39 << QStringLiteral("  Song") << QString();
    }

    void readFields()
    {
        QFETCH(QByteArray, title);
        QFETCH(int, genre);
        QFETCH(QString, shownTitle);
        QFETCH(QString, genreName);
        QTemporaryDir dir;
        // The 128-byte tag is placed after 300 media bytes, so it fills the file's last 128 bytes.
        const auto tag = ReadTag(MakeFile(dir, MediaBytes + TagBlock(title, "2007", genre)));
        QVERIFY(tag);
        QCOMPARE(tag->title, shownTitle);
        QCOMPARE(tag->artist, QStringLiteral("Artist"));
        QCOMPARE(tag->year, QStringLiteral("2007"));
        QCOMPARE(tag->comment, QStringLiteral("Comment"));
        const auto index = GenreIndex(tag->genre);
        QCOMPARE(index ? GenreNames[*index] : QString(), genreName);
    }

    void noTag()
    {
        QTemporaryDir dir;
        QVERIFY(!ReadTag(MakeFile(dir, MediaBytes)));
        // The file starts with "TAG" but has only 3 bytes, fewer than a whole tag, so it must
        // still read as untagged.
        QVERIFY(!ReadTag(MakeFile(dir, "TAG")));
        QVERIFY(!ReadTag(dir.filePath(QStringLiteral("missing.mp3"))));
    }

    void writeOverAnExistingTag_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("year");
        QTest::addColumn<std::optional<int>>("genre");
        QTest::addColumn<QByteArray>("expected");
        // 40 characters are cut to the title's 30 bytes, and "20071" is cut to the year's 4.
        QTest::newRow("long title and year are cut")
            << QString(40, u'x') << QStringLiteral("20071") << std::optional<int>(33)
            << TagBlock(QByteArray(30, 'x'), "2007", 33);
        // With no genre in the edit, the old tag's genre byte 17 is kept. The three-letter title
        // becomes three single bytes, and "99" is padded with spaces to four.
        QTest::newRow("no genre keeps the file's byte")
            << QStringLiteral("Νέο") << QStringLiteral("99") << std::optional<int>()
            << TagBlock("\xcd\xdd\xef", "99", 17);
    }

    void writeOverAnExistingTag()
    {
        QFETCH(QString, title);
        QFETCH(QString, year);
        QFETCH(std::optional<int>, genre);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = MakeFile(dir, MediaBytes + TagBlock("Old", "1990", 17));
        TagEdit edit {title, QStringLiteral("Artist"),  QStringLiteral("Album"),
                      year,  QStringLiteral("Comment"), genre};
        QCOMPARE(WriteTag(path, edit), std::nullopt);
        // The file stays 300 + 128 bytes long, so the existing tag is overwritten in place rather
        // than a second one being appended.
        QCOMPARE(common::FileBytes(path), MediaBytes + expected);
    }

    void writeIntoAFileWithoutTagAppends_data()
    {
        QTest::addColumn<QByteArray>("media");
        QTest::newRow("untagged") << MediaBytes;
        // At 50 bytes the file is shorter than a 128-byte tag, so there is no full tag-sized
        // window to test for "TAG".
        QTest::newRow("shorter than a tag") << QByteArray(50, '\x55');
        QTest::newRow("empty") << QByteArray();
    }

    void writeIntoAFileWithoutTagAppends()
    {
        QFETCH(QByteArray, media);
        QTemporaryDir dir;
        const QString path = MakeFile(dir, media);
        TagEdit edit;
        edit.title = QStringLiteral("New");
        QCOMPARE(WriteTag(path, edit), std::nullopt);
        const QByteArray bytes = common::FileBytes(path);
        QCOMPARE(bytes.size(), media.size() + TagSize);
        QVERIFY(bytes.startsWith(media));
        // There is no old genre byte to keep here, so an edit without a genre writes 255 as the
        // last byte.
        QCOMPARE(quint8(bytes.back()), quint8(255));
        QCOMPARE(ReadTag(path)->title, QStringLiteral("New"));
    }

    void unwritableFileIsReported()
    {
        QTemporaryDir dir;
        // The directory does not exist, so the file cannot be created, and the message must name
        // the path.
        const QString path = dir.filePath(QStringLiteral("no/such/file.mp3"));
        const auto message = WriteTag(path, TagEdit());
        QVERIFY(message);
        QVERIFY(message->contains(path));
    }

    void alteredFieldsAreNamed_data()
    {
        QTest::addColumn<TagEdit>("edit");
        QTest::addColumn<QStringList>("keys");
        // The album is always a Greek text that fits and the genre is always empty, so only the
        // four given fields can be reported.
        const auto edit = [](const char* title, const char* artist, const char* year,
                             const char* comment) {
            return TagEdit {QString::fromUtf8(title),   QString::fromUtf8(artist),
                            QStringLiteral("Άλμπουμ"),  QString::fromUtf8(year),
                            QString::fromUtf8(comment), std::nullopt};
        };
        QTest::newRow("everything fits")
            << edit("Ρεμπέτικο", "Μάρκος", "1936", "σχόλιο   ") << QStringList();
        QTest::newRow("polytonic letter") << edit("Ἀρχὴ ᾅ", "", "", "") << QStringList {"title"};
        QTest::newRow("Cyrillic and a Spanish letter")
            << edit("", "Пётр", "", "señor") << QStringList {"artist", "comment"};
        QTest::newRow("emoji") << edit("", "", "", "🎵") << QStringList {"comment"};
        // A 5-character year overflows its 4 bytes, and 31 characters overflow the comment's 30.
        QTest::newRow("year and comment too long")
            << edit("", "", "20071", QByteArray(31, 'c').constData())
            << QStringList {"year", "comment"};
        // A text exactly 30 bytes long is not cut, so it is not reported.
        QTest::newRow("exactly the field's length")
            << edit(QByteArray(30, 't').constData(), "", "2007", "") << QStringList();
    }

    void alteredFieldsAreNamed()
    {
        QFETCH(TagEdit, edit);
        QFETCH(QStringList, keys);
        QStringList found;
        // The keys are gathered in the order AlteredTagFields returns them, and the list
        // comparison depends on that order.
        for (const TagFieldName& field : AlteredTagFields(edit))
            found.append(field.key);
        QCOMPARE(found, keys);
    }

    void failedWriteLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QByteArray>("media");
        QTest::addColumn<int>("room"); // bytes the file may grow by, or shrink to when negative
        QTest::newRow("appended tag cut by a full disk") << MediaBytes << 50;
        QTest::newRow("appended tag, no room at all") << MediaBytes << 0;
        // The limit is 10 bytes below the file's 428, so the rewrite of the last 128 bytes can get
        // past byte 300 but stops before the end.
        QTest::newRow("tag rewritten in place, cut")
            << MediaBytes + TagBlock("Old", "1990", 17) << -10;
    }

    void failedWriteLeavesTheFileAsItWas()
    {
        QFETCH(QByteArray, media);
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = MakeFile(dir, media);
        TagEdit edit;
        edit.title = QStringLiteral("Νέος τίτλος");
        std::optional<QString> failure;
        {
            // A size limit stands in for a full disk: the write stops part way.
            FileSizeLimit limit(media.size() + room);
            // The inner scope ends the limit and the ignored SIGXFSZ before the file is read back
            // and the temporary directory is removed.
            failure = WriteTag(path, edit);
        }
        QVERIFY(failure);
        QVERIFY(failure->contains(path));
        // A partial write must leave no trace: the file has to match its original bytes exactly,
        // with nothing appended or half-rewritten.
        QCOMPARE(common::FileBytes(path), media);
    }

    void fifoIsPassedOverWithoutWaiting()
    {
        // No writer ever opens the FIFO: a reader that opened it as a file would wait for ever.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stream.mp3"));
        // Mode 0600 lets only the test's own user open the FIFO.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QVERIFY(!ReadTag(path));
        const auto message = WriteTag(path, TagEdit());
        QVERIFY(message);
        // QVERIFY2 prints the actual message when it lacks the expected words.
        QVERIFY2(message->contains(QStringLiteral("not a regular file")), qPrintable(*message));
    }

    void fileInUseIsRefused()
    {
        // Distinct paths are allowed, while saving over the path that is open returns the Greek
        // and English refusal below.
        QCOMPARE(RefuseTagSave(QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")),
                 std::nullopt);
        QCOMPARE(*RefuseTagSave(QStringLiteral("/m/a.mp3"), QStringLiteral("/m/a.mp3")),
                 QStringLiteral("Δεν μπορείτε να σώσετε σε ένα ανοιχτό αρχείο. \r\n\r\n You "
                                "can't save to an open file"));
    }
};

// The tests need no GUI, so a QCoreApplication-based main is enough; the moc include below is
// needed because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TagsTests)
#include "tags_tests.moc"
