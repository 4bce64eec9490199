#pragma once
// The Art-Net nodes that answered our polls, for sending each frame to the nodes that output
// our universe instead of broadcasting it. A node is known by its address and bind index (a
// node with more than four ports answers once per group of ports). A node that has not
// answered for one poll period plus the three seconds Art-Net gives a reply is dropped.
// Thread-safe: the receiving thread adds, the worker reads.

#include "artnet/ArtPollPacket.h"

#include <chrono>
#include <mutex>
#include <vector>

inline constexpr auto kArtPollPeriod = std::chrono::milliseconds(2500);
inline constexpr auto kArtNetNodeTimeout = kArtPollPeriod + std::chrono::seconds(3);

struct TArtNetNode
{
    uint32_t Address = 0; // where its frames go: the reply's IP field, else its source
    TArtPollReply Reply;
    std::chrono::steady_clock::time_point LastSeen{};
};

class TArtNetNodeList
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    // A reply heard from source at now.
    void Heard(const TArtPollReply& reply, uint32_t source, TTimePoint now);
    // The addresses of the nodes alive at now that output portAddress, each once, in the
    // order they were first heard. Drops the nodes that timed out.
    std::vector<uint32_t> Receivers(uint16_t portAddress, TTimePoint now);
    // Every node alive at now.
    std::vector<TArtNetNode> Nodes(TTimePoint now);

private:
    void dropExpired(TTimePoint now);

    std::mutex m_lock;
    std::vector<TArtNetNode> m_nodes;
};
