#include "artnet/ArtPollPacket.h"

#include "artnet/ArtDmxPacket.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kOpPoll = 0x2000;
constexpr uint16_t kOpPollReply = 0x2100;
constexpr uint8_t kDiagPriorityLow = 0x10;
constexpr int kReplyMinimumSize = 194; // through SwOut: what a node list needs

// Offsets of the reply's fields.
constexpr int kIp = 10, kPort = 14, kVersion = 16, kNetSwitch = 18, kSubSwitch = 19;
constexpr int kOem = 20, kStatus1 = 23, kEsta = 24, kShortName = 26, kLongName = 44;
constexpr int kNodeReport = 108, kNumPorts = 172, kPortTypes = 174, kGoodInput = 178;
constexpr int kSwIn = 186, kSwOut = 190, kStyle = 200, kMac = 201, kBindIp = 207;
constexpr int kBindIndex = 211;
constexpr int kStatus2 = 212;

constexpr uint16_t kOemUnknown = 0x00FF;
constexpr uint8_t kStyleController = 0x01;
constexpr uint8_t kPortOutput = 0x80; // PortTypes: outputs DMX from the network
constexpr uint8_t kPortInput = 0x40;  // PortTypes: sends DMX to the network
constexpr uint8_t kGoodDataReceived = 0x80;
constexpr uint8_t kGoodDisabled = 0x08;
// Status1: indicators normal, port address set locally; Status2: 15-bit port addresses.
constexpr uint8_t kStatus1Value = 0xD0;
constexpr uint8_t kStatus2Value = 0x08;

void WriteHeader(std::span<uint8_t> bytes, uint16_t opCode)
{
    std::memcpy(bytes.data(), "Art-Net", 8); // with its zero byte
    bytes[8] = opCode & 0xFF;
    bytes[9] = opCode >> 8;
}

// Latin-1 text, cut to leave the terminating zero inside the field.
void WriteText(std::span<uint8_t> field, const QString& text)
{
    const QByteArray bytes = text.toLatin1().left(static_cast<qsizetype>(field.size()) - 1);
    std::copy(bytes.begin(), bytes.end(), field.begin());
}

QString ReadText(std::span<const uint8_t> field)
{
    const auto end = std::find(field.begin(), field.end(), 0);
    return QString::fromLatin1(reinterpret_cast<const char*>(field.data()), end - field.begin());
}

} // namespace

bool IsArtNetOp(std::span<const uint8_t> datagram, uint16_t opCode)
{
    return datagram.size() >= 10 && HasArtNetId(datagram) &&
           (datagram[8] | (datagram[9] << 8)) == opCode;
}

TArtPollBytes BuildArtPoll()
{
    TArtPollBytes poll{};
    WriteHeader(poll, kOpPoll);
    poll[10] = 0;
    poll[11] = kArtNetProtocolVersion;
    poll[12] = 0; // Flags
    poll[13] = kDiagPriorityLow;
    return poll;
}

std::optional<TArtPoll> ParseArtPoll(std::span<const uint8_t> datagram)
{
    if (datagram.size() < kArtPollSize || !IsArtNetOp(datagram, kOpPoll))
        return std::nullopt;
    return TArtPoll{datagram[12], datagram[13]};
}

namespace {

struct TReplyPort
{
    bool Input = false; // sends to the network; else takes from it
    uint16_t Address = 0;
};

TArtPollReplyBytes BuildReply(const TArtPollReplyInfo& info, std::span<const TReplyPort> ports,
                              uint8_t bindIndex)
{
    TArtPollReplyBytes reply{};
    WriteHeader(reply, kOpPollReply);
    for (int i = 0; i < 4; ++i) {
        reply[kIp + i] = static_cast<uint8_t>(info.Address >> (24 - 8 * i));
        reply[kBindIp + i] = reply[kIp + i];
    }
    reply[kPort] = info.Port & 0xFF; // the only field sent low byte first
    reply[kPort + 1] = info.Port >> 8;
    reply[kVersion] = info.Version >> 8;
    reply[kVersion + 1] = info.Version & 0xFF;
    const uint16_t group = ports.front().Address;
    reply[kNetSwitch] = static_cast<uint8_t>(group >> 8);
    reply[kSubSwitch] = (group >> 4) & 0x0F;
    reply[kOem] = kOemUnknown >> 8;
    reply[kOem + 1] = kOemUnknown & 0xFF;
    reply[kStatus1] = kStatus1Value;
    reply[kEsta] = 0; // no manufacturer code
    reply[kEsta + 1] = 0;
    WriteText(std::span(reply).subspan(kShortName, 18), info.ShortName);
    WriteText(std::span(reply).subspan(kLongName, 64), info.LongName);
    WriteText(std::span(reply).subspan(kNodeReport, 64), info.NodeReport);
    reply[kNumPorts] = 0;
    reply[kNumPorts + 1] = static_cast<uint8_t>(ports.size());
    for (size_t i = 0; i < ports.size(); ++i) {
        if (ports[i].Input) {
            reply[kPortTypes + i] = kPortInput; // DMX512, to the network
            reply[kGoodInput + i] = info.Sending ? kGoodDataReceived : kGoodDisabled;
            reply[kSwIn + i] = ports[i].Address & 0x0F;
        } else {
            reply[kPortTypes + i] = kPortOutput; // DMX512, from the network
            reply[kSwOut + i] = ports[i].Address & 0x0F;
        }
    }
    reply[kStyle] = kStyleController;
    std::copy(info.Mac.begin(), info.Mac.end(), reply.begin() + kMac);
    reply[kBindIndex] = bindIndex;
    reply[kStatus2] = kStatus2Value;
    return reply;
}

} // namespace

std::vector<TArtPollReplyBytes> BuildArtPollReplies(const TArtPollReplyInfo& info)
{
    std::vector<TReplyPort> ports = {{true, uint16_t(info.PortAddress & kArtNetPortAddressMax)}};
    for (const uint16_t universe : info.TriggerUniverses) {
        const TReplyPort port{false, uint16_t(universe & kArtNetPortAddressMax)};
        if (std::none_of(ports.begin(), ports.end(), [&](const TReplyPort& p) {
                return !p.Input && p.Address == port.Address;
            }))
            ports.push_back(port);
    }
    // Grouped by Net and Sub-Net in the order the groups first come; four to a reply.
    std::vector<std::vector<TReplyPort>> groups;
    for (const TReplyPort& port : ports) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
            return (g.front().Address >> 4) == (port.Address >> 4);
        });
        if (group == groups.end())
            groups.push_back({port});
        else
            group->push_back(port);
    }
    std::vector<TArtPollReplyBytes> replies;
    for (const std::vector<TReplyPort>& group : groups) {
        for (size_t begin = 0; begin < group.size(); begin += 4)
            replies.push_back(BuildReply(
                info, std::span(group).subspan(begin, std::min<size_t>(4, group.size() - begin)),
                static_cast<uint8_t>(replies.size() + 1)));
    }
    return replies;
}

QString ArtPollNodeReport(uint16_t code, int count, const QString& text)
{
    return QStringLiteral("#%1 [%2] %3")
        .arg(code, 4, 16, QLatin1Char('0'))
        .arg(count % 10000, 4, 10, QLatin1Char('0'))
        .arg(text);
}

bool TArtPollReply::OutputsTo(uint16_t portAddress) const
{
    return std::any_of(Ports.begin(), Ports.end(),
                       [&](const TPort& p) { return p.Output && p.OutputAddress == portAddress; });
}

std::optional<TArtPollReply> ParseArtPollReply(std::span<const uint8_t> datagram)
{
    if (datagram.size() < kReplyMinimumSize || !IsArtNetOp(datagram, kOpPollReply))
        return std::nullopt;
    TArtPollReply reply;
    for (int i = 0; i < 4; ++i)
        reply.Address = (reply.Address << 8) | datagram[kIp + i];
    reply.Port = static_cast<uint16_t>(datagram[kPort] | (datagram[kPort + 1] << 8));
    reply.NetSwitch = datagram[kNetSwitch] & 0x7F;
    reply.SubSwitch = datagram[kSubSwitch] & 0x0F;
    reply.ShortName = ReadText(datagram.subspan(kShortName, 18));
    reply.LongName = ReadText(datagram.subspan(kLongName, 64));
    reply.NodeReport = ReadText(datagram.subspan(kNodeReport, 64));
    if (datagram.size() > kStyle)
        reply.Style = datagram[kStyle];
    if (datagram.size() > kBindIndex)
        reply.BindIndex = datagram[kBindIndex];
    const int ports = std::min<int>(datagram[kNumPorts + 1], 4);
    const uint16_t base = static_cast<uint16_t>((reply.NetSwitch << 8) | (reply.SubSwitch << 4));
    for (int i = 0; i < ports; ++i) {
        TArtPollReply::TPort port;
        port.Output = (datagram[kPortTypes + i] & kPortOutput) != 0;
        port.Input = (datagram[kPortTypes + i] & kPortInput) != 0;
        port.InputDisabled = (datagram[kGoodInput + i] & kGoodDisabled) != 0;
        port.OutputAddress = base | (datagram[kSwOut + i] & 0x0F);
        port.InputAddress = base | (datagram[kSwIn + i] & 0x0F);
        reply.Ports.push_back(port);
    }
    return reply;
}
