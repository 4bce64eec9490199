#pragma once
// Our UDP endpoint over POSIX sockets: one IPv4 socket bound to a port on all local addresses
// (or on one given address), broadcast allowed and SO_REUSEADDR set, so that a program bound
// to one address can share the port with other Art-Net software on this machine that also
// sets it. Datagrams leave from the bound port. Receive blocks in poll() on the sockets and an
// eventfd that Shutdown signals, so a stop never waits for a datagram.
//
// A socket bound to one address hears only unicast to it, so beside it the endpoint listens on
// the broadcasts of that address's network: its directed broadcast (from the netmask, e.g.
// 192.0.2.255 or 127.255.255.255) and 255.255.255.255 as it arrives on that address's
// interface (IP_PKTINFO tells which). Unicast to other addresses stays with the programs
// bound there. Sent from a bound address, 255.255.255.255 goes out as the directed broadcast
// of the bound network: the same hosts, and on the bound interface rather than the default
// route's.

#include "artnet/ArtNetSocket.h"

#include <QString>
#include <array>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <vector>

class TUdpEndpoint : public IArtNetSocket
{
public:
    // Throws std::runtime_error with the reason when the socket cannot be set up (the port
    // is in use, the bind address is not of this machine or cannot be resolved).
    explicit TUdpEndpoint(uint16_t port, const QString& bindAddress = QString());
    ~TUdpEndpoint() override;
    TUdpEndpoint(const TUdpEndpoint&) = delete;
    TUdpEndpoint& operator=(const TUdpEndpoint&) = delete;

    uint16_t LocalPort() const override { return m_port; }
    void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) override;
    void SendToAddress(std::span<const uint8_t> bytes, uint32_t address, uint16_t port) override;
    void SendToAddresses(std::span<const uint8_t> bytes, const std::vector<uint32_t>& addresses,
                         uint16_t port) override;
    bool Receive(TUdpDatagram& out) override;
    void Shutdown() override;
    bool IsLocalAddress(uint32_t address) override;

    // A dotted address or a host name as an IPv4 address in host byte order. Throws
    // std::runtime_error when it cannot be resolved.
    static uint32_t ResolveIpv4(const QString& host);
    static QString AddressText(uint32_t address);
    // The address of this machine that datagrams to peer leave from (0 when there is no
    // route to it).
    static uint32_t LocalAddressTowards(uint32_t peer);
    // The hardware address of the interface that holds address (zeros for none, and for
    // loopback).
    static std::array<uint8_t, 6> MacAddressOf(uint32_t address);
    // The directed broadcast address of the network of local address (0 when address is not
    // of this machine or its network has none, as a /32 or /31).
    static uint32_t DirectedBroadcastOf(uint32_t address);
    // Whether another socket of this machine holds port on some address (bound before us;
    // a program that did not allow sharing would have kept us from binding at all).
    static bool IsPortTaken(uint16_t port);

private:
    void closeAll();
    void refreshLocalAddresses();
    void listenToBroadcasts(uint32_t local);
    uint32_t outgoing(uint32_t address) const;
    bool readDatagram(int fd, bool limited, TUdpDatagram& out);

    int m_socket = -1;
    int m_directed = -1; // bound to the directed broadcast of the bound address's network
    int m_limited = -1;  // bound to 255.255.255.255, for m_interface only
    int m_wake = -1;
    uint16_t m_port = 0;
    uint32_t m_directedAddress = 0;
    int m_interface = 0;

    // The sending worker's last resolved destination.
    QString m_lastHost;
    sockaddr_in m_lastDestination{};

    std::mutex m_localLock;
    std::vector<uint32_t> m_localAddresses;
    std::chrono::steady_clock::time_point m_localRefreshed{};
};
