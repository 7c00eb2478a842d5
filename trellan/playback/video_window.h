// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include "trellan/playback/mpv_player.h"

#include <QRect>
#include <QSize>
#include <QWidget>

namespace trellan {

/// The size of a window around a picture of videoSize, made smaller, aspect kept, until the
/// window with its frame fits within available; videoSize itself when it fits or is empty.
QSize FittedVideoWindowSize(QSize videoSize, QSize frameMargins, QSize available);

/// The status line when a video plays with its sound only.
QString VideoCannotBeShownText();

/// The video window: a player of its own whose picture fills the window. Closing the window
/// closes its file and says at which second it stood, so the owner can go on with it elsewhere.
class VideoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VideoWindow(const MpvPlayerOptions& options = MpvPlayerOptions::forVideoWindow(),
                         QWidget* parent = nullptr);
    ~VideoWindow() override;

    MpvPlayer* player() { return &m_player; }

    /// Whether the window draws the picture: not where OpenGL cannot draw (the offscreen
    /// platform, some remote desktops), where its player plays the sound alone.
    bool showsPicture() const;

    /// Takes the caption of window now and whenever it changes.
    void followCaption(QWidget* window);

    /// Fits the window around the picture within the available part of its screen.
    void fitToVideo();

signals:
    /// The window was closed with its file at second.
    void closed(double second);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void paintBlack(QWidget* area);

    /// Whether the player's picture is drawn through a view with OpenGL, where it can.
    bool m_drawsWithOpenGl = false;
    MpvPlayer m_player;
    QWidget* m_pictureArea = nullptr;
};

} // namespace trellan
