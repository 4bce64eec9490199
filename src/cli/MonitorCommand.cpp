#include "cli/MonitorCommand.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/UdpEndpoint.h"
#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "cli/MonitorView.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

const char kMonitorUsage[] =
    "usage: kinetra-cli monitor [--bind ADDR] [--port P] [--universe U] [--channels 1-24]\n"
    "                           [--json] [--triggers] [--count N] [--seconds S]\n"
    "\n"
    "Shows the ArtDmx frames that arrive on the port; other datagrams are ignored. In a\n"
    "terminal a table per universe is redrawn; otherwise one line per frame is written.\n"
    "  --bind ADDR     local address to listen on (all addresses)\n"
    "  --port P        UDP port (6454); shared with other software that allows it\n"
    "  --universe U    only frames of this universe, 0..32767 (SubUni + 256 * Net)\n"
    "  --channels L    the channels shown, e.g. 1-24,100 (every channel received)\n"
    "  --json          one line per frame:\n"
    "                  {\"src\":\"ADDR:PORT\",\"universe\":U,\"length\":L,\"sequence\":S,"
    "\"channels\":[...]}\n"
    "                  length is the frame's Length field; a channel the frame lacks is 0\n"
    "  --triggers      also the rising channels (126 or less to 127 or more) that would press\n"
    "                  a screen element, as {\"src\":...,\"universe\":U,\"trigger\":C} with "
    "--json\n"
    "  --count N       stop after N frames\n"
    "  --seconds S     stop after S seconds\n"
    "Exit codes: 0 done, 1 the port could not be opened, 2 bad arguments.\n";

QString monitorUsage()
{
    return QString::fromUtf8(kMonitorUsage);
}

// Shuts the endpoint down after the given time unless cancelled first.
class TStopTimer
{
public:
    TStopTimer(TUdpEndpoint& endpoint, std::optional<long> seconds)
    {
        if (!seconds)
            return;
        m_thread = std::thread([this, &endpoint, seconds] {
            std::unique_lock lock(m_lock);
            if (!m_done.wait_for(lock, std::chrono::seconds(*seconds),
                                 [this] { return m_cancelled; }))
                endpoint.Shutdown();
        });
    }
    ~TStopTimer()
    {
        {
            std::lock_guard guard(m_lock);
            m_cancelled = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_cancelled = false;
    std::thread m_thread;
};

} // namespace

int runMonitor(const QStringList& args)
{
    const TCliArguments a(args, {"bind", "port", "universe", "channels", "count", "seconds"},
                          {"json", "triggers"});
    if (const std::optional<int> exitCode = EndEarly(a, monitorUsage()))
        return *exitCode;
    TMonitorOptions view;
    view.Json = a.flag("json");
    view.Triggers = a.flag("triggers");
    const auto port =
        ParseNumber(a.has("port") ? a.value("port") : QString::number(kArtNetPort), 1, 65535);
    const auto universe = a.has("universe")
                              ? ParseNumber(a.value("universe"), 0, kArtNetPortAddressMax)
                              : std::optional<long>(-1);
    const auto count =
        a.has("count") ? ParseNumber(a.value("count"), 1, 1L << 40) : std::optional<long>(-1);
    const auto seconds =
        a.has("seconds") ? ParseNumber(a.value("seconds"), 1, 1L << 30) : std::optional<long>(-1);
    if (!port)
        return UsageError(QStringLiteral("--port wants 1..65535"), monitorUsage());
    if (!universe)
        return UsageError(QStringLiteral("--universe wants 0..32767 (Art-Net's 15-bit port "
                                         "address)"),
                          monitorUsage());
    if (!count || !seconds)
        return UsageError(QStringLiteral("--count and --seconds want 1 or more"), monitorUsage());
    if (a.has("channels")) {
        const auto channels = ParseChannelList(a.value("channels"));
        if (!channels)
            return UsageError(QStringLiteral("--channels wants channels 1..512 such as 1-24,100"),
                              monitorUsage());
        view.Channels = *channels;
    }
    view.Live = !view.Json && TerminalCanMoveCursor();

    std::optional<TUdpEndpoint> endpoint;
    try {
        endpoint.emplace(static_cast<uint16_t>(*port), a.value("bind"));
    } catch (const std::exception& e) {
        std::fputs(
            ("kinetra-cli: cannot open the UDP port: " + QString::fromLocal8Bit(e.what()) + "\n")
                .toUtf8()
                .constData(),
            stderr);
        return kExitUnreadable;
    }
    TMonitorView monitor(view);
    const TStopTimer timer(*endpoint, *seconds > 0 ? std::optional<long>(*seconds) : std::nullopt);
    TUdpDatagram datagram;
    long frames = 0;
    while ((*count < 0 || frames < *count) && endpoint->Receive(datagram)) {
        const auto packet = ParseArtDmx(datagram.Bytes);
        if (!packet || (*universe >= 0 && packet->Universe != *universe))
            continue;
        ++frames;
        monitor.Show(QStringLiteral("%1:%2")
                         .arg(TUdpEndpoint::AddressText(datagram.SourceAddress))
                         .arg(datagram.SourcePort),
                     *packet);
        std::fflush(stdout);
    }
    monitor.Finish();
    return kExitOk;
}
