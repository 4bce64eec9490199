/*
 * Draws a QR code scaled to the widget's shorter side. A new code changes both the wanted size and
 * the picture, so SetCode() asks for a new layout and a repaint.
 */
#include "app/QrCodeView.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int kQuietModules = 4;
constexpr int kHintModulePixels = 5;

} // namespace

TQrCodeView::TQrCodeView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TQrCodeView::SetCode(std::optional<TQrCode> code)
{
    m_code = std::move(code);
    updateGeometry();
    update();
}

QSize TQrCodeView::sizeHint() const
{
    // A code 25 modules wide gives (25 + 8) * 5 = 165 pixels a side.
    const int side = m_code ? (m_code->Width + 2 * kQuietModules) * kHintModulePixels : 0;
    return {side, side};
}

void TQrCodeView::paintEvent(QPaintEvent*)
{
    if (!m_code)
        return;
    const int modules = m_code->Width + 2 * kQuietModules;
    // Rounded down: 33 modules in 180 pixels get 5 each, and the rest stays unpainted at the right
    // and bottom. At least 1 is kept, so a widget that is too small cuts the code off.
    const int pixels = std::max(1, std::min(width(), height()) / modules);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, modules * pixels, modules * pixels), Qt::white);
    for (int y = 0; y < m_code->Width; ++y)
        for (int x = 0; x < m_code->Width; ++x)
            if (m_code->IsDark(x, y))
                painter.fillRect((x + kQuietModules) * pixels, (y + kQuietModules) * pixels, pixels,
                                 pixels, Qt::black);
}
