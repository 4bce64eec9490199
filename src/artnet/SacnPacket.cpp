#include "artnet/SacnPacket.h"

#include <QUuid>
#include <algorithm>
#include <cstring>

namespace {

constexpr char kAcnPacketIdentifier[12] = {'A', 'S', 'C', '-', 'E', '1', '.', '1', '7', 0, 0, 0};
constexpr uint32_t kVectorRootData = 0x00000004;
constexpr uint32_t kVectorFramingData = 0x00000002;
constexpr uint8_t kVectorDmpSetProperty = 0x02;
constexpr uint8_t kAddressAndDataType = 0xA1;
constexpr uint8_t kOptionPreview = 0x80;
constexpr uint8_t kOptionTerminated = 0x40;
constexpr uint16_t kFlags = 0x7000;

// Where each layer starts; each length counts from its own flags field to the end.
constexpr int kRoot = 16, kFraming = 38, kDmp = 115;
constexpr int kRootVector = 18, kCid = 22, kFramingVector = 40, kSourceName = 44;
constexpr int kPriority = 108, kSyncAddress = 109, kSequence = 111, kOptions = 112;
constexpr int kUniverse = 113, kDmpVector = 117, kAddressType = 118, kFirstAddress = 119;
constexpr int kIncrement = 121, kValueCount = 123, kStartCode = 125, kData = 126;
constexpr int kMinimumSize = kData + 1;

void Put16(std::span<uint8_t> bytes, int at, uint16_t value)
{
    bytes[at] = value >> 8;
    bytes[at + 1] = value & 0xFF;
}

void Put32(std::span<uint8_t> bytes, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

uint16_t Get16(std::span<const uint8_t> bytes, int at)
{
    return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

uint32_t Get32(std::span<const uint8_t> bytes, int at)
{
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
           (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

// A layer's flags and length field: flags 0x7, length to the end of the datagram.
bool LayerLengthFits(std::span<const uint8_t> bytes, int at)
{
    const uint16_t field = Get16(bytes, at);
    return (field & 0xF000) == kFlags && (field & 0x0FFF) == bytes.size() - at;
}

constexpr uint32_t kVectorRootExtended = 0x00000008;
constexpr uint32_t kVectorExtendedDiscovery = 0x00000002;
constexpr uint32_t kVectorUniverseList = 0x00000001;
constexpr int kDiscoveryLayer = 112, kDiscoveryVector = 114, kPage = 118, kLastPage = 119;
constexpr int kUniverseList = 120;
constexpr size_t kUniversesPerPage = 512;

void WriteRootAndSource(std::span<uint8_t> bytes, uint32_t rootVector, const TSacnCid& cid,
                        uint32_t framingVector, const QString& sourceName)
{
    Put16(bytes, 0, 0x0010); // preamble size
    Put16(bytes, 2, 0x0000); // post-amble size
    std::memcpy(bytes.data() + 4, kAcnPacketIdentifier, sizeof(kAcnPacketIdentifier));
    const auto size = static_cast<uint16_t>(bytes.size());
    Put16(bytes, kRoot, kFlags | (size - kRoot));
    Put32(bytes, kRootVector, rootVector);
    std::copy(cid.begin(), cid.end(), bytes.begin() + kCid);
    Put16(bytes, kFraming, kFlags | (size - kFraming));
    Put32(bytes, kFramingVector, framingVector);
    // Cut on a character boundary, so the name stays valid UTF-8 with its terminating zero.
    QByteArray name = sourceName.toUtf8();
    while (name.size() > 63)
        name = QString::fromUtf8(name).chopped(1).toUtf8();
    std::copy(name.begin(), name.end(), bytes.begin() + kSourceName);
}

} // namespace

std::vector<uint8_t> BuildSacnDiscoveryPacket(const TSacnCid& cid, const QString& sourceName,
                                              uint8_t page, uint8_t lastPage,
                                              std::vector<uint16_t> universes)
{
    std::sort(universes.begin(), universes.end());
    universes.resize(std::min(universes.size(), kUniversesPerPage));
    std::vector<uint8_t> p(kUniverseList + 2 * universes.size(), 0);
    const std::span<uint8_t> bytes(p);
    WriteRootAndSource(bytes, kVectorRootExtended, cid, kVectorExtendedDiscovery, sourceName);
    // 4 reserved bytes after the name, then the discovery layer
    Put16(bytes, kDiscoveryLayer, kFlags | (p.size() - kDiscoveryLayer));
    Put32(bytes, kDiscoveryVector, kVectorUniverseList);
    p[kPage] = page;
    p[kLastPage] = lastPage;
    for (size_t i = 0; i < universes.size(); ++i)
        Put16(bytes, kUniverseList + 2 * static_cast<int>(i), universes[i]);
    return p;
}

TSacnBytes BuildSacnDataPacket(const TSacnFrame& frame, const TDmxFrame& channels)
{
    TSacnBytes p{};
    const std::span<uint8_t> bytes(p);
    WriteRootAndSource(bytes, kVectorRootData, frame.Cid, kVectorFramingData, frame.SourceName);
    p[kPriority] = std::min<uint8_t>(frame.Priority, 200);
    Put16(bytes, kSyncAddress, 0); // no synchronisation
    p[kSequence] = frame.Sequence;
    p[kOptions] = frame.StreamTerminated ? kOptionTerminated : 0;
    Put16(bytes, kUniverse, frame.Universe);
    Put16(bytes, kDmp, kFlags | (kSacnDataPacketSize - kDmp));
    p[kDmpVector] = kVectorDmpSetProperty;
    p[kAddressType] = kAddressAndDataType;
    Put16(bytes, kFirstAddress, 0);
    Put16(bytes, kIncrement, 1);
    Put16(bytes, kValueCount, 1 + kDmxChannelCount); // the start code and the channels
    p[kStartCode] = 0;
    std::copy(channels.begin(), channels.end(), p.begin() + kData);
    return p;
}

std::optional<TSacnPacket> ParseSacnDataPacket(std::span<const uint8_t> datagram)
{
    if (datagram.size() < kMinimumSize || datagram.size() > kSacnDataPacketSize)
        return std::nullopt;
    if (Get16(datagram, 0) != 0x0010 || Get16(datagram, 2) != 0 ||
        !std::equal(datagram.begin() + 4, datagram.begin() + 16, kAcnPacketIdentifier))
        return std::nullopt;
    if (!LayerLengthFits(datagram, kRoot) || Get32(datagram, kRootVector) != kVectorRootData ||
        !LayerLengthFits(datagram, kFraming) ||
        Get32(datagram, kFramingVector) != kVectorFramingData || !LayerLengthFits(datagram, kDmp))
        return std::nullopt;
    if (datagram[kDmpVector] != kVectorDmpSetProperty ||
        datagram[kAddressType] != kAddressAndDataType || Get16(datagram, kFirstAddress) != 0 ||
        Get16(datagram, kIncrement) != 1 ||
        Get16(datagram, kValueCount) != datagram.size() - kStartCode || datagram[kStartCode] != 0)
        return std::nullopt;
    TSacnPacket packet;
    std::copy_n(datagram.begin() + kCid, 16, packet.Frame.Cid.begin());
    const auto name = datagram.subspan(kSourceName, 64);
    const auto nameEnd = std::find(name.begin(), name.end(), 0);
    packet.Frame.SourceName =
        QString::fromUtf8(reinterpret_cast<const char*>(name.data()), nameEnd - name.begin());
    packet.Frame.Priority = datagram[kPriority];
    packet.Frame.Sequence = datagram[kSequence];
    packet.Frame.StreamTerminated = (datagram[kOptions] & kOptionTerminated) != 0;
    packet.Preview = (datagram[kOptions] & kOptionPreview) != 0;
    packet.Frame.Universe = Get16(datagram, kUniverse);
    packet.Data = datagram.subspan(kData);
    return packet;
}

uint32_t SacnMulticastAddress(uint16_t universe)
{
    return (239u << 24) | (255u << 16) | universe;
}

std::optional<TSacnCid> ParseSacnCid(const QString& text)
{
    const QUuid uuid(text.trimmed());
    if (uuid.isNull())
        return std::nullopt;
    const QByteArray raw = uuid.toRfc4122();
    TSacnCid cid{};
    std::copy(raw.begin(), raw.end(), cid.begin());
    return cid;
}

QString SacnCidText(const TSacnCid& cid)
{
    return QUuid::fromRfc4122(QByteArrayView(cid.data(), cid.size()))
        .toString(QUuid::WithoutBraces);
}

TSacnCid NewSacnCid()
{
    const QByteArray raw = QUuid::createUuid().toRfc4122();
    TSacnCid cid{};
    std::copy(raw.begin(), raw.end(), cid.begin());
    return cid;
}
