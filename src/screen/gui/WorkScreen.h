#pragma once
// The elements on the work screen panel: builds one widget per element in creation order
// (loading icons and pictures, the placeholder for an image without one), keeps anchored
// elements at their distances when the panel is resized, refreshes the clocks at every turn
// of the second, and reports presses of buttons and images. The panel's own children (the
// close picture) stay in front of the elements.

#include "screen/ScreenElement.h"

#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

class TWorkScreen : public QObject
{
    Q_OBJECT
public:
    explicit TWorkScreen(QWidget* panel);
    ~TWorkScreen() override;

    // Replaces every element. The elements are placed for the panel's present size.
    void SetElements(const std::vector<TScreenElement>& elements);
    // The elements as they stand, with the widgets' present positions and sizes.
    std::vector<TScreenElement> Elements() const;
    int Count() const { return int(m_entries.size()); }
    QWidget* ElementWidget(int index) const { return m_entries[size_t(index)].widget; }
    QWidget* Panel() const { return m_panel; }

    // A button or an image was pressed with the mouse or the keyboard (ElementClick).
    std::function<void(const TScreenElement& element)> OnElementClick;

    // Brings every clock to the given time (the timer calls it with the present one).
    void RefreshClocks(const QDateTime& now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEntry
    {
        TScreenElement element;
        QWidget* widget = nullptr;
        QRect origin; // at m_origin
    };

    QWidget* createWidget(const TScreenElement& element, int index);
    void clear();
    void scheduleClockTick();

    QWidget* m_panel;
    std::vector<TEntry> m_entries;
    QSize m_origin;
    QTimer m_clockTimer;
};
