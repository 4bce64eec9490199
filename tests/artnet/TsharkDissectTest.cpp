// What an independent dissector makes of our datagrams: the packets are written to a capture
// file (no capture privileges needed) and read back with tshark, which must recognise every
// one and raise no expert warning. Skipped where tshark cannot run.

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/SacnPacket.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct TDatagram
{
    uint16_t sourcePort;
    uint16_t destinationPort;
    std::vector<uint8_t> payload;
};

void Put16(QByteArray& out, uint16_t v, bool big)
{
    out.append(char(big ? v >> 8 : v & 0xFF));
    out.append(char(big ? v & 0xFF : v >> 8));
}

void Put32(QByteArray& out, uint32_t v, bool big)
{
    Put16(out, big ? v >> 16 : v & 0xFFFF, big);
    Put16(out, big ? v & 0xFFFF : v >> 16, big);
}

// A classic capture file of raw IPv4 packets (link type 101), 127.0.0.1 to 127.0.0.2.
QByteArray CaptureFile(const std::vector<TDatagram>& datagrams)
{
    QByteArray file;
    Put32(file, 0xA1B2C3D4, false); // little-endian file, microsecond stamps
    Put16(file, 2, false);
    Put16(file, 4, false);
    Put32(file, 0, false);
    Put32(file, 0, false);
    Put32(file, 65535, false);
    Put32(file, 101, false);
    uint32_t seconds = 1'700'000'000;
    for (const TDatagram& d : datagrams) {
        QByteArray ip;
        const uint16_t total = static_cast<uint16_t>(20 + 8 + d.payload.size());
        Put16(ip, 0x4500, true);
        Put16(ip, total, true);
        Put32(ip, 0x00004000, true); // id 0, don't fragment
        Put16(ip, 0x4011, true);     // TTL 64, UDP
        Put16(ip, 0, true);          // checksum, below
        Put32(ip, 0x7F000001, true);
        Put32(ip, 0x7F000002, true);
        uint32_t sum = 0;
        for (int i = 0; i < 20; i += 2)
            sum += (uint8_t(ip[i]) << 8) | uint8_t(ip[i + 1]);
        while (sum >> 16)
            sum = (sum & 0xFFFF) + (sum >> 16);
        ip[10] = char((~sum >> 8) & 0xFF);
        ip[11] = char(~sum & 0xFF);
        Put16(ip, d.sourcePort, true);
        Put16(ip, d.destinationPort, true);
        Put16(ip, static_cast<uint16_t>(8 + d.payload.size()), true);
        Put16(ip, 0, true); // no UDP checksum (allowed over IPv4)
        ip.append(reinterpret_cast<const char*>(d.payload.data()),
                  static_cast<qsizetype>(d.payload.size()));
        Put32(file, seconds++, false);
        Put32(file, 0, false);
        Put32(file, static_cast<uint32_t>(ip.size()), false);
        Put32(file, static_cast<uint32_t>(ip.size()), false);
        file.append(ip);
    }
    return file;
}

template <class T> std::vector<uint8_t> Bytes(const T& packet)
{
    return {packet.begin(), packet.end()};
}

QString Tshark(const QStringList& args, bool* ran = nullptr)
{
    QProcess tshark;
    tshark.start("tshark", args);
    const bool ok = tshark.waitForFinished(30000) && tshark.exitStatus() == QProcess::NormalExit &&
                    tshark.exitCode() == 0;
    if (ran)
        *ran = ok;
    return QString::fromUtf8(tshark.readAllStandardOutput());
}

TEST(TsharkDissect, OurPacketsAreRecognisedWithoutExpertWarnings)
{
    bool ran = false;
    Tshark({"--version"}, &ran);
    if (!ran)
        GTEST_SKIP() << "tshark cannot run here";

    TArtPollReplyInfo info;
    info.Address = 0x7F000001;
    info.Version = 0x0001;
    info.PortAddress = 0x0123;
    info.Sending = true;
    info.ShortName = "Kinetra";
    info.LongName = "Kinetra 0.1.0 show controller";
    info.NodeReport = ArtPollNodeReport(0x0001, 1, "DMX output on");
    // Ports taking triggers: one beside the sending port, one in a reply of its own.
    info.TriggerUniverses = {0x0120, 0x0135};
    info.Mac = {0x02, 0x00, 0x5E, 0x10, 0x20, 0x30};
    const std::vector<TArtPollReplyBytes> replies = BuildArtPollReplies(info);
    ASSERT_EQ(replies.size(), 2u);
    TDmxFrame channels{};
    channels[0] = 255;
    TSacnFrame sacn;
    sacn.Cid = NewSacnCid();
    sacn.SourceName = "Kinetra";
    sacn.Universe = 1;
    TSacnFrame terminated = sacn;
    terminated.Sequence = 1;
    terminated.StreamTerminated = true;
    const std::vector<TDatagram> datagrams = {
        {6454, 6454, Bytes(BuildArtPoll())},
        {6454, 6454, Bytes(replies[0])},
        {6454, 6454, Bytes(replies[1])},
        {6454, 6454, Bytes(BuildArtDmxFrame(0x0123, channels))},
        {6454, 5568, Bytes(BuildSacnDataPacket(sacn, channels))},
        {6454, 5568, Bytes(BuildSacnDataPacket(terminated, TDmxFrame{}))},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("kinetra.pcap");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(CaptureFile(datagrams));
    out.close();

    // E1.31 is dissected by the ACN dissector, a heuristic one that is off by default.
    const QStringList read = {"-r", file, "--enable-heuristic", "acn", "-o", "acn.dmx_enable:TRUE"};
    const QStringList protocols =
        Tshark(read + QStringList{"-T", "fields", "-e", "frame.protocols"}, &ran)
            .split('\n', Qt::SkipEmptyParts);
    ASSERT_TRUE(ran);
    ASSERT_EQ(protocols.size(), 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(protocols[i].contains(":artnet")) << protocols[i].toStdString();
    for (int i = 4; i < 6; ++i)
        EXPECT_TRUE(protocols[i].contains(":acn")) << protocols[i].toStdString();

    const QString fields = Tshark(
        read + QStringList{"-Y", "artnet.poll_reply", "-T", "fields", "-e",
                           "artnet.poll_reply.short_name", "-e", "artnet.poll_reply.ip_address",
                           "-e", "artnet.poll_reply.port_nr", "-e", "artnet.poll_reply.mac", "-e",
                           "artnet.poll_reply.num_ports"});
    EXPECT_EQ(fields.trimmed(), "Kinetra\t127.0.0.1\t6454\t02:00:5e:10:20:30\t2\n"
                                "Kinetra\t127.0.0.1\t6454\t02:00:5e:10:20:30\t1");

    const QString expert = Tshark(read + QStringList{"-Y", "_ws.expert", "-T", "fields", "-e",
                                                     "frame.number", "-e", "_ws.expert.message"},
                                  &ran);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(expert.trimmed().isEmpty()) << expert.toStdString();
    const QString malformed = Tshark(read + QStringList{"-Y", "_ws.malformed"});
    EXPECT_TRUE(malformed.trimmed().isEmpty()) << malformed.toStdString();
}

} // namespace
