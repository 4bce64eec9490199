#include "cli/TimecodeSend.h"

#include "artnet/ArtDmxPacket.h"
#include "artnet/UdpEndpoint.h"
#include "cli/CliSupport.h"
#include "timecode/ArtTimeCodePacket.h"

#include <chrono>
#include <optional>
#include <thread>

int runTimecodeSend(const TCliArguments& a, const QString& usage)
{
    for (const char* option : {"seconds", "ltc-file", "channel"}) {
        if (a.has(option))
            return UsageError(QStringLiteral("--%1 does not go with --send").arg(option), usage);
    }
    if (a.flag("json"))
        return UsageError(QStringLiteral("--json does not go with --send"), usage);
    if (!a.has("from"))
        return UsageError(QStringLiteral("--from HH:MM:SS:FF is required with --send"), usage);
    const std::optional<TTimecodeType> type =
        ParseTimecodeType(a.has("type") ? a.value("type") : QStringLiteral("25"));
    if (!type)
        return UsageError(QStringLiteral("--type wants 24, 25, 29.97 or 30"), usage);
    const std::optional<TTimecode> from = ParseTimecode(a.value("from"), *type);
    if (!from)
        return UsageError(QStringLiteral("--from wants HH:MM:SS:FF: hours 0..23, minutes and "
                                         "seconds 0..59, frames 0..%1 at %2 fps")
                              .arg(TimecodeFramesPerSecond(*type) - 1)
                              .arg(TimecodeTypeName(*type)),
                          usage);
    const auto port =
        ParseNumber(a.has("port") ? a.value("port") : QString::number(kArtNetPort), 1, 65535);
    const auto fromPort = ParseNumber(
        a.has("from-port") ? a.value("from-port") : QString::number(kArtNetPort), 0, 65535);
    if (!port || !fromPort)
        return UsageError(QStringLiteral("a port wants 1..65535 (--from-port also 0)"), usage);
    const auto stream = ParseNumber(a.has("stream") ? a.value("stream") : "0", 0, 255);
    if (!stream)
        return UsageError(QStringLiteral("--stream wants 0..255"), usage);
    const long perDay = long(TimecodeFramesPerDay(*type));
    const auto count = a.has("count") ? ParseNumber(a.value("count"), 1, perDay)
                                      : std::optional<long>(10 * TimecodeFramesPerSecond(*type));
    if (!count)
        return UsageError(QStringLiteral("--count wants 1..%1 (a day's frames)").arg(perDay),
                          usage);

    const QString to = a.has("to") ? a.value("to").trimmed() : QStringLiteral("127.0.0.1");
    const std::chrono::duration<double, std::milli> frameTime(TimecodeFrameMs(*type));
    TTimecode timecode = *from;
    TTimecode last = timecode;
    try {
        TUdpEndpoint endpoint(static_cast<uint16_t>(*fromPort), a.value("bind"));
        // Each frame on its own deadline from the first, so the rate holds however late one
        // send was.
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < *count; ++i) {
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::nanoseconds>(i * frameTime));
            endpoint.SendTo(BuildArtTimeCode(timecode, static_cast<uint8_t>(*stream)), to,
                            static_cast<uint16_t>(*port));
            last = timecode;
            timecode = NextTimecodeFrame(timecode);
        }
    } catch (const std::exception& e) {
        PrintError(QString::fromLocal8Bit(e.what()));
        return kExitUnreadable;
    }
    PrintLine(QStringLiteral("sent %1 frame(s), %2 to %3 at %4 fps, to %5:%6")
                  .arg(*count)
                  .arg(FormatTimecode(*from), FormatTimecode(last), TimecodeTypeName(*type), to)
                  .arg(*port));
    return kExitOk;
}
