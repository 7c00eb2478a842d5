// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "greektext/cli.h"
#include "trellan/state/state_file.h"
#include "trellan/tags/id3_tag.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using greektext::RunOn;

namespace {

// Invalid JSON or a top-level array gives an empty object here, so a bad output shows up as failed
// value comparisons rather than as a crash.
QJsonObject AsObject(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The state file is binary: its bytes as the command wrote them.
QByteArray WrittenStateFile(const QByteArray& json, int* status)
{
    // Runs on a Context rather than through RunOn, whose output is text, so the state file comes
    // back from context.out as the raw bytes the command wrote.
    greektext::Context context([&json] { return json; });
    *status = greektext::Run({QStringLiteral("player-state"), QStringLiteral("--write")}, context);
    return context.out;
}

} // namespace

class TrellanCommandsTests : public QObject
{
    Q_OBJECT

private slots:
    // Empty input decodes to the start state, and previewSeconds reads 10 because StateToJson
    // reports a stored 0 as 10.
    void emptyInputIsTheStartState()
    {
        const auto outcome = RunOn({QStringLiteral("player-state")}, QByteArray());
        QCOMPARE(outcome.status, 0);
        const QJsonObject state = AsObject(outcome.out);
        QCOMPARE(state.value(u"previewSeconds").toInt(), 10);
        QCOMPARE(state.value(u"currentIndex").toInt(), 0);
        QCOMPARE(state.value(u"playList").toArray().size(), 0);
        QCOMPARE(state.value(u"shuffleOn").toBool(true), false);
        // Every one of the fifteen keys is written, even when all fields hold start values.
        QCOMPARE(state.keys().size(), 15);
    }

    void writeThenReadGivesTheSameState()
    {
        // The Greek and Cyrillic paths check that texts outside ASCII survive the trip through the
        // binary file.
        const QByteArray json =
            "{\"drive\": \"/\", \"folder\": \"/μουσική\", \"currentIndex\": 1, "
            "\"startPosition\": 75, \"currentEntry\": \"/μουσική/песня.mp3\", \"volumeLevel\": "
            "-400, "
            "\"shuffleOn\": true, \"previewOn\": false, \"previewSeconds\": 12, \"playedFlags\": "
            "[true, "
            "false], "
            "\"subfoldersOn\": true, \"allToggle\": false, \"replayMode\": 2, "
            "\"playList\": [\"/μουσική/α.mp3\", \"/μουσική/песня.mp3\"], \"videoMode\": -1}";
        // Starts at -1 so that a status which is never set cannot pass for 0.
        int status = -1;
        const QByteArray file = WrittenStateFile(json, &status);
        QCOMPARE(status, 0);
        // The file is a whole number of records, and their count is taken from the playlist's
        // length, here two.
        QCOMPARE(file.size(), trellan::StateRecordCount(2) * trellan::StateRecordSize);
        const auto read = RunOn({QStringLiteral("player-state")}, file);
        QCOMPARE(AsObject(read.out), QJsonDocument::fromJson(json).object());
    }

    void missingKeysTakeStartValues()
    {
        int status = -1;
        // Only a playlist of two entries, the second one empty, is given, so every other field is
        // left at its start value.
        const QByteArray file = WrittenStateFile("{\"playList\": [\"/a.mp3\", \"\"]}", &status);
        QCOMPARE(status, 0);
        const QJsonObject state = AsObject(RunOn({QStringLiteral("player-state")}, file).out);
        // One false flag per playlist entry comes back when no flags were written.
        QCOMPARE(state.value(u"playedFlags").toArray(), (QJsonArray {false, false}));
        QCOMPARE(state.value(u"playList").toArray(),
                 (QJsonArray {QStringLiteral("/a.mp3"), QString()}));
        QCOMPARE(state.value(u"previewSeconds").toInt(), 10);
        QCOMPARE(state.value(u"videoMode").toInt(), 0);
    }

    // Each row is an input that --write must reject.
    void badJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not json") << QByteArray("{drive");
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("wrong type") << QByteArray("{\"shuffleOn\": 1}");
        QTest::newRow("beyond 16 bits") << QByteArray("{\"volumeLevel\": 40000}");
        QTest::newRow("flags of another length")
            << QByteArray("{\"playedFlags\": [true], \"playList\": []}");
    }

    void badJson()
    {
        QFETCH(QByteArray, json);
        const auto outcome =
            RunOn({QStringLiteral("player-state"), QStringLiteral("--write")}, json);
        // A rejected input gives status 1, no bytes of a state file and a message of exactly one
        // line.
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.out.isEmpty());
        QCOMPARE(outcome.err.count(u'\n'), 1);
    }

    void corruptFileShowsWhatTheLoadTakes()
    {
        // Ten zeroed records plus two stray bytes: record 9 starts with 0xFF 0x7F, read
        // little-endian as 32767, and the first stray byte is nonzero.
        QByteArray bytes(10 * trellan::StateRecordSize + 2, '\0');
        bytes[9 * trellan::StateRecordSize] = char(0xFF); // last index 32767
        bytes[9 * trellan::StateRecordSize + 1] = char(0x7F);
        bytes[10 * trellan::StateRecordSize] = char(0xFF);
        // The read still succeeds, because the decoder keeps what it can use, and the result is
        // one true flag and one empty playlist entry.
        const auto outcome = RunOn({QStringLiteral("player-state")}, bytes);
        QCOMPARE(outcome.status, 0);
        const QJsonObject state = AsObject(outcome.out);
        QCOMPARE(state.value(u"playedFlags").toArray(), QJsonArray {true});
        QCOMPARE(state.value(u"playList").toArray(), QJsonArray {QString()});
    }

    void tagReadAndWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("song.mp3"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Two hundred bytes of 0x11 hold no tag, so the first read prints null.
            file.write(QByteArray(200, '\x11'));
        }
        QCOMPARE(RunOn({QStringLiteral("tag"), path}, QByteArray()).out, QStringLiteral("null\n"));
        const auto written = RunOn({QStringLiteral("tag"), path, QStringLiteral("--write")},
                                   "{\"title\": \"Ρεμπέτικο\", \"year\": \"1936\", \"genre\": 34}");
        QCOMPARE(written.status, 0);
        // The write appends a tag of TagSize bytes after the existing 200.
        QCOMPARE(QFileInfo(path).size(), 200 + trellan::TagSize);
        const QJsonObject tag = AsObject(RunOn({QStringLiteral("tag"), path}, QByteArray()).out);
        QCOMPARE(tag.value(u"title").toString(), QStringLiteral("Ρεμπέτικο"));
        QCOMPARE(tag.value(u"year").toString(), QStringLiteral("1936"));
        QCOMPARE(tag.value(u"genre").toInt(), 34);
        // Genre 34 is looked up in GenreNames to get its name.
        QCOMPARE(tag.value(u"genreName").toString(), QStringLiteral("Ρεμπέτικα"));

        // Genre 120 has no index in GenreIndex, so both genre keys read null; writing only a genre
        // also leaves the title empty rather than keeping the earlier one.
        RunOn({QStringLiteral("tag"), path, QStringLiteral("--write")}, "{\"genre\": 120}");
        const QJsonObject unknown =
            AsObject(RunOn({QStringLiteral("tag"), path}, QByteArray()).out);
        QVERIFY(unknown.value(u"genre").isNull());
        QVERIFY(unknown.value(u"genreName").isNull());
        QCOMPARE(unknown.value(u"title").toString(), QString());
    }

    void tagOfAMissingFileFails()
    {
        // A path that cannot be opened fails with status 1, and the message names the path.
        const auto outcome =
            RunOn({QStringLiteral("tag"), QStringLiteral("/no/such/file.mp3")}, QByteArray());
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.err.contains(QStringLiteral("/no/such/file.mp3")));
    }
};

QTEST_GUILESS_MAIN(TrellanCommandsTests)
#include "trellan_commands_tests.moc"
