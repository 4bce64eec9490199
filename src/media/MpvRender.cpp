#include "media/MpvRender.h"

#include "media/MpvApi.h"

std::unique_ptr<TMpvRender> TMpvRender::Create(mpv_handle* mpv, TProcAddress procAddress,
                                               void* procContext)
{
    const TMpvApi* api = Mpv();
    if (!mpv || !api)
        return nullptr;
    mpv_opengl_init_params gl{procAddress, procContext};
    int advanced = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context* render = nullptr;
    if (api->render_context_create(&render, mpv, params) < 0)
        return nullptr;
    return std::unique_ptr<TMpvRender>(new TMpvRender(*api, render));
}

TMpvRender::~TMpvRender()
{
    m_api.render_context_free(m_render);
}

void TMpvRender::SetUpdateCallback(std::function<void()> callback)
{
    m_callback = std::move(callback);
    if (!m_callback) {
        m_api.render_context_set_update_callback(m_render, nullptr, nullptr);
        return;
    }
    m_api.render_context_set_update_callback(
        m_render, [](void* self) { static_cast<TMpvRender*>(self)->m_callback(); }, this);
}

bool TMpvRender::TakeFrameUpdate()
{
    return (m_api.render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME) != 0;
}

void TMpvRender::Render(int fbo, int width, int height)
{
    mpv_opengl_fbo target{fbo, width, height, 0};
    int flip = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flip},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    m_api.render_context_render(m_render, params);
}
