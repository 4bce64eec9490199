#include "editor/gui/PaletteButton.h"

#include "widgets/PictureFile.h"

#include <QDrag>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

TPalettePoint pointOf(const QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    return {at.x(), at.y()};
}

} // namespace

TPaletteButton::TPaletteButton(int index, const TTimeLineSection& effect, QWidget* parent)
    : QToolButton(parent), m_index(index), m_template(effect)
{
    setObjectName(QStringLiteral("btEffect%1").arg(index));
    setFixedSize(kSize, kSize);
    setToolTip(effect.EfectName);
    setAccessibleName(effect.EfectName);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::TabFocus);

    m_caption = new QLabel(effect.EfectName, this);
    m_caption->setObjectName(QStringLiteral("lblEffectCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_caption);

    if (!effect.ImageFileName.isEmpty()) {
        const QImage picture = ReadPictureFile(effect.ImageFileName);
        if (!picture.isNull()) {
            // The name stays under the picture: the factory pictures repeat their letters.
            setIcon(QIcon(QPixmap::fromImage(picture)));
            setIconSize(QSize(kPictureSize, kPictureSize));
            setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            QFont small = font();
            small.setPointSizeF(small.pointSizeF() * 0.85);
            setFont(small);
            setText(QFontMetrics(small).elidedText(effect.EfectName, Qt::ElideRight, kSize - 8));
            m_caption->hide();
            m_showsPicture = true;
        }
    }
    // Space and the accessible press action; the mouse goes through the gesture below.
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

QString TPaletteButton::ShownName() const
{
    return m_showsPicture ? text() : m_caption->text();
}

void TPaletteButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_gesture.Press(pointOf(event));
    setDown(true);
}

void TPaletteButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_gesture.Move(pointOf(event)))
        startDrag();
}

void TPaletteButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setDown(false);
    if (m_gesture.Release() && OnClick)
        OnClick(this);
}

void TPaletteButton::startDrag()
{
    const TPalettePoint from = m_gesture.PressPoint();
    setDown(false);
    auto* drag = new QDrag(this);
    drag->setMimeData(PaletteMimeData(m_index));
    drag->setPixmap(grab());
    drag->setHotSpot(QPoint(from.X, from.Y));
    drag->exec(Qt::CopyAction);
    // The drag's own loop took the button's release.
    m_gesture.DragFinished();
}

QString PaletteMimeType()
{
    return QStringLiteral("application/x-kinetra-palette-button");
}

QMimeData* PaletteMimeData(int index)
{
    auto* data = new QMimeData;
    data->setData(PaletteMimeType(), QByteArray::number(index));
    return data;
}

int PaletteIndexOf(const QMimeData* data)
{
    if (!data || !data->hasFormat(PaletteMimeType()))
        return -1;
    bool ok = false;
    const int index = data->data(PaletteMimeType()).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}
