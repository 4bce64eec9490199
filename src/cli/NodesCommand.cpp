#include "cli/NodesCommand.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/UdpEndpoint.h"
#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "cli/NodeListText.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

namespace {

const char kNodesUsage[] =
    "usage: kinetra-cli nodes [--bind ADDR] [--seconds S] [--json] [--to ADDR] [--port P]\n"
    "\n"
    "Sends ArtPoll and lists the Art-Net nodes (and controllers) that answer within the\n"
    "time given, polling again every 2.5 s meanwhile.\n"
    "  --bind ADDR     local address to listen on (all addresses)\n"
    "  --seconds S     how long to listen, 1..3600 (3)\n"
    "  --json          one line per node: {\"address\":...,\"outputs\":[...],...}\n"
    "  --to ADDR       where the poll goes (255.255.255.255, every node of the network)\n"
    "  --port P        UDP port bound and polled (6454; nodes answer to it)\n"
    "Exit codes: 0 done (also when no node answered), 1 the port could not be opened,\n"
    "2 bad arguments.\n";

QString nodesUsage()
{
    return QString::fromUtf8(kNodesUsage);
}

// Sends the polls until the time is up, then shuts the endpoint down.
class TPoller
{
public:
    TPoller(TUdpEndpoint& endpoint, const QString& to, uint16_t port, long seconds)
    {
        m_thread = std::thread([this, &endpoint, to, port, seconds] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            std::unique_lock lock(m_lock);
            while (!m_cancelled && std::chrono::steady_clock::now() < end) {
                try {
                    endpoint.SendTo(BuildArtPoll(), to, port);
                } catch (const std::exception& e) {
                    m_failure = QString::fromLocal8Bit(e.what());
                    break;
                }
                m_done.wait_until(lock,
                                  std::min(end, std::chrono::steady_clock::now() + kArtPollPeriod),
                                  [this] { return m_cancelled; });
            }
            endpoint.Shutdown();
        });
    }
    ~TPoller()
    {
        {
            std::lock_guard guard(m_lock);
            m_cancelled = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    QString Failure()
    {
        std::lock_guard guard(m_lock);
        return m_failure;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_cancelled = false;
    QString m_failure;
    std::thread m_thread;
};

void printError(const QString& text)
{
    std::fputs(("kinetra-cli: " + text + "\n").toUtf8().constData(), stderr);
}

} // namespace

int runNodes(const QStringList& args)
{
    const TCliArguments a(args, {"bind", "seconds", "to", "port"}, {"json"});
    if (const std::optional<int> exitCode = EndEarly(a, nodesUsage()))
        return *exitCode;
    const auto seconds = ParseNumber(a.has("seconds") ? a.value("seconds") : "3", 1, 3600);
    const auto port =
        ParseNumber(a.has("port") ? a.value("port") : QString::number(kArtNetPort), 1, 65535);
    const QString to = a.has("to") ? a.value("to").trimmed() : QStringLiteral("255.255.255.255");
    if (!seconds)
        return UsageError(QStringLiteral("--seconds wants 1..3600"), nodesUsage());
    if (!port)
        return UsageError(QStringLiteral("--port wants 1..65535"), nodesUsage());
    if (to.isEmpty())
        return UsageError(QStringLiteral("--to wants an address"), nodesUsage());

    std::optional<TUdpEndpoint> endpoint;
    try {
        endpoint.emplace(static_cast<uint16_t>(*port), a.value("bind"));
    } catch (const std::exception& e) {
        printError("cannot open the UDP port: " + QString::fromLocal8Bit(e.what()));
        return kExitUnreadable;
    }
    TArtNetNodeList nodes;
    QString failure;
    {
        TPoller poller(*endpoint, to, static_cast<uint16_t>(*port), *seconds);
        TUdpDatagram datagram;
        while (endpoint->Receive(datagram)) {
            if (const auto reply = ParseArtPollReply(datagram.Bytes))
                nodes.Heard(*reply, datagram.SourceAddress, std::chrono::steady_clock::now());
        }
        failure = poller.Failure();
    }
    if (!failure.isEmpty()) {
        printError("cannot poll: " + failure);
        return kExitUnreadable;
    }
    std::vector<TArtNetNode> found = nodes.Nodes(std::chrono::steady_clock::now());
    std::sort(found.begin(), found.end(), [](const TArtNetNode& x, const TArtNetNode& y) {
        return std::pair(x.Address, x.Reply.BindIndex) < std::pair(y.Address, y.Reply.BindIndex);
    });
    if (!a.flag("json")) {
        PrintText(FormatNodeTable(found));
        return kExitOk;
    }
    for (const TArtNetNode& node : found)
        PrintLine(FormatNodeJson(node));
    return kExitOk;
}
