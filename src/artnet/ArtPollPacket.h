#pragma once
// ArtPoll and ArtPollReply datagrams, socket-free: the poll a controller sends to find nodes,
// the reply that describes a node (or this controller), and the reading of both.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr int kArtPollSize = 14;       // ID, OpCode, ProtVer, Flags, DiagPriority
inline constexpr int kArtPollReplySize = 239; // Art-Net 4, filler included
inline constexpr uint16_t kArtNetPortAddressMax = 0x7FFF; // 15 bits: Net, Sub-Net, Universe
using TArtPollBytes = std::array<uint8_t, kArtPollSize>;
using TArtPollReplyBytes = std::array<uint8_t, kArtPollReplySize>;

// The poll a controller sends: ProtVer 14, no flags set (replies only to polls, no
// diagnostics), diagnostics priority low.
TArtPollBytes BuildArtPoll();

// A received ArtPoll: an "Art-Net" ID, OpCode 0x2000 and at least the 14 bytes up to
// DiagPriority. Longer polls (targeted mode fields) are accepted; their extra fields are not
// used.
struct TArtPoll
{
    uint8_t Flags = 0;
    uint8_t DiagPriority = 0;
};
std::optional<TArtPoll> ParseArtPoll(std::span<const uint8_t> datagram);

// What this program says about itself in its replies, style "controller": one port that
// sends DMX512 to the network on the given 15-bit port address, and (as Art-Net 4 describes)
// one port that takes DMX512 from the network for each universe watched for triggers, so
// that a controller sending only to subscribed nodes sends us those universes.
struct TArtPollReplyInfo
{
    uint32_t Address = 0; // IPv4, host byte order; also BindIp
    uint16_t Port = 6454;
    uint16_t Version = 0;                   // VersInfo
    uint16_t PortAddress = 0;               // Net, Sub-Net and Universe of the sending port
    bool Sending = false;                   // GoodInput: data is being sent
    std::vector<uint16_t> TriggerUniverses; // 15-bit port addresses
    std::array<uint8_t, 6> Mac{};           // of the interface the reply leaves from
    QString ShortName;                      // up to 17 characters
    QString LongName;                       // up to 63 characters
    QString NodeReport;                     // up to 63 characters
};
// The replies: a reply holds up to four ports of one Net and Sub-Net, so the ports are grouped
// so, the sending port first; BindIndex counts the replies from 1.
std::vector<TArtPollReplyBytes> BuildArtPollReplies(const TArtPollReplyInfo& info);

// The node report text: "#" + four hex digits of the status code, " [" + the count of
// replies modulo 10000 in four digits + "] " and the text.
QString ArtPollNodeReport(uint16_t code, int count, const QString& text);

// A received ArtPollReply. Ports describes the (up to four) ports of this reply; the 15-bit
// address of a port is Net, Sub-Net and its SwIn/SwOut nibble.
struct TArtPollReply
{
    uint32_t Address = 0; // the IP field, host byte order
    uint16_t Port = 0;
    uint8_t NetSwitch = 0;
    uint8_t SubSwitch = 0;
    uint8_t Style = 0;
    uint8_t BindIndex = 0;
    QString ShortName;
    QString LongName;
    QString NodeReport;
    struct TPort
    {
        bool Output = false; // the port outputs DMX received from the network
        bool Input = false;  // the port sends DMX to the network
        uint16_t OutputAddress = 0;
        uint16_t InputAddress = 0;
        bool InputDisabled = false; // GoodInput says the input is switched off
    };
    std::vector<TPort> Ports;

    bool OutputsTo(uint16_t portAddress) const;
};
// Accepts an "Art-Net" ID, OpCode 0x2100 and at least the 207 bytes up to the MAC address
// (older nodes send shorter replies than Art-Net 4's 239 bytes); missing trailing fields
// read as zero. At most four ports are read, whatever NumPorts says.
std::optional<TArtPollReply> ParseArtPollReply(std::span<const uint8_t> datagram);

// True when datagram starts with the Art-Net ID and carries opCode (low byte first).
bool IsArtNetOp(std::span<const uint8_t> datagram, uint16_t opCode);
