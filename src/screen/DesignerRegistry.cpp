#include "screen/DesignerRegistry.h"

#include <algorithm>

bool TDesignerRegistry::Register(TControlId control)
{
    if (control == 0 || IsRegistered(control))
        return false;
    m_registered.push_back(control);
    return true;
}

void TDesignerRegistry::Unregister(TControlId control)
{
    m_registered.erase(std::remove(m_registered.begin(), m_registered.end(), control),
                       m_registered.end());
}

bool TDesignerRegistry::IsRegistered(TControlId control) const
{
    return std::find(m_registered.begin(), m_registered.end(), control) != m_registered.end();
}

void TDesignerRegistry::RegisterForEditing(const std::vector<TControlNode>& panelChildren)
{
    unregisterAll(panelChildren);
    registerTagZero(panelChildren);
}

void TDesignerRegistry::unregisterAll(const std::vector<TControlNode>& nodes)
{
    for (const TControlNode& node : nodes) {
        Unregister(node.Id);
        unregisterAll(node.Children);
    }
}

void TDesignerRegistry::registerTagZero(const std::vector<TControlNode>& nodes)
{
    for (const TControlNode& node : nodes) {
        if (node.Tag != 0)
            continue;
        Register(node.Id);
        registerTagZero(node.Children);
    }
}
