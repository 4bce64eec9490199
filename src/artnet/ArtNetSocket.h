#pragma once
// What the engine needs of its UDP socket: one socket shared by the sending worker and the
// receiving thread. TUdpEndpoint is the real one; tests put a fake in its place.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

struct TUdpDatagram
{
    uint32_t SourceAddress = 0; // IPv4, host byte order
    uint16_t SourcePort = 0;
    std::vector<uint8_t> Bytes;
};

class IArtNetSocket
{
public:
    virtual ~IArtNetSocket() = default;

    // The local port the socket is bound to; frames leave from it.
    virtual uint16_t LocalPort() const = 0;
    // Sends one datagram to host (a dotted address or a host name) on port. Throws
    // std::runtime_error with the reason when the host cannot be resolved or the send fails.
    virtual void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) = 0;
    // Sends one datagram to an IPv4 address (host byte order). Unlike SendTo it may be called
    // from the receiving thread while the worker sends (the real endpoint keeps no state for
    // it); this default, for test sockets, goes through SendTo.
    virtual void SendToAddress(std::span<const uint8_t> bytes, uint32_t address, uint16_t port)
    {
        SendTo(bytes,
               QStringLiteral("%1.%2.%3.%4")
                   .arg(address >> 24)
                   .arg((address >> 16) & 0xFF)
                   .arg((address >> 8) & 0xFF)
                   .arg(address & 0xFF),
               port);
    }
    // The same datagram to each address, in order; the real endpoint hands them to the
    // system in one call. Throws on the first that cannot be sent.
    virtual void SendToAddresses(std::span<const uint8_t> bytes,
                                 const std::vector<uint32_t>& addresses, uint16_t port)
    {
        for (const uint32_t address : addresses)
            SendToAddress(bytes, address, port);
    }
    // Blocks for the next datagram and fills out. Returns false once Shutdown was called;
    // throws std::runtime_error with the reason when waiting for datagrams fails.
    virtual bool Receive(TUdpDatagram& out) = 0;
    // Makes a blocked or later Receive return false. Safe from any thread.
    virtual void Shutdown() = 0;
    // Whether address belongs to this machine (loopback included).
    virtual bool IsLocalAddress(uint32_t address) = 0;
};
