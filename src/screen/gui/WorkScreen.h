#pragma once
// The elements on the work screen panel: builds one widget per element in creation order
// (loading icons and pictures, the placeholder for an image without one), keeps anchored
// elements at their distances when the panel is resized, refreshes the clocks at every turn
// of the second, and reports presses of buttons and images. The panel's own children (the
// close picture, the screen editor) stay in front of the elements. The screen editor adds,
// removes and rebuilds elements and hands back the places it moved them to.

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
    TScreenElement Element(int index) const;
    int Count() const { return int(m_entries.size()); }
    QWidget* ElementWidget(int index) const { return m_entries[size_t(index)].widget; }
    // The element's index in creation order, −1 for a widget that is no element.
    int IndexOf(const QWidget* widget) const;

    // Editing. A new element goes last in creation order, in front of the other elements;
    // its widget is returned.
    QWidget* AddElement(const TScreenElement& element);
    // Destroys the element's widget.
    void RemoveElement(QWidget* widget);
    // Rebuilds the element's widget from element (after its properties changed), in the same
    // place in creation and stacking order; the new widget, nullptr for no element. A picture
    // that cannot be decoded is not reported again: the property dialog has done that.
    QWidget* ReplaceElement(QWidget* widget, const TScreenElement& element);
    // The widget was moved or sized by hand: its geometry is the element's from now on, also
    // for its anchors when the panel is resized.
    void TakeGeometry(QWidget* widget);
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

    static TScreenElement current(const TEntry& entry);
    TEntry placed(const TScreenElement& element, bool reportPictures = true);
    QWidget* createWidget(const TScreenElement& element, bool reportPictures);
    void pressed(QWidget* widget);
    void raiseOwnChildren();
    void updateClockTimer();
    void rebase();
    void clear();
    void scheduleClockTick();

    QWidget* m_panel;
    std::vector<TEntry> m_entries;
    QSize m_origin;
    QTimer m_clockTimer;
};
