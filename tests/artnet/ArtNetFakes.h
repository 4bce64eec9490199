#pragma once
// A clock the test steps by hand and a socket the test feeds and reads, for driving
// TArtNetThread cycle by cycle without sleeping or touching the network.

#include "artnet/ArtNetClock.h"
#include "artnet/ArtNetSocket.h"

#include <QString>
#include <atomic>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

// Time stands still until Advance. Every wait of the engine is counted, so a test can wait
// until the worker has finished a cycle and sits in its next wait.
class TFakeClock : public IArtNetClock
{
public:
    TTimePoint Now() override { return TTimePoint(std::chrono::milliseconds(m_nowMs.load())); }

    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                   TTimePoint deadline, const std::function<bool()>& wake) override
    {
        {
            std::lock_guard guard(m_lock);
            m_engineLock = lock.mutex();
            m_engineWake = &cv;
            m_lastDeadline = deadline;
            ++m_waits;
        }
        m_waitsChanged.notify_all();
        cv.wait(lock, [&] { return wake() || Now() >= deadline; });
        std::lock_guard guard(m_lock);
        m_engineWake = nullptr;
        return wake();
    }

    void Advance(int ms)
    {
        std::unique_lock guard(m_lock);
        if (!m_engineWake) {
            m_nowMs += ms; // the next wait registers under m_lock, so it sees the new time
            return;
        }
        std::mutex* engineLock = m_engineLock;
        std::condition_variable* engineWake = m_engineWake;
        guard.unlock(); // the engine takes its lock before ours: never the other way round
        {
            std::lock_guard engine(*engineLock); // no lost wake-up between check and wait
            m_nowMs += ms;
        }
        engineWake->notify_all();
    }

    // Waits (up to 10 s of real time) until the engine entered its count-th wait.
    bool WaitForWaits(int count)
    {
        std::unique_lock guard(m_lock);
        return m_waitsChanged.wait_for(guard, std::chrono::seconds(10),
                                       [&] { return m_waits >= count; });
    }
    int Waits()
    {
        std::lock_guard guard(m_lock);
        return m_waits;
    }
    TTimePoint LastDeadline()
    {
        std::lock_guard guard(m_lock);
        return m_lastDeadline;
    }
    static int64_t Ms(TTimePoint t)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    }

private:
    std::atomic<int64_t> m_nowMs = 0;
    std::mutex m_lock;
    std::condition_variable m_waitsChanged;
    std::mutex* m_engineLock = nullptr;
    std::condition_variable* m_engineWake = nullptr;
    TTimePoint m_lastDeadline{};
    int m_waits = 0;
};

struct TSentDatagram
{
    std::vector<uint8_t> Bytes;
    QString Host;
    uint16_t Port = 0;
};

// Records what is sent, hands out what the test pushes. A send fails while FailSends is set
// (a frame while FailFrames is);
// waiting for datagrams fails after FailWaiting.
class TFakeSocket : public IArtNetSocket
{
public:
    explicit TFakeSocket(uint16_t port) : m_port(port) {}

    uint16_t LocalPort() const override { return m_port; }
    void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) override
    {
        std::lock_guard guard(m_lock);
        if (FailSends || (FailFrames && bytes.size() == 530))
            throw std::runtime_error("network is unreachable");
        m_sent.push_back({std::vector<uint8_t>(bytes.begin(), bytes.end()), host, port});
    }
    bool Receive(TUdpDatagram& out) override
    {
        std::unique_lock guard(m_lock);
        m_changed.wait(guard, [&] { return m_shutdown || FailWait || !m_incoming.empty(); });
        if (m_shutdown)
            return false;
        if (FailWait)
            throw std::runtime_error("wait for datagrams: Invalid argument");
        out = std::move(m_incoming.front());
        m_incoming.pop_front();
        return true;
    }
    void Shutdown() override
    {
        {
            std::lock_guard guard(m_lock);
            m_shutdown = true;
        }
        m_changed.notify_all();
    }
    bool IsLocalAddress(uint32_t address) override { return (address >> 24) == 127; }

    void Push(std::vector<uint8_t> bytes, uint32_t source = 0x0A000005, uint16_t port = 6454)
    {
        {
            std::lock_guard guard(m_lock);
            m_incoming.push_back({source, port, std::move(bytes)});
        }
        m_changed.notify_all();
    }
    std::vector<TSentDatagram> Sent()
    {
        std::lock_guard guard(m_lock);
        return m_sent;
    }
    bool IsShutDown()
    {
        std::lock_guard guard(m_lock);
        return m_shutdown;
    }

    std::atomic<bool> FailSends = false;
    std::atomic<bool> FailFrames = false; // only ArtDmx frames fail: poll replies go out
    // Makes a waiting Receive fail, as a broken poll() does.
    void FailWaiting()
    {
        {
            std::lock_guard guard(m_lock);
            FailWait = true;
        }
        m_changed.notify_all();
    }

private:
    const uint16_t m_port;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<TUdpDatagram> m_incoming;
    std::vector<TSentDatagram> m_sent;
    bool m_shutdown = false;
    bool FailWait = false;
};

// Hands the calls on to a fake socket that outlives the engine, so a test can read what was
// sent while the engine stopped.
class TForwardingSocket : public IArtNetSocket
{
public:
    explicit TForwardingSocket(std::shared_ptr<TFakeSocket> socket) : m_socket(std::move(socket)) {}
    uint16_t LocalPort() const override { return m_socket->LocalPort(); }
    void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) override
    {
        m_socket->SendTo(bytes, host, port);
    }
    bool Receive(TUdpDatagram& out) override { return m_socket->Receive(out); }
    void Shutdown() override { m_socket->Shutdown(); }
    bool IsLocalAddress(uint32_t address) override { return m_socket->IsLocalAddress(address); }

private:
    std::shared_ptr<TFakeSocket> m_socket;
};
