// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#pragma once

#include <QOpenGLWidget>

struct mpv_render_context;

namespace trellan {

class MpvPlayer;

/// Draws the picture of a player whose video output is "libmpv" through mpv's render API, so no
/// foreign window is embedded and it works the same on every windowing system.
class VideoView : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit VideoView(MpvPlayer* player, QWidget* parent = nullptr);
    /// Frees the render context; the player must outlive the view.
    ~VideoView() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void freeRenderContext();

    MpvPlayer* m_player;
    mpv_render_context* m_renderContext = nullptr;
};

} // namespace trellan
