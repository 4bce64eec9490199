#include "artnet/UdpEndpoint.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Larger than any ArtDmx frame; a longer datagram is cut here (its extra bytes are not
// channels anyone binds a trigger to).
constexpr size_t kReceiveBufferSize = 2048;
constexpr auto kLocalRefreshPeriod = std::chrono::seconds(1);
constexpr uint16_t kDiscardPort = 9; // any port does for picking a route
// Room for a burst of input while the receiving thread is descheduled: about 200 ms of
// 20,000 datagrams a second. The kernel caps the request at net.core.rmem_max, which is fine:
// the default is then kept or raised as far as allowed.
constexpr int kSocketReceiveBuffer = 4 * 1024 * 1024;

[[noreturn]] void ThrowErrno(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

sockaddr_in MakeAddress(uint32_t address, uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(address);
    a.sin_port = htons(port);
    return a;
}

uint32_t Ipv4Of(const sockaddr* address)
{
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

struct TNetwork
{
    uint32_t Broadcast = 0;
    int Interface = 0;
};

// The network of a local address: of the interface address itself, else of the interface
// whose network holds it (as 127.0.0.2 is local through lo's 127.0.0.1/8).
std::optional<TNetwork> NetworkOf(uint32_t address)
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return std::nullopt;
    std::optional<TNetwork> exact;
    std::optional<TNetwork> holding;
    for (const ifaddrs* i = list; i && !exact; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !i->ifa_netmask)
            continue;
        const uint32_t own = Ipv4Of(i->ifa_addr);
        const uint32_t mask = Ipv4Of(i->ifa_netmask);
        if (own != address && (own & mask) != (address & mask))
            continue;
        const bool hasBroadcast = mask < 0xFFFFFFFEu; // a /31 or /32 has none
        const TNetwork network{hasBroadcast ? (address | ~mask) : 0,
                               static_cast<int>(::if_nametoindex(i->ifa_name))};
        (own == address ? exact : holding) = network;
    }
    ::freeifaddrs(list);
    return exact ? exact : holding;
}

} // namespace

TUdpEndpoint::TUdpEndpoint(uint16_t port, const QString& bindAddress)
{
    const QString bindText = bindAddress.trimmed();
    const uint32_t local = bindText.isEmpty() ? INADDR_ANY : ResolveIpv4(bindText);
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        ThrowErrno("socket");
    const int on = 1;
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0 || ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
        ::setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0) {
        const int error = errno;
        closeAll();
        errno = error;
        ThrowErrno("socket options");
    }
    ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &kSocketReceiveBuffer,
                 sizeof(kSocketReceiveBuffer));
    const sockaddr_in address = MakeAddress(local, port);
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        closeAll();
        errno = error;
        ThrowErrno("bind " + AddressText(local).toStdString() + ":" + std::to_string(port));
    }
    if (local != INADDR_ANY) {
        // sACN multicast leaves from the bound address's interface, not the default route's.
        in_addr interfaceAddress{};
        interfaceAddress.s_addr = htonl(local);
        ::setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_IF, &interfaceAddress,
                     sizeof(interfaceAddress));
    }
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&bound), &length);
    m_port = ntohs(bound.sin_port);
    if (local != INADDR_ANY)
        listenToBroadcasts(local);
    refreshLocalAddresses();
}

void TUdpEndpoint::listenToBroadcasts(uint32_t local)
{
    const std::optional<TNetwork> network = NetworkOf(local);
    if (!network)
        return; // a name for an address of this machine that getifaddrs does not list
    m_interface = network->Interface;
    m_directedAddress = network->Broadcast;
    const auto listen = [this](uint32_t address, bool packetInfo) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        const sockaddr_in at = MakeAddress(address, m_port);
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
            (packetInfo && ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof(on)) != 0) ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof(at)) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            closeAll();
            errno = error;
            ThrowErrno("bind " + AddressText(address).toStdString() + ":" + std::to_string(m_port));
        }
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kSocketReceiveBuffer,
                     sizeof(kSocketReceiveBuffer));
        return fd;
    };
    if (m_directedAddress != 0)
        m_directed = listen(m_directedAddress, false);
    m_limited = listen(INADDR_BROADCAST, true);
}

uint32_t TUdpEndpoint::DirectedBroadcastOf(uint32_t address)
{
    const std::optional<TNetwork> network = NetworkOf(address);
    return network ? network->Broadcast : 0;
}

uint32_t TUdpEndpoint::outgoing(uint32_t address) const
{
    return address == INADDR_BROADCAST && m_directedAddress != 0 ? m_directedAddress : address;
}

TUdpEndpoint::~TUdpEndpoint()
{
    closeAll();
}

void TUdpEndpoint::closeAll()
{
    for (int* fd : {&m_socket, &m_directed, &m_limited, &m_wake}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

uint32_t TUdpEndpoint::ResolveIpv4(const QString& host)
{
    const std::string text = host.trimmed().toStdString();
    in_addr numeric{};
    if (::inet_pton(AF_INET, text.c_str(), &numeric) == 1)
        return ntohl(numeric.s_addr);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(text.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found)
        throw std::runtime_error("cannot resolve \"" + text + "\": " + ::gai_strerror(rc));
    const uint32_t address =
        ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(found);
    return address;
}

QString TUdpEndpoint::AddressText(uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

void TUdpEndpoint::SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port)
{
    // Only a successful resolution is kept, so a name that failed is tried again next time.
    if (host != m_lastHost || ntohs(m_lastDestination.sin_port) != port) {
        m_lastDestination = MakeAddress(outgoing(ResolveIpv4(host)), port);
        m_lastHost = host;
    }
    const ssize_t sent =
        ::sendto(m_socket, bytes.data(), bytes.size(), 0,
                 reinterpret_cast<const sockaddr*>(&m_lastDestination), sizeof(m_lastDestination));
    if (sent < 0)
        ThrowErrno("send to " + host.toStdString() + ":" + std::to_string(port));
}

void TUdpEndpoint::SendToAddress(std::span<const uint8_t> bytes, uint32_t address, uint16_t port)
{
    const sockaddr_in destination = MakeAddress(outgoing(address), port);
    if (::sendto(m_socket, bytes.data(), bytes.size(), 0,
                 reinterpret_cast<const sockaddr*>(&destination), sizeof(destination)) < 0)
        ThrowErrno("send to " + AddressText(address).toStdString() + ":" + std::to_string(port));
}

void TUdpEndpoint::SendToAddresses(std::span<const uint8_t> bytes,
                                   const std::vector<uint32_t>& addresses, uint16_t port)
{
    std::vector<sockaddr_in> destinations;
    destinations.reserve(addresses.size());
    for (const uint32_t address : addresses)
        destinations.push_back(MakeAddress(outgoing(address), port));
    iovec data{const_cast<uint8_t*>(bytes.data()), bytes.size()};
    std::vector<mmsghdr> messages(addresses.size());
    for (size_t i = 0; i < messages.size(); ++i) {
        messages[i].msg_hdr.msg_name = &destinations[i];
        messages[i].msg_hdr.msg_namelen = sizeof(sockaddr_in);
        messages[i].msg_hdr.msg_iov = &data;
        messages[i].msg_hdr.msg_iovlen = 1;
    }
    // One call sends as many as it can; a datagram it stopped at is tried alone to get its
    // error.
    size_t sent = 0;
    while (sent < messages.size()) {
        const int n = ::sendmmsg(m_socket, messages.data() + sent,
                                 static_cast<unsigned>(messages.size() - sent), 0);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        SendToAddress(bytes, addresses[sent], port);
        ++sent;
    }
}

uint32_t TUdpEndpoint::LocalAddressTowards(uint32_t peer)
{
    // Connecting a datagram socket sends nothing; it only picks the route and the source.
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return 0;
    const sockaddr_in to = MakeAddress(peer, kDiscardPort);
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    uint32_t address = 0;
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length) == 0)
        address = ntohl(local.sin_addr.s_addr);
    ::close(probe);
    return address;
}

std::array<uint8_t, 6> TUdpEndpoint::MacAddressOf(uint32_t address)
{
    std::array<uint8_t, 6> mac{};
    ifaddrs* list = nullptr;
    if (address == 0 || ::getifaddrs(&list) != 0)
        return mac;
    std::string name;
    for (const ifaddrs* i = list; i && name.empty(); i = i->ifa_next) {
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET &&
            ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr) == address)
            name = i->ifa_name;
    }
    for (const ifaddrs* i = list; i && !name.empty(); i = i->ifa_next) {
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_PACKET && name == i->ifa_name) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(i->ifa_addr);
            if (link->sll_halen == mac.size())
                std::copy(link->sll_addr, link->sll_addr + mac.size(), mac.begin());
            break;
        }
    }
    ::freeifaddrs(list);
    return mac;
}

bool TUdpEndpoint::IsPortTaken(uint16_t port)
{
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const sockaddr_in any = MakeAddress(INADDR_ANY, port);
    const bool taken = ::bind(probe, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0 &&
                       errno == EADDRINUSE;
    ::close(probe);
    return taken;
}

bool TUdpEndpoint::Receive(TUdpDatagram& out)
{
    for (;;) {
        pollfd fds[4] = {{m_wake, POLLIN, 0},
                         {m_socket, POLLIN, 0},
                         {m_directed, POLLIN, 0},
                         {m_limited, POLLIN, 0}}; // a negative fd is left out by poll()
        if (::poll(fds, 4, -1) < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("wait for datagrams");
        }
        if (fds[0].revents != 0)
            return false;
        bool errorOnly = true;
        for (int i = 1; i < 4; ++i) {
            if (fds[i].revents == 0)
                continue;
            if (readDatagram(fds[i].fd, i == 3, out))
                return true;
            errorOnly = errorOnly && errno != EAGAIN && errno != EINTR;
        }
        // A pending error or a spurious wake-up: nothing to deliver, wait again. A short
        // pause keeps a persistent error from spinning.
        if (errorOnly)
            ::poll(fds, 1, 1);
    }
}

// One datagram from fd, if one is there (false otherwise, errno telling why; 0 for a limited
// broadcast that came in on another interface).
bool TUdpEndpoint::readDatagram(int fd, bool limited, TUdpDatagram& out)
{
    out.Bytes.resize(kReceiveBufferSize);
    sockaddr_in from{};
    iovec data{out.Bytes.data(), out.Bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof(from);
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    const ssize_t n = ::recvmsg(fd, &message, MSG_DONTWAIT);
    if (n < 0)
        return false;
    if (limited) {
        int arrivedOn = 0;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
                arrivedOn = reinterpret_cast<const in_pktinfo*>(CMSG_DATA(c))->ipi_ifindex;
        }
        if (arrivedOn != m_interface) {
            errno = 0;
            return false;
        }
    }
    out.Bytes.resize(static_cast<size_t>(n));
    out.SourceAddress = ntohl(from.sin_addr.s_addr);
    out.SourcePort = ntohs(from.sin_port);
    return true;
}

void TUdpEndpoint::Shutdown()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t rc = ::write(m_wake, &one, sizeof(one));
}

bool TUdpEndpoint::IsLocalAddress(uint32_t address)
{
    if ((address >> 24) == 127)
        return true;
    std::lock_guard guard(m_localLock);
    if (std::find(m_localAddresses.begin(), m_localAddresses.end(), address) !=
        m_localAddresses.end())
        return true;
    // An address may have been added since the last look (a cable plugged in, DHCP).
    if (std::chrono::steady_clock::now() - m_localRefreshed < kLocalRefreshPeriod)
        return false;
    refreshLocalAddresses();
    return std::find(m_localAddresses.begin(), m_localAddresses.end(), address) !=
           m_localAddresses.end();
}

void TUdpEndpoint::refreshLocalAddresses()
{
    m_localRefreshed = std::chrono::steady_clock::now();
    m_localAddresses.clear();
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET)
            m_localAddresses.push_back(
                ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr));
    }
    ::freeifaddrs(list);
}
