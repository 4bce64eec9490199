#pragma once
// Frames of a TMpvPlayer drawn into an OpenGL framebuffer of the caller's, through libmpv's
// render API. Made by the player for a widget whose GL context is current; freed while it
// is current again. The update callback runs on libmpv's threads: it may only post work to
// the thread that owns the context, which then asks TakeFrameUpdate before repainting.

#include <functional>
#include <memory>

struct mpv_handle;
struct mpv_render_context;
struct TMpvApi;

class TMpvRender
{
public:
    using TProcAddress = void* (*)(void* context, const char* name);

    // Null when libmpv refuses a render context (no player, or the GL of the caller).
    static std::unique_ptr<TMpvRender> Create(mpv_handle* mpv, TProcAddress procAddress,
                                              void* procContext);
    ~TMpvRender();
    TMpvRender(const TMpvRender&) = delete;
    TMpvRender& operator=(const TMpvRender&) = delete;

    void SetUpdateCallback(std::function<void()> callback);
    // True when libmpv has a new frame to draw (acknowledges its update).
    bool TakeFrameUpdate();
    // Draws the current frame into framebuffer fbo of the given size in device pixels.
    void Render(int fbo, int width, int height);

private:
    TMpvRender(const TMpvApi& api, mpv_render_context* render) : m_api(api), m_render(render) {}

    const TMpvApi& m_api;
    mpv_render_context* m_render;
    std::function<void()> m_callback;
};
