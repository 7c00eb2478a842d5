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

#include <csignal>

#include <sys/types.h>

using trellan::testing::RunningPlayer;

/// The real program started twice on a bus of its own: the second start hands its files to the
/// first and ends, so there is one player and one state file.
class SecondStartTests : public QObject
{
    Q_OBJECT

private slots:
    // Starts the private bus once for all tests. A failure is kept in m_busStarted instead of
    // failing here, so the tests that need the real program skip while the pure ones still run.
    // PrivateBus::start sets this process's DBUS_SESSION_BUS_ADDRESS to the daemon, so it has to
    // run before anything here uses the session bus.
    void initTestCase()
    {
        // Every test that runs the program makes its state and home folders inside this temporary
        // folder.
        QVERIFY(m_folder.isValid());
        m_busStarted = m_bus.start();
    }

    // Each row gives the words after the program's name, the absolute files expected from them,
    // and the words expected to go to the toolkit.
    void filesFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("toolkit");
        QTest::newRow("none") << QStringList {} << QStringList {} << QStringList {};
        // Relative names are joined to the folder given as ReadCommandLine's second argument,
        // "/run/here", and "sub/../c.flac" collapses to "/run/here/c.flac". Absolute paths stay as
        // they are.
        QTest::newRow("relative to the folder it runs in")
            << QStringList {"a b.mp3", "sub/../c.flac", "/abs/d.opus"}
            << QStringList {"/run/here/a b.mp3", "/run/here/c.flac", "/abs/d.opus"}
            << QStringList {};
        // The percent-encoded name is expected back as the Greek name in the second list.
        // "localhost" counts as this machine, while a URI naming another host yields no file, so
        // four URIs give three files. The encoded ".." is collapsed away.
        QTest::newRow("file URIs as their files")
            << QStringList {"file:///m/%CF%84%CF%81%CE%B1%CE%B3%CE%BF%CF%8D%CE%B4%CE%B9.mp3",
                            "file://localhost/m/b.mp3", "file://elsewhere/m/c.mp3",
                            "file:///m/x/%2e%2e/d.mp3"}
            << QStringList {"/m/τραγούδι.mp3", "/m/b.mp3", "/m/d.mp3"} << QStringList {};
        // Options the program does not know are dropped and go to neither list. After "--", even
        // "-dash.mp3" is a file.
        QTest::newRow("options passed over, up to --")
            << QStringList {"--verbose", "-x", "a.mp3", "--", "-dash.mp3"}
            << QStringList {"/run/here/a.mp3", "/run/here/-dash.mp3"} << QStringList {};
        // The toolkit takes "offscreen" as the value of its option: it is no file.
        QTest::newRow("the toolkit's options and their values")
            << QStringList {"-platform", "offscreen",      "t1.mp3", "--style=fusion",
                            "-reverse",  "--qwindowtitle", "Τίτλος"}
            << QStringList {"/run/here/t1.mp3"}
            << QStringList {"-platform", "offscreen",      "--style=fusion",
                            "-reverse",  "--qwindowtitle", "Τίτλος"};
        // The toolkit's word from the row above, once it comes after "--", is a file name like any
        // other.
        QTest::newRow("after --, the toolkit's words are files")
            << QStringList {"--", "-platform", "x.mp3"}
            << QStringList {"/run/here/-platform", "/run/here/x.mp3"} << QStringList {};
        // The flag is taken as an option and leaves only a.mp3 as a file. The test checks the flag
        // itself against the arguments.
        QTest::newRow("the menu's start: state in the data folder")
            << QStringList {"--state-in-data-folder", "a.mp3"} << QStringList {"/run/here/a.mp3"}
            << QStringList {};
    }
    void filesFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QFETCH(QStringList, toolkit);
        // As in argv, the list starts with the program's name, which never becomes a file.
        const trellan::CommandLine line = trellan::ReadCommandLine(
            QStringList {"trellan"} + arguments, QStringLiteral("/run/here"));
        QCOMPARE(line.files, files);
        QCOMPARE(line.toolkitOptions, toolkit);
        // True exactly when the flag is among the arguments, in every row.
        QCOMPARE(line.stateInDataFolder,
                 arguments.contains(QStringLiteral("--state-in-data-folder")));
        // The player is started so that its toolkit sees the same split.
        const QStringList player = trellan::PlayerArguments(line);
        // The player's arguments begin with the toolkit's words, in their order. In the row "after
        // --", toolkit is empty and the player gets {"--", "/run/here/-platform",
        // "/run/here/x.mp3"}.
        QCOMPARE(player.mid(0, toolkit.size()), toolkit);
        if (!files.isEmpty()) {
            // A "--" then comes before the files, so a file whose name begins with a dash cannot
            // be read as an option by the started player. Without files, only the toolkit part is
            // checked.
            QCOMPARE(player.at(toolkit.size()), QStringLiteral("--"));
            QCOMPARE(player.mid(toolkit.size() + 1), files);
        }
    }

    // A connection to a socket path that does not exist stands for a desktop without a session
    // bus.
    void withoutABusThePlayerRunsOnItsOwn()
    {
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        // With no bus to claim the name on, the start does not hand over: it plays on its own.
        QCOMPARE(trellan::ClaimOrHandOver(none, {QStringLiteral("/m/a.mp3")}),
                 trellan::StartRole::OnItsOwn);
        // Handing over finds no player on an unconnected bus, even with an empty list of files.
        QCOMPARE(trellan::HandToRunningPlayer(none, {}), trellan::HandOver::NoPlayer);
    }

    void aSecondStartHandsItsFilesOverAndEnds()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString state = m_folder.filePath(QStringLiteral("state"));
        // The Greek folder name makes the handed-over paths and the published URLs carry non-ASCII
        // characters.
        const QString music = m_folder.filePath(QStringLiteral("μουσική"));
        QVERIFY(QDir().mkpath(state) && QDir().mkpath(music));
        // Thirty-second tones last long enough to still be playing when each check runs.
        QVERIFY(trellan::testing::WriteToneWav(music + QStringLiteral("/πρώτο.wav"), 30.0));
        QVERIFY(trellan::testing::WriteToneWav(music + QStringLiteral("/δεύτερο.wav"), 30.0));
        const QString first = music + QStringLiteral("/πρώτο.wav");
        const QString second = music + QStringLiteral("/δεύτερο.wav");

        // TRELLAN_PROGRAM names the built player binary. The home folder keeps the player's
        // settings and cache apart from the user's own.
        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM),
                             m_folder.filePath(QStringLiteral("home")));
        // Returns once the player answers the Identity property on the private bus, so the later
        // starts find it there.
        QVERIFY(player.start(state));

        // Relative to the folder the second start runs in, not to the player's.
        QCOMPARE(
            player.startAgain({QStringLiteral("πρώτο.wav"), QStringLiteral("δεύτερο.wav")}, music),
            0);
        // The second start exits with 0 before the player need have acted on the files, so the URL
        // is polled for up to 5 s. QUrl::fromLocalFile(...).toEncoded() gives the percent-encoded
        // form the metadata is compared in.
        QTRY_COMPARE_WITH_TIMEOUT(
            player.playingUrl(), QString::fromLatin1(QUrl::fromLocalFile(first).toEncoded()), 5000);
        // Handing files over also starts playback, not only a selection.
        QTRY_COMPARE_WITH_TIMEOUT(player.playbackStatus(), QStringLiteral("Playing"), 5000);

        // A file already listed is not added again, but plays.
        QCOMPARE(player.startAgain({second}, state), 0);
        // The second file was already listed by the first hand-over, yet it becomes the playing
        // one again.
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(second).toEncoded()),
                                  5000);
        // Without files the running player is only raised.
        QCOMPARE(player.startAgain({}, music), 0);
        // The third start, which had no files, left the first player running and its file
        // unchanged.
        QVERIFY(player.isRunning());
        QCOMPARE(player.playingUrl(), QString::fromLatin1(QUrl::fromLocalFile(second).toEncoded()));

        // The desktop's OpenUri does what a start with the file does.
        const QString firstUrl = QString::fromLatin1(QUrl::fromLocalFile(first).toEncoded());
        // OpenUri on the Player interface is sent over the bus directly, as a desktop would send
        // it.
        QDBusMessage open =
            QDBusMessage::createMethodCall(RunningPlayer::Service, RunningPlayer::Path,
                                           RunningPlayer::Player, QStringLiteral("OpenUri"));
        open << firstUrl;
        // A blocking call; anything but a normal reply, such as an error for an unknown method,
        // fails here.
        QCOMPARE(QDBusConnection::sessionBus().call(open).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(), firstUrl, 5000);

        // quit() is true only for exit code 0 after the Quit call. The state file is read right
        // after it, so it must already be written by then.
        QVERIFY(player.quit());
        // The first player's working folder is state, so its file is looked for there.
        QFile saved(trellan::StateFilePath(state));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const trellan::StateFileContent content = trellan::DecodeStateFile(saved.readAll());
        // Each file appears once, in the order it was first handed over, although the first was
        // opened twice and the second was handed over twice.
        QCOMPARE(content.playList, (QStringList {first, second}));
        // Files from the command line and from a second start count as played, as any start does.
        QCOMPARE(content.playedFlags, (std::vector<bool> {true, true}));
        // The second starts kept no state of their own.
        QVERIFY(!QFile::exists(trellan::StateFilePath(music)));
    }

    // The file's own tags and embedded cover are expected to reach the desktop through the MPRIS
    // Metadata.
    void theDesktopSeesTheFilesOwnTags()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString cover = m_folder.filePath(QStringLiteral("cover.png"));
        const QString file = m_folder.filePath(QStringLiteral("ομιλία 07.flac"));
        // The helpers return false when they cannot make the files, and the test then skips
        // instead of failing.
        if (!trellan::testing::MakePicture(cover, QStringLiteral("green")) ||
            !trellan::testing::MakeTaggedFile(
                file, 20,
                {QStringLiteral("title=Ο λόγος της Κυριακής"), QStringLiteral("artist=Χορωδία"),
                 QStringLiteral("album=Ομιλίες"), QStringLiteral("track=7")},
                cover))
            QSKIP("ffmpeg is not installed");
        // These folder names contain spaces, unlike the earlier tests' names.
        const QString state = m_folder.filePath(QStringLiteral("tags state"));
        const QString home = m_folder.filePath(QStringLiteral("tags home"));
        QVERIFY(QDir().mkpath(state));
        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM), home);
        QVERIFY(player.start(state));
        // The tagged file is handed to a player that was started without files.
        QCOMPARE(player.startAgain({file}, state), 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()), 5000);

        // metadata() turns list-valued entries into QStringList, which is why the artist is
        // compared as a list.
        const QVariantMap data = player.metadata();
        QCOMPARE(data.value("xesam:title").toString(), QStringLiteral("Ο λόγος της Κυριακής"));
        QCOMPARE(data.value("xesam:artist").toStringList(), QStringList {"Χορωδία"});
        QCOMPARE(data.value("xesam:album").toString(), QStringLiteral("Ομιλίες"));
        QCOMPARE(data.value("xesam:trackNumber").toInt(), 7);
        // The cover, written once into the player's cache folder, is the embedded picture.
        const QString art = QUrl(data.value("mpris:artUrl").toString()).toLocalFile();
        // The cache lies under home because RunningPlayer sets XDG_CACHE_HOME to home/.cache. On
        // failure, QVERIFY2 prints the path that was found.
        QVERIFY2(art.startsWith(home + QStringLiteral("/.cache/greek-writing-suite/")),
                 qPrintable(art));
        QFile written(art);
        QFile source(cover);
        QVERIFY(written.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        // Byte-for-byte the picture that was embedded in the file.
        QCOMPARE(written.readAll(), source.readAll());
        QVERIFY(player.quit());
    }

    void aStoppedPlayerIsWaitedForAndKeepsItsList()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString state = m_folder.filePath(QStringLiteral("stopped state"));
        QVERIFY(QDir().mkpath(state));
        QStringList files;
        // Four files; only the first three are given at start, and the fourth is handed over while
        // the player is stopped.
        for (const QString& name : {"α", "β", "γ", "δ"}) {
            files.append(state + u'/' + name + QStringLiteral(".wav"));
            QVERIFY(trellan::testing::WriteToneWav(files.last(), 30.0));
        }
        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM),
                             m_folder.filePath(QStringLiteral("stopped home")));
        // The three files are passed as the player's own command line.
        QVERIFY(player.start(state, 15000, files.mid(0, 3)));
        QTRY_COMPARE_WITH_TIMEOUT(player.playbackStatus(), QStringLiteral("Playing"), 5000);

        // A player that does not answer for 6 s (stopped, or busy on its window's thread).
        QCOMPARE(::kill(pid_t(player.processId()), SIGSTOP), 0);
        // Sent while the player is held by SIGSTOP, so the bus has no one to answer the hand-over.
        const auto again = player.startInBackground({files[3]}, state);
        // Six seconds stopped, then the line after it lets the player continue.
        QTest::qWait(6000);
        ::kill(pid_t(player.processId()), SIGCONT);
        // The later start has waited and said so; it hands over and ends, never a player.
        QVERIFY(again->waitForFinished(10000));
        // The later start still exits with 0 and does not become a second player.
        QCOMPARE(again->exitCode(), 0);
        // startInBackground, unlike startAgain, leaves standard error on its own channel, so the
        // waiting notice can be read here.
        QVERIFY(again->readAllStandardError().contains("has not answered yet"));
        // The fourth file plays once the player runs again.
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(files[3]).toEncoded()),
                                  5000);
        QVERIFY(player.quit());
        // All four files, in order: the hand-over made while stopped was not lost.
        QCOMPARE(ReadState(state).playList, files);
    }

    void aKilledPlayerKeepsItsListAndPlace()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString state = m_folder.filePath(QStringLiteral("killed state"));
        QVERIFY(QDir().mkpath(state));
        const QStringList files = {state + QStringLiteral("/ένα.wav"),
                                   state + QStringLiteral("/δύο.wav")};
        // Forty-second tones, so a seek to second 25 leaves room to play on.
        for (const QString& file : files)
            QVERIFY(trellan::testing::WriteToneWav(file, 40.0));
        {
            // The inner block destroys this RunningPlayer before a second one is built on the same
            // home and state.
            RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM),
                                 m_folder.filePath(QStringLiteral("killed home")));
            QVERIFY(player.start(state, 15000, files));
            QTRY_COMPARE_WITH_TIMEOUT(player.playbackStatus(), QStringLiteral("Playing"), 5000);
            // A seek is saved a moment later, without any end of the program.
            const QVariant track = player.metadata().value(QStringLiteral("mpris:trackid"));
            // SetPosition takes the track id from the metadata and a position in microseconds:
            // 25'000'000 is 25 s.
            QVERIFY(player.call(QStringLiteral("SetPosition"), {track, qlonglong(25'000'000)}));
            // Gives the player time to save the seek on its own, since killAtOnce skips everything
            // the program does at its end.
            QTest::qWait(1800);
            player.killAtOnce();
        }
        const trellan::StateFileContent saved = ReadState(state);
        QCOMPARE(saved.playList, files);
        // The first file, still playing when killed, is the current entry.
        QCOMPARE(saved.currentIndex, 0);
        // 25 s plus up to about 1.8 s of playing before the kill, with one second to spare.
        QVERIFY2(saved.startPosition >= 25 && saved.startPosition <= 28,
                 qPrintable(QString::number(saved.startPosition)));

        // The next start resumes there, less the seconds it goes back on a resume.
        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM),
                             m_folder.filePath(QStringLiteral("killed home")));
        // Same home and state folder, so this start reads what the killed one left.
        QVERIFY(player.start(state));
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(files[0]).toEncoded()),
                                  5000);
        // The resume starts at most a few seconds before the saved 25 to 28.
        QVERIFY(player.positionSeconds() >= 19.0);
        // Paused: saved at once.
        QVERIFY(player.call(QStringLiteral("Pause")));
        QTRY_COMPARE_WITH_TIMEOUT(player.playbackStatus(), QStringLiteral("Paused"), 5000);
        // Read after the status says Paused, so it no longer moves.
        const double pausedAt = player.positionSeconds();
        QTest::qWait(300);
        player.killAtOnce();
        // Only 300 ms after pausing, against 1.8 s after the seek: the paused position, rounded to
        // whole seconds, is already in the file.
        QCOMPARE(ReadState(state).startPosition, qRound(pausedAt));
    }

    void theToolkitsOptionsAreNeverFiles()
    {
        if (!m_busStarted)
            QSKIP("dbus-daemon is not installed");
        const QString state = m_folder.filePath(QStringLiteral("options state"));
        QVERIFY(QDir().mkpath(state));
        const QString x = state + QStringLiteral("/x.wav");
        const QString t1 = state + QStringLiteral("/t1.wav");
        QVERIFY(trellan::testing::WriteToneWav(x, 30.0));
        QVERIFY(trellan::testing::WriteToneWav(t1, 30.0));
        // With no player running, "-platform" after "--" is a file, not the toolkit's option
        // (which made the toolkit abort on a platform named "x.wav").
        RunningPlayer player(m_bus, QStringLiteral(TRELLAN_PROGRAM),
                             m_folder.filePath(QStringLiteral("options home")));
        // The player is started with "--", so "-platform" and "x.wav" are both files, and x.wav
        // plays.
        QVERIFY(player.start(state, 15000, {"--", "-platform", "x.wav"}));
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(x).toEncoded()), 5000);
        // With one running, "offscreen" is the option's value, not a file refused.
        QCOMPARE(player.startAgain({"-platform", "offscreen", "t1.wav"}, state), 0);
        // The later start passed "-platform offscreen" to its toolkit and handed over t1.wav
        // alone.
        QTRY_COMPARE_WITH_TIMEOUT(player.playingUrl(),
                                  QString::fromLatin1(QUrl::fromLocalFile(t1).toEncoded()), 5000);
        QVERIFY(player.quit());
        // The list holds x and t1 only: neither "-platform" nor "offscreen" became an entry.
        QCOMPARE(ReadState(state).playList, (QStringList {x, t1}));
    }

private:
    // Reads the state file a player left in folder.
    static trellan::StateFileContent ReadState(const QString& folder)
    {
        QFile saved(trellan::StateFilePath(folder));
        // A missing file gives empty content, so the caller's comparisons fail instead of the
        // read.
        if (!saved.open(QIODevice::ReadOnly))
            return {};
        return trellan::DecodeStateFile(saved.readAll());
    }

    // Removed with its contents when the test object is destroyed. That comes after m_bus, which
    // is declared later, so the daemon ends first.
    QTemporaryDir m_folder;
    trellan::testing::PrivateBus m_bus;
    // Set by initTestCase; each test that runs the program skips while it is false.
    bool m_busStarted = false;
};

// The test process itself needs no GUI application; each player runs in a process of its own with
// the offscreen platform.
QTEST_GUILESS_MAIN(SecondStartTests)
#include "second_start_tests.moc"
