// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/single_instance.h"
#include "trellan/state/state_file.h"
#include "trellan/tests/private_bus.h"
#include "trellan/tests/running_player.h"
#include "trellan/tests/test_media.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using trellan::testing::RunningPlayer;

/// The real program started twice on a bus of its own: the second start hands its files to the
/// first and ends, so there is one player and one state file.
class SecondStartTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_busStarted = m_bus.start();
    }

    void filesFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << QStringList {} << QStringList {};
        QTest::newRow("relative to the folder it runs in")
            << QStringList {"a b.mp3", "sub/../c.flac", "/abs/d.opus"}
            << QStringList {"/run/here/a b.mp3", "/run/here/c.flac", "/abs/d.opus"};
        QTest::newRow("file URIs as their files")
            << QStringList {"file:///m/%CF%84%CF%81%CE%B1%CE%B3%CE%BF%CF%8D%CE%B4%CE%B9.mp3",
                            "file://localhost/m/b.mp3", "file://elsewhere/m/c.mp3"}
            << QStringList {"/m/τραγούδι.mp3", "/m/b.mp3"};
        QTest::newRow("options passed over, up to --")
            << QStringList {"--verbose", "-x", "a.mp3", "--", "-dash.mp3"}
            << QStringList {"/run/here/a.mp3", "/run/here/-dash.mp3"};
    }
    void filesFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QCOMPARE(trellan::FilesFromArguments(QStringList {"trellan"} + arguments,
                                             QStringLiteral("/run/here")),
                 files);
    }

    void withoutABusThePlayerRunsOnItsOwn()
    {
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        QCOMPARE(trellan::ClaimOrHandOver(none, {QStringLiteral("/m/a.mp3")}),
                 trellan::StartRole::OnItsOwn);
        QVERIFY(!trellan::HandToRunningPlayer(none, {}));
    }

    void aSecondStartHandsItsFilesOverAndEnds()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString state = m_folder.filePath(QStringLiteral("state"));
        const QString music = m_folder.filePath(QStringLiteral("μουσική"));
        QVERIFY(QDir().mkpath(state) && QDir().mkpath(music));
        QVERIFY(trellan::testing::WriteToneWav(music + QStringLiteral("/πρώτο.wav"), 30.0));
        QVERIFY(trellan::testing::WriteToneWav(music + QStringLiteral("/δεύτερο.wav"), 30.0));
        const QString first = music + QStringLiteral("/πρώτο.wav");
        const QString second = music + QStringLiteral("/δεύτερο.wav");

        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM),
                             m_folder.filePath(QStringLiteral("home")));
        QVERIFY(player.start(state));

        // Relative to the folder the second start runs in, not to the player's.
        QCOMPARE(
            player.startAgain({QStringLiteral("πρώτο.wav"), QStringLiteral("δεύτερο.wav")}, music),
            0);
        QTRY_COMPARE_WITH_TIMEOUT(
            player.playingUrl(), QString::fromLatin1(QUrl::fromLocalFile(first).toEncoded()), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(player.playbackStatus(), QStringLiteral("Playing"), 5000);

        // A file already listed is not added again, but plays.
        QCOMPARE(player.startAgain({second}, state), 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(second).toEncoded()),
                                  5000);
        // Without files the running player is only raised.
        QCOMPARE(player.startAgain({}, music), 0);
        QVERIFY(player.isRunning());
        QCOMPARE(player.playingUrl(), QString::fromLatin1(QUrl::fromLocalFile(second).toEncoded()));

        // The desktop's OpenUri does what a start with the file does.
        const QString firstUrl = QString::fromLatin1(QUrl::fromLocalFile(first).toEncoded());
        QDBusMessage open =
            QDBusMessage::createMethodCall(RunningPlayer::Service, RunningPlayer::Path,
                                           RunningPlayer::Player, QStringLiteral("OpenUri"));
        open << firstUrl;
        QCOMPARE(QDBusConnection::sessionBus().call(open).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(), firstUrl, 5000);

        QVERIFY(player.quit());
        QFile saved(trellan::StateFilePath(state));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(trellan::DecodeStateFile(saved.readAll()).playList, (QStringList {first, second}));
        // The second starts kept no state of their own.
        QVERIFY(!QFile::exists(trellan::StateFilePath(music)));
    }

    void theDesktopSeesTheFilesOwnTags()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString cover = m_folder.filePath(QStringLiteral("cover.png"));
        const QString file = m_folder.filePath(QStringLiteral("ομιλία 07.flac"));
        if (!trellan::testing::MakePicture(cover, QStringLiteral("green")) ||
            !trellan::testing::MakeTaggedFile(
                file, 20,
                {QStringLiteral("title=Ο λόγος της Κυριακής"), QStringLiteral("artist=Χορωδία"),
                 QStringLiteral("album=Ομιλίες"), QStringLiteral("track=7")},
                cover))
            QSKIP("ffmpeg is not installed");
        const QString state = m_folder.filePath(QStringLiteral("tags state"));
        const QString home = m_folder.filePath(QStringLiteral("tags home"));
        QVERIFY(QDir().mkpath(state));
        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM), home);
        QVERIFY(player.start(state));
        QCOMPARE(player.startAgain({file}, state), 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()), 5000);

        const QVariantMap data = player.metadata();
        QCOMPARE(data.value("xesam:title").toString(), QStringLiteral("Ο λόγος της Κυριακής"));
        QCOMPARE(data.value("xesam:artist").toStringList(), QStringList {"Χορωδία"});
        QCOMPARE(data.value("xesam:album").toString(), QStringLiteral("Ομιλίες"));
        QCOMPARE(data.value("xesam:trackNumber").toInt(), 7);
        // The cover, written once into the player's cache folder, is the embedded picture.
        const QString art = QUrl(data.value("mpris:artUrl").toString()).toLocalFile();
        QVERIFY2(art.startsWith(home + QStringLiteral("/.cache/greek-writing-suite/")),
                 qPrintable(art));
        QFile written(art);
        QFile source(cover);
        QVERIFY(written.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), source.readAll());
        QVERIFY(player.quit());
    }

private:
    QTemporaryDir m_folder;
    trellan::testing::PrivateBus m_bus;
    bool m_busStarted = false;
};

QTEST_GUILESS_MAIN(SecondStartTests)
#include "second_start_tests.moc"
