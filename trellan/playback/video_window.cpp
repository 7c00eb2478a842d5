// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playback/video_window.h"

#include "trellan/playback/video_view.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace trellan {

namespace {

constexpr QSize SizeBeforeVideo(480, 360);

} // namespace

QSize FittedVideoWindowSize(QSize videoSize, QSize frameMargins, QSize available)
{
    if (videoSize.isEmpty())
        return videoSize;
    const QSize room = (available - frameMargins).expandedTo(QSize(1, 1));
    if (videoSize.width() <= room.width() && videoSize.height() <= room.height())
        return videoSize;
    return videoSize.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

VideoWindow::VideoWindow(const MpvPlayerOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_player(options)
{
    setObjectName(QStringLiteral("videoWindow"));
    setWindowTitle(QStringLiteral("Trellan Video"));

    // Only mpv's render output draws into a widget; with any other output (the tests' null one)
    // the window shows a plain black area and needs no OpenGL.
    if (options.videoOutput == QLatin1String("libmpv")) {
        m_pictureArea = new VideoView(&m_player, this);
    } else {
        m_pictureArea = new QWidget(this);
        m_pictureArea->setObjectName(QStringLiteral("videoView"));
    }
    QPalette black = m_pictureArea->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_pictureArea->setPalette(black);
    m_pictureArea->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pictureArea);
    resize(SizeBeforeVideo);

    // player -> window
    connect(&m_player, &MpvPlayer::videoSizeChanged, this, &VideoWindow::fitToVideo);
}

VideoWindow::~VideoWindow()
{
    // The view's render context must go before the player's mpv instance.
    delete m_pictureArea;
}

void VideoWindow::followCaption(QWidget* window)
{
    setWindowTitle(window->windowTitle());
    connect(window, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle,
            Qt::UniqueConnection);
}

void VideoWindow::fitToVideo()
{
    const QSize video = m_player.videoSize();
    if (video.isEmpty())
        return;
    const QRect available = screen()->availableGeometry();
    const QSize frameMargins = isVisible() ? frameGeometry().size() - size() : QSize();
    resize(FittedVideoWindowSize(video, frameMargins, available.size()));

    // Keep the whole frame on the screen.
    QRect frame(pos(), size() + frameMargins);
    if (!available.contains(frame)) {
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
        move(frame.topLeft());
    }
}

void VideoWindow::closeEvent(QCloseEvent* event)
{
    const double second = m_player.currentPosition();
    m_player.unload();
    event->accept();
    emit closed(second);
}

} // namespace trellan
