#include "artnet/ArtNetNodeList.h"

#include <algorithm>

void TArtNetNodeList::Heard(const TArtPollReply& reply, uint32_t source, TTimePoint now)
{
    const uint32_t address = reply.Address != 0 ? reply.Address : source;
    std::lock_guard guard(m_lock);
    for (TArtNetNode& node : m_nodes) {
        if (node.Address == address && node.Reply.BindIndex == reply.BindIndex) {
            node.Reply = reply;
            node.LastSeen = now;
            return;
        }
    }
    m_nodes.push_back({address, reply, now});
}

void TArtNetNodeList::dropExpired(TTimePoint now)
{
    std::erase_if(
        m_nodes, [&](const TArtNetNode& node) { return now - node.LastSeen > kArtNetNodeTimeout; });
}

std::vector<uint32_t> TArtNetNodeList::Receivers(uint16_t portAddress, TTimePoint now)
{
    std::lock_guard guard(m_lock);
    dropExpired(now);
    std::vector<uint32_t> addresses;
    for (const TArtNetNode& node : m_nodes) {
        if (node.Reply.OutputsTo(portAddress) &&
            std::find(addresses.begin(), addresses.end(), node.Address) == addresses.end())
            addresses.push_back(node.Address);
    }
    return addresses;
}

std::vector<TArtNetNode> TArtNetNodeList::Nodes(TTimePoint now)
{
    std::lock_guard guard(m_lock);
    dropExpired(now);
    return m_nodes;
}
