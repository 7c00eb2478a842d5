// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playback/video_window.h"
#include "trellan/tests/test_media.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using trellan::MpvPlayerOptions;
using trellan::VideoWindow;

// Fixture shared by every test: initTestCase makes one media file in a temporary folder, and each
// test plays that same file.
class VideoWindowTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsFittedAroundThePicture_data();
    void windowIsFittedAroundThePicture();
    void closingHandsBackTheSecondReached();
    void captionFollowsTheGivenWindow();
    void withoutOpenGlTheSoundPlaysAlone();

private:
    // QTemporaryDir removes its folder when the fixture is destroyed, so the media file made in it
    // does not outlive the run.
    QTemporaryDir m_folder;
    QString m_video; // 2 s of 320 x 240, or a 3 s sound without ffmpeg
    // True only when a real video was made; the tests check window sizes only when it is set.
    bool m_hasPicture = false;
};

void VideoWindowTests::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_video = m_folder.filePath(QStringLiteral("test pattern.mp4"));
    // When no video can be made, a plain sound file takes its place, so the playback checks still
    // run and only the picture checks are skipped.
    m_hasPicture = trellan::testing::MakeTestVideo(m_video, 2);
    if (!m_hasPicture) {
        m_video = m_folder.filePath(QStringLiteral("tone.wav"));
        QVERIFY(trellan::testing::WriteToneWav(m_video, 3.0));
    }
}

void VideoWindowTests::windowIsFittedAroundThePicture_data()
{
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("frameMargins");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");
    // The room for the picture is the available height less the frame: 738 - 30 = 708 pixels.
    QTest::newRow("fits as it is")
        << QSize(320, 240) << QSize(0, 30) << QSize(1366, 738) << QSize(320, 240);
    // 708 plus the 30 of the frame is exactly 738, so no scaling is needed.
    QTest::newRow("exactly fills the room with its frame")
        << QSize(1366, 708) << QSize(0, 30) << QSize(1366, 738) << QSize(1366, 708);
    // Width 3840 is cut to 1366, and the height follows the aspect: 1080 * 1366 / 3840 = 384.19,
    // kept as 384.
    QTest::newRow("too wide: width fills, aspect kept")
        << QSize(3840, 1080) << QSize(0, 30) << QSize(1366, 738) << QSize(1366, 384);
    // Height 1920 is cut to 708, and the width follows the aspect: 1080 * 708 / 1920 = 398.25,
    // kept as 398.
    QTest::newRow("too tall: height fills, aspect kept")
        << QSize(1080, 1920) << QSize(0, 30) << QSize(1366, 738) << QSize(398, 708);
    // An empty picture size gives an empty window size, not a scaled one.
    QTest::newRow("no picture yet") << QSize() << QSize(0, 30) << QSize(1366, 738) << QSize();
}

void VideoWindowTests::windowIsFittedAroundThePicture()
{
    QFETCH(QSize, video);
    QFETCH(QSize, frameMargins);
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(trellan::FittedVideoWindowSize(video, frameMargins, available), expected);
}

void VideoWindowTests::closingHandsBackTheSecondReached()
{
    VideoWindow window(MpvPlayerOptions::silent());
    QSignalSpy closed(&window, &VideoWindow::closed);
    // Two rounds on one window check that it can be closed and then used again for another file.
    for (int round = 0; round < 2; ++round) {
        window.show();
        auto* player = window.player();
        player->setFileName(m_video);
        // Starting at 1.0 means that passing 1.2 proves playback moved on from the seek.
        player->setCurrentPosition(1.0);
        player->play();
        if (m_hasPicture)
            QTRY_COMPARE(window.size(), QSize(320, 240));
        QTRY_VERIFY(player->currentPosition() > 1.2);
        const double length = player->duration();

        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        // The closed signal is emitted once for each close, so its count grows with each round.
        QCOMPARE(closed.count(), round + 1);
        // The first argument of closed is the second that playback had reached.
        const double second = closed.last().at(0).toDouble();
        // The reported second must lie past the checked 1.2 and within the file's length.
        QVERIFY2(second > 1.2 && second <= length, qPrintable(QString::number(second)));
        // The window's player closes its file; the window is used again for the next one.
        QVERIFY(!player->isPlaying());
        QVERIFY(player->fileName().isEmpty());
    }
}

void VideoWindowTests::captionFollowsTheGivenWindow()
{
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Trellan   [ 40% ]"));
    VideoWindow window(MpvPlayerOptions::silent());
    // The window has its own caption until it is told to follow another window.
    QCOMPARE(window.windowTitle(), QStringLiteral("Trellan Video"));
    window.followCaption(&mainWindow);
    QCOMPARE(window.windowTitle(), QStringLiteral("Trellan   [ 40% ]"));
    // Only the main window's title is changed here, yet the video window's title must follow it
    // with no further call.
    mainWindow.setWindowTitle(QStringLiteral("Trellan   [ 60% ]"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Trellan   [ 60% ]"));
}

QTEST_MAIN(VideoWindowTests)
#include "video_window_tests.moc"

void VideoWindowTests::withoutOpenGlTheSoundPlaysAlone()
{
    // This test only means something where OpenGL cannot draw; elsewhere it is skipped.
    if (trellan::OpenGlCanDraw())
        QSKIP("OpenGL can draw on this platform");
    // The window's own picture output, with a silent sound output: where OpenGL cannot draw, a
    // picture widget would bring the toolkit down at the first paint.
    VideoWindow window({QStringLiteral("null"), {}, QStringLiteral("libmpv")});
    QVERIFY(!window.showsPicture());
    // The child named videoView must exist, or this line dereferences null, and it must not be an
    // OpenGL widget.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("videoView"))->inherits("QOpenGLWidget"));
    window.show();
    auto* player = window.player();
    player->setFileName(m_video);
    player->play();
    // The position passing 0.3 shows that the sound plays even with no picture.
    QTRY_VERIFY(player->currentPosition() > 0.3);
    QVERIFY(!player->hasFailed());
    // repaint paints at once, so the test goes on past this line only if the first paint survives.
    window.repaint();
    QVERIFY(
        trellan::VideoCannotBeShownText().contains(QStringLiteral("Video cannot be shown here")));
}
