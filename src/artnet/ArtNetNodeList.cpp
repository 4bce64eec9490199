#include "artnet/ArtNetNodeList.h"

#include <algorithm>

namespace {

bool SamePorts(const TArtPollReply& a, const TArtPollReply& b)
{
    return std::equal(a.Ports.begin(), a.Ports.end(), b.Ports.begin(), b.Ports.end(),
                      [](const TArtPollReply::TPort& x, const TArtPollReply::TPort& y) {
                          return x.Output == y.Output && x.OutputAddress == y.OutputAddress;
                      });
}

} // namespace

bool TArtNetNodeList::Heard(const TArtPollReply& reply, uint32_t source, TTimePoint now)
{
    std::lock_guard guard(m_lock);
    if (reply.Address != 0 && reply.Address != source) {
        ++m_refused;
        return false;
    }
    for (TArtNetNode& node : m_nodes) {
        if (node.Address == source && node.Reply.BindIndex == reply.BindIndex) {
            if (!SamePorts(node.Reply, reply))
                ++m_changes;
            node.Reply = reply;
            node.LastSeen = now;
            return true;
        }
    }
    dropExpired(now);
    if (m_nodes.size() >= kArtNetNodeLimit) {
        ++m_refused;
        return false;
    }
    m_nodes.push_back({source, reply, now});
    ++m_changes;
    return true;
}

void TArtNetNodeList::dropExpired(TTimePoint now)
{
    if (std::erase_if(m_nodes, [&](const TArtNetNode& node) {
            return now - node.LastSeen > kArtNetNodeTimeout;
        }) > 0)
        ++m_changes;
}

std::vector<uint32_t> TArtNetNodeList::Receivers(uint16_t portAddress, TTimePoint now)
{
    std::lock_guard guard(m_lock);
    dropExpired(now);
    if (m_receiversAt == m_changes && m_receiversUniverse == portAddress)
        return m_receivers;
    m_receivers.clear();
    for (const TArtNetNode& node : m_nodes) {
        if (node.Reply.OutputsTo(portAddress) &&
            std::find(m_receivers.begin(), m_receivers.end(), node.Address) == m_receivers.end())
            m_receivers.push_back(node.Address);
    }
    m_receiversAt = m_changes;
    m_receiversUniverse = portAddress;
    return m_receivers;
}

std::vector<TArtNetNode> TArtNetNodeList::Nodes(TTimePoint now)
{
    std::lock_guard guard(m_lock);
    dropExpired(now);
    return m_nodes;
}

uint64_t TArtNetNodeList::Refused() const
{
    std::lock_guard guard(m_lock);
    return m_refused;
}
