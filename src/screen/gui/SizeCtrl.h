#pragma once
// The move/resize overlay of the screen editor (SizeCtrl1). Switched on, it lies over the
// screen panel, in front of the elements and behind the panel's own parts (the close picture,
// the editor panel: every sibling whose Tag is not 0), and takes the mouse: a click selects
// the registered control under it (Shift or Ctrl adds or removes), a drag moves the selected
// controls or, on a handle, sizes them together, all on a 10 px grid; the arrow keys move
// the selection by one grid step. A right click on a control opens PopupMenu1 ("Właściwości",
// "Usuń") and records the mouse position, which SelectedControlAt then answers for. Each
// selected control shows eight navy handles (grey while the overlay is disabled), child
// widgets with accessible names. Switched off, it is hidden and the screen works as usual;
// registrations stay.

#include "screen/DesignerRegistry.h"
#include "screen/SizeHandles.h"

#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QMenu;

// The designer's Tag of a widget (its "Tag" property, 0 when unset).
int ControlTag(const QWidget* widget);
void SetControlTag(QWidget* widget, int tag);

class TSizeCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit TSizeCtrl(QWidget* panel);

    void SetOn(bool on);
    bool IsOn() const { return m_on; }

    bool RegisterControl(QWidget* control);
    void UnregisterControl(QWidget* control);
    bool IsRegistered(const QWidget* control) const;
    std::vector<QWidget*> RegisteredControls() const;
    // Unregisters everything inside the panel, then registers each control of Tag 0,
    // descending into registered containers.
    void RegisterPanelControls();

    void Select(QWidget* control); // alone; nullptr clears
    std::vector<QWidget*> Selected() const;
    // The topmost selected control under a point of the screen (global coordinates).
    QWidget* SelectedControlAt(QPoint globalPos) const;

    QMenu* PopupMenu() const { return m_popupMenu; }
    QAction* PropertiesAction() const { return m_properties; }
    QAction* DeleteAction() const { return m_delete; }
    // Where the mouse was when the context menu last opened (global coordinates).
    QPoint MenuPosition() const { return m_menuPosition; }
    // Opens the context menu at a global position, as a right click there does.
    void ShowPopupMenu(QPoint globalPos);

    // The controls were moved or sized by the mouse or the keyboard.
    std::function<void(const std::vector<QWidget*>& controls)> OnControlsChanged;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control's id is its object's address, so a control being destroyed (no longer a
    // widget) is still found by it.
    static TControlId idOf(const QObject* control) { return TControlId(control); }
    QWidget* widgetOf(TControlId id) const;
    std::vector<TPlacedControl> placedControls() const;
    std::vector<QRect> selectedRects() const;
    void applyRects(const std::vector<QRect>& rects);
    void keepInFront();
    void syncHandles();
    void forget(QObject* control);
    void updateCursor(QPoint p);

    QWidget* m_panel;
    bool m_on = false;
    TDesignerRegistry m_registry;
    TDesignerSelection m_selection;
    std::vector<QWidget*> m_handles; // eight per selected control
    QMenu* m_popupMenu;
    QAction* m_properties;
    QAction* m_delete;
    QPoint m_menuPosition;

    // The drag under way.
    TSizeHandle m_grabbed = TSizeHandle::None;
    QPoint m_pressPos;
    std::vector<QRect> m_startRects;
    bool m_moved = false;
};
