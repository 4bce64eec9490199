#include "screen/gui/SampleDrag.h"

#include <QAbstractButton>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

QMimeData* ScreenSampleMimeData(TScreenElementKind kind)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(kScreenSampleMimeType), ScreenElementKindName(kind));
    return data;
}

std::optional<TScreenElementKind> ScreenSampleKind(const QMimeData* data)
{
    TScreenElementKind kind;
    if (data && data->hasFormat(QLatin1String(kScreenSampleMimeType)) &&
        ScreenElementKindFromName(
            QString::fromLatin1(data->data(QLatin1String(kScreenSampleMimeType))), kind))
        return kind;
    return std::nullopt;
}

TSampleDrag::TSampleDrag(QWidget* sample, TScreenElementKind kind)
    : QObject(sample), m_sample(sample), m_kind(kind)
{
    m_sample->installEventFilter(this);
    m_sample->setCursor(Qt::OpenHandCursor);
}

bool TSampleDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_sample)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            startDrag();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true; // the sample is no button while it is a sample
    default:
        return false;
    }
}

void TSampleDrag::startDrag()
{
    ++m_drags;
    // The element lands with its top-left corner on the drop point, so the picture hangs
    // from the pointer by that corner.
    auto* drag = new QDrag(m_sample);
    drag->setMimeData(ScreenSampleMimeData(m_kind));
    drag->setPixmap(m_sample->grab());
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (auto* button = qobject_cast<QAbstractButton*>(m_sample))
        button->setDown(false);
    m_sample->update();
}
