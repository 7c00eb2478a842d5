// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/testing/test_files.h"
#include "trellan/tags/id3_tag.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace trellan;

namespace {

QByteArray Field(const QByteArray& text, int length, char fill = ' ')
{
    return text.left(length) + QByteArray(std::max<qsizetype>(0, length - text.size()), fill);
}

QByteArray TagBlock(const QByteArray& title, const QByteArray& year, int genre)
{
    return "TAG" + Field(title, 30) + Field("Artist", 30) + Field("Album", 30) + Field(year, 4) +
        Field("Comment", 30) + char(genre);
}

const QByteArray MediaBytes(300, '\x55');

QString MakeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    common::WriteFileBytes(path, bytes);
    return path;
}

} // namespace

class TagsTests : public QObject
{
    Q_OBJECT

private slots:
    void genreList()
    {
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
        QTest::newRow("genre outside the list")
            << QByteArray("Song") << 200 << QStringLiteral("Song") << QString();
        QTest::newRow("text ended by NUL") << QByteArray("Song\0junk", 9) << 0
                                           << QStringLiteral("Song") << QStringLiteral("Blues");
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
        QVERIFY(!ReadTag(MakeFile(dir, "TAG")));
        QVERIFY(!ReadTag(dir.filePath(QStringLiteral("missing.mp3"))));
    }

    void writeOverAnExistingTag_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("year");
        QTest::addColumn<std::optional<int>>("genre");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("long title and year are cut")
            << QString(40, u'x') << QStringLiteral("20071") << std::optional<int>(33)
            << TagBlock(QByteArray(30, 'x'), "2007", 33);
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
        QCOMPARE(common::FileBytes(path), MediaBytes + expected);
    }

    void writeIntoAFileWithoutTagAppends_data()
    {
        QTest::addColumn<QByteArray>("media");
        QTest::newRow("untagged") << MediaBytes;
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
        QCOMPARE(quint8(bytes.back()), quint8(255));
        QCOMPARE(ReadTag(path)->title, QStringLiteral("New"));
    }

    void unwritableFileIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/file.mp3"));
        const auto message = WriteTag(path, TagEdit());
        QVERIFY(message);
        QVERIFY(message->contains(path));
    }

    void fileInUseIsRefused()
    {
        QCOMPARE(RefuseTagSave(QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")),
                 std::nullopt);
        QCOMPARE(*RefuseTagSave(QStringLiteral("/m/a.mp3"), QStringLiteral("/m/a.mp3")),
                 QStringLiteral("Δεν μπορείτε να σώσετε σε ένα ανοιχτό αρχείο. \r\n\r\n You "
                                "can't save to an open file"));
    }
};

QTEST_GUILESS_MAIN(TagsTests)
#include "tags_tests.moc"
