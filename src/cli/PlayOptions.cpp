#include "cli/PlayOptions.h"

#include "cli/CliArguments.h"

namespace {

// Reads the number of option name into target when it is given; false with error set when
// it is not a number within low..high.
template <class T>
bool readNumber(const TCliArguments& a, const char* name, long low, long high, T& target,
                QString& error)
{
    if (!a.has(name))
        return true;
    const std::optional<long> number = ParseNumber(a.value(name), low, high);
    if (!number) {
        error = QStringLiteral("--%1 takes a number %2..%3, not \"%4\"")
                    .arg(QLatin1String(name))
                    .arg(low)
                    .arg(high)
                    .arg(a.value(name));
        return false;
    }
    target = static_cast<T>(*number);
    return true;
}

// The pause between frames, typed as any time is: milliseconds or [hh:]mm:ss[.mmm].
bool readInterval(const TCliArguments& a, uint16_t& target, QString& error)
{
    constexpr int64_t kLow = 10, kHigh = 1000;
    if (!a.has("interval"))
        return true;
    const std::optional<int64_t> ms = ParseMilliseconds(a.value("interval"));
    if (!ms || *ms < kLow || *ms > kHigh) {
        error = QStringLiteral("--interval takes %1..%2 ms, not \"%3\"")
                    .arg(kLow)
                    .arg(kHigh)
                    .arg(a.value("interval"));
        return false;
    }
    target = static_cast<uint16_t>(*ms);
    return true;
}

// --chase: artnet, ltc[:DEVICE] or ltc-file:FILE.
bool readChase(const TCliArguments& a, TPlayOptions& options, QString& error)
{
    if (!a.has("chase"))
        return true;
    const QString source = a.value("chase").trimmed();
    const QString file = QStringLiteral("ltc-file:");
    if (source.startsWith(file) && source.size() > file.size()) {
        options.Chase = TPlayChase::LtcFile;
        options.ChaseFile = source.mid(file.size());
        return true;
    }
    if (source == QLatin1String("artnet")) {
        options.Chase = TPlayChase::ArtNet;
        return true;
    }
    const QString device = QStringLiteral("ltc:");
    if (source == QLatin1String("ltc") ||
        (source.startsWith(device) && source.size() > device.size())) {
        options.Chase = TPlayChase::LtcDevice;
        options.ChaseDevice = source.mid(device.size()); // empty: the server's default source
        return true;
    }
    error = QStringLiteral("--chase takes artnet, ltc[:DEVICE] or ltc-file:FILE, not \"%1\"")
                .arg(source);
    return false;
}

} // namespace

QString PlayUsage()
{
    return QString::fromUtf8(kPlayUsage) + QLatin1String(kChannelMapHelp) +
           QString::fromUtf8(kPlayUsageNotes);
}

std::optional<TPlayOptions> ParsePlayOptions(const QStringList& arguments, QString& error)
{
    const TCliArguments a(
        arguments,
        {"dest", "bind", "port", "universe", "interval", "screen", "protocol", "sacn-port",
         "sacn-universe", "sacn-priority", "chase", "freewheel", "jump-threshold", "remote",
         "remote-key-file", "remote-bind", kChannelMapOption},
        {"headless", "start-paused", "json", "smooth", "force", "timecode-out", kNoChannelMapFlag});
    TPlayOptions options;
    options.Help = a.helpRequested();
    if (options.Help)
        return options;
    if (!a.ok()) {
        error = a.error();
        return std::nullopt;
    }
    if (a.positionals().size() > 1) {
        error = QStringLiteral("unexpected argument %1").arg(a.positionals().at(1));
        return std::nullopt;
    }
    options.ScenarioFile = a.positionals().value(0);
    options.Destination = a.value("dest").trimmed();
    options.BindAddress = a.value("bind").trimmed();
    options.Headless = a.flag("headless");
    options.StartPaused = a.flag("start-paused");
    options.Smooth = a.flag("smooth");
    options.Json = a.flag("json");
    options.Force = a.flag("force");
    options.TimecodeOut = a.flag("timecode-out");
    if (!readNumber(a, "port", 1, 65535, options.Port, error) ||
        !readNumber(a, "universe", 0, 255, options.Universe, error) ||
        !readInterval(a, options.Interval, error) ||
        !readNumber(a, "screen", 0, 63, options.Screen, error) ||
        !readNumber(a, "sacn-port", 1, 65535, options.SacnPort, error) ||
        !readNumber(a, "sacn-universe", kSacnUniverseMin, kSacnUniverseMax, options.SacnUniverse,
                    error) ||
        !readNumber(a, "sacn-priority", 0, 200, options.SacnPriority, error) ||
        !readNumber(a, "freewheel", 0, 60000, options.FreewheelMs, error) ||
        !readNumber(a, "jump-threshold", 40, 60000, options.JumpThresholdMs, error) ||
        !readNumber(a, "remote", 1, 65535, options.RemotePort, error) ||
        !readChase(a, options, error))
        return std::nullopt;
    options.RemoteKeyFile = a.value("remote-key-file");
    if (a.has("remote-bind"))
        options.RemoteBind = a.value("remote-bind").trimmed();
    if ((options.RemotePort != 0) != !options.RemoteKeyFile.isEmpty()) {
        error = QStringLiteral("--remote and --remote-key-file go together");
        return std::nullopt;
    }
    // The timecode starts the film; a key on the terminal would fight it.
    if (options.Chase != TPlayChase::None && options.StartPaused) {
        error = QStringLiteral("--start-paused and --chase exclude each other");
        return std::nullopt;
    }
    if (a.has("protocol")) {
        const std::optional<TDmxProtocol> protocol = ParseDmxProtocol(a.value("protocol"));
        if (!protocol) {
            error = QStringLiteral("--protocol takes artnet, sacn or both, not \"%1\"")
                        .arg(a.value("protocol"));
            return std::nullopt;
        }
        options.Protocol = *protocol;
    }
    if (options.ScenarioFile.isEmpty()) {
        error = QStringLiteral("no scenario file given");
        return std::nullopt;
    }
    error = ChannelMapUsageError(a);
    if (!error.isEmpty())
        return std::nullopt;
    options.ChannelMap = ChosenChannelMap(a);
    if (options.Destination.isEmpty()) {
        error = QStringLiteral("no --dest given");
        return std::nullopt;
    }
    if (options.Destination.compare(QLatin1String("multicast"), Qt::CaseInsensitive) == 0) {
        if (options.Protocol != TDmxProtocol::Sacn) {
            error = QStringLiteral("--dest multicast is for --protocol sacn only");
            return std::nullopt;
        }
        if (options.TimecodeOut) {
            error = QStringLiteral("--timecode-out sends ArtTimeCode to the addresses of --dest, "
                                   "not to a multicast group");
            return std::nullopt;
        }
    } else {
        options.Destinations = ParseAddressList(options.Destination);
    }
    return options;
}
