#pragma once
// The command line of "kinetra-cli play".

#include "artnet/ArtDmxPacket.h"
#include "artnet/DmxOutputTargets.h"
#include "artnet/SacnPacket.h"
#include "cli/ChannelMapOption.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What the show follows with --chase.
enum class TPlayChase
{
    None,      // its own clock: the film plays from its start
    LtcFile,   // LTC in a WAV file, read at the pace it plays
    LtcDevice, // LTC captured from a source of the sound server
    ArtNet,    // ArtTimeCode on the engine's port
};

struct TPlayOptions
{
    QString ScenarioFile;
    QString Destination;         // --dest, required: as given
    QStringList Destinations;    // --dest split at commas; empty for "multicast"
    QString BindAddress;         // --bind, empty: every local address
    uint16_t Port = kArtNetPort; // --port
    uint8_t Universe = 0;        // --universe
    uint16_t Interval = 100;     // --interval, ms
    bool Headless = false;       // --headless: no picture, no sound
    int Screen = 0;              // --screen, full screen on this monitor
    bool StartPaused = false;    // --start-paused: Enter on the terminal starts the film
    bool Json = false;           // --json: status objects each second, then a summary
    bool Smooth = false;         // --smooth: film time advanced between frames
    bool Force = false;          // --force: send even into the desktop program's show
    bool Help = false;           // --help
    TDmxProtocol Protocol = TDmxProtocol::ArtNet; // --protocol
    uint16_t SacnPort = kSacnPort;                // --sacn-port
    uint16_t SacnUniverse = 0;                    // --sacn-universe; 0: --universe + 1
    uint8_t SacnPriority = kSacnDefaultPriority;  // --sacn-priority
    TPlayChase Chase = TPlayChase::None;          // --chase
    QString ChaseFile;                            // --chase ltc-file:FILE
    QString ChaseDevice;                          // --chase ltc:DEVICE; empty: the default
    bool TimecodeOut = false;                     // --timecode-out
    int FreewheelMs = 2000;                       // --freewheel
    int JumpThresholdMs = 1000;                   // --jump-threshold
    TCliChannelMap ChannelMap; // --channel-map FILE, --no-channel-map; else the data folder's
    uint16_t RemotePort = 0;   // --remote: HTTP (TCP) and OSC (UDP) on this port; 0: none
    QString RemoteKeyFile;     // --remote-key-file, required with --remote
    QString RemoteBind = QStringLiteral("127.0.0.1"); // --remote-bind
};

inline constexpr const char* kPlayUsage =
    "usage: kinetra-cli play FILE.scr --dest ADDR [--bind ADDR] [--port P] [--universe U]\n"
    "                        [--interval MS] [--headless] [--screen N] [--start-paused]\n"
    "                        [--json] [--protocol artnet|sacn|both] [--sacn-port P]\n"
    "                        [--sacn-universe U] [--sacn-priority P] [--smooth] [--force]\n"
    "                        [--chase artnet|ltc[:DEVICE]|ltc-file:FILE] [--freewheel MS]\n"
    "                        [--jump-threshold MS] [--timecode-out]\n"
    "                        [--channel-map FILE | --no-channel-map]\n"
    "                        [--remote PORT --remote-key-file F [--remote-bind ADDR]]\n"
    "\n"
    "Runs a show: the scenario's film plays and its effects go out as ArtDmx frames,\n"
    "following the film, until its end. Ctrl+C aborts; the output then sends the rest values\n"
    "of the channel map (zeros without one).\n"
    "  --dest ADDR      where the frames go; there is no default. Several addresses\n"
    "                   separated by commas get every frame each; \"multicast\" sends sACN\n"
    "                   to its universe's standard group\n"
    "  --bind ADDR      local address to send from (every address)\n"
    "  --port P         port bound and sent to (6454)\n"
    "  --universe U     output universe 0..255 (0)\n"
    "  --interval MS    pause between two frames, 10..1000 ms (100)\n"
    "  --headless       no picture and no sound\n"
    "  --screen N       the film full screen on monitor N, 0-based (0)\n"
    "  --start-paused   the film waits; Enter starts and pauses it\n"
    "  --smooth         the film time moves on between the film's frames (at most one)\n"
    "  --json           one JSON status object per second on standard output:\n"
    "                   {\"time\":MS,\"total\":MS,\"state\":\"playing\",\"channels\":{\"1\":255}}\n"
    "                   and at the end {\"summary\":true,\"result\":\"ended\",\"exit\":0,...}\n"
    "  --protocol P     artnet (default), sacn (E1.31) or both; sACN goes from a port of\n"
    "                   its own with the CID stored in the settings (made at first use), the\n"
    "                   same the desktop program sends with, and announces its universe\n"
    "                   every 10 s (universe discovery)\n"
    "  --sacn-port P    the port sACN goes to (5568)\n"
    "  --sacn-universe U  the sACN universe, 1..63999 (--universe + 1)\n"
    "  --sacn-priority P  the sACN priority, 0..200 (100)\n"
    "  --force          send even while the desktop program sends to the same destination\n"
    "                   and port (its show would get this one's frames too)\n"
    "  --chase SOURCE   follow timecode instead of the film's own clock: the show waits with\n"
    "                   the devices at rest until the timecode runs inside the film (its\n"
    "                   TimecodeStart is film time 0), then seeks and plays with it.\n"
    "                   artnet: ArtTimeCode arriving on the port (--port, --bind); the first\n"
    "                   sender is followed until it is silent for the freewheel time.\n"
    "                   ltc[:DEVICE] captures LTC from a source of the sound server\n"
    "                   (PulseAudio or PipeWire; DEVICE as `pactl list short sources` names\n"
    "                   it, e.g. a sink's NAME.monitor; without it the server's default).\n"
    "                   ltc-file:FILE reads LTC from a WAV file at the pace it plays\n"
    "  --freewheel MS   with --chase: how long the film plays on once timecode stops,\n"
    "                   then it pauses (2000)\n"
    "  --jump-threshold MS  with --chase: a timecode jump beyond this re-seeks (1000)\n"
    "  --timecode-out   while the film plays, send ArtTimeCode of its time (TimecodeStart\n"
    "                   added) to the --dest addresses on --port, one packet a timecode\n"
    "                   frame, from a port of its own; its type from the film's rate (24,\n"
    "                   25, 29.97 drop-frame, 30), else 25\n"
    "  --remote PORT    remote control as in the program: the HTTP API, its WebSocket and\n"
    "                   the web panel on TCP PORT, OSC on UDP PORT (from 127.0.0.1 only);\n"
    "                   the show is number 1; abort ends as Ctrl+C does\n"
    "  --remote-key-file F  the access key (or its hash) on the file's first line\n"
    "  --remote-bind ADDR   the address the remote control listens on (127.0.0.1)\n";

// After the channel map's options in the help.
inline constexpr const char* kPlayUsageNotes =
    "Each show that starts adds one line to the show journal (shows.log in the data folder;\n"
    "see kinetra-cli report).\n"
    "Exit codes: 0 the film ended, 1 the scenario or film cannot be played, or the desktop\n"
    "program sends to the same destination (see --force),\n"
    "2 bad arguments, 130 aborted with Ctrl+C, 128 + signal for SIGHUP, SIGQUIT, SIGTERM\n"
    "(the rest values sent first); a closed standard output ends the show too (rest values,\n"
    "exit 1).\n";

// The whole help: the usage, the channel map's options, the notes.
QString PlayUsage();

// The sACN universe the show goes out on.
inline uint16_t PlaySacnUniverse(const TPlayOptions& options)
{
    return options.SacnUniverse != 0 ? options.SacnUniverse
                                     : static_cast<uint16_t>(SacnUniverseOf(options.Universe));
}

// The arguments after "play". nullopt with error set when they are not valid; with --help
// nothing else is required.
std::optional<TPlayOptions> ParsePlayOptions(const QStringList& arguments, QString& error);
