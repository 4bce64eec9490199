#include "ProjectionWnd.h"

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QScreen>
#include <mpv/render_gl.h>

namespace {

void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

TwndProjection::TwndProjection(TMpvPlayer& player)
    : QOpenGLWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_player(player)
{
    setWindowTitle(QStringLiteral("Kinetra"));
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    m_player.SetSurface(this);
}

TwndProjection::~TwndProjection()
{
    m_player.SetSurface(nullptr);
    if (m_render) {
        makeCurrent();
        mpv_render_context_free(m_render);
        doneCurrent();
    }
}

void TwndProjection::ShowDisplay(const TVideoPlayer& player)
{
    if (!player.Display_Embedded) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const int monitor = player.Display_Monitor;
        QScreen* screen = monitor >= 0 && monitor < screens.size()
                              ? screens.at(monitor)
                              : QGuiApplication::primaryScreen();
        const TDisplayLocation& at = player.DisplayLocation;
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        setGeometry(origin.x() + at.Left, origin.y() + at.Top, at.Width, at.Height);
    }
    // Showing creates the GL context, so the render context exists before the film loads.
    show();
    raise();
}

void TwndProjection::HideDisplay()
{
    hide();
}

void TwndProjection::initializeGL()
{
    if (m_render || !m_player.Handle())
        return;
    mpv_opengl_init_params gl{procAddress, nullptr};
    int advanced = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&m_render, m_player.Handle(), params) < 0) {
        m_render = nullptr;
        return;
    }
    // Called on libmpv's threads: only a queued repaint crosses over.
    mpv_render_context_set_update_callback(
        m_render,
        [](void* self) {
            auto* window = static_cast<TwndProjection*>(self);
            QMetaObject::invokeMethod(
                window,
                [window] {
                    // libmpv wants to hear back before it hands over a new frame.
                    if (window->m_render &&
                        (mpv_render_context_update(window->m_render) & MPV_RENDER_UPDATE_FRAME))
                        window->update();
                },
                Qt::QueuedConnection);
        },
        this);
}

void TwndProjection::paintGL()
{
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (m_render && isVisible()) {
        const qreal ratio = devicePixelRatioF();
        mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()),
                           static_cast<int>(width() * ratio), static_cast<int>(height() * ratio),
                           0};
        int flip = 1;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flip},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_render, params);
    }
    if (m_player.ImageOverlays().AnyEnabled())
        paintOverlays();
}

void TwndProjection::paintOverlays()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TImageOverlays& overlays = m_player.ImageOverlays();
    for (int i = 0; i < TImageOverlays::kSlotCount; ++i) {
        const TImageOverlay& slot = overlays.Slot(i);
        if (!slot.Enabled || slot.Picture.IsEmpty())
            continue;
        const TOverlayPicture blended = BlendedOverlayPicture(slot);
        if (blended.IsEmpty())
            continue;
        const QImage image(reinterpret_cast<const uchar*>(blended.Pixels.data()), blended.Width,
                           blended.Height, blended.Width * 4, QImage::Format_ARGB32_Premultiplied);
        const QRect target(slot.LeftLocation, slot.TopLocation,
                           slot.Width > 0 ? slot.Width : blended.Width,
                           slot.Height > 0 ? slot.Height : blended.Height);
        painter.drawImage(target, image);
    }
}

TOverlayPicture OverlayPictureFromImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    TOverlayPicture picture{argb.width(), argb.height(), {}};
    picture.Pixels.reserve(static_cast<size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
        picture.Pixels.insert(picture.Pixels.end(), line, line + argb.width());
    }
    return picture;
}
