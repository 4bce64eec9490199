// 20,000 ArtDmx datagrams per second for 5 s on loopback while the engine sends every 10 ms:
// the output keeps going, memory stays bounded and triggers keep their order. Bounded in
// count (100,000 datagrams) and time.

#include "support/ArtNetFlood.h"
#include "LoopbackSupport.h"
#include "ShowTestSupport.h"
#include "artnet/ArtNetThread.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A sanitizer holds freed memory back (quarantine, shadow pages): what it keeps is its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kSanitizerAllowanceKiB = 256 * 1024;
#elif defined(__SANITIZE_THREAD__)
constexpr long kSanitizerAllowanceKiB = 512 * 1024;
#else
constexpr long kSanitizerAllowanceKiB = 0;
#endif

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

long ResidentKiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

TEST(ArtNetFlood, OutputKeepsGoingAndTriggersKeepTheirOrder)
{
    TestApp();
    const uint16_t port = FreeUdpPort();
    QTemporaryDir logDir;
    TFloodTriggerCounter receiver;
    TArtNetOptions options;
    options.Port = port;
    options.Enabled = true;
    options.Interval = 10;
    options.Destination = "127.0.0.2";
    options.BindAddress = "127.0.0.1";
    options.Receiver = &receiver;
    options.LogFileName = logDir.filePath("ArtNet_log.txt");

    // The output: every frame differs (the film time moves), so every cycle sends.
    TUdpEndpoint output(port, "127.0.0.2");
    std::atomic<long> delivered = 0;
    std::thread counter([&] {
        TUdpDatagram datagram;
        while (output.Receive(datagram))
            ++delivered;
    });
    TTimeLineSection ramp;
    ramp.EndPosition = ramp.OriginalLength = 1'000'000;
    ramp.DmxChannelWidth = 3;
    ramp.PointList = {{0, 0}, {1'000'000, 1'000'000}};

    TArtNetThread engine(options);
    engine.SetSections({ramp});
    engine.SetPlaying(true);
    const long rssBefore = ResidentKiB();

    constexpr long kTotal = 100'000;
    std::atomic<bool> floodDone = false;
    std::thread flood([&] {
        TUdpEndpoint sender(0, "127.0.0.2");
        auto next = TClock::now();
        for (long k = 0; k < kTotal; k += 20) {
            for (long i = k; i < k + 20; ++i) {
                try {
                    sender.SendTo(FloodFrame(i), "127.0.0.1", port);
                } catch (const std::exception&) {
                    // a full buffer loses the datagram, as a network would
                }
            }
            next += 1ms;
            std::this_thread::sleep_until(next);
        }
        floodDone = true;
    });
    const auto start = TClock::now();
    PumpUntil(
        [&] {
            engine.SetFilmTime((TClock::now() - start) / 1ms);
            return floodDone.load();
        },
        30s);
    const auto elapsed = TClock::now() - start;
    const long deliveredInFlood = delivered.load();
    const long rssAfter = ResidentKiB();
    flood.join();
    engine.Stop();
    output.Shutdown();
    counter.join();

    EXPECT_TRUE(floodDone);
    EXPECT_EQ(receiver.OutOfOrder, 0);
    EXPECT_GT(receiver.Count, 1000); // the input path keeps working under the flood
    EXPECT_LE(receiver.Count, kTotal);
    // Not a timing figure (the benchmark has those): a stalled output would deliver almost
    // nothing, a working one about one frame per 10 ms, and a part of that on a machine whose
    // cores are all busy, as cycles that come too late are skipped. A tenth tells them apart.
    EXPECT_GT(deliveredInFlood, elapsed / 10ms / 10);
    EXPECT_LT(rssAfter - rssBefore, 32 * 1024 + kSanitizerAllowanceKiB)
        << "KiB grown under the flood";
}

} // namespace
