#include "cli/SendCommand.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/UdpEndpoint.h"
#include "cli/CliArguments.h"
#include "cli/CliSupport.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

const char kSendUsage[] =
    "usage: kinetra-cli send --to ADDR --universe U [--set 5=200,6=0] [--port P]\n"
    "                        [--bind ADDR] [--from-port P] [--count N] [--interval MS]\n"
    "\n"
    "Sends ArtDmx frames of 512 channels to ADDR (an address or a host name; a broadcast\n"
    "address is sent to as given). Channels not set are 0.\n"
    "  --to ADDR       where to send; there is no default\n"
    "  --universe U    the 15-bit port address 0..32767: SubUni is its low byte, Net its\n"
    "                  high byte\n"
    "  --set LIST      channel=value pairs, a channel range too: 1-8=255,12=0\n"
    "  --port P        destination port (6454)\n"
    "  --bind ADDR     local address to send from (every address); with it, other Art-Net\n"
    "                  programs of this machine keep receiving on the same port\n"
    "  --from-port P   local port to send from (6454; 0 lets the system choose)\n"
    "  --count N       frames to send (1)\n"
    "  --interval MS   pause between two frames (100)\n"
    "Exit codes: 0 sent, 1 the socket could not be opened or a send failed, 2 bad arguments.\n";

QString sendUsage()
{
    return QString::fromUtf8(kSendUsage);
}

std::optional<TDmxFrame> parseSetList(const QString& text)
{
    TDmxFrame channels{};
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList sides = item.split(QLatin1Char('='));
        if (sides.size() != 2)
            return std::nullopt;
        const auto targets = ParseChannelList(sides[0]);
        const auto value = ParseNumber(sides[1], 0, 255);
        if (!targets || !value)
            return std::nullopt;
        for (const int channel : *targets)
            channels[channel - 1] = static_cast<uint8_t>(*value);
    }
    return channels;
}

} // namespace

int runSend(const QStringList& args)
{
    const TCliArguments a(
        args, {"to", "universe", "set", "port", "bind", "from-port", "count", "interval"});
    if (const std::optional<int> exitCode = EndEarly(a, sendUsage()))
        return *exitCode;
    if (a.value("to").trimmed().isEmpty())
        return UsageError(QStringLiteral("--to ADDR is required"), sendUsage());
    if (!a.has("universe"))
        return UsageError(QStringLiteral("--universe U is required"), sendUsage());
    const auto universe = ParseNumber(a.value("universe"), 0, kArtNetPortAddressMax);
    const auto port =
        ParseNumber(a.has("port") ? a.value("port") : QString::number(kArtNetPort), 1, 65535);
    const auto fromPort = ParseNumber(
        a.has("from-port") ? a.value("from-port") : QString::number(kArtNetPort), 0, 65535);
    const auto count = ParseNumber(a.has("count") ? a.value("count") : "1", 1, 1L << 30);
    const auto interval = ParseMilliseconds(a.has("interval") ? a.value("interval") : "100");
    const auto channels = parseSetList(a.value("set"));
    if (!universe)
        return UsageError(QStringLiteral("--universe wants 0..32767 (Art-Net's 15-bit port "
                                         "address: Net 0..127, Sub-Net and universe 0..15)"),
                          sendUsage());
    if (!port || !fromPort)
        return UsageError(QStringLiteral("a port wants 1..65535 (--from-port also 0)"),
                          sendUsage());
    if (!count || !interval)
        return UsageError(QStringLiteral("--count wants 1 or more, --interval milliseconds"),
                          sendUsage());
    if (!channels)
        return UsageError(QStringLiteral("--set wants channel=value pairs, channels 1..512 and "
                                         "values 0..255"),
                          sendUsage());

    const TArtDmxBytes frame = BuildArtDmxFrame(static_cast<uint16_t>(*universe), *channels);
    const QString to = a.value("to").trimmed();
    try {
        TUdpEndpoint endpoint(static_cast<uint16_t>(*fromPort), a.value("bind"));
        for (long i = 0; i < *count; ++i) {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(*interval));
            endpoint.SendTo(frame, to, static_cast<uint16_t>(*port));
        }
    } catch (const std::exception& e) {
        std::fputs(("kinetra-cli: " + QString::fromLocal8Bit(e.what()) + "\n").toUtf8().constData(),
                   stderr);
        return kExitUnreadable;
    }
    PrintLine(QStringLiteral("sent %1 frame(s) to %2:%3, universe %4")
                  .arg(*count)
                  .arg(to)
                  .arg(*port)
                  .arg(*universe));
    return kExitOk;
}
