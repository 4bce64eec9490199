#include "artnet/DmxDestinationList.h"

#include "artnet/ArtNetFailure.h"
#include "artnet/UdpEndpoint.h"

TDmxDestinationList::TDmxDestinationList(QStringList names)
    : m_names(std::move(names)), m_addresses(static_cast<size_t>(m_names.size()))
{
}

std::vector<uint32_t>
TDmxDestinationList::Resolved(const std::function<void(const QString&)>& failed)
{
    std::vector<uint32_t> addresses;
    for (size_t i = 0; i < m_addresses.size(); ++i) {
        if (!m_addresses[i]) {
            try {
                m_addresses[i] = TUdpEndpoint::ResolveIpv4(m_names[static_cast<int>(i)]);
            } catch (...) {
                failed(CurrentFailureText());
                continue;
            }
        }
        addresses.push_back(*m_addresses[i]);
    }
    return addresses;
}
