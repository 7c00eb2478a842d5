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

QString VideoCannotBeShownText()
{
    return QStringLiteral("Η εικόνα δεν μπορεί να εμφανιστεί εδώ (χωρίς OpenGL), ακούγεται μόνο ο "
                          "ήχος - Video cannot be shown here (no OpenGL); only the sound plays");
}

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
    , m_drawsWithOpenGl(options.videoOutput == QLatin1String("libmpv"))
    , m_player(options)
{
    setObjectName(QStringLiteral("videoWindow"));
    setWindowTitle(QStringLiteral("Trellan Video"));

    // A plain black area until the window is first shown; then, with mpv's render output and
    // OpenGL, the view that draws the picture takes its place.
    m_pictureArea = new QWidget(this);
    m_pictureArea->setObjectName(QStringLiteral("videoView"));
    paintBlack(m_pictureArea);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pictureArea);
    resize(SizeBeforeVideo);

    // player -> window
    connect(&m_player, &MpvPlayer::videoSizeChanged, this, &VideoWindow::fitToVideo);
}

bool VideoWindow::showsPicture() const
{
    return !m_drawsWithOpenGl || OpenGlCanDraw();
}

void VideoWindow::paintBlack(QWidget* area)
{
    QPalette black = area->palette();
    black.setColor(QPalette::Window, Qt::black);
    area->setPalette(black);
    area->setAutoFillBackground(true);
}

void VideoWindow::showEvent(QShowEvent* event)
{
    if (m_drawsWithOpenGl && !m_pictureArea->inherits("QOpenGLWidget") && OpenGlCanDraw()) {
        // The view's render context is made on the player's mpv instance.
        m_player.start();
        auto* view = new VideoView(&m_player, this);
        paintBlack(view);
        delete layout()->replaceWidget(m_pictureArea, view);
        delete m_pictureArea;
        m_pictureArea = view;
        // Shown now, within the window's own showing, so that its render context is made before
        // the file that follows is loaded: a child made in a shown window starts out hidden.
        view->show();
    }
    QWidget::showEvent(event);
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
