// The command line of kinetra-cli play.

#include "cli/PlayOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayOptions, EveryOptionIsRead)
{
    QString error;
    const auto options = ParsePlayOptions(
        {"show.scr", "--dest", "127.0.0.2", "--bind", "127.0.0.1", "--port", "7000", "--universe",
         "255", "--interval", "20", "--headless", "--screen", "1", "--start-paused", "--smooth"},
        error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->ScenarioFile, QStringLiteral("show.scr"));
    EXPECT_EQ(options->Destination, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(options->BindAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(options->Port, 7000);
    EXPECT_EQ(options->Universe, 255);
    EXPECT_EQ(options->Interval, 20);
    EXPECT_TRUE(options->Headless);
    EXPECT_EQ(options->Screen, 1);
    EXPECT_TRUE(options->StartPaused);
    EXPECT_TRUE(options->Smooth);

    // A repeated option takes its last value; the interval is typed as any time.
    const auto repeated = ParsePlayOptions(
        {"a.scr", "--dest", "127.0.0.3", "--dest=127.0.0.2", "--interval", "0:00.040"}, error);
    ASSERT_TRUE(repeated) << error.toStdString();
    EXPECT_EQ(repeated->Destination, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(repeated->Interval, 40);

    const auto defaults = ParsePlayOptions({"--dest", "127.0.0.1", "a.scr"}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Port, 6454);
    EXPECT_EQ(defaults->Interval, 100);
    EXPECT_FALSE(defaults->Headless);
    EXPECT_FALSE(defaults->Smooth);
    EXPECT_EQ(defaults->RemotePort, 0) << "no remote control unless asked for";

    const auto remote = ParsePlayOptions(
        {"a.scr", "--dest", "127.0.0.2", "--remote", "8470", "--remote-key-file", "k.txt"}, error);
    ASSERT_TRUE(remote) << error.toStdString();
    EXPECT_EQ(remote->RemotePort, 8470);
    EXPECT_EQ(remote->RemoteKeyFile, QStringLiteral("k.txt"));
    EXPECT_EQ(remote->RemoteBind, QStringLiteral("127.0.0.1"));
}

TEST(PlayOptions, BadCommandLinesAreRefusedWithAReason)
{
    const QStringList cases[] = {
        {"--dest", "127.0.0.1"},                    // no scenario
        {"a.scr"},                                  // no destination
        {"a.scr", "b.scr", "--dest", "127.0.0.1"},  // two scenarios
        {"a.scr", "--dest", "127.0.0.1", "--port"}, // value missing
        {"a.scr", "--dest", "127.0.0.1", "--port", "0"},
        {"a.scr", "--dest", "127.0.0.1", "--universe", "256"},
        {"a.scr", "--dest", "127.0.0.1", "--interval", "5"},
        {"a.scr", "--dest", "127.0.0.1", "--interval", "fast"},
        {"a.scr", "--dest", "127.0.0.1", "--interval", "0:01.001"},
        {"a.scr", "--dest", "127.0.0.1", "--loop"},
        {"a.scr", "--dest", "127.0.0.1", "--protocol", "dmx"},
        {"a.scr", "--dest", "multicast"}, // multicast is sACN's
        {"a.scr", "--dest", "multicast", "--protocol", "both"},
        {"a.scr", "--dest", "127.0.0.1", "--sacn-port", "0"},
        {"a.scr", "--dest", "127.0.0.1", "--sacn-universe", "0"},
        {"a.scr", "--dest", "127.0.0.1", "--sacn-universe", "64000"},
        {"a.scr", "--dest", "127.0.0.1", "--sacn-priority", "201"},
        {"a.scr", "--dest", "127.0.0.1", "--chase", "ltc-file:"},
        {"a.scr", "--dest", "127.0.0.1", "--chase", "mtc"},
        {"a.scr", "--dest", "127.0.0.1", "--chase", "ltc-file:a.wav", "--start-paused"},
        {"a.scr", "--dest", "127.0.0.1", "--chase", "ltc-file:a.wav", "--freewheel", "-1"},
        {"a.scr", "--dest", "127.0.0.1", "--chase", "ltc-file:a.wav", "--jump-threshold", "10"},
        {"a.scr", "--dest", "127.0.0.1", "--remote", "8470"}, // no key file
        {"a.scr", "--dest", "127.0.0.1", "--remote-key-file", "k.txt"},
        {"a.scr", "--dest", "127.0.0.1", "--remote", "0", "--remote-key-file", "k.txt"},
    };
    for (const QStringList& args : cases) {
        QString error;
        EXPECT_FALSE(ParsePlayOptions(args, error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty()) << args.join(' ').toStdString();
    }
    QString error;
    const auto help = ParsePlayOptions({"--help"}, error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->Help);
}

TEST(PlayOptions, ProtocolsAndDestinationLists)
{
    const struct
    {
        QStringList args;
        TDmxProtocol protocol;
        QStringList destinations;
    } cases[] = {
        {{"--dest", "127.0.0.2"}, TDmxProtocol::ArtNet, {"127.0.0.2"}},
        {{"--dest", "127.0.0.2, 127.0.0.3", "--protocol", "both"},
         TDmxProtocol::Both,
         {"127.0.0.2", "127.0.0.3"}},
        {{"--dest", "127.0.0.2", "--protocol", "sACN"}, TDmxProtocol::Sacn, {"127.0.0.2"}},
        {{"--dest", "Multicast", "--protocol", "sacn"}, TDmxProtocol::Sacn, {}},
    };
    for (const auto& c : cases) {
        QString error;
        const auto options = ParsePlayOptions(QStringList{"a.scr"} + c.args, error);
        ASSERT_TRUE(options) << error.toStdString();
        EXPECT_EQ(options->Protocol, c.protocol) << c.args.join(' ').toStdString();
        EXPECT_EQ(options->Destinations, c.destinations) << c.args.join(' ').toStdString();
        EXPECT_EQ(options->SacnPort, 5568);
    }
}

TEST(PlayOptions, EverySacnUniverseAndPriorityCanBeAskedFor)
{
    const struct
    {
        QStringList args;
        uint16_t universe;
        uint8_t priority;
    } cases[] = {
        {{}, 1, 100}, // Art-Net universe 0 + 1
        {{"--universe", "6"}, 7, 100},
        {{"--sacn-universe", "300", "--sacn-priority", "0"}, 300, 0},
        {{"--sacn-universe", "63999", "--sacn-priority", "200"}, 63999, 200},
    };
    for (const auto& c : cases) {
        QString error;
        const auto options = ParsePlayOptions(
            QStringList{"a.scr", "--dest", "multicast", "--protocol", "sacn"} + c.args, error);
        ASSERT_TRUE(options) << error.toStdString();
        EXPECT_EQ(PlaySacnUniverse(*options), c.universe) << c.args.join(' ').toStdString();
        EXPECT_EQ(options->SacnPriority, c.priority) << c.args.join(' ').toStdString();
    }
}

TEST(PlayOptions, ChaseSources)
{
    const struct
    {
        QStringList args;
        TPlayChase chase;
        QString name; // the file or the device, or the start of the error
    } cases[] = {
        {{}, TPlayChase::None, {}},
        {{"--chase", "ltc-file:/dźwięk/ltc a.wav"}, TPlayChase::LtcFile, "/dźwięk/ltc a.wav"},
        {{"--chase=ltc-file:ltc.wav"}, TPlayChase::LtcFile, "ltc.wav"},
        {{"--chase", "artnet"}, TPlayChase::ArtNet, {}},
        {{"--chase", "ltc"}, TPlayChase::LtcDevice, {}},
        {{"--chase", "ltc:kino_ltc.monitor"}, TPlayChase::LtcDevice, "kino_ltc.monitor"},
        {{"--chase", "ltc:"}, TPlayChase::None, "--chase takes artnet, ltc[:DEVICE]"},
        {{"--chase", "mtc"}, TPlayChase::None, "--chase takes artnet, ltc[:DEVICE]"},
    };
    for (const auto& c : cases) {
        QString error;
        const auto options =
            ParsePlayOptions(QStringList{"a.scr", "--dest", "127.0.0.2"} + c.args, error);
        if (c.chase == TPlayChase::None && !c.name.isEmpty()) {
            EXPECT_FALSE(options);
            EXPECT_TRUE(error.startsWith(c.name)) << error.toStdString();
            continue;
        }
        ASSERT_TRUE(options) << error.toStdString();
        EXPECT_EQ(options->Chase, c.chase) << c.args.join(' ').toStdString();
        EXPECT_EQ(c.chase == TPlayChase::LtcDevice ? options->ChaseDevice : options->ChaseFile,
                  c.name);
        EXPECT_EQ(options->FreewheelMs, 2000);
        EXPECT_EQ(options->JumpThresholdMs, 1000);
    }
    QString error;
    const auto tuned = ParsePlayOptions({"a.scr", "--dest", "127.0.0.2", "--chase", "ltc-file:a",
                                         "--freewheel", "0", "--jump-threshold", "500"},
                                        error);
    ASSERT_TRUE(tuned) << error.toStdString();
    EXPECT_EQ(tuned->FreewheelMs, 0);
    EXPECT_EQ(tuned->JumpThresholdMs, 500);
}

TEST(PlayOptions, TimecodeOutGoesToTheDestinationAddresses)
{
    QString error;
    const auto off = ParsePlayOptions({"a.scr", "--dest", "127.0.0.2"}, error);
    ASSERT_TRUE(off) << error.toStdString();
    EXPECT_FALSE(off->TimecodeOut);
    const auto on = ParsePlayOptions({"a.scr", "--dest", "127.0.0.2", "--timecode-out"}, error);
    ASSERT_TRUE(on) << error.toStdString();
    EXPECT_TRUE(on->TimecodeOut);
    EXPECT_FALSE(ParsePlayOptions(
        {"a.scr", "--dest", "multicast", "--protocol", "sacn", "--timecode-out"}, error));
    EXPECT_TRUE(error.startsWith("--timecode-out sends ArtTimeCode")) << error.toStdString();
}

} // namespace
