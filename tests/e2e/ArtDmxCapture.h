#pragma once
// Receives the ArtDmx frames of a show on a loopback address and remembers when each came.
// Shared by the end-to-end test and the show benchmark.

#include <QByteArray>
#include <QString>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

struct TCapturedFrame
{
    double ms = 0;    // steady clock
    int universe = 0; // SubUni + 256 * Net
    std::array<uint8_t, 512> data{};
    // Channels 1-2 as one 16-bit value, low byte first.
    int wide(int channel = 1) const { return data[channel - 1] | data[channel] << 8; }
    bool allZero() const
    {
        for (uint8_t v : data)
            if (v)
                return false;
        return true;
    }
};

inline double SteadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

class TArtDmxCapture
{
public:
    TArtDmxCapture(const char* address, uint16_t port)
    {
        m_socket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        inet_pton(AF_INET, address, &at.sin_addr);
        m_bound = m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
        timeval wait{0, 20'000};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~TArtDmxCapture()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    TArtDmxCapture(const TArtDmxCapture&) = delete;
    TArtDmxCapture& operator=(const TArtDmxCapture&) = delete;

    bool Bound() const { return m_bound; }
    int Socket() const { return m_socket; }

    // Waits up to 20 ms for one datagram; keeps it when it is a full ArtDmx frame.
    void Poll()
    {
        uint8_t buffer[600];
        const ssize_t size = recv(m_socket, buffer, sizeof buffer, 0);
        if (size != 530 || std::memcmp(buffer, "Art-Net\0\x00\x50", 10) != 0)
            return;
        TCapturedFrame frame;
        frame.ms = SteadyMs();
        frame.universe = buffer[14] | buffer[15] << 8;
        std::memcpy(frame.data.data(), buffer + 18, 512);
        Frames.push_back(frame);
    }

    std::vector<TCapturedFrame> Frames;

private:
    int m_socket = -1;
    bool m_bound = false;
};

// A scenario whose channels 1-2 carry the film time in ms from 0 to lengthMs, over a film.
inline QByteArray FilmTimeScenario(const QString& film, int lengthMs)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?><Scenario><Title>Czas filmu</Title>"
               "<LeftFileName>%1</LeftFileName><TimeLinePanels><TimeLinePanel><Sections>"
               "<Section><StartPosition>0</StartPosition><EndPosition>%2</EndPosition>"
               "<DmxChannel>1</DmxChannel><DmxChannelWidth>2</DmxChannelWidth>"
               "<MaxValue>65535</MaxValue><OriginalLength>%2</OriginalLength><PointList>"
               "<Point><Position>0</Position><Value>0</Value></Point>"
               "<Point><Position>%2</Position><Value>%2</Value></Point>"
               "</PointList></Section></Sections></TimeLinePanel></TimeLinePanels></Scenario>")
        .arg(film)
        .arg(lengthMs)
        .toUtf8();
}

// The E1.31 data packets of a show: 638 bytes with the ACN packet identifier.
struct TSacnCaptured
{
    TCapturedFrame frame;
    int universe = 0;
    uint8_t sequence = 0;
    uint8_t priority = 0;
    bool terminated = false;
    std::array<uint8_t, 16> cid{};
    uint16_t sourcePort = 0;
};

class TSacnCapture
{
public:
    TSacnCapture(const char* address, uint16_t port) : m_frames(address, port) {}
    bool Bound() const { return m_frames.Bound(); }
    // Waits up to 20 ms for a datagram, then takes every one that is there.
    void Poll()
    {
        for (int flags = 0; take(flags); flags = MSG_DONTWAIT) {
        }
    }

    std::vector<TSacnCaptured> Packets;
    // The universe lists of the universe discovery packets (root vector 8).
    std::vector<std::vector<int>> Discoveries;

private:
    bool take(int flags)
    {
        uint8_t buffer[700];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t size = recvfrom(m_frames.Socket(), buffer, sizeof buffer, flags,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size < 0)
            return false;
        if (size < 120 || std::memcmp(buffer + 4, "ASC-E1.17\0\0\0", 12) != 0)
            return true;
        if (buffer[21] == 8) {
            std::vector<int> universes;
            for (ssize_t at = 120; at + 1 < size; at += 2)
                universes.push_back(buffer[at] << 8 | buffer[at + 1]);
            Discoveries.push_back(universes);
            return true;
        }
        if (size != 638)
            return true;
        TSacnCaptured packet;
        std::memcpy(packet.cid.data(), buffer + 22, 16);
        packet.sourcePort = ntohs(from.sin_port);
        packet.priority = buffer[108];
        packet.frame.ms = SteadyMs();
        std::memcpy(packet.frame.data.data(), buffer + 126, 512);
        packet.universe = buffer[113] << 8 | buffer[114];
        packet.sequence = buffer[111];
        packet.terminated = (buffer[112] & 0x40) != 0;
        Packets.push_back(packet);
        return true;
    }

    TArtDmxCapture m_frames; // the bound socket
};
