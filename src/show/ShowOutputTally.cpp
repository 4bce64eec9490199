/*
 * Wraps an output socket so that a datagram is passed on first and counted afterwards by how the
 * send went. Counting makes the wrapper, whose send methods run through counted(); that reports to
 * CountSent or CountFailure, and both drop what does not parse as a DMX frame. The sent total is
 * atomic and the list of reasons is guarded by m_lock, so sending threads and a reader can
 * overlap.
 */
#include "show/ShowOutputTally.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/SacnPacket.h"

#include <stdexcept>

namespace {

bool isDmxFrame(std::span<const uint8_t> datagram)
{
    return ParseArtDmx(datagram) || ParseSacnDataPacket(datagram);
}

class TCountingSocket final : public IArtNetSocket
{
public:
    TCountingSocket(std::unique_ptr<IArtNetSocket> inner, std::shared_ptr<TShowOutputTally> tally)
        : m_inner(std::move(inner)), m_tally(std::move(tally))
    {
    }

    uint16_t LocalPort() const override { return m_inner->LocalPort(); }
    void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) override
    {
        counted(bytes, [&] { m_inner->SendTo(bytes, host, port); });
    }
    void SendToAddress(std::span<const uint8_t> bytes, uint32_t address, uint16_t port) override
    {
        counted(bytes, [&] { m_inner->SendToAddress(bytes, address, port); });
    }
    void SendToAddresses(std::span<const uint8_t> bytes, const std::vector<uint32_t>& addresses,
                         uint16_t port) override
    {
        // Without this return an empty list would count as a frame sent, since counted() takes a
        // send that does not throw for a success.
        if (addresses.empty())
            return;
        counted(bytes, [&] { m_inner->SendToAddresses(bytes, addresses, port); });
    }
    bool Receive(TUdpDatagram& out) override { return m_inner->Receive(out); }
    void Shutdown() override { m_inner->Shutdown(); }
    bool IsLocalAddress(uint32_t address) override { return m_inner->IsLocalAddress(address); }

private:
    template <class Send> void counted(std::span<const uint8_t> bytes, Send&& send)
    {
        // The exception goes on to the caller, so the wrapper changes nothing for the sender.
        // CountSent stands outside the try, so only what send() throws is noted as a failure.
        try {
            send();
        } catch (const std::exception& e) {
            m_tally->CountFailure(bytes, QString::fromUtf8(e.what()));
            throw;
        }
        m_tally->CountSent(bytes);
    }

    std::unique_ptr<IArtNetSocket> m_inner;
    std::shared_ptr<TShowOutputTally> m_tally;
};

} // namespace

std::unique_ptr<IArtNetSocket> TShowOutputTally::Counting(std::unique_ptr<IArtNetSocket> inner)
{
    // shared_from_this needs the tally to be held by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    return std::make_unique<TCountingSocket>(std::move(inner), shared_from_this());
}

QStringList TShowOutputTally::Failures() const
{
    std::lock_guard guard(m_lock);
    return m_failures;
}

void TShowOutputTally::CountSent(std::span<const uint8_t> datagram)
{
    if (isDmxFrame(datagram))
        ++m_sent;
}

void TShowOutputTally::CountFailure(std::span<const uint8_t> datagram, const QString& reason)
{
    if (!isDmxFrame(datagram))
        return;
    std::lock_guard guard(m_lock);
    // A send that fails the same way on frame after frame adds its reason once, so the list grows
    // with the distinct reasons and not with the frames.
    if (!m_failures.contains(reason))
        m_failures << reason;
}
