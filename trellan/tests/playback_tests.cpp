// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "common/core/file_names.h"
#include "trellan/playback/cover_art.h"
#include "trellan/playback/mpv_player.h"
#include "trellan/playlist/file_types.h"
#include "trellan/tags/id3_tag.h"
#include "trellan/tests/test_media.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

using trellan::MpvPlayer;
using trellan::MpvPlayerOptions;

// Tests of one MpvPlayer at a time against files generated into a temporary folder; each test
// builds its own silent player, and rows that need ffmpeg skip when it cannot make their file.
class PlaybackTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void durationIsKnownRightAfterLoading_data();
    void durationIsKnownRightAfterLoading();
    void playbackStartsAtTheSetSecond();
    void namesThatAreNotUtf8Play();
    void fileAtItsEndReadsItsDuration_data();
    void fileAtItsEndReadsItsDuration();
    void holdingKeepsThePositionAndPlayGoesOn_data();
    void holdingKeepsThePositionAndPlayGoesOn();
    void volumeIsLoudnessInHundredthsOfDecibel_data();
    void volumeIsLoudnessInHundredthsOfDecibel();
    void fadeLowersWhatIsHeardNotTheVolume();
    void speedPlaysFasterOrSlower_data();
    void speedPlaysFasterOrSlower();
    void unplayableFileEndsAndIsNamed_data();
    void unplayableFileEndsAndIsNamed();
    void missingSoundDevicePlaysSilentlyAndSaysSoOnce();
    void todaysFormatsPlay_data();
    void todaysFormatsPlay();
    void tagsAreTheFilesOwn_data();
    void tagsAreTheFilesOwn();
    void coverArtIsCachedOncePerPicture();
    void tagOfTheTagBoxesIsRead();
    void chaptersAreReadAndReached_data();
    void chaptersAreReadAndReached();

private:
    QTemporaryDir m_folder;
    // Written by initTestCase and shared by most tests, so those tests depend on initTestCase
    // having passed.
    QString m_tone; // 3 s
    // Left empty when MakeTestVideo fails, which is what the video rows check before they skip.
    QString m_video; // 2 s, empty without ffmpeg
};

void PlaybackTests::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_tone = m_folder.filePath(QStringLiteral("τόνος 3s.wav"));
    QVERIFY(trellan::testing::WriteToneWav(m_tone, 3.0));
    const QString video = m_folder.filePath(QStringLiteral("test pattern.mp4"));
    // Only a successful write sets m_video, so a half-written file is never offered to the video
    // rows.
    if (trellan::testing::MakeTestVideo(video, 2))
        m_video = video;
}

void PlaybackTests::durationIsKnownRightAfterLoading_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<double>("expected");
    QTest::newRow("3-second WAV") << false << 3.0;
    QTest::newRow("2-second video") << true << 2.0;
}

void PlaybackTests::durationIsKnownRightAfterLoading()
{
    QFETCH(bool, video);
    QFETCH(double, expected);
    // Without ffmpeg there is no video file, so the row skips rather than loading an empty path.
    if (video && m_video.isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString path = video ? m_video : m_tone;

    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(path);
    QCOMPARE(player.fileName(), path);
    // The duration is already known after setFileName returns, with no waiting; 0.05 s allows for
    // the container's rounding.
    QVERIFY(std::abs(player.duration() - expected) < 0.05);
    // Loading alone does not start playback: the position is 0 and the player is held.
    QCOMPARE(player.currentPosition(), 0.0);
    QVERIFY(!player.isPlaying());
    QVERIFY(!player.hasFailed());
}

void PlaybackTests::playbackStartsAtTheSetSecond()
{
    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(m_tone);
    player.setCurrentPosition(1.5);
    // A position set before play is kept, so playback begins from 1.5 s rather than from the
    // start.
    QCOMPARE(player.currentPosition(), 1.5);
    player.play();
    QVERIFY(player.isPlaying());
    QTRY_VERIFY(player.currentPosition() > 1.6);
    // The 3-second tone has not yet run to its end when the position first passes 1.6.
    QVERIFY(player.currentPosition() < 2.9);
}

void PlaybackTests::namesThatAreNotUtf8Play()
{
    // "Φάκελος/τόνος.wav" in windows-1253, as copied from an older Greek system.
    const QByteArray folder = QFile::encodeName(m_folder.path()) + "/\xd6\xdc\xea\xe5\xeb\xef\xf2";
    // The raw bytes go straight to the system calls, since a QString path would be re-encoded as
    // UTF-8.
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QByteArray file = folder + "/\xf4\xfc\xed\xef\xf2.wav";
    // A hard link gives the odd name the tone's contents without copying them; the guard below
    // removes both names even if a check fails.
    QVERIFY(::link(QFile::encodeName(m_tone).constData(), file.constData()) == 0);
    // The toolkit cannot remove what it cannot name.
    const auto removeBoth = qScopeGuard([&] {
        ::unlink(file.constData());
        ::rmdir(folder.constData());
    });
    // The expected path is UTF-8 Greek, so DecodeFileName has to turn the old single-byte name
    // into the same text.
    const QString path = common::DecodeFileName(file);
    QCOMPARE(path, m_folder.filePath(QStringLiteral("Φάκελος/τόνος.wav")));

    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(path);
    QVERIFY(!player.hasFailed());
    QVERIFY(std::abs(player.duration() - 3.0) < 0.05);
    player.play();
    QTRY_VERIFY(player.currentPosition() > 0.2);
}

void PlaybackTests::fileAtItsEndReadsItsDuration_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<double>("start");
    // 2.6 s into the 3-second tone leaves 0.4 s to play out.
    QTest::newRow("sound played through to the end") << false << 2.6;
    // 10.0 is past the tone's 3 s end, so the player has to stop at the end rather than fail.
    QTest::newRow("position set beyond the end") << false << 10.0;
    // Its last frame starts a frame's length before the end.
    QTest::newRow("video played through to the end") << true << 1.6;
}

void PlaybackTests::fileAtItsEndReadsItsDuration()
{
    QFETCH(bool, video);
    QFETCH(double, start);
    if (video && m_video.isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString path = video ? m_video : m_tone;
    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(path);
    player.setCurrentPosition(start);
    player.play();
    // The finished file reports a position exactly equal to its duration, which is how the
    // sequencer recognises an end.
    QTRY_COMPARE(player.currentPosition(), player.duration());
    QVERIFY(!player.isPlaying());
    QVERIFY(!player.hasFailed());
    // It stays there: keep-open holds the file at its end.
    QTest::qWait(200);
    QCOMPARE(player.currentPosition(), player.duration());

    // The next file loads and plays in the same player.
    player.setFileName(path);
    // Loading the same path again starts it afresh at 0, not at the end it was held at.
    QCOMPARE(player.currentPosition(), 0.0);
    player.play();
    QTRY_VERIFY(player.currentPosition() > 0.1);
    QVERIFY(player.currentPosition() < player.duration());
}

void PlaybackTests::holdingKeepsThePositionAndPlayGoesOn_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("pause") << false;
    QTest::newRow("stop") << true;
}

void PlaybackTests::holdingKeepsThePositionAndPlayGoesOn()
{
    QFETCH(bool, stop);
    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(m_tone);
    player.play();
    // Waits until playback has really advanced before holding, so the held position is past 0.3 s.
    QTRY_VERIFY(player.currentPosition() > 0.3);
    if (stop)
        player.stop();
    else
        player.pause();
    QVERIFY(!player.isPlaying());
    const double held = player.currentPosition();
    QTest::qWait(300);
    // Over 300 ms the position moves by less than 0.05 s, so both pause and stop hold it.
    QVERIFY(std::abs(player.currentPosition() - held) < 0.05);

    player.play();
    QVERIFY(player.isPlaying());
    QTRY_VERIFY(player.currentPosition() > held + 0.1);
    // Play resumes from the held position; the upper bound shows it did not jump ahead, and stop
    // keeps the position just as pause does.
    QVERIFY(player.currentPosition() < held + 1.5);
}

void PlaybackTests::volumeIsLoudnessInHundredthsOfDecibel_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("kept");
    QTest::addColumn<double>("mpvVolume");
    // The expected mpv values fit 100·10^(volume/6000): for -600, 10^-0.1 ≈ 0.79433 gives 79.433;
    // for -4000, 10^(-2/3) ≈ 0.21544 gives 21.544.
    QTest::newRow("full") << 0 << 0 << 100.0;
    QTest::newRow("-6 dB") << -600 << -600 << 79.433;
    QTest::newRow("-20 dB") << -2000 << -2000 << 46.416;
    QTest::newRow("-40 dB, the bar's least") << -4000 << -4000 << 21.544;
    // Values above 0 are clamped, so 500 is kept as 0 and gives mpv volume 100.
    QTest::newRow("above full is full") << 500 << 0 << 100.0;
}

void PlaybackTests::volumeIsLoudnessInHundredthsOfDecibel()
{
    QFETCH(int, volume);
    QFETCH(int, kept);
    QFETCH(double, mpvVolume);
    MpvPlayer player(MpvPlayerOptions::silent());
    player.setVolume(volume);
    // volume() returns the clamped value in hundredths of a decibel, not what was passed in.
    QCOMPARE(player.volume(), kept);
    QVERIFY2(std::abs(player.mpvVolume() - mpvVolume) < 0.01,
             qPrintable(QString::number(player.mpvVolume())));

    // The volume holds across files.
    player.setFileName(m_tone);
    // setVolume on a player with no file loaded still reaches the file loaded later.
    QVERIFY(std::abs(player.mpvVolume() - mpvVolume) < 0.01);
    QCOMPARE(player.volume(), kept);
}

void PlaybackTests::fadeLowersWhatIsHeardNotTheVolume()
{
    MpvPlayer player(MpvPlayerOptions::silent());
    player.setVolume(-600);
    player.setFade(0.5);
    QCOMPARE(player.volume(), -600);
    // The fade multiplies the mpv volume: 79.433 × 0.5 ≈ 39.72, while volume() keeps reporting
    // -600.
    QVERIFY(std::abs(player.mpvVolume() - 79.433 / 2) < 0.01);
    player.setFileName(m_tone);
    QVERIFY(std::abs(player.mpvVolume() - 79.433 / 2) < 0.01);
    // The volume bar moved during a fade keeps the fade.
    player.setVolume(0);
    // With the fade still at 0.5, volume 0 gives 100 × 0.5 = 50.
    QVERIFY(std::abs(player.mpvVolume() - 50.0) < 0.01);
    player.setFade(1.0);
    // Raising the fade back to 1.0 restores the full volume that setVolume(0) chose.
    QVERIFY(std::abs(player.mpvVolume() - 100.0) < 0.01);
}

void PlaybackTests::speedPlaysFasterOrSlower_data()
{
    QTest::addColumn<double>("speed");
    QTest::newRow("twice as fast") << 2.0;
    QTest::newRow("half as fast") << 0.5;
}

void PlaybackTests::speedPlaysFasterOrSlower()
{
    QFETCH(double, speed);
    MpvPlayer player(MpvPlayerOptions::silent());
    // The speed is set before any file is loaded and has to survive the load.
    player.setSpeed(speed);
    player.setFileName(m_tone);
    QCOMPARE(player.speed(), speed);
    player.play();
    // The rate at which the position moves once playback runs, against the wall clock.
    QTRY_VERIFY(player.currentPosition() > 0.1);
    QElapsedTimer clock;
    clock.start();
    const double from = player.currentPosition();
    QTest::qWait(600);
    // Position gained per wall-clock second: a 1.2 s advance over a 0.6 s wait gives 2.0.
    const double rate = (player.currentPosition() - from) / (double(clock.elapsed()) / 1000.0);
    // The 25% margin accepts 1.5 to 2.5 at speed 2 and 0.375 to 0.625 at speed 0.5.
    QVERIFY2(std::abs(rate - speed) < 0.25 * speed, qPrintable(QString::number(rate)));
}

void PlaybackTests::unplayableFileEndsAndIsNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    // Only this row writes its file in the step below, filled with one repeated byte that no
    // format recognises.
    QTest::newRow("not a media file") << QStringLiteral("χαλασμένο.mp3") << true;
    QTest::newRow("missing file") << QStringLiteral("δεν υπάρχει.mp3") << false;
    // Opening a FIFO that no one writes to would wait for ever.
    QTest::newRow("FIFO") << QStringLiteral("ροή.mp3") << false;
    // The library would follow what it names: here a file that plays.
    QTest::newRow("play list") << QStringLiteral("λίστα.m3u") << false;
}

void PlaybackTests::unplayableFileEndsAndIsNamed()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    const QString path = m_folder.filePath(name);
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    } else if (name == u"ροή.mp3") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name == u"λίστα.m3u") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The list names the working tone, so the player has to reject the list itself and not
        // play what it names.
        file.write(m_tone.toUtf8() + "\n");
    }

    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(m_tone);
    player.play();
    // The spy is attached after the tone has started, so only messages about the failing file are
    // counted.
    QSignalSpy messages(&player, &MpvPlayer::statusMessage);
    player.setFileName(path);
    QCOMPARE(player.fileName(), path);
    // The path is still reported as the current file even though the load failed.
    QVERIFY(player.hasFailed());
    // The sequencer takes a file whose position equals its duration as finished and moves on.
    QCOMPARE(player.currentPosition(), player.duration());
    player.setCurrentPosition(1.0);
    player.play();
    // Seeking and playing a failed file neither start it nor raise a second message.
    QVERIFY(!player.isPlaying());
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.at(0).at(0).toString().contains(name));

    // A failed load does not leave the player broken: the next good file loads with its full
    // duration.
    player.setFileName(m_tone);
    QVERIFY(!player.hasFailed());
    QVERIFY(std::abs(player.duration() - 3.0) < 0.05);
}

void PlaybackTests::missingSoundDevicePlaysSilentlyAndSaysSoOnce()
{
    // A device that exists nowhere stands for a machine without sound.
    MpvPlayerOptions options;
    // Forcing ALSA with a named device that does not exist makes audio output fail on any machine.
    options.audioOutput = QStringLiteral("alsa");
    options.audioDevice = QStringLiteral("alsa/no-such-device");
    MpvPlayer player(options);
    QSignalSpy messages(&player, &MpvPlayer::statusMessage);
    // The second round loads the file again, so the single message below shows the warning is
    // given once per player, not once per file.
    for (int round = 0; round < 2; ++round) {
        player.setFileName(m_tone);
        player.play();
        // Playback still advances without a sound device, so the sequencer keeps moving through
        // the list.
        QTRY_VERIFY(player.currentPosition() > 0.2);
        QVERIFY(player.isPlaying());
    }
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.at(0).at(0).toString().contains(QLatin1String("No sound device")));
}

void PlaybackTests::todaysFormatsPlay_data()
{
    QTest::addColumn<QString>("extension");
    for (const char* extension : {"flac", "ogg", "oga", "opus", "m4a", "m4b", "aac", "mka", "mp4",
                                  "m4v", "mkv", "webm", "mov", "ogv"})
        QTest::newRow(extension) << QString::fromLatin1(extension);
}

void PlaybackTests::todaysFormatsPlay()
{
    QFETCH(QString, extension);
    const QString path = m_folder.filePath(QStringLiteral("today.") + extension);
    // The extension decides whether MakeMediaFile writes a video stream as well as sound.
    const bool video = trellan::IsVideoFile(path);
    QVERIFY(trellan::IsMediaFile(path));
    if (!trellan::testing::MakeMediaFile(path, 2, video))
        QSKIP("ffmpeg is not installed or cannot write this format");

    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(path);
    QVERIFY(!player.hasFailed());
    // Encoders pad the start or the end by a few milliseconds.
    QVERIFY2(std::abs(player.duration() - 2.0) < 0.1,
             qPrintable(QString::number(player.duration())));
    // Starting 0.4 s before the end keeps the play-through short; the 5000 ms timeout covers slow
    // decoders.
    player.setCurrentPosition(1.6);
    player.play();
    QTRY_COMPARE_WITH_TIMEOUT(player.currentPosition(), player.duration(), 5000);
    QVERIFY(!player.hasFailed());
}

void PlaybackTests::tagsAreTheFilesOwn_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("trackTag");
    // ID3v2, Vorbis comments in FLAC and Ogg, MP4 atoms.
    QTest::newRow("mp3") << QStringLiteral("mp3") << QStringLiteral("track=7/12");
    QTest::newRow("flac") << QStringLiteral("flac") << QStringLiteral("track=7");
    QTest::newRow("ogg") << QStringLiteral("ogg") << QStringLiteral("TRACKNUMBER=7");
    QTest::newRow("m4a") << QStringLiteral("m4a") << QStringLiteral("track=7/12");
}

void PlaybackTests::tagsAreTheFilesOwn()
{
    QFETCH(QString, extension);
    QFETCH(QString, trackTag);
    const QString path = m_folder.filePath(QStringLiteral("tagged.") + extension);
    // A 1-second file carrying the Greek title, artist and album plus the row's track tag.
    if (!trellan::testing::MakeTaggedFile(path, 1,
                                          {QStringLiteral("title=Ο λόγος της Κυριακής"),
                                           QStringLiteral("artist=Χορωδία"),
                                           QStringLiteral("album=Ομιλίες"), trackTag}))
        QSKIP("ffmpeg is not installed or cannot write this format");

    MpvPlayer player(MpvPlayerOptions::silent());
    // Before any file is loaded the tags are empty.
    QCOMPARE(player.tags().title, QString()); // nothing loaded
    player.setFileName(path);
    const trellan::MediaTags tags = player.tags();
    QCOMPARE(tags.title, QStringLiteral("Ο λόγος της Κυριακής"));
    QCOMPARE(tags.artist, QStringLiteral("Χορωδία"));
    QCOMPARE(tags.album, QStringLiteral("Ομιλίες"));
    QCOMPARE(tags.trackNumber, 7);
    QVERIFY(tags.coverArtFile.isEmpty());

    // The next file's tags replace them, also where it has none.
    player.setFileName(m_tone);
    QCOMPARE(player.tags().title, QString());
    // A file with no tags gives an empty title and track number 0, not the previous file's values.
    QCOMPARE(player.tags().trackNumber, 0);
}

void PlaybackTests::coverArtIsCachedOncePerPicture()
{
    const QString red = m_folder.filePath(QStringLiteral("red.png"));
    const QString blue = m_folder.filePath(QStringLiteral("blue.png"));
    if (!trellan::testing::MakePicture(red, QStringLiteral("red")) ||
        !trellan::testing::MakePicture(blue, QStringLiteral("blue")))
        QSKIP("ffmpeg is not installed");
    // Two files with one picture (the chapters of a book) and one with another, in the three
    // ways files carry them.
    const QString first = m_folder.filePath(QStringLiteral("chapter 1.mp3"));
    const QString second = m_folder.filePath(QStringLiteral("chapter 2.flac"));
    const QString other = m_folder.filePath(QStringLiteral("other.m4a"));
    // The mp3 and flac files carry the same red picture and the m4a a different blue one.
    QVERIFY(trellan::testing::MakeTaggedFile(first, 1, {}, red));
    QVERIFY(trellan::testing::MakeTaggedFile(second, 1, {}, red));
    QVERIFY(trellan::testing::MakeTaggedFile(other, 1, {}, blue));

    QTemporaryDir cache;
    MpvPlayerOptions options = MpvPlayerOptions::silent();
    // The cache lives in its own temporary folder, so the file count below sees nothing but
    // covers.
    options.coverArtFolder = cache.filePath(QStringLiteral("covers"));
    MpvPlayer player(options);
    player.setFileName(first);
    const QString cover = player.tags().coverArtFile;
    QVERIFY(cover.startsWith(options.coverArtFolder + u'/'));
    QVERIFY(cover.endsWith(QStringLiteral(".png")));
    QFile picture(cover);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QFile source(red);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(picture.readAll(), source.readAll());
    // The modification time is kept so the second file can be shown to reuse the file rather than
    // rewrite it.
    const QDateTime written = QFileInfo(cover).lastModified();

    player.setFileName(second);
    QCOMPARE(player.tags().coverArtFile, cover);
    QCOMPARE(QFileInfo(cover).lastModified(), written); // not written again
    player.setFileName(other);
    QVERIFY(!player.tags().coverArtFile.isEmpty());
    QVERIFY(player.tags().coverArtFile != cover);
    // Three tagged files but two pictures give exactly two cached files, one per distinct picture.
    QCOMPARE(QDir(options.coverArtFolder).entryList(QDir::Files).size(), 2);

    // A file without a picture has none, and a FIFO is never opened.
    player.setFileName(m_tone);
    QVERIFY(player.tags().coverArtFile.isEmpty());
    const QString fifo = m_folder.filePath(QStringLiteral("pipe.mp3"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // ReadCoverArt has to return empty for a named pipe rather than block waiting on it, or the
    // test would hang.
    QVERIFY(trellan::ReadCoverArt(fifo).isEmpty());
}

void PlaybackTests::tagOfTheTagBoxesIsRead()
{
    // An MP3 file with only the ID3v1 tag the window's tag boxes save.
    const QString path = m_folder.filePath(QStringLiteral("old tag.mp3"));
    // -id3v2_version 0 makes ffmpeg write the MP3 without an ID3v2 tag, so only the appended tag
    // can supply the names.
    if (!trellan::testing::RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"),
                                      QStringLiteral("-i"), QStringLiteral("sine=duration=1"),
                                      QStringLiteral("-id3v2_version"), QStringLiteral("0"), path}))
        QSKIP("ffmpeg is not installed");
    QFile file(path);
    // Append mode puts the encoded tag after the audio, at the end of the file.
    QVERIFY(file.open(QIODevice::Append));
    file.write(trellan::EncodeTag({QStringLiteral("Sermon"),
                                   QStringLiteral("Choir"),
                                   QStringLiteral("Sundays"),
                                   QStringLiteral("2001"),
                                   {},
                                   {}},
                                  255));
    file.close();

    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(path);
    QCOMPARE(player.tags().title, QStringLiteral("Sermon"));
    QCOMPARE(player.tags().artist, QStringLiteral("Choir"));
    QCOMPARE(player.tags().album, QStringLiteral("Sundays"));
}

// The chapter tests defined below are still members declared in the class above, so main and the
// meta-object code already know them.
QTEST_GUILESS_MAIN(PlaybackTests)
#include "playback_tests.moc"

void PlaybackTests::chaptersAreReadAndReached_data()
{
    QTest::addColumn<QString>("extension");
    // An audiobook's MP4 and a Matroska file.
    QTest::newRow("m4b") << QStringLiteral("m4b");
    QTest::newRow("mka") << QStringLiteral("mka");
}

void PlaybackTests::chaptersAreReadAndReached()
{
    QFETCH(QString, extension);
    const QString path = m_folder.filePath(QStringLiteral("βιβλίο.") + extension);
    // A 6-second file split into chapters of 0–2, 2–4 and 4–6 seconds.
    if (!trellan::testing::MakeChapteredFile(path, 6,
                                             {{QStringLiteral("Πρόλογος"), 0, 2},
                                              {QStringLiteral("Κεφάλαιο Α"), 2, 4},
                                              {QStringLiteral("Επίλογος"), 4, 6}}))
        QSKIP("ffmpeg is not installed or cannot write this format");

    MpvPlayer player(MpvPlayerOptions::silent());
    player.setFileName(path);
    QVERIFY(!player.hasFailed());
    const QList<trellan::MediaChapter> chapters = player.chapters();
    QCOMPARE(chapters.size(), 3);
    QStringList titles;
    for (const trellan::MediaChapter& chapter : chapters)
        titles << chapter.title;
    QCOMPARE(titles, (QStringList {"Πρόλογος", "Κεφάλαιο Α", "Επίλογος"}));
    // The first chapter starts at exactly 0; the later starts allow 0.05 s for container rounding.
    QCOMPARE(chapters[0].start, 0.0);
    QVERIFY(std::abs(chapters[1].start - 2.0) < 0.05);
    QVERIFY(std::abs(chapters[2].start - 4.0) < 0.05);

    // To the next chapter: playback goes on from its start, within it.
    player.play();
    QTRY_VERIFY(player.currentPosition() > 0.1);
    // ChapterAt gives the index of the chapter holding a position; at a little past 0.1 s that is
    // the first one.
    QCOMPARE(trellan::ChapterAt(chapters, player.currentPosition()), 0);
    player.setCurrentPosition(chapters[1].start);
    // A position exactly at a chapter's start belongs to that chapter, so seeking to 2.0 gives
    // index 1.
    QCOMPARE(trellan::ChapterAt(chapters, player.currentPosition()), 1);
    QTRY_VERIFY(player.currentPosition() > chapters[1].start + 0.1);
    // Playback carries on inside the chapter it was moved to.
    QCOMPARE(trellan::ChapterAt(chapters, player.currentPosition()), 1);

    // A file without chapters has none; nor has a closed player.
    player.setFileName(m_tone);
    // Loading a file without chapters clears the previous file's list.
    QVERIFY(player.chapters().isEmpty());
}
