// `kinetra-cli timecode`: sending and receiving ArtTimeCode on loopback, on ports the test
// picks, and reading the LTC of WAV files the test writes.

#include "CliRunner.h"
#include "artnet/ArtDmxPacket.h"
#include "artnet/UdpEndpoint.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"
#include "support/LtcSignal.h"
#include "timecode/ArtTimeCodePacket.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs kinetra-cli timecode as a separate process and checks its output, its errors and its exit
// code. For the network tests a receiver is started first and left running while frames are sent
// to it, by a second run of the program or by a TUdpEndpoint in the test. It ends by itself after
// --count frames, or after --seconds if they do not come. The file tests encode LTC into WAV files
// and need no network. Lines() splits a receiver's output for checking line by line.
QStringList Lines(const QByteArray& out)
{
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

// Sixty frames cross a minute in drop-frame counting: 30 labels in second 59, then 28 from
// 00:01:00:02 to 00:01:00:29, then 00:01:01:00 and 00:01:01:01. The last label printed thus shows
// that the two were skipped.
TEST(TimecodeCli, SentFramesArriveInOrder)
{
    // Free ports are asked for so that the test does not collide with an Art-Net program already
    // using the usual one.
    const QString port = QString::number(FreeUdpPort());
    const QString fromPort = QString::number(FreeUdpPort());
    QProcess receiver;
    receiver.start(KINETRA_CLI_EXE, {"timecode", "--bind", "127.0.0.2", "--port", port, "--json",
                                     "--count", "3", "--seconds", "20"});
    ASSERT_TRUE(receiver.waitForStarted());
    // Frames sent before the receiver is bound are lost; two seconds of them cover its start.
    const TCliResult sent = RunCli({"timecode", "--send", "--from", "00:00:59:00", "--type",
                                    "29.97", "--to", "127.0.0.2", "--port", port, "--from-port",
                                    fromPort, "--stream", "4", "--count", "60"});
    EXPECT_EQ(sent.exitCode, 0) << Text(sent.err);
    // 00:01:00:00 and :01 are skipped labels.
    EXPECT_EQ(Text(sent.out), Text(QString("sent 60 frame(s), 00:00:59:00 to 00:01:01:01 at 29.97 "
                                           "fps, to 127.0.0.2:%1\n")
                                       .arg(port)));
    ASSERT_TRUE(receiver.waitForFinished(20000));
    EXPECT_EQ(receiver.exitCode(), 0);
    const QStringList lines = Lines(receiver.readAllStandardOutput());
    ASSERT_EQ(lines.size(), 3);
    // Empty until the first line is read. Which frame arrives first depends on when the receiver
    // was bound, so that one is taken as it comes and the later ones are checked against their
    // predecessor.
    std::optional<TTimecode> last;
    for (const QString& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(o["src"].toString(), "127.0.0.1:" + fromPort);
        EXPECT_EQ(o["stream"].toInt(), 4);
        EXPECT_EQ(o["type"].toString(), "29.97");
        const std::optional<TTimecode> t =
            ParseTimecode(o["timecode"].toString(), TTimecodeType::DropFrame);
        ASSERT_TRUE(t) << Text(line);
        EXPECT_EQ(o["ms"].toInteger(), TimecodeToMilliseconds(*t));
        if (last) {
            // NextTimecodeFrame also steps over the dropped labels, so the check holds if the
            // three frames span the minute.
            EXPECT_EQ(*t, NextTimecodeFrame(*last)) << Text(line);
        }
        last = t;
    }
}

TEST(TimecodeCli, RefusedPacketsAreNamedOnceEachAndOtherDatagramsIgnored)
{
    const uint16_t port = FreeUdpPort();
    QProcess receiver;
    receiver.start(KINETRA_CLI_EXE, {"timecode", "--bind", "127.0.0.2", "--port",
                                     QString::number(port), "--count", "2", "--seconds", "20"});
    ASSERT_TRUE(receiver.waitForStarted());
    // Port 0 lets the system choose one; LocalPort() gives it later for the expected source.
    TUdpEndpoint sender(0, "127.0.0.1");
    TArtTimeCodeBytes unknownType = BuildArtTimeCode({1, 0, 0, 0, TTimecodeType::Ebu});
    // Both bad packets start as valid ones and have a single byte changed, so each has one fault:
    // here the type, below an hour of 24 where 23 is the last.
    unknownType[18] = 7;
    TArtTimeCodeBytes hours24 = BuildArtTimeCode({1, 0, 0, 0, TTimecodeType::Ebu});
    hours24[17] = 24;
    // A valid Art-Net packet of another kind, which must be neither counted nor reported as
    // refused.
    const TArtDmxBytes dmx = BuildArtDmxFrame(0, TDmxFrame{});
    // Each round: the two refused, an ArtDmx, then one good frame; until two good ones came.
    TTimecode good{1, 0, 0, 0, TTimecodeType::Film};
    // Waiting up to 20 ms for the receiver to finish also paces the rounds. The loop stops as soon
    // as it has exited, and 500 rounds bound the wait to about ten seconds if it never does.
    for (int round = 0; round < 500 && !receiver.waitForFinished(20); ++round) {
        sender.SendTo(unknownType, "127.0.0.2", port);
        sender.SendTo(hours24, "127.0.0.2", port);
        sender.SendTo(dmx, "127.0.0.2", port);
        sender.SendTo(BuildArtTimeCode(good), "127.0.0.2", port);
        // Even 500 frames at 24 fps last under 21 seconds, so the label stays within 01:00 however
        // late the receiver starts.
        good = NextTimecodeFrame(good);
    }
    // Checked before the exit code, which means nothing while the process still runs.
    ASSERT_EQ(receiver.state(), QProcess::NotRunning);
    EXPECT_EQ(receiver.exitCode(), 0);
    const QString source = QString("127.0.0.1:%1").arg(sender.LocalPort());
    const QStringList out = Lines(receiver.readAllStandardOutput());
    ASSERT_EQ(out.size(), 2);
    // The receiver may start listening some rounds late.
    EXPECT_TRUE(out[0].startsWith("01:00:")) << Text(out[0]);
    EXPECT_TRUE(out[0].endsWith("  24 fps  from " + source + " stream 0")) << Text(out[0]);
    // The bad packets may have arrived in several rounds, yet one message for each kind is
    // expected.
    EXPECT_EQ(Lines(receiver.readAllStandardError()),
              (QStringList{
                  "kinetra-cli: refused from " + source + ": ArtTimeCode of an unknown type",
                  "kinetra-cli: refused from " + source + ": ArtTimeCode with impossible fields"}));
}

TEST(TimecodeCli, LtcFileIsReadFromTheChannelGiven)
{
    QTemporaryDir dir;
    // One second of timecode: 25 frames of 48000 / 25 = 1920 samples each.
    const TLtcSignal ltc = EncodeLtc({10, 0, 0, 0, TTimecodeType::Ebu}, 25, 48000);
    const std::vector<int16_t> silence(ltc.Samples.size(), 0);
    const QString stereo = dir.filePath("stereo.wav");
    // The timecode is on the second channel and the first is silent, so reading the wrong one
    // finds nothing.
    WriteFile(stereo, WavBytes({.Channels = 2}, InterleavedSamples({silence, ltc.Samples})));

    const TCliResult json =
        RunCli({"timecode", "--ltc-file", stereo, "--channel", "2", "--json", "--count", "2"});
    EXPECT_EQ(json.exitCode, 0) << Text(json.err);
    const QStringList lines = json.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_EQ(second["timecode"].toString(), "10:00:00:01");
    EXPECT_EQ(second["type"].toString(), "25");
    // Ten hours are 36000000 ms, and frame 1 at 25 fps adds 40.
    EXPECT_EQ(second["ms"].toInteger(), 36000040);
    // The decoder may place the start of a frame up to two samples off; in seconds the frame
    // begins at 1920 / 48000 = 0.040.
    EXPECT_NEAR(second["sample"].toInteger(), ltc.FrameStarts[1], 2);
    EXPECT_NEAR(second["seconds"].toDouble(), 0.040, 0.001);

    const TCliResult text = RunCli({"timecode", "--ltc-file", stereo, "--channel", "2"});
    EXPECT_EQ(text.exitCode, 0) << Text(text.err);
    // Without --count the file is read on: frame 23 starts at 23 x 0.040 = 0.920 s.
    EXPECT_TRUE(text.out.contains("10:00:00:23  25 fps  at 0.920 s\n")) << Text(text.out);

    // With no --channel the first, silent channel is read. Finding no timecode is a failure, not a
    // fault of usage, hence 1.
    const TCliResult silent = RunCli({"timecode", "--ltc-file", stereo});
    EXPECT_EQ(silent.exitCode, 1);
    EXPECT_EQ(silent.err, "kinetra-cli: no timecode found in " + stereo + "\n");

    const QString mono = dir.filePath("mono.wav");
    WriteFile(mono, WavBytes({}, InterleavedSamples({ltc.Samples})));
    // Channel 2 is a permitted value, but this file has one channel. It still counts as a wrong
    // argument and exits with 2, while the unsupported sample size below exits with 1.
    const TCliResult noRight = RunCli({"timecode", "--ltc-file", mono, "--channel", "2"});
    EXPECT_EQ(noRight.exitCode, 2);
    EXPECT_TRUE(noRight.err.contains("has no channel 2")) << Text(noRight.err);

    const QString eightBit = dir.filePath("8bit.wav");
    WriteFile(eightBit, WavBytes({.Bits = 8}, "\x80\x80"));
    const TCliResult refused = RunCli({"timecode", "--ltc-file", eightBit});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "kinetra-cli: cannot read " + eightBit + ": not 16-bit PCM\n");
}

TEST(TimecodeCli, BadArgumentsExitWithTwo)
{
    // Each error is a part of the expected message. The frame limit follows the type: 25 is
    // refused at the default 25 fps, and 24 at 24 fps. No x.wav is written here, so those rows
    // also need the options to be checked before the file is opened.
    const struct
    {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--send"}, "--from HH:MM:SS:FF is required with --send"},
        {{"--send", "--from", "00:00:00:25"}, "frames 0..24 at 25 fps"},
        {{"--send", "--from", "00:00:00:24", "--type", "24"}, "frames 0..23 at 24 fps"},
        {{"--send", "--from", "24:00:00:00"}, "hours 0..23"},
        {{"--send", "--from", "1:00:00:00", "--type", "29"}, "--type wants 24, 25, 29.97 or 30"},
        {{"--send", "--from", "1:00:00:00", "--count", "0"}, "--count wants 1..2160000"},
        {{"--send", "--from", "1:00:00:00", "--stream", "256"}, "--stream wants 0..255"},
        {{"--send", "--from", "1:00:00:00", "--port", "0"}, "a port wants"},
        {{"--send", "--from", "1:00:00:00", "--json"}, "--json does not go with --send"},
        {{"--send", "--from", "1:00:00:00", "--ltc-file", "x.wav"}, "--ltc-file does not go"},
        {{"--from", "1:00:00:00"}, "--from goes with --send"},
        {{"--to", "127.0.0.2"}, "--to goes with --send"},
        {{"--channel", "2"}, "--channel goes with --ltc-file"},
        {{"--ltc-file", "x.wav", "--channel", "3"}, "--channel wants 1 or 2"},
        {{"--ltc-file", "x.wav", "--port", "7000"}, "--ltc-file reads a file"},
        {{"--count", "0"}, "--count and --seconds want 1 or more"},
        {{"--port", "70000"}, "--port wants 1..65535"},
        {{"extra"}, "unexpected argument extra"},
    };
    for (const auto& c : cases) {
        const TCliResult r = RunCli(QStringList{"timecode"} + c.args);
        EXPECT_EQ(r.exitCode, 2) << Text(c.args.join(' '));
        EXPECT_TRUE(r.err.contains(c.error)) << Text(r.err);
    }
}

} // namespace
