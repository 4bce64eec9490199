#include "cli/TimecodeCommand.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/UdpEndpoint.h"
#include "cli/CliSupport.h"
#include "cli/TimecodeSend.h"
#include "timecode/ArtTimeCodePacket.h"
#include "timecode/LtcDecoder.h"
#include "timecode/WavReader.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

namespace {

const char kTimecodeUsage[] =
    "usage: kinetra-cli timecode [--bind ADDR] [--port P] [--json] [--count N] [--seconds S]\n"
    "       kinetra-cli timecode --ltc-file FILE [--channel C] [--json] [--count N]\n"
    "       kinetra-cli timecode --send --from HH:MM:SS:FF [--type 24|25|29.97|30]\n"
    "                            [--to ADDR] [--port P] [--bind ADDR] [--from-port P]\n"
    "                            [--stream S] [--count N]\n"
    "\n"
    "Prints the ArtTimeCode frames that arrive on the port, one line a frame; other datagrams\n"
    "are ignored, and a refused ArtTimeCode (unknown type, impossible fields...) is named on\n"
    "standard error the first time its reason comes up.\n"
    "  --bind ADDR     local address to listen on (all addresses)\n"
    "  --port P        UDP port (6454); shared with other software that allows it\n"
    "  --json          one line a frame: {\"src\":\"ADDR:PORT\",\"stream\":S,"
    "\"timecode\":\"HH:MM:SS:FF\",\"type\":\"25\",\"ms\":MS}\n"
    "                  (with --ltc-file: \"sample\" and \"seconds\", where the frame begins, in\n"
    "                  place of \"src\" and \"stream\")\n"
    "  --count N       stop after N frames\n"
    "  --seconds S     stop after S seconds\n"
    "  --ltc-file FILE decode the linear timecode of a WAV file (16-bit PCM, mono or stereo,\n"
    "                  44.1 or 48 kHz) instead\n"
    "  --channel C     the file's channel that carries it: 1 (left) or 2 (right); 1\n"
    "  --send          send ArtTimeCode instead, one frame each frame's time, from --from on\n"
    "  --from TC       the first timecode sent\n"
    "  --type T        its rate: 24 (film), 25 (EBU), 29.97 (drop-frame) or 30 (SMPTE); 25\n"
    "  --to ADDR       where to send (127.0.0.1, this machine)\n"
    "  --from-port P   local port to send from (6454; 0 lets the system choose)\n"
    "  --stream S      the packets' StreamId, 0..255 (0, the master)\n"
    "  --count N       with --send: frames to send (ten seconds' worth)\n"
    "Exit codes: 0 done, 1 the port or the file could not be opened (or a file holds no\n"
    "timecode), 2 bad arguments.\n";

QString timecodeUsage()
{
    return QString::fromUtf8(kTimecodeUsage);
}

QString jsonFields(const TTimecode& t)
{
    return QStringLiteral("\"timecode\":\"%1\",\"type\":\"%2\",\"ms\":%3")
        .arg(FormatTimecode(t), TimecodeTypeName(t.Type))
        .arg(TimecodeToMilliseconds(t));
}

QString textFields(const TTimecode& t)
{
    return QStringLiteral("%1  %2 fps").arg(FormatTimecode(t), TimecodeTypeName(t.Type));
}

// Shuts the endpoint down after the given time unless the command ends first.
std::jthread stopAfter(TUdpEndpoint& endpoint, long seconds)
{
    return std::jthread([&endpoint, seconds](std::stop_token stop) {
        std::mutex lock;
        std::condition_variable_any wake;
        std::unique_lock held(lock);
        wake.wait_for(held, stop, std::chrono::seconds(seconds), [] { return false; });
        if (!stop.stop_requested())
            endpoint.Shutdown();
    });
}

int receiveArtTimeCode(const TCliArguments& a, long count, long seconds)
{
    const auto port =
        ParseNumber(a.has("port") ? a.value("port") : QString::number(kArtNetPort), 1, 65535);
    if (!port)
        return UsageError(QStringLiteral("--port wants 1..65535"), timecodeUsage());
    std::optional<TUdpEndpoint> endpoint;
    try {
        endpoint.emplace(static_cast<uint16_t>(*port), a.value("bind"));
    } catch (const std::exception& e) {
        PrintError(QStringLiteral("cannot open the UDP port: ") + QString::fromLocal8Bit(e.what()));
        return kExitUnreadable;
    }
    const std::jthread timer = seconds > 0 ? stopAfter(*endpoint, seconds) : std::jthread();
    std::set<TArtTimeCodeFault> told;
    TUdpDatagram datagram;
    for (long frames = 0; (count < 0 || frames < count) && endpoint->Receive(datagram);) {
        const TArtTimeCodeRead read = ReadArtTimeCode(datagram.Bytes);
        const QString source = QStringLiteral("%1:%2")
                                   .arg(TUdpEndpoint::AddressText(datagram.SourceAddress))
                                   .arg(datagram.SourcePort);
        if (read.Fault != TArtTimeCodeFault::None) {
            if (read.Fault != TArtTimeCodeFault::NotTimeCode && told.insert(read.Fault).second)
                PrintError(QStringLiteral("refused from %1: %2")
                               .arg(source, QLatin1String(ArtTimeCodeFaultText(read.Fault))));
            continue;
        }
        ++frames;
        const TArtTimeCodePacket& p = *read.Packet;
        PrintLine(a.flag("json") ? QStringLiteral("{\"src\":\"%1\",\"stream\":%2,%3}")
                                       .arg(source)
                                       .arg(p.StreamId)
                                       .arg(jsonFields(p.Timecode))
                                 : QStringLiteral("%1  from %2 stream %3")
                                       .arg(textFields(p.Timecode), source)
                                       .arg(p.StreamId));
        std::fflush(stdout);
    }
    return kExitOk;
}

int decodeLtcFile(const TCliArguments& a, long count)
{
    const auto channel = ParseNumber(a.has("channel") ? a.value("channel") : "1", 1, 2);
    if (!channel)
        return UsageError(QStringLiteral("--channel wants 1 or 2"), timecodeUsage());
    const QString fileName = a.value("ltc-file");
    TWavReader wav(fileName);
    if (!wav.ok()) {
        PrintError(QStringLiteral("cannot read %1: %2").arg(fileName, wav.error()));
        return kExitUnreadable;
    }
    if (*channel > wav.Channels())
        return UsageError(QStringLiteral("%1 is mono: it has no channel 2").arg(fileName),
                          timecodeUsage());
    TLtcDecoder decoder(wav.SampleRate());
    long frames = 0;
    for (std::vector<int16_t> samples;
         (count < 0 || frames < count) && !(samples = wav.Read(int(*channel) - 1, 4800)).empty();) {
        for (const TLtcFrame& f : decoder.Feed(samples)) {
            if (count >= 0 && frames >= count)
                break;
            ++frames;
            const QString seconds =
                QString::number(double(f.SampleStart) / wav.SampleRate(), 'f', 3);
            PrintLine(a.flag("json")
                          ? QStringLiteral("{\"sample\":%1,\"seconds\":%2,%3}")
                                .arg(f.SampleStart)
                                .arg(seconds, jsonFields(f.Timecode))
                          : QStringLiteral("%1  at %2 s").arg(textFields(f.Timecode), seconds));
        }
    }
    if (frames == 0) {
        PrintError(QStringLiteral("no timecode found in %1").arg(fileName));
        return kExitUnreadable;
    }
    return kExitOk;
}

} // namespace

int runTimecode(const QStringList& args)
{
    const TCliArguments a(args,
                          {"bind", "port", "count", "seconds", "ltc-file", "channel", "from",
                           "type", "to", "from-port", "stream"},
                          {"json", "send"});
    if (const std::optional<int> exitCode = EndEarly(a, timecodeUsage()))
        return *exitCode;
    if (a.flag("send"))
        return runTimecodeSend(a, timecodeUsage());
    for (const char* option : {"from", "type", "to", "from-port", "stream"}) {
        if (a.has(option))
            return UsageError(QStringLiteral("--%1 goes with --send").arg(QLatin1String(option)),
                              timecodeUsage());
    }
    if (a.has("channel") && !a.has("ltc-file"))
        return UsageError(QStringLiteral("--channel goes with --ltc-file"), timecodeUsage());
    const auto count =
        a.has("count") ? ParseNumber(a.value("count"), 1, 1L << 40) : std::optional<long>(-1);
    const auto seconds =
        a.has("seconds") ? ParseNumber(a.value("seconds"), 1, 1L << 30) : std::optional<long>(-1);
    if (!count || !seconds)
        return UsageError(QStringLiteral("--count and --seconds want 1 or more"), timecodeUsage());
    if (a.has("ltc-file")) {
        if (a.has("bind") || a.has("port") || a.has("seconds"))
            return UsageError(QStringLiteral("--ltc-file reads a file: no --bind, --port or "
                                             "--seconds"),
                              timecodeUsage());
        return decodeLtcFile(a, *count);
    }
    return receiveArtTimeCode(a, *count, *seconds);
}
