#pragma once
// The controls the designer may select, move and size. Opening the screen editor unregisters
// every control inside the screen panel, then registers each one whose Tag is 0, descending
// into registered containers only: the editor panel (Tag 1) and everything in it stay out.
// Registering is idempotent, so opening twice leaves every element registered once.

#include "screen/DesignerSelection.h"

#include <vector>

struct TControlNode
{
    TControlId Id = 0;
    int Tag = 0;
    std::vector<TControlNode> Children;
};

class TDesignerRegistry
{
public:
    // False when the control was registered already (or is 0).
    bool Register(TControlId control);
    void Unregister(TControlId control);
    bool IsRegistered(TControlId control) const;
    // In the order they were registered.
    const std::vector<TControlId>& Registered() const { return m_registered; }

    // The panel's children, recursively: the opening rule above.
    void RegisterForEditing(const std::vector<TControlNode>& panelChildren);

private:
    void unregisterAll(const std::vector<TControlNode>& nodes);
    void registerTagZero(const std::vector<TControlNode>& nodes);

    std::vector<TControlId> m_registered;
};
