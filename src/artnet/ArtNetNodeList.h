#pragma once
// The Art-Net nodes that answered our polls, for sending each frame to the nodes that output
// our universe instead of broadcasting it. A node is known by its address and bind index (a
// node with more than four ports answers once per group of ports). A node that has not
// answered for one poll period plus the three seconds Art-Net gives a reply is dropped.
//
// Only a reply that comes from the address it names (or names none) is believed: anyone can
// send a reply naming another machine, which would turn every frame into traffic toward it.
// The list holds at most kArtNetNodeLimit nodes; a new node beyond them is refused (and
// counted) until one drops out, so a frame never goes to more than that many nodes.
// Thread-safe: the receiving thread adds, the worker reads.

#include "artnet/ArtPollPacket.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

inline constexpr auto kArtPollPeriod = std::chrono::milliseconds(2500);
inline constexpr auto kArtNetNodeTimeout = kArtPollPeriod + std::chrono::seconds(3);
inline constexpr size_t kArtNetNodeLimit = 64;

struct TArtNetNode
{
    uint32_t Address = 0; // where its frames go: the reply's source
    TArtPollReply Reply;
    std::chrono::steady_clock::time_point LastSeen{};
};

class TArtNetNodeList
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    // A reply heard from source at now; whether it was believed and kept.
    bool Heard(const TArtPollReply& reply, uint32_t source, TTimePoint now);
    // The addresses of the nodes alive at now that output portAddress, each once, in the
    // order they were first heard; at most kArtNetNodeLimit. Drops the nodes that timed out.
    // Worked out again only when the list or the universe changed.
    std::vector<uint32_t> Receivers(uint16_t portAddress, TTimePoint now);
    // Every node alive at now.
    std::vector<TArtNetNode> Nodes(TTimePoint now);
    // Replies not believed or beyond the limit, since the start.
    uint64_t Refused() const;

private:
    void dropExpired(TTimePoint now);

    mutable std::mutex m_lock;
    std::vector<TArtNetNode> m_nodes;
    uint64_t m_refused = 0;
    uint64_t m_changes = 1; // counts every change of who outputs what
    uint64_t m_receiversAt = 0;
    uint16_t m_receiversUniverse = 0;
    std::vector<uint32_t> m_receivers;
};
