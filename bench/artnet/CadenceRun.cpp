#include "CadenceRun.h"

#include "artnet/ArtNetSchedule.h"
#include "artnet/ArtNetThread.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/UdpEndpoint.h"
#include "support/ArtNetFlood.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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
        m_sendCallsUs.reserve(times.size());
    }
    uint16_t LocalPort() const override { return m_endpoint->LocalPort(); }
    void SendTo(std::span<const uint8_t> bytes, const QString& host, uint16_t port) override
    {
        note(bytes);
        const auto before = TClock::now();
        m_endpoint->SendTo(bytes, host, port);
        if (m_sendCallsUs.size() < m_sendCallsUs.capacity())
            m_sendCallsUs.push_back(
                std::chrono::duration<double, std::micro>(TClock::now() - before).count());
    }
    void SendToAddress(std::span<const uint8_t> bytes, uint32_t address, uint16_t port) override
    {
        note(bytes);
        m_endpoint->SendToAddress(bytes, address, port);
    }
    void SendToAddresses(std::span<const uint8_t> bytes, const std::vector<uint32_t>& addresses,
                         uint16_t port) override
    {
        if (ParseArtDmx(bytes))
            m_maxPerFrame = std::max<long>(m_maxPerFrame, static_cast<long>(addresses.size()));
        note(bytes); // the first datagram goes now
        m_endpoint->SendToAddresses(bytes, addresses, port);
        note(bytes); // and the last has gone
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

    // The time from a frame's first datagram to its last: the fan-out to the nodes.
    std::vector<double> FanOutsUs() const { return m_fanOutsUs; }
    // How long each call of SendTo took: the system's part of the time to the send.
    std::vector<double> SendCallsUs() const { return m_sendCallsUs; }
    // The most addresses one frame was sent to at once.
    long MaxPerFrame() const { return m_maxPerFrame; }

private:
    // A frame's send time is that of its first datagram: when the engine hands it to the
    // system, as its cycle's output starts. (On loopback the call then delivers the datagram
    // to its receiver and wakes it before it returns; that time is the system's, noted apart.)
    // Polls and replies are not frames. Only the worker sends frames.
    void note(std::span<const uint8_t> bytes)
    {
        if (!ParseArtDmx(bytes))
            return;
        const auto now = TClock::now();
        if (m_count > 0 && std::equal(bytes.begin(), bytes.end(), m_last.begin())) {
            if (m_count <= static_cast<int>(m_times.size()))
                m_fanOutsUs[m_count - 1] =
                    std::chrono::duration<double, std::micro>(now - m_times[m_count - 1]).count();
            return;
        }
        std::copy(bytes.begin(), bytes.end(), m_last.begin());
        if (m_count < static_cast<int>(m_times.size())) {
            m_times[m_count] = now;
            m_fanOutsUs.resize(m_times.size());
            m_fanOutsUs[m_count] = 0;
        }
        ++m_count;
    }

    std::unique_ptr<TUdpEndpoint> m_endpoint;
    std::atomic<long> m_maxPerFrame = 0;
    std::vector<TClock::time_point>& m_times;
    std::atomic<int>& m_count;
    std::atomic<long>& m_received;
    TArtDmxBytes m_last{};
    std::vector<double> m_fanOutsUs;
    std::vector<double> m_sendCallsUs;
};

// 64 Art-Net nodes on 127.0.0.10 .. 127.0.0.73, each with one output port on universe 0.
// A poll that reaches the first of them (it stands for the broadcast) is answered by every
// node from its own address; the first node notes when its frames arrive.
class TFakeNodes
{
public:
    static constexpr int kCount = 64;

    explicit TFakeNodes(uint16_t port)
    {
        m_wake = ::eventfd(0, EFD_CLOEXEC);
        for (int i = 0; i < kCount; ++i) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in at{};
            at.sin_family = AF_INET;
            at.sin_port = htons(port);
            at.sin_addr.s_addr = htonl(Address(i));
            if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof(at)) != 0)
                throw std::runtime_error("fake node cannot bind");
            m_fds.push_back(fd);
        }
        m_arrivals.reserve(1 << 16);
        m_thread = std::thread([this] { run(); });
    }
    ~TFakeNodes()
    {
        if (m_thread.joinable())
            Stop();
        for (int fd : m_fds)
            ::close(fd);
        ::close(m_wake);
    }
    std::vector<TClock::time_point> Stop()
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t rc = ::write(m_wake, &one, sizeof(one));
        m_thread.join();
        return m_arrivals;
    }
    long Replies() const { return m_replies; }

private:
    static uint32_t Address(int i) { return 0x7F00000A + static_cast<uint32_t>(i); }

    // Only the first node is read: the others' frames fill their buffers and are dropped by
    // the system, so the harness spends no time on them beside the engine.
    void run()
    {
        pollfd fds[2] = {{m_fds[0], POLLIN, 0}, {m_wake, POLLIN, 0}};
        uint8_t buffer[1024];
        while (::poll(fds, 2, 5000) > 0 && fds[1].revents == 0) {
            sockaddr_in from{};
            socklen_t length = sizeof(from);
            const ssize_t n = ::recvfrom(m_fds[0], buffer, sizeof(buffer), MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &length);
            if (n <= 0)
                continue;
            if (ParseArtPoll(std::span<const uint8_t>(buffer, static_cast<size_t>(n))))
                answer(from);
            else if (n == kArtDmxFrameSize && m_arrivals.size() < m_arrivals.capacity())
                m_arrivals.push_back(TClock::now());
        }
    }
    void answer(const sockaddr_in& poller)
    {
        for (int i = 0; i < kCount; ++i) {
            TArtPollReplyBytes reply{};
            std::memcpy(reply.data(), "Art-Net", 8);
            reply[9] = 0x21;
            for (int b = 0; b < 4; ++b)
                reply[10 + b] = static_cast<uint8_t>(Address(i) >> (24 - 8 * b));
            reply[173] = 1;    // one port
            reply[174] = 0x80; // that outputs DMX from the network, universe 0
            ::sendto(m_fds[i], reply.data(), reply.size(), 0,
                     reinterpret_cast<const sockaddr*>(&poller), sizeof(poller));
            ++m_replies;
        }
    }

    std::vector<int> m_fds;
    int m_wake = -1;
    std::vector<TClock::time_point> m_arrivals;
    std::atomic<long> m_replies = 0;
    std::thread m_thread;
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

// The engine's real clock and waits, noting each deadline waited for and when the wait
// returned (into room reserved beforehand, so the noting costs no allocation).
class TRecordingClock : public TSteadyArtNetClock
{
public:
    struct TWait
    {
        TTimePoint deadline;
        TTimePoint woke;
    };

    explicit TRecordingClock(size_t capacity) : m_waits(capacity) {}
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                   TTimePoint deadline, const std::function<bool()>& wake) override
    {
        const bool woken = TSteadyArtNetClock::WaitUntil(lock, cv, deadline, wake);
        const auto woke = Now();
        const size_t n = m_count.load(std::memory_order_relaxed);
        if (n < m_waits.size()) {
            m_waits[n] = {deadline, woke};
            m_count.store(n + 1, std::memory_order_release);
        }
        return woken;
    }
    // The first deadline the engine waited for, once it has (nullopt until then).
    std::optional<TTimePoint> FirstDeadline() const
    {
        if (m_count.load(std::memory_order_acquire) == 0)
            return std::nullopt;
        return m_waits[0].deadline;
    }
    // After the engine has stopped.
    std::vector<TWait> Waits() const
    {
        return {m_waits.begin(), m_waits.begin() + static_cast<long>(m_count.load())};
    }

private:
    std::vector<TWait> m_waits;
    std::atomic<size_t> m_count = 0;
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

using TWaits = std::vector<TRecordingClock::TWait>;

constexpr auto kFloorLag = 500us; // the floor's deadlines after the engine's
constexpr auto kFloodPeriod = 250us;
constexpr int kFloodBurst = 5; // datagrams every period: 20,000 a second

// p50, p99 and max of lateness in microseconds; from its minimum or from zero.
TCadenceFigures Spread(std::vector<double> us, bool fromMinimum)
{
    TCadenceFigures f;
    if (us.empty())
        return f;
    std::sort(us.begin(), us.end());
    const double base = fromMinimum ? us.front() : 0.0;
    f.p50Us = us[us.size() / 2] - base;
    f.p99Us = us[std::min(us.size() - 1, us.size() * 99 / 100)] - base;
    f.maxUs = us.back() - base;
    f.expected = static_cast<long>(us.size());
    return f;
}

std::vector<double> FromMinimum(std::vector<double> us)
{
    if (!us.empty()) {
        const double minimum = *std::min_element(us.begin(), us.end());
        for (double& x : us)
            x -= minimum;
    }
    return us;
}

double Us(TClock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct TCycleTimes
{
    std::vector<double> sendLateUs; // send - deadline
    std::vector<double> wakeLateUs; // wait returned - deadline
    std::vector<double> workUs;     // send - wait returned
};

// Each send after the first (which no wait precedes) belongs to the latest wait that returned
// before it: pairing by time, not by count, keeps a frame that was not new (no send noted)
// from shifting the cycles after it. At most cycles of them.
TCycleTimes PairSends(const TWaits& waits, const std::vector<TClock::time_point>& sends, int cycles)
{
    TCycleTimes t;
    size_t w = 0;
    for (const auto& send : sends) {
        while (w < waits.size() && waits[w].woke <= send)
            ++w;
        if (w == 0)
            continue;
        const auto& wait = waits[w - 1];
        t.sendLateUs.push_back(Us(send - wait.deadline));
        t.wakeLateUs.push_back(Us(wait.woke - wait.deadline));
        t.workUs.push_back(Us(send - wait.woke));
        if (static_cast<int>(t.sendLateUs.size()) == cycles)
            break;
    }
    return t;
}

// The floor: the engine's wait (its clock, its timer slack, its rule after an overrun) with
// nothing else to do, on the engine's grid, each deadline 0.5 ms (a quarter interval at most)
// after the engine's and the next as much before it, in turn. Never on the same instant as the
// engine: there one of the two wake-ups always waits for the other. Not always after it
// either: a stall of the machine longer than the lag that spans both deadlines makes the one
// that comes first later by the lag, so a fixed side would favour one of them. Starts once the
// engine has waited for its first deadline; bounded by until.
TWaits FloorWaits(const TRecordingClock& engineClock, std::chrono::milliseconds interval,
                  int cycles, TClock::time_point until)
{
    ReduceTimerSlack();
    std::optional<TClock::time_point> first;
    while (!(first = engineClock.FirstDeadline()) && TClock::now() < until)
        std::this_thread::sleep_for(1ms);
    if (!first)
        return {};
    // A multiple of the flood's period: 250 us at 1 ms, 500 us from 2 ms on.
    const auto lag = std::max<std::chrono::nanoseconds>(
        kFloodPeriod, std::min<std::chrono::nanoseconds>(interval / 4, kFloorLag));
    TRecordingClock clock(static_cast<size_t>(cycles));
    std::mutex lock;
    std::condition_variable never;
    std::unique_lock guard(lock);
    auto grid = *first + interval; // the engine's second deadline: one before it is ahead
    for (int k = 0; k < cycles && TClock::now() < until; ++k) {
        clock.WaitUntil(guard, never, k % 2 == 0 ? grid + lag : grid - lag, [] { return false; });
        grid = NextCycleDeadline(grid, interval, clock.Now() + lag);
    }
    return clock.Waits();
}

// 20,000 datagrams a second: 5 every 250 us on absolute deadlines (this thread's timer slack
// reduced, so the bursts keep their phase); every frame raises one channel. The floor's lag
// is a multiple of the burst period, so its deadlines meet the bursts as the engine's do.
long Flood(uint16_t port, const std::atomic<bool>& stop, TClock::time_point until)
{
    static_assert(kFloorLag % kFloodPeriod == 0us);
    ReduceTimerSlack();
    TUdpEndpoint endpoint(0, "127.0.0.2");
    long sent = 0;
    auto next = TClock::now();
    while (!stop && TClock::now() < until && sent < 20'000 * 200) {
        for (int i = 0; i < kFloodBurst; ++i, ++sent) {
            try {
                endpoint.SendTo(FloodFrame(sent), "127.0.0.1", port);
            } catch (const std::exception&) {
                // a full socket buffer: the datagram is lost, as on a real network
            }
        }
        next += kFloodPeriod;
        std::this_thread::sleep_until(next);
    }
    return sent;
}

// 2,000 forged ArtPollReplies a second from 127.0.0.2, in bursts of 5 every 2.5 ms, each
// naming another address of 127.0.0.100 .. 127.0.0.254 as the node's, with an output port on
// universe 0: believed, each would add a node that every frame then goes to.
long SpoofReplies(uint16_t port, const std::atomic<bool>& stop, TClock::time_point until)
{
    TUdpEndpoint endpoint(0, "127.0.0.2");
    long sent = 0;
    auto next = TClock::now();
    while (!stop && TClock::now() < until && sent < 2'000 * 200) {
        for (int i = 0; i < 5; ++i, ++sent) {
            TArtPollReplyBytes reply{};
            std::memcpy(reply.data(), "Art-Net", 8);
            reply[9] = 0x21;
            reply[10] = 127;
            reply[13] = static_cast<uint8_t>(100 + sent % 155);
            reply[173] = 1;
            reply[174] = 0x80;
            try {
                endpoint.SendTo(reply, "127.0.0.1", port);
            } catch (const std::exception&) {
                // a full socket buffer: lost, as on a real network
            }
        }
        next += 2500us;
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
    TFloodTriggerCounter triggers;
    TArtNetOptions options;
    options.Port = enginePort;
    options.Enabled = true;
    options.Interval = static_cast<uint16_t>(interval.count());
    const bool discovery = load == TCadenceLoad::Discovery || load == TCadenceLoad::SpoofFlood;
    std::optional<TFakeNodes> nodes;
    if (discovery) {
        nodes.emplace(enginePort);
        options.Discovery = true;
        options.Destination = "127.0.0.10"; // the poll's way to the nodes
    } else {
        options.Destination = "127.0.0.2";
    }
    options.BindAddress = "127.0.0.1";
    options.Receiver = &triggers;
    // Room for every wait of the run: the engine goes on while the naive loop catches up.
    const size_t waitsRoom = static_cast<size_t>(3 * cycles + 16);
    const auto engineClock = std::make_shared<TRecordingClock>(waitsRoom);
    options.Clock = engineClock;
    options.LogFileName = logDir.filePath("ArtNet_log.txt");
    TTimedSocket* timed = nullptr;
    options.SocketFactory = [&](uint16_t port, const QString& bindAddress) {
        auto socket = std::make_unique<TTimedSocket>(
            std::make_unique<TUdpEndpoint>(port, bindAddress), sends, sendCount, received);
        timed = socket.get();
        return socket;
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
    } else if (load == TCadenceLoad::SpoofFlood) {
        loadThread = std::thread([&] { floodSent = SpoofReplies(enginePort, stopLoad, deadline); });
    }

    // With discovery, the engine alone runs beside it in the same run (same load, same noise):
    // its own port, one destination on 127.0.0.2.
    const uint16_t alonePort = FreePortOnBothLoopbacks();
    std::vector<TClock::time_point> aloneSends(cycles + 8);
    std::atomic<int> aloneCount = 0;
    std::atomic<long> aloneReceived = 0;
    std::optional<TArrivals> aloneArrivals;
    std::unique_ptr<TArtNetThread> alone;
    const auto aloneClock = std::make_shared<TRecordingClock>(waitsRoom);
    if (discovery) {
        aloneArrivals.emplace(alonePort);
        TArtNetOptions a;
        a.Port = alonePort;
        a.Enabled = true;
        a.Interval = options.Interval;
        a.Destination = "127.0.0.2";
        a.BindAddress = "127.0.0.1";
        a.Clock = aloneClock;
        a.LogFileName = logDir.filePath("ArtNet_alone_log.txt");
        a.SocketFactory = [&](uint16_t port, const QString& bindAddress) {
            return std::make_unique<TTimedSocket>(std::make_unique<TUdpEndpoint>(port, bindAddress),
                                                  aloneSends, aloneCount, aloneReceived);
        };
        alone = std::make_unique<TArtNetThread>(std::move(a));
        alone->SetSections(RampSections());
        alone->SetPlaying(true);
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
    TWaits floorWaits;
    std::thread bare([&] {
        floorWaits = FloorWaits(*engineClock, interval, cycles, deadline);
        ++loopsDone;
    });

    // The main thread takes the triggers and moves the film time on every millisecond, until
    // the three loops are done (the naive one ends last: its lateness adds up).
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = TClock::now();
        const int64_t filmTime =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        engine.SetFilmTime(filmTime);
        if (alone)
            alone->SetFilmTime(filmTime);
        if ((sendCount > cycles && loopsDone == 2 && (!alone || aloneCount > cycles)) ||
            now > deadline)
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
    if (alone)
        alone->Stop();

    sends.resize(std::min<size_t>(sendCount, sends.size()));
    TCadenceResult result;
    std::vector<TClock::time_point> arrivals = engineArrivals.Stop();
    if (nodes) {
        arrivals = nodes->Stop();
        result.nodeReplies = nodes->Replies();
    }
    const TCycleTimes engineCycles = PairSends(engineClock->Waits(), sends, cycles);
    result.engine = Spread(engineCycles.sendLateUs, true);
    result.engineLateUs = FromMinimum(engineCycles.sendLateUs);
    const TCadenceFigures counted = Figures(sends, cycles, interval, arrivals);
    result.engine.delivered = counted.delivered;
    result.engine.expected = counted.expected;
    result.arrival = Spread(PairSends(engineClock->Waits(), arrivals, cycles).sendLateUs, true);
    result.engineWake = Spread(engineCycles.wakeLateUs, false);
    result.engineWork = Spread(engineCycles.workUs, false);
    if (timed) {
        result.sendCall = Spread(timed->SendCallsUs(), false);
        std::vector<double> fanOuts = timed->FanOutsUs();
        fanOuts.resize(std::min<size_t>(fanOuts.size(), cycles));
        std::sort(fanOuts.begin(), fanOuts.end());
        if (!fanOuts.empty())
            result.fanOutP99Us = fanOuts[std::min(fanOuts.size() - 1, fanOuts.size() * 99 / 100)];
        result.maxDatagramsPerFrame = timed->MaxPerFrame();
    }
    if (alone) {
        aloneSends.resize(std::min<size_t>(aloneCount, aloneSends.size()));
        const TCadenceFigures aloneCounted =
            Figures(aloneSends, cycles, interval, aloneArrivals->Stop());
        result.alone = Spread(PairSends(aloneClock->Waits(), aloneSends, cycles).sendLateUs, true);
        result.alone.delivered = aloneCounted.delivered;
        result.alone.expected = aloneCounted.expected;
    }
    result.naive = Figures(naiveSends, cycles, interval, naiveArrivals.Stop());
    std::vector<double> floorLateUs;
    for (const auto& wait : floorWaits)
        floorLateUs.push_back(Us(wait.woke - wait.deadline));
    result.floor = Spread(floorLateUs, true);
    result.floorLateUs = FromMinimum(floorLateUs);
    result.floorWake = Spread(floorLateUs, false);
    result.floodSent = load == TCadenceLoad::SpoofFlood ? 0 : floodSent;
    result.spoofedReplies = load == TCadenceLoad::SpoofFlood ? floodSent : 0;
    result.received = received;
    result.triggers = triggers.Count;
    result.triggersOutOfOrder = triggers.OutOfOrder;
    result.triggersLost = static_cast<long>(engine.LostTriggers());
    return result;
}
