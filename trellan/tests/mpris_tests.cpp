// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/desktop/mpris_adaptors.h"
#include "trellan/desktop/mpris_service.h"
#include "trellan/playlist/file_types.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <limits>

using namespace trellan;

namespace {

/// Controls that record what the desktop asked for.
class RecordingControls : public RemoteControls
{
public:
    // Each call from the service is recorded as a string such as "seekTo 15000000" or "open a|b",
    // and the tests compare the whole list.
    QStringList calls;
    PlaybackStatus status = PlaybackStatus::Stopped;
    // Microseconds, the unit the MPRIS interface uses.
    qint64 position = 0;
    // Hundredths of a decibel. The tests below treat 0 as full and -4000 as the quietest.
    int level = 0;
    double speed = 1.0;
    NowPlaying playing;
    /// Whether the play list takes new files.
    bool listFull = false;
    /// What next() does besides: a box that waits, for one.
    std::function<void()> whileNext;

    void raiseWindow() override { calls << QStringLiteral("raise"); }
    void quitProgram() override { calls << QStringLiteral("quit"); }
    void playPause() override { calls << QStringLiteral("playPause"); }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void openFiles(const QStringList& paths) override
    {
        // The paths are joined with '|' so that one openFiles call with several files is a single
        // entry in calls.
        calls << QStringLiteral("open ") + paths.join(u'|');
    }
    void previous() override { calls << QStringLiteral("previous"); }
    void next() override
    {
        calls << QStringLiteral("next");
        // The hook runs inside the call, so a test can look at what happens before next() returns.
        if (whileNext)
            whileNext();
    }
    void seekTo(qint64 microseconds) override
    {
        calls << QStringLiteral("seekTo %1").arg(microseconds);
    }
    int volumeLevel() const override { return level; }
    void setVolumeLevel(int hundredthsOfDecibel) override { level = hundredthsOfDecibel; }
    double rate() const override { return speed; }
    void setRate(double newSpeed) override { speed = newSpeed; }
    PlaybackStatus playbackStatus() const override { return status; }
    qint64 positionMicroseconds() const override { return position; }
    NowPlaying nowPlaying() const override { return playing; }
    // Every path is taken unless listFull is set; the path itself is not looked at.
    bool playListTakes(const QString& /*path*/) const override { return !listFull; }
};

// The two MPRIS interfaces the tests call: the root one names and raises the program, the player
// one drives playback.
const QString RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

/// The desktop's side is played by a second connection to the same private bus, so every call
/// goes through the bus as a media key's would.
class MprisTests : public QObject
{
    Q_OBJECT

private slots:
    // The service needs a bus of its own, so the tests are skipped unless the variable says a
    // private session bus is running.
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("TRELLAN_PRIVATE_BUS"))
            QSKIP("needs a private session bus (dbus-run-session)");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void init()
    {
        // Each test gets fresh controls and a new service built on them. cleanup removes the
        // service so the next test registers anew.
        m_controls = RecordingControls();
        m_service = std::make_unique<MprisService>(m_controls);
        // registerOn must succeed for the tests to reach the service over the bus.
        QVERIFY(m_service->registerOn(QDBusConnection::sessionBus()));
    }
    void cleanup() { m_service.reset(); }

    void takesTheWellKnownName()
    {
        // The first player takes the plain well-known name.
        QCOMPARE(m_service->registeredName(), QStringLiteral("org.mpris.MediaPlayer2.trellan"));
        QCOMPARE(property(RootInterface, "Identity").toString(), QStringLiteral("Trellan"));
        QCOMPARE(property(RootInterface, "DesktopEntry").toString(), QStringLiteral("trellan"));
        QVERIFY(property(RootInterface, "CanQuit").toBool());
        QVERIFY(property(RootInterface, "CanRaise").toBool());
        QVERIFY(property(PlayerInterface, "CanGoNext").toBool());
        QVERIFY(property(PlayerInterface, "CanGoPrevious").toBool());
        QVERIFY(property(PlayerInterface, "CanSeek").toBool());
    }

    void aSecondPlayerTakesAnInstanceName()
    {
        RecordingControls otherControls;
        MprisService other(otherControls);
        // A separate connection named "second" on the same bus. The first service already holds
        // the plain name, so this one must take a name with an instance suffix.
        QVERIFY(other.registerOn(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"))));
        QVERIFY(other.registeredName().startsWith(
            QStringLiteral("org.mpris.MediaPlayer2.trellan.instance")));
    }

    void methodsReachThePlayer_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("call");
        QTest::newRow("Raise") << RootInterface << "Raise"
                               << "raise";
        QTest::newRow("Quit") << RootInterface << "Quit"
                              << "quit";
        QTest::newRow("PlayPause") << PlayerInterface << "PlayPause"
                                   << "playPause";
        QTest::newRow("Play") << PlayerInterface << "Play"
                              << "play";
        QTest::newRow("Pause") << PlayerInterface << "Pause"
                               << "pause";
        // MPRIS Stop reaches the player as pause, so playback is held where it stands.
        QTest::newRow("Stop holds playback") << PlayerInterface << "Stop"
                                             << "pause";
        QTest::newRow("Next") << PlayerInterface << "Next"
                              << "next";
        QTest::newRow("Previous") << PlayerInterface << "Previous"
                                  << "previous";
    }
    void methodsReachThePlayer()
    {
        QFETCH(QString, interface);
        QFETCH(QString, method);
        QFETCH(QString, call);
        const QDBusMessage reply = callFromDesktop(interface, method, {});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // QTRY_COMPARE waits, because the service may pass the call on after it has replied.
        QTRY_COMPARE(m_controls.calls, QStringList {call});
    }

    // A file of 100 s at second 10.
    void seekingFollowsTheRulesOfMpris_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("currentTrack");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("call");
        // Seek is relative: 10 s plus 5 s gives 15 s, written in microseconds.
        QTest::newRow("forward") << "Seek" << true << 5'000'000LL << "seekTo 15000000";
        // 10 s minus 60 s would fall below zero, so the seek stops at 0.
        QTest::newRow("back before the start") << "Seek" << true << -60'000'000LL << "seekTo 0";
        // 10 s plus 95 s gives 105 s, past the 100 s length, so the seek goes on to the next file.
        QTest::newRow("beyond the end goes on") << "Seek" << true << 95'000'000LL << "next";
        QTest::newRow("by the largest offset goes on")
            << "Seek" << true << std::numeric_limits<qlonglong>::max() << "next";
        QTest::newRow("back by the largest offset")
            << "Seek" << true << std::numeric_limits<qlonglong>::min() << "seekTo 0";
        // SetPosition is absolute and only acts on the current track id.
        QTest::newRow("to a point") << "SetPosition" << true << 42'000'000LL << "seekTo 42000000";
        QTest::newRow("to a point of another track")
            << "SetPosition" << false << 42'000'000LL << "";
        // 101 s is past the 100 s length and −1 is before the start; both positions are ignored.
        QTest::newRow("to a point past the end") << "SetPosition" << true << 101'000'000LL << "";
        QTest::newRow("to a point before the start") << "SetPosition" << true << -1LL << "";
    }
    void seekingFollowsTheRulesOfMpris()
    {
        QFETCH(QString, method);
        QFETCH(bool, currentTrack);
        QFETCH(qlonglong, value);
        QFETCH(QString, call);
        m_controls.playing = {QStringLiteral("/m/a.mp3"), {}, {}, 100'000'000};
        m_controls.position = 10'000'000;
        m_controls.status = PlaybackStatus::Playing;
        // The current track id is read from Metadata, so the test uses whatever id the service
        // gives; /org/trellan/track/0 stands for another track.
        const QDBusObjectPath track = currentTrack
            ? metadata().value("mpris:trackid").value<QDBusObjectPath>()
            : QDBusObjectPath(QStringLiteral("/org/trellan/track/0"));
        // Seek takes only the offset, while SetPosition takes the track id and then the position.
        const QVariantList arguments = method == QLatin1String("Seek")
            ? QVariantList {value}
            : QVariantList {QVariant::fromValue(track), value};
        QCOMPARE(callFromDesktop(PlayerInterface, method, arguments).type(),
                 QDBusMessage::ReplyMessage);
        // Lets queued work run before the check, so that in rows expecting no call any stray call
        // has had a chance to arrive.
        QCoreApplication::processEvents();
        QTRY_COMPARE(m_controls.calls, call.isEmpty() ? QStringList() : QStringList {call});
    }

    void aStoppedPlayerDoesNotMove()
    {
        // After the last file of a pass the player still holds that file; a seek must not start
        // the next pass, nor move a file that no longer plays.
        m_controls.playing = {QStringLiteral("/m/a.mp3"), {}, {}, 100'000'000};
        // The position is at the end and the status is Stopped, so neither a forward Seek past the
        // end nor SetPosition to 5 s may do anything.
        m_controls.position = 100'000'000;
        m_controls.status = PlaybackStatus::Stopped;
        const auto track =
            QVariant::fromValue(metadata().value("mpris:trackid").value<QDBusObjectPath>());
        callFromDesktop(PlayerInterface, QStringLiteral("Seek"), {qlonglong(95'000'000)});
        callFromDesktop(PlayerInterface, QStringLiteral("SetPosition"),
                        {track, qlonglong(5'000'000)});
        QCoreApplication::processEvents();
        // Checked at once rather than with QTRY, since no call is expected.
        QCOMPARE(m_controls.calls, QStringList());
    }

    void noCallWaitsForABox()
    {
        // Next on the last entry ends the pass with a box that waits for a click; the desktop
        // has its answer while the box is still open.
        auto desktop = desktopConnection();
        QDBusMessage message =
            QDBusMessage::createMethodCall(MprisService::ServiceName, MprisService::ObjectPath,
                                           PlayerInterface, QStringLiteral("Next"));
        // Sent asynchronously with a 5000 ms timeout, so this thread stays free to run the
        // service's side.
        QDBusPendingCallWatcher watcher(desktop.asyncCall(message, 5000));
        bool replied = false;
        connect(&watcher, &QDBusPendingCallWatcher::finished, this, [&replied] { replied = true; });
        bool repliedWhileOpen = false;
        // Runs inside next() and waits up to 3 s, with events running, for the desktop's reply,
        // the way a waiting box keeps the call open. repliedWhileOpen is true only if the reply
        // came before next() returned.
        m_controls.whileNext = [&replied, &repliedWhileOpen] {
            repliedWhileOpen = QTest::qWaitFor([&replied] { return replied; }, 3000);
        };
        // QTRY's event processing runs next(), and the wait inside it, before comparing, so
        // repliedWhileOpen is already set when it is checked.
        QTRY_COMPARE(m_controls.calls, QStringList {QStringLiteral("next")});
        QVERIFY(repliedWhileOpen);
        QVERIFY(!watcher.isError());
    }

    void seekingWithNothingLoadedDoesNothing()
    {
        // With the default NowPlaying nothing is loaded. Seek still gets a plain reply but calls
        // nothing.
        QCOMPARE(
            callFromDesktop(PlayerInterface, QStringLiteral("Seek"), {qlonglong(5'000'000)}).type(),
            QDBusMessage::ReplyMessage);
        QVERIFY(m_controls.calls.isEmpty());
    }

    void aJumpIsAnnounced()
    {
        auto desktop = desktopConnection();
        // Seeked arrives on the desktop connection and is passed through onSeeked to the seeked
        // signal, which the spy counts.
        QSignalSpy spy(this, &MprisTests::seeked);
        QVERIFY(desktop.connect(QString(), MprisService::ObjectPath, PlayerInterface,
                                QStringLiteral("Seeked"), this, SLOT(onSeeked(qlonglong))));
        m_controls.position = 33'000'000;
        // notifySeeked reads the position from the controls and sends it as the signal's argument.
        m_service->notifySeeked();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toLongLong(), 33'000'000);
    }

    void statusAndPositionAreRead()
    {
        m_controls.status = PlaybackStatus::Playing;
        m_controls.position = 75'000'000;
        // Each Get reads the controls afresh, so a changed status shows at once.
        QCOMPARE(property(PlayerInterface, "PlaybackStatus").toString(), QStringLiteral("Playing"));
        QCOMPARE(property(PlayerInterface, "Position").toLongLong(), 75'000'000);
        m_controls.status = PlaybackStatus::Paused;
        QCOMPARE(property(PlayerInterface, "PlaybackStatus").toString(), QStringLiteral("Paused"));
    }

    void volumeIsTheVolumeBars_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("volume");
        QTest::newRow("full") << 0 << 1.0;
        // Volume is linear in the level: 0 gives 1.0 and -4000 gives 0.0, so -2000 gives 0.5.
        QTest::newRow("half way") << -2000 << 0.5;
        QTest::newRow("quietest") << -4000 << 0.0;
    }
    void volumeIsTheVolumeBars()
    {
        QFETCH(int, level);
        QFETCH(double, volume);
        m_controls.level = level;
        QCOMPARE(property(PlayerInterface, "Volume").toDouble(), volume);
        // The level is first set to a different value, so the Set below is seen to bring it back
        // to the row's level.
        m_controls.level = 1234;
        QCOMPARE(setProperty(PlayerInterface, "Volume", volume).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_controls.level, level);
    }

    void volumeBeyondItsRangeStandsAtAnEnd_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("level");
        // Above 1.0 the volume is held at full (0) and below 0 at the quietest (-4000). 0.25 lies
        // inside the range and gives −4000 + 0.25 × 4000 = −3000.
        QTest::newRow("above full") << 1.5 << 0;
        QTest::newRow("below silence") << -0.25 << -4000;
        QTest::newRow("a quarter") << 0.25 << -3000;
    }
    void volumeBeyondItsRangeStandsAtAnEnd()
    {
        QFETCH(double, volume);
        QFETCH(int, level);
        QCOMPARE(setProperty(PlayerInterface, "Volume", volume).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_controls.level, level);
    }

    void rateIsTheSpeed_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("twice as fast") << 2.0 << 2.0 << QStringList();
        // Speeds go in steps of 0.1, so 1.26 is taken to the nearest step, 1.3.
        QTest::newRow("nearest step") << 1.26 << 1.3 << QStringList();
        // Rates outside 0.5 to 3.0 are held at the nearer end.
        QTest::newRow("above the fastest") << 5.0 << 3.0 << QStringList();
        QTest::newRow("below the slowest") << 0.1 << 0.5 << QStringList();
        // A rate of 0 pauses playback and leaves the speed at 1.0.
        QTest::newRow("zero pauses") << 0.0 << 1.0 << QStringList {"pause"};
    }
    void rateIsTheSpeed()
    {
        QFETCH(double, rate);
        QFETCH(double, speed);
        QFETCH(QStringList, calls);
        // The limits offered match the listening menu's speed range.
        QCOMPARE(property(PlayerInterface, "MinimumRate").toDouble(), 0.5);
        QCOMPARE(property(PlayerInterface, "MaximumRate").toDouble(), 3.0);
        QCOMPARE(property(PlayerInterface, "Rate").toDouble(), 1.0);
        QCOMPARE(setProperty(PlayerInterface, "Rate", rate).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_controls.speed, speed);
        QCOMPARE(m_controls.calls, calls);
        // Reading Rate back gives the speed after rounding or holding, not the rate that was asked
        // for.
        QCOMPARE(property(PlayerInterface, "Rate").toDouble(), speed);
    }

    void metadataDescribesTheCurrentFile()
    {
        m_controls.playing = {QStringLiteral("/home/μουσική/a song.mp3"), QStringLiteral("Song"),
                              QStringLiteral("Singer"), 3'725'000'000};
        const QVariantMap data = metadata();
        // The url is the path percent-encoded as UTF-8, so the Greek letters and the space become
        // escapes.
        QCOMPARE(
            data.value("xesam:url").toString(),
            QStringLiteral("file:///home/%CE%BC%CE%BF%CF%85%CF%83%CE%B9%CE%BA%CE%AE/a%20song.mp3"));
        QCOMPARE(data.value("xesam:title").toString(), QStringLiteral("Song"));
        // xesam:artist is a list of strings, even for one artist.
        QCOMPARE(data.value("xesam:artist").toStringList(), QStringList {"Singer"});
        // mpris:length is in microseconds: 3 725 000 000 is 1 h 2 min 5 s.
        QCOMPARE(data.value("mpris:length").toLongLong(), 3'725'000'000);
        QVERIFY(data.contains("mpris:trackid"));
    }

    void metadataCarriesTheFilesTags()
    {
        // The fields in order: path, title, artist, length, album, track number and cover image
        // path.
        m_controls.playing = {QStringLiteral("/m/01.flac"),
                              QStringLiteral("Ο λόγος"),
                              QStringLiteral("Χορωδία"),
                              1'000'000,
                              QStringLiteral("Ομιλίες"),
                              7,
                              QStringLiteral("/home/ανν/.cache/covers/ab 12.png")};
        const QVariantMap data = metadata();
        QCOMPARE(data.value("xesam:title").toString(), QStringLiteral("Ο λόγος"));
        QCOMPARE(data.value("xesam:artist").toStringList(), QStringList {"Χορωδία"});
        QCOMPARE(data.value("xesam:album").toString(), QStringLiteral("Ομιλίες"));
        // Checks the type as well as the value, so the track number must be sent as an int.
        QCOMPARE(data.value("xesam:trackNumber").userType(), QMetaType::Int);
        QCOMPARE(data.value("xesam:trackNumber").toInt(), 7);
        // The cover's local path is sent as a file URL, encoded the same way as the track's url.
        QCOMPARE(data.value("mpris:artUrl").toString(),
                 QStringLiteral("file:///home/%CE%B1%CE%BD%CE%BD/.cache/covers/ab%2012.png"));
    }

    void opensLocalFilesOnly_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("error"); // empty: opened
        QTest::addColumn<bool>("told"); // whether the player hears of it and says why
        // %1 is replaced by the temporary folder's path, where the named files exist.
        QTest::newRow("file") << QStringLiteral("file://%1/σημερινό τραγούδι.opus") << QString()
                              << true;
        // The same file as the first row, spelled with percent escapes; both must decode to the
        // same path.
        QTest::newRow("percent-encoded")
            << QStringLiteral("file://%1/%CF%83%CE%B7%CE%BC%CE%B5%CF%81%"
                              "CE%B9%CE%BD%CF%8C%20%CF%84%CF%81%CE%B1"
                              "%CE%B3%CE%BF%CF%8D%CE%B4%CE%B9.opus")
            << QString() << true;
        // The file exists but is not a type the player plays. The desktop gets InvalidArgs, and
        // the player is still told so it can say why.
        QTest::newRow("a type not played")
            << QStringLiteral("file://%1/notes.txt")
            << QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs") << true;
        // Other schemes, file URLs with a host and bare paths all get NotSupported and never reach
        // the player.
        QTest::newRow("network") << QStringLiteral("https://example.org/a.mp3")
                                 << QStringLiteral("org.freedesktop.DBus.Error.NotSupported")
                                 << false;
        QTest::newRow("file on another host")
            << QStringLiteral("file://elsewhere/%1/notes.mp3")
            << QStringLiteral("org.freedesktop.DBus.Error.NotSupported") << false;
        QTest::newRow("not a URI")
            << QStringLiteral("%1/σημερινό τραγούδι.opus")
            << QStringLiteral("org.freedesktop.DBus.Error.NotSupported") << false;
    }
    void opensLocalFilesOnly()
    {
        QFETCH(QString, uri);
        QFETCH(QString, error);
        QFETCH(bool, told);
        QTemporaryDir dir;
        for (const char* name : {"σημερινό τραγούδι.opus", "notes.txt"})
            QFile(dir.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
        const QDBusMessage reply =
            callFromDesktop(PlayerInterface, QStringLiteral("OpenUri"),
                            {QString(uri).replace(QStringLiteral("%1"), dir.path())});
        QCOMPARE(reply.errorName(), error);
        QCOMPARE(reply.type(),
                 error.isEmpty() ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage);
        if (!told) {
            // Waits briefly so that a wrongly made call would have arrived before checking that
            // none did.
            QTest::qWait(50);
            QVERIFY(m_controls.calls.isEmpty());
            return;
        }
        QTRY_COMPARE(m_controls.calls.size(), 1);
        // Only the start of the call is compared: it must be an open of a file in the temporary
        // folder.
        QVERIFY2(m_controls.calls.first().startsWith(QStringLiteral("open ") + dir.path() + u'/'),
                 qPrintable(m_controls.calls.first()));
    }

    void aFullListIsNotReportedAsTaken()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.mp3"));
        QFile(file).open(QIODevice::WriteOnly);
        // With the list full the call fails with LimitsExceeded. listFull is reset right after, so
        // only this call sees a full list.
        m_controls.listFull = true;
        const QDBusMessage reply =
            callFromDesktop(PlayerInterface, QStringLiteral("OpenUri"),
                            {QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded())});
        m_controls.listFull = false;
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));
        // The window still says on its status line what was left out.
        QTRY_COMPARE(m_controls.calls, QStringList {QStringLiteral("open ") + file});
    }

    void aSecondNameOfAFileIsCleaned()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString file = dir.filePath(QStringLiteral("a.mp3"));
        QFile(file).open(QIODevice::WriteOnly);
        // %2e%2e is an encoded "..", so the player must get the plain path of a.mp3, without the
        // sub/.. detour.
        const QString uri = QString::fromLatin1(QUrl::fromLocalFile(dir.path()).toEncoded()) +
            QStringLiteral("/sub/%2e%2e/a.mp3");
        QCOMPARE(callFromDesktop(PlayerInterface, QStringLiteral("OpenUri"), {uri}).type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE(m_controls.calls, QStringList {QStringLiteral("open ") + file});
    }

    void aSecondStartHandsOverAllItsFilesAtOnce()
    {
        QTemporaryDir dir;
        const QStringList files {dir.filePath(QStringLiteral("a.mp3")),
                                 dir.filePath(QStringLiteral("b.flac"))};
        for (const QString& file : files)
            QFile(file).open(QIODevice::WriteOnly);
        // The player's own interface takes the whole list in one call, and both paths arrive in
        // one openFiles.
        QCOMPARE(
            callFromDesktop(PlayerFilesAdaptor::Interface, QStringLiteral("Open"), {files}).type(),
            QDBusMessage::ReplyMessage);
        QTRY_COMPARE(m_controls.calls, QStringList {QStringLiteral("open ") + files.join(u'|')});

        // Only absolute paths: a relative one means nothing in another process's folder.
        m_controls.calls.clear();
        // A relative path is refused with InvalidArgs before anything reaches the player.
        const QDBusMessage relative = callFromDesktop(
            PlayerFilesAdaptor::Interface, QStringLiteral("Open"), {QStringList {"a.mp3"}});
        QCOMPARE(relative.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        QTest::qWait(50);
        QVERIFY(m_controls.calls.isEmpty());
    }

    void offersTheFileSchemeAndTheTypesPlayed()
    {
        QCOMPARE(property(RootInterface, "SupportedUriSchemes").toStringList(),
                 QStringList {"file"});
        const QStringList types = property(RootInterface, "SupportedMimeTypes").toStringList();
        // The MIME types offered are exactly the list MediaMimeTypes gives.
        QCOMPARE(types, MediaMimeTypes());
        QVERIFY(types.contains(QStringLiteral("audio/flac")));
        QVERIFY(types.contains(QStringLiteral("video/webm")));
    }

    void anUntaggedFileIsTitledByItsName()
    {
        // No title, no artist and a length of 0: the title falls back to the file name without its
        // extension, and artist and length are left out.
        m_controls.playing = {QStringLiteral("/m/track 12.mp3"), {}, {}, 0};
        const QVariantMap data = metadata();
        QCOMPARE(data.value("xesam:title").toString(), QStringLiteral("track 12"));
        QVERIFY(!data.contains("xesam:artist"));
        QVERIFY(!data.contains("mpris:length"));
    }

    void theChapterStandsBesideTheTitle()
    {
        // The chapter is joined to the title with an em dash.
        m_controls.playing = {QStringLiteral("/m/βιβλίο.m4b"), QStringLiteral("Ο λόγος")};
        m_controls.playing.chapter = QStringLiteral("Κεφάλαιο 3");
        QCOMPARE(metadata().value("xesam:title").toString(),
                 QStringLiteral("Ο λόγος — Κεφάλαιο 3"));
        // A file without a title: its name, then the chapter.
        m_controls.playing.title.clear();
        QCOMPARE(metadata().value("xesam:title").toString(), QStringLiteral("βιβλίο — Κεφάλαιο 3"));
    }

    void nothingLoadedIsNoTrack()
    {
        // With nothing loaded, Metadata holds a single entry, and the url is not it.
        const QVariantMap data = metadata();
        QCOMPARE(data.size(), 1);
        QVERIFY(!data.contains("xesam:url"));
    }

    void changesAreAnnounced()
    {
        auto desktop = desktopConnection();
        QSignalSpy spy(this, &MprisTests::propertiesChanged);
        QVERIFY(desktop.connect(QString(), MprisService::ObjectPath,
                                QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), this,
                                SLOT(onPropertiesChanged(QString, QVariantMap, QStringList))));

        // A change is announced only when some property differs; with nothing different, no signal
        // goes out.
        m_service->notifyPlaybackChanged(); // nothing changed: nothing said
        m_controls.status = PlaybackStatus::Playing;
        m_controls.playing = {QStringLiteral("/m/b.mp3"), {}, {}, 1'000'000};
        // Status and Metadata both changed, and they come in one PropertiesChanged on the player
        // interface.
        m_service->notifyPlaybackChanged();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), PlayerInterface);
        QCOMPARE(m_lastChanged.value("PlaybackStatus").toString(), QStringLiteral("Playing"));
        QVERIFY(m_lastChanged.contains("Metadata"));

        m_controls.status = PlaybackStatus::Paused;
        m_service->notifyPlaybackChanged();
        QTRY_COMPARE(spy.count(), 2);
        // Each later signal carries only the property that changed.
        QCOMPARE(m_lastChanged.keys(), QStringList {"PlaybackStatus"});

        m_controls.level = -1000;
        m_service->notifyPlaybackChanged();
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(m_lastChanged.keys(), QStringList {"Volume"});
        // -1000 lies a quarter of the way down from 0 to -4000, so the volume is 0.75.
        QCOMPARE(m_lastChanged.value("Volume").toDouble(), 0.75);

        m_controls.speed = 1.5;
        m_service->notifyPlaybackChanged();
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(m_lastChanged.keys(), QStringList {"Rate"});
        QCOMPARE(m_lastChanged.value("Rate").toDouble(), 1.5);
    }

    void withoutABusThePlayerStaysUnregistered()
    {
        RecordingControls controls;
        MprisService service(controls);
        // There is no bus at this address, so the connection fails and registerOn returns false.
        const QDBusConnection none = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        QVERIFY(!service.registerOn(none));
        QVERIFY(!service.isRegistered());
        // Announcing changes on an unregistered service must not fail.
        service.notifyPlaybackChanged(); // harmless
    }

signals:
    // These relay the desktop side's D-Bus signals so that QSignalSpy can count them.
    void propertiesChanged(const QString& interface);
    void seeked(qlonglong position);

public slots:
    void onSeeked(qlonglong position) { emit seeked(position); }
    // Keeps the changed properties so the test can read them after the spy fires.
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList&)
    {
        m_lastChanged = changed;
        emit propertiesChanged(interface);
    }

private:
    static QDBusConnection desktopConnection()
    {
        // connectToBus with a name already in use returns that connection, so every call here
        // shares one "desktop" connection, separate from the service's sessionBus.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("desktop"));
    }

    // The player answers on this thread, so the desktop's call waits with the event loop
    // running rather than blocking it.
    QDBusMessage callFromDesktop(const QString& interface, const QString& method,
                                 const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            MprisService::ServiceName, MprisService::ObjectPath, interface, method);
        message.setArguments(arguments);
        // Sent asynchronously so the service can answer on this same thread while qWaitFor runs
        // the event loop.
        QDBusPendingCall call = desktopConnection().asyncCall(message, 5000);
        // The wait's result is not checked; callers judge the outcome by the reply's type.
        [[maybe_unused]] const bool finished =
            QTest::qWaitFor([&call] { return call.isFinished(); }, 5000);
        return call.reply();
    }

    QVariant property(const QString& interface, const QString& name)
    {
        const QDBusMessage reply =
            callFromDesktop(QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("Get"), {interface, name});
        // An error or empty reply gives an invalid QVariant, so the test's comparison fails.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Get answers with a QDBusVariant, which is unwrapped here to the value inside it.
        return reply.arguments().at(0).value<QDBusVariant>().variant();
    }

    QDBusMessage setProperty(const QString& interface, const QString& name, const QVariant& value)
    {
        // Set needs the value wrapped as a D-Bus variant.
        return callFromDesktop(QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("Set"),
                               {interface, name, QVariant::fromValue(QDBusVariant(value))});
    }

    QVariantMap metadata()
    {
        const QVariant value = property(PlayerInterface, QStringLiteral("Metadata"));
        QVariantMap map;
        // The a{sv} map arrives as a QDBusArgument and is read out into a QVariantMap.
        value.value<QDBusArgument>() >> map;
        // Arrays of strings arrive as D-Bus arguments of their own.
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->userType() == qMetaTypeId<QDBusArgument>()) {
                QStringList list;
                it->value<QDBusArgument>() >> list;
                *it = list;
            }
        }
        return map;
    }

    RecordingControls m_controls;
    std::unique_ptr<MprisService> m_service;
    QVariantMap m_lastChanged;
};

QTEST_GUILESS_MAIN(MprisTests)
#include "mpris_tests.moc"
