#pragma once
// The scrolling container of the effect palette: its items flow in rows, left to right,
// wrapping at the right edge.

#include <QPointer>
#include <QScrollArea>
#include <vector>

class TBrevonItemsGroup : public QScrollArea
{
public:
    explicit TBrevonItemsGroup(QWidget* parent = nullptr);

    // Takes ownership: the item is re-parented onto the content and placed by Arrange.
    void AddItem(QWidget* item);
    std::vector<QWidget*> Items() const;
    void Clear();
    void Arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content = nullptr;
    std::vector<QPointer<QWidget>> m_items;
};
