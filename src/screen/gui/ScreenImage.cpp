#include "screen/gui/ScreenImage.h"

#include "screen/ElementGeometry.h"
#include "screen/gui/ScreenImageAccessible.h"
#include "widgets/Theme.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TScreenImage::TScreenImage(const TScreenElement& element, QWidget* parent)
    : QWidget(parent), m_center(element.Center), m_proportional(element.Proportional),
      m_stretch(element.Stretch), m_transparent(element.Transparent)
{
    InstallScreenImageAccessible();
    setObjectName(QLatin1String(ScreenElementKindName(element.Kind)));
    setAccessibleName(ElementAccessibleName(element));
    setToolTip(accessibleName());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TScreenImage::SetPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (m_transparent && !m_picture.isNull() && !m_picture.hasAlphaChannel()) {
        const QImage image = m_picture.toImage();
        m_picture.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    }
    update();
}

void TScreenImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(ImagePictureRect(m_picture.deviceIndependentSize().toSize(), size(), m_center,
                                  m_proportional, m_stretch),
                 m_picture);
    if (hasFocus()) {
        p.setPen(QPen(Theme::kAccent, 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TScreenImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TScreenImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Press();
}

void TScreenImage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
        Press();
    else
        QWidget::keyPressEvent(event);
}
