#include "media/gui/MpvRenderWidget.h"

#include "media/MpvLibrary.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

namespace {

void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

TMpvRenderWidget::TMpvRenderWidget(TMpvPlayer& player, QWidget* parent, Qt::WindowFlags flags)
    : QOpenGLWidget(parent, flags), m_player(player)
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // paintGL clears to black itself. With the background filled automatically, the painter
    // of the image overlays would clear the film away before it draws them.
    setAutoFillBackground(false);
    // The operator hears of a missing libmpv where a film was to be shown, once a run.
    if (!m_player.IsValid())
        ReportMpvUnavailable();
}

TMpvRenderWidget::~TMpvRenderWidget()
{
    if (m_render) {
        makeCurrent();
        m_render.reset();
        doneCurrent();
    }
}

void TMpvRenderWidget::initializeGL()
{
    if (m_render)
        return;
    m_render = m_player.CreateRender(procAddress, nullptr);
    if (!m_render)
        return;
    // Called on libmpv's threads: only a queued repaint crosses over.
    m_render->SetUpdateCallback([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // libmpv wants to hear back before it hands over a new frame.
                if (m_render && m_render->TakeFrameUpdate())
                    update();
            },
            Qt::QueuedConnection);
    });
}

void TMpvRenderWidget::paintGL()
{
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (m_render && isVisible()) {
        const qreal ratio = devicePixelRatioF();
        m_render->Render(static_cast<int>(defaultFramebufferObject()),
                         static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    }
    if (m_player.ImageOverlays().AnyEnabled())
        paintOverlays();
}

void TMpvRenderWidget::paintOverlays()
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
                           blended.Height, static_cast<qsizetype>(blended.Width) * 4,
                           QImage::Format_ARGB32_Premultiplied);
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
