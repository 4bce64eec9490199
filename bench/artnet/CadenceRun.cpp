#include "CadenceRun.h"

#include "artnet/ArtNetThread.h"
#include "artnet/UdpEndpoint.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sys/prctl.h>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

uint16_t FreePortOnBothLoopbacks()
{
    for (;;) {
        const uint16_t port = TUdpEndpoint(0, "127.0.0.1").LocalPort();
        try {
            TUdpEndpoint probe(port, "127.0.0.2");
            return port;
        } catch (const std::exception&) {
        }
    }
}

// The real endpoint, with the time of every send written down and the datagrams the kernel
// delivered to it counted.
class TTimedSocket : public IArtNetSocket
{
public:
    TTimedSocket(std::unique_ptr<TUdpEndpoint> endpoint, std::vector<TClock::time_point>& times,
                 std::atomic<int>& count, std::atomic<long>& received)
        : m_endpoint(std::move(endpoint)), m_times(times), m_count(count), m_received(received)
    {
    }
    uint16_t LocalPort() const override { return m_endpoint->LocalPort(); }
    void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) override
    {
        m_endpoint->SendTo(bytes, host, port);
        if (m_count < static_cast<int>(m_times.size()))
            m_times[m_count] = TClock::now();
        ++m_count;
    }
    bool Receive(TUdpDatagram& out) override
    {
        if (!m_endpoint->Receive(out))
            return false;
        ++m_received;
        return true;
    }
    void Shutdown() override { m_endpoint->Shutdown(); }
    bool IsLocalAddress(uint32_t address) override { return m_endpoint->IsLocalAddress(address); }

private:
    std::unique_ptr<TUdpEndpoint> m_endpoint;
    std::vector<TClock::time_point>& m_times;
    std::atomic<int>& m_count;
    std::atomic<long>& m_received;
};

// Receives on its own thread and notes the arrival times, until stopped.
class TArrivals
{
public:
    explicit TArrivals(uint16_t port) : m_endpoint(port, "127.0.0.2")
    {
        m_times.reserve(1 << 16);
        m_thread = std::thread([this] {
            TUdpDatagram datagram;
            while (m_endpoint.Receive(datagram) && m_times.size() < m_times.capacity())
                m_times.push_back(TClock::now());
        });
    }
    std::vector<TClock::time_point> Stop()
    {
        m_endpoint.Shutdown();
        m_thread.join();
        return m_times;
    }

private:
    TUdpEndpoint m_endpoint;
    std::vector<TClock::time_point> m_times;
    std::thread m_thread;
};

// Flood frame k raises channel k % 512 + 1 of universe k / 512 alone, so every datagram
// delivered is one rising edge, and trigger (u, c) names the frame it came from.
TArtDmxBytes FloodFrame(long k)
{
    TDmxFrame channels{};
    channels[k % kDmxChannelCount] = 255;
    return BuildArtDmxFrame(static_cast<uint16_t>(k / kDmxChannelCount), channels);
}

class TCountingReceiver : public IArtNetTriggerReceiver
{
public:
    void OnArtNetCommand(int universe, int channel) override
    {
        const long frame = universe * long{kDmxChannelCount} + channel - 1;
        if (frame <= Last)
            ++OutOfOrder;
        Last = frame;
        ++Count;
    }
    long Count = 0;
    long OutOfOrder = 0;
    long Last = -1;
};

// A section whose value is the film time in ms, so every cycle's frame is new.
TSectionList RampSections()
{
    TTimeLineSection s;
    s.EndPosition = s.OriginalLength = 10'000'000;
    s.DmxChannel = 1;
    s.DmxChannelWidth = 3;
    s.MaxValue = 10'000'000;
    s.PointList = {{0, 0}, {10'000'000, 10'000'000}};
    return {s};
}

// Lateness against the grid anchor + k * interval, the anchor being the earliest grid the
// sends fit (so a late first send does not hide the others); delivered counts the frames that
// arrived within cycles * interval of the anchor.
TCadenceFigures Figures(const std::vector<TClock::time_point>& sends, int cycles,
                        std::chrono::milliseconds interval,
                        const std::vector<TClock::time_point>& arrivals)
{
    TCadenceFigures f;
    const int n = std::min<int>(cycles, static_cast<int>(sends.size()));
    if (n == 0)
        return f;
    auto anchor = sends[0];
    for (int k = 0; k < n; ++k)
        anchor = std::min(anchor, sends[k] - k * interval);
    std::vector<double> lateness;
    for (int k = 0; k < n; ++k)
        lateness.push_back(
            std::chrono::duration<double, std::micro>(sends[k] - (anchor + k * interval)).count());
    std::sort(lateness.begin(), lateness.end());
    f.p50Us = lateness[lateness.size() / 2];
    f.p99Us = lateness[std::min(lateness.size() - 1, lateness.size() * 99 / 100)];
    f.maxUs = lateness.back();
    const auto end = anchor + cycles * interval;
    f.delivered = std::count_if(arrivals.begin(), arrivals.end(),
                                [&](auto t) { return t >= anchor && t < end; });
    f.expected = cycles;
    return f;
}

// send, sleep_for(interval), again: what a simple timer loop does.
std::vector<TClock::time_point> NaiveLoop(uint16_t port, std::chrono::milliseconds interval,
                                          int cycles)
{
    TUdpEndpoint endpoint(0, "127.0.0.1");
    std::vector<TClock::time_point> sends;
    for (int k = 0; k < cycles + 1; ++k) {
        TDmxFrame channels{};
        channels[0] = static_cast<uint8_t>(k);
        endpoint.SendTo(BuildArtDmxFrame(0, channels), "127.0.0.2", port);
        sends.push_back(TClock::now());
        std::this_thread::sleep_for(interval);
    }
    return sends;
}

// Waits on start + k * interval and notes each wake-up: the floor under any timer loop.
std::vector<TClock::time_point> BareWaits(std::chrono::milliseconds interval, int cycles)
{
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); // as the engine's worker
    std::mutex lock;
    std::condition_variable never;
    std::vector<TClock::time_point> wakes;
    const auto start = TClock::now();
    for (int k = 0; k < cycles + 1; ++k) {
        std::unique_lock guard(lock);
        never.wait_until(guard, start + k * interval, [] { return false; });
        wakes.push_back(TClock::now());
    }
    return wakes;
}

// 20 datagrams every millisecond on absolute deadlines; every frame raises one channel.
long Flood(uint16_t port, const std::atomic<bool>& stop, TClock::time_point until)
{
    TUdpEndpoint endpoint(0, "127.0.0.2");
    long sent = 0;
    auto next = TClock::now();
    while (!stop && TClock::now() < until && sent < 20'000 * 200) {
        for (int i = 0; i < 20; ++i, ++sent) {
            try {
                endpoint.SendTo(FloodFrame(sent), "127.0.0.1", port);
            } catch (const std::exception&) {
                // a full socket buffer: the datagram is lost, as on a real network
            }
        }
        next += 1ms;
        std::this_thread::sleep_until(next);
    }
    return sent;
}

} // namespace

TCadenceResult RunCadence(std::chrono::milliseconds interval, int cycles, TCadenceLoad load)
{
    const uint16_t enginePort = FreePortOnBothLoopbacks();
    const uint16_t naivePort = FreePortOnBothLoopbacks();
    const auto planned = cycles * interval;
    TArrivals engineArrivals(enginePort);
    TArrivals naiveArrivals(naivePort);

    std::vector<TClock::time_point> sends(cycles + 8);
    std::atomic<int> sendCount = 0;
    std::atomic<long> received = 0;
    QTemporaryDir logDir;
    TCountingReceiver triggers;
    TArtNetOptions options;
    options.Port = enginePort;
    options.Enabled = true;
    options.Interval = static_cast<uint16_t>(interval.count());
    options.Destination = "127.0.0.2";
    options.BindAddress = "127.0.0.1";
    options.Receiver = &triggers;
    options.LogFileName = logDir.filePath("ArtNet_log.txt");
    options.SocketFactory = [&](uint16_t port, const QString& bindAddress) {
        return std::make_unique<TTimedSocket>(std::make_unique<TUdpEndpoint>(port, bindAddress),
                                              sends, sendCount, received);
    };

    std::atomic<bool> stopLoad = false;
    const auto start = TClock::now();
    const auto deadline = start + 2 * planned + 5s;
    std::thread loadThread;
    long floodSent = 0;
    if (load == TCadenceLoad::BusyCore) {
        loadThread = std::thread([&] {
            volatile uint64_t spin = 0;
            while (!stopLoad && TClock::now() < deadline)
                spin = spin + 1;
        });
    } else if (load == TCadenceLoad::Flood) {
        loadThread = std::thread([&] { floodSent = Flood(enginePort, stopLoad, deadline); });
    }

    TArtNetThread engine(options);
    engine.SetSections(RampSections());
    engine.SetPlaying(true);
    std::vector<TClock::time_point> naiveSends;
    std::atomic<int> loopsDone = 0;
    std::thread naive([&] {
        naiveSends = NaiveLoop(naivePort, interval, cycles);
        ++loopsDone;
    });
    std::vector<TClock::time_point> bareWakes;
    std::thread bare([&] {
        bareWakes = BareWaits(interval, cycles);
        ++loopsDone;
    });

    // The main thread takes the triggers and moves the film time on every millisecond, until
    // the three loops are done (the naive one ends last: its lateness adds up).
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = TClock::now();
        engine.SetFilmTime(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
        if ((sendCount > cycles && loopsDone == 2) || now > deadline)
            loop.quit();
    });
    ticker.start(1);
    loop.exec();
    naive.join();
    bare.join();
    stopLoad = true;
    if (loadThread.joinable())
        loadThread.join();
    // The flood has ended: the triggers of what the kernel delivered still on their way reach
    // the main thread before the engine stops (bounded: 5 s).
    const auto drainEnd = TClock::now() + 5s;
    long lastSeen = -1;
    while (TClock::now() < drainEnd) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const long settled = triggers.Count + static_cast<long>(engine.LostTriggers());
        if (settled == received && settled == lastSeen)
            break;
        lastSeen = settled;
        std::this_thread::sleep_for(20ms);
    }
    engine.Stop();

    sends.resize(std::min<size_t>(sendCount, sends.size()));
    TCadenceResult result;
    result.engine = Figures(sends, cycles, interval, engineArrivals.Stop());
    result.naive = Figures(naiveSends, cycles, interval, naiveArrivals.Stop());
    result.floor = Figures(bareWakes, cycles, interval, {});
    result.floodSent = floodSent;
    result.received = received;
    result.triggers = triggers.Count;
    result.triggersOutOfOrder = triggers.OutOfOrder;
    result.triggersLost = static_cast<long>(engine.LostTriggers());
    return result;
}
