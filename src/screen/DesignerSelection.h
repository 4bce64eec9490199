#pragma once
// Which registered controls the designer has selected. A plain click selects the control
// alone (a click on an already selected one keeps the selection, so the group can be dragged);
// Shift or Ctrl adds an unselected control and removes a selected one; a click on empty
// screen clears the selection (with Shift or Ctrl it leaves it). Controls are named by an
// opaque non-zero id; 0 is no control.

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

using TControlId = std::uintptr_t;

struct TPlacedControl
{
    TControlId Id = 0;
    QRect Rect; // in the screen panel's coordinates
};

class TDesignerSelection
{
public:
    // A left press on control (0: empty screen), additive with Shift or Ctrl held.
    void Click(TControlId control, bool additive);
    void Select(TControlId control); // alone
    void Remove(TControlId control);
    void Clear() { m_selected.clear(); }

    bool IsSelected(TControlId control) const;
    bool IsEmpty() const { return m_selected.empty(); }
    // In the order they were selected.
    const std::vector<TControlId>& Selected() const { return m_selected; }

private:
    std::vector<TControlId> m_selected;
};

// The topmost control whose rectangle holds p; controls are listed bottom to top (creation
// order). 0 when there is none.
TControlId ControlAt(const std::vector<TPlacedControl>& controls, QPoint p);
// The same among the selected controls only.
TControlId SelectedControlAt(const std::vector<TPlacedControl>& controls,
                             const TDesignerSelection& selection, QPoint p);
