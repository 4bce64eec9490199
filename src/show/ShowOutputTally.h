#pragma once
// What a show's output sent, counted at its socket: the DMX frames (ArtDmx and sACN data
// packets; a frame sent to several addresses at once counts once) that left, and the
// distinct reasons of the sends that failed. Polls, their replies and sACN discovery pass
// uncounted. Counted on the engine's threads, read on any.

#include "artnet/ArtNetSocket.h"

#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class TShowOutputTally : public std::enable_shared_from_this<TShowOutputTally>
{
public:
    // A socket that passes everything to inner and counts into this tally; it keeps the
    // tally alive.
    std::unique_ptr<IArtNetSocket> Counting(std::unique_ptr<IArtNetSocket> inner);

    uint64_t FramesSent() const { return m_sent.load(); }
    QStringList Failures() const;

    void CountSent(std::span<const uint8_t> datagram);
    void CountFailure(std::span<const uint8_t> datagram, const QString& reason);

private:
    std::atomic<uint64_t> m_sent{0};
    mutable std::mutex m_lock;
    QStringList m_failures;
};
