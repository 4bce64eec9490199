#include "timeline/gui/BrevonItemsGroup.h"

#include "timeline/ContainerLayout.h"

#include <QResizeEvent>

TBrevonItemsGroup::TBrevonItemsGroup(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("BrevonItemsGroup"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("BrevonItemsGroupContent"));
    setWidget(m_content);
}

void TBrevonItemsGroup::AddItem(QWidget* item)
{
    item->setParent(m_content);
    m_items.emplace_back(item);
    item->show();
}

std::vector<QWidget*> TBrevonItemsGroup::Items() const
{
    std::vector<QWidget*> items;
    for (const QPointer<QWidget>& i : m_items) {
        if (i)
            items.push_back(i);
    }
    return items;
}

void TBrevonItemsGroup::Clear()
{
    for (QWidget* i : Items())
        delete i;
    m_items.clear();
    Arrange();
}

void TBrevonItemsGroup::Arrange()
{
    std::erase_if(m_items, [](const QPointer<QWidget>& i) { return i.isNull(); });
    const std::vector<QWidget*> items = Items();
    std::vector<QSize> sizes;
    for (QWidget* i : items)
        sizes.push_back(i->size());
    const std::vector<QPoint> positions = FlowPositions(sizes, width());
    int bottom = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->move(positions[i]);
        bottom = std::max(bottom, positions[i].y() + sizes[i].height() + kContainerGap);
    }
    m_content->resize(std::max(viewport()->width(), 1), std::max(bottom, viewport()->height()));
}

void TBrevonItemsGroup::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Arrange();
}
