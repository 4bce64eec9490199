/*
 * Checks the count of DMX frames sent during a show and the list of reasons why sends failed. The
 * tally wraps a socket, here a scripted one that either counts a datagram or throws, and the test
 * sends through the wrapper and compares what reached the inner socket with what was tallied.
 * Failures must be noted and still thrown on to the caller. The count belongs to the tally, not to
 * the socket, so it goes on when a socket is replaced.
 */
#include "show/ShowOutputTally.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/SacnPacket.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Fails every send while a reason is set; records how many datagrams reached it.
class TScriptedSocket : public IArtNetSocket
{
public:
    explicit TScriptedSocket(int& delivered, const QString& failure)
        : m_delivered(delivered), m_failure(failure)
    {
    }
    uint16_t LocalPort() const override { return 6454; }
    void SendTo(std::span<const uint8_t>, const QString&, uint16_t) override
    {
        if (!m_failure.isEmpty())
            throw std::runtime_error(m_failure.toStdString());
        ++m_delivered;
    }
    bool Receive(TUdpDatagram&) override { return false; }
    void Shutdown() override {}
    bool IsLocalAddress(uint32_t) override { return true; }

private:
    // Both are references because the socket is moved into the wrapper: the test can then only
    // steer and observe it through its own variables, which must outlive it.
    int& m_delivered;
    const QString& m_failure;
};

TEST(ShowOutputTally, CountsTheDmxFramesThatLeftAndEachReasonOnce)
{
    const auto tally = std::make_shared<TShowOutputTally>();
    int delivered = 0;
    QString failure;
    std::unique_ptr<IArtNetSocket> socket =
        tally->Counting(std::make_unique<TScriptedSocket>(delivered, failure));
    const TArtDmxBytes artDmx = BuildArtDmxFrame(0, TDmxFrame{});
    const TSacnBytes sacn = BuildSacnDataPacket(TSacnFrame{}, TDmxFrame{});
    const auto poll = BuildArtPoll();

    socket->SendTo(artDmx, "127.0.0.2", 6454);
    socket->SendToAddresses(sacn, {0x7F000002, 0x7F000003}, 5568); // one frame, two addresses
    socket->SendToAddress(poll, 0x7F000002, 6454);                 // not a frame
    socket->SendToAddresses(artDmx, {}, 6454);                     // sent nowhere
    // 1 for the first send, 2 for the two addresses, 1 for the poll and 0 for the empty list. Only
    // the first two calls count as frames, one each.
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(tally->FramesSent(), 2u);

    for (const char* reason :
         {"Network is unreachable", "No buffer space available", "Network is unreachable"}) {
        failure = reason;
        EXPECT_THROW(socket->SendTo(artDmx, "127.0.0.2", 6454), std::runtime_error)
            << "the engine still sees the failure";
    }
    // A refused poll is thrown like the others, but its reason must stay out of the list, which is
    // about DMX frames.
    failure = "poll refused";
    EXPECT_THROW(socket->SendTo(poll, "127.0.0.2", 6454), std::runtime_error);
    EXPECT_EQ(tally->FramesSent(), 2u);
    // Three frames failed for two different reasons; the repeated one is listed once, at its first
    // place.
    EXPECT_EQ(tally->Failures(),
              (QStringList{"Network is unreachable", "No buffer space available"}));

    // A socket opened again later counts into the same tally, which outlives the first.
    failure.clear();
    socket.reset();
    tally->Counting(std::make_unique<TScriptedSocket>(delivered, failure))->SendTo(artDmx, "x", 1);
    EXPECT_EQ(tally->FramesSent(), 3u);
}

} // namespace
