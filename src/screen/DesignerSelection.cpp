#include "screen/DesignerSelection.h"

#include <algorithm>

void TDesignerSelection::Click(TControlId control, bool additive)
{
    if (control == 0) {
        if (!additive)
            Clear();
    } else if (additive) {
        if (IsSelected(control))
            Remove(control);
        else
            m_selected.push_back(control);
    } else if (!IsSelected(control)) {
        Select(control);
    }
}

void TDesignerSelection::Select(TControlId control)
{
    m_selected.clear();
    if (control != 0)
        m_selected.push_back(control);
}

void TDesignerSelection::Remove(TControlId control)
{
    m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), control), m_selected.end());
}

bool TDesignerSelection::IsSelected(TControlId control) const
{
    return control != 0 &&
           std::find(m_selected.begin(), m_selected.end(), control) != m_selected.end();
}

namespace {

template <typename TFilter>
TControlId topmostAt(const std::vector<TPlacedControl>& controls, QPoint p, TFilter take)
{
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (it->Rect.contains(p) && take(it->Id))
            return it->Id;
    }
    return 0;
}

} // namespace

TControlId ControlAt(const std::vector<TPlacedControl>& controls, QPoint p)
{
    return topmostAt(controls, p, [](TControlId) { return true; });
}

TControlId SelectedControlAt(const std::vector<TPlacedControl>& controls,
                             const TDesignerSelection& selection, QPoint p)
{
    return topmostAt(controls, p, [&](TControlId id) { return selection.IsSelected(id); });
}
