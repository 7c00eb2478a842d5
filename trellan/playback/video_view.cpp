// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#include "trellan/playback/video_view.h"

#include "trellan/playback/mpv_player.h"

#include <QMetaObject>
#include <QOpenGLContext>

#include <mpv/render_gl.h>

namespace trellan {

VideoView::VideoView(MpvPlayer* player, QWidget* parent)
    : QOpenGLWidget(parent)
    , m_player(player)
{
    setObjectName(QStringLiteral("videoView"));
}

VideoView::~VideoView()
{
    // The base class destroys the context after this body, when this object is a view no more.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    freeRenderContext();
}

void VideoView::freeRenderContext()
{
    if (!m_renderContext)
        return;
    makeCurrent();
    mpv_render_context_free(m_renderContext);
    m_renderContext = nullptr;
    doneCurrent();
}

void VideoView::initializeGL()
{
    // A widget moved to another window gets a new context: mpv's must follow it.
    freeRenderContext();
    if (!m_player->handle())
        return;

    mpv_opengl_init_params glParams {};
    glParams.get_proc_address = [](void*, const char* name) -> void* {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
    };
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, apiType},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&m_renderContext, m_player->handle(), params) < 0) {
        m_renderContext = nullptr;
        return;
    }
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &VideoView::freeRenderContext,
            Qt::UniqueConnection);
    // mpv asks for a new frame from its own threads; the drawing is done on the window's.
    mpv_render_context_set_update_callback(
        m_renderContext,
        [](void* view) {
            QMetaObject::invokeMethod(static_cast<VideoView*>(view), qOverload<>(&QWidget::update),
                                      Qt::QueuedConnection);
        },
        this);
}

void VideoView::paintGL()
{
    if (!m_renderContext)
        return;
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo {};
    fbo.fbo = static_cast<int>(defaultFramebufferObject());
    fbo.w = static_cast<int>(width() * ratio);
    fbo.h = static_cast<int>(height() * ratio);
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(m_renderContext, params);
}

} // namespace trellan
