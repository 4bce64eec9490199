#pragma once
// Which HTTP connections to drop, the rules without sockets: each connection has limitMs from
// its opening, or from its last answer, to complete a request (headers and body), so a client
// that trickles its bytes or sends none holds a connection no longer than that; and beyond
// maxOpen connections the one that has waited longest for its request makes room for the
// new, so a thousand stalled clients never shut out a real one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class TConnectionDeadlines
{
public:
    using TId = std::uintptr_t;

    TConnectionDeadlines(int64_t limitMs, size_t maxOpen);

    // The connection to drop for this one, when there are too many.
    std::optional<TId> Opened(TId id, int64_t nowMs);
    // A request has come whole: its time starts again.
    void Answered(TId id, int64_t nowMs);
    // Closed, or handed over to another server: no limit of ours any more.
    void Forget(TId id);
    // The connections past their time, forgotten here as they are returned.
    std::vector<TId> Expired(int64_t nowMs);
    size_t Open() const { return m_since.size(); }

private:
    int64_t m_limitMs;
    size_t m_maxOpen;
    std::unordered_map<TId, int64_t> m_since;
};
