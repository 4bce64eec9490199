#include "artnet/UdpEndpoint.h"
#include "LoopbackSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <QFile>
#include <QStringList>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr uint32_t kLoopback1 = 0x7F000001;
constexpr uint32_t kLoopback2 = 0x7F000002;

// The MAC an ArtPollReply carries is that of the interface holding its address, as the
// system lists it; loopback has none.
TEST(UdpEndpoint, MacAddressIsTheInterfaceOfTheAddress)
{
    EXPECT_EQ(TUdpEndpoint::MacAddressOf(kLoopback1), (std::array<uint8_t, 6>{}));
    EXPECT_EQ(TUdpEndpoint::MacAddressOf(0), (std::array<uint8_t, 6>{}));
    ifaddrs* list = nullptr;
    ASSERT_EQ(::getifaddrs(&list), 0);
    int checked = 0;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK))
            continue;
        QFile file(QStringLiteral("/sys/class/net/%1/address").arg(i->ifa_name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString listed = QString::fromLatin1(file.readAll()).trimmed();
        const auto mac = TUdpEndpoint::MacAddressOf(
            ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr));
        QStringList parts;
        for (const uint8_t b : mac)
            parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
        EXPECT_EQ(parts.join(':'), listed) << i->ifa_name;
        ++checked;
    }
    ::freeifaddrs(list);
    if (checked == 0)
        GTEST_SKIP() << "no interface beside loopback";
}

// Two programs share the port, each bound to its own address (the README's way of sharing
// the machine): each still hears the broadcasts of its network, and only its own unicast.
TEST(UdpEndpoint, BoundAddressHearsItsNetworksBroadcastsButNotOthersUnicast)
{
    constexpr uint32_t kDirected = 0x7FFFFFFF; // 127.255.255.255, of 127.0.0.0/8
    ASSERT_EQ(TUdpEndpoint::DirectedBroadcastOf(kLoopback1), kDirected);
    const uint16_t port = FreeUdpPort();
    TUdpEndpoint ours(port, "127.0.0.1");
    TUdpEndpoint other(port, "127.0.0.3");
    TUdpEndpoint sender(0, "127.0.0.2");
    const struct
    {
        const char* to;
        bool ours;
        bool other;
    } cases[] = {
        {"127.255.255.255", true, true},
        {"127.0.0.3", false, true},
        {"127.0.0.1", true, false},
    };
    uint8_t mark = 0;
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = {++mark};
        sender.SendTo(bytes, c.to, port);
        // Then a unicast to each. A broadcast lands on another socket than the unicast, so
        // the two may be read in either order; a unicast that went astray would have come
        // before the marker on the same socket.
        const std::vector<uint8_t> marker = {0};
        sender.SendTo(marker, "127.0.0.1", port);
        sender.SendTo(marker, "127.0.0.3", port);
        for (auto [endpoint, expected, name] :
             {std::tuple{&ours, c.ours, "ours"}, std::tuple{&other, c.other, "other"}}) {
            std::vector<std::vector<uint8_t>> got;
            for (int i = 0; i < (expected ? 2 : 1); ++i) {
                TUdpDatagram datagram;
                ASSERT_TRUE(ReceiveWithin(*endpoint, datagram)) << c.to << " at " << name;
                EXPECT_EQ(datagram.SourcePort, sender.LocalPort());
                got.push_back(datagram.Bytes);
            }
            std::sort(got.begin(), got.end());
            std::vector<std::vector<uint8_t>> want = {marker};
            if (expected)
                want.push_back(bytes);
            EXPECT_EQ(got, want) << c.to << " at " << name;
        }
    }
}

TEST(UdpEndpoint, RoundTripOnLoopbackFromTheBoundPort)
{
    TUdpEndpoint a(0, "127.0.0.1");
    TUdpEndpoint b(0, "127.0.0.2");
    const std::vector<uint8_t> bytes = {1, 2, 3, 250};
    a.SendTo(bytes, "127.0.0.2", b.LocalPort());
    TUdpDatagram got;
    ASSERT_TRUE(ReceiveWithin(b, got));
    EXPECT_EQ(got.Bytes, bytes);
    EXPECT_EQ(got.SourceAddress, kLoopback1);
    EXPECT_EQ(got.SourcePort, a.LocalPort());

    b.SendTo(bytes, " localhost ", a.LocalPort()); // a host name, blanks trimmed
    ASSERT_TRUE(ReceiveWithin(a, got));
    EXPECT_EQ(got.SourceAddress, kLoopback2);
}

TEST(UdpEndpoint, OneDatagramToManyAddressesReachesEach)
{
    const uint16_t port = FreeUdpPort();
    TUdpEndpoint second(port, "127.0.0.2");
    TUdpEndpoint third(port, "127.0.0.3");
    TUdpEndpoint sender(0, "127.0.0.1");
    const std::vector<uint8_t> bytes = {1, 2, 3};
    // the second address twice: a list may name one node for two of its port groups
    sender.SendToAddresses(bytes, {kLoopback2, 0x7F000003, kLoopback2}, port);
    for (TUdpEndpoint* receiver : {&second, &third, &second}) {
        TUdpDatagram got;
        ASSERT_TRUE(ReceiveWithin(*receiver, got));
        EXPECT_EQ(got.Bytes, bytes);
        EXPECT_EQ(got.SourcePort, sender.LocalPort());
    }
    EXPECT_EQ(TUdpEndpoint::LocalAddressTowards(kLoopback2), kLoopback1);
}

TEST(UdpEndpoint, ShutdownEndsABlockedReceive)
{
    TUdpEndpoint endpoint(0, "127.0.0.1");
    bool received = true;
    std::thread receiver([&] {
        TUdpDatagram datagram;
        received = endpoint.Receive(datagram);
    });
    endpoint.Shutdown();
    receiver.join();
    EXPECT_FALSE(received);
}

TEST(UdpEndpoint, PortHeldWithoutAddressReuseCannotBeShared)
{
    const uint16_t port = FreeUdpPort();
    const int plain = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(kLoopback1);
    ASSERT_EQ(::bind(plain, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    try {
        TUdpEndpoint endpoint(port, "127.0.0.1");
        ADD_FAILURE() << "bound a port in use";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "bind 127.0.0.1:" + std::to_string(port) + ": Address already in use");
    }
    EXPECT_THROW(TUdpEndpoint{port}, std::runtime_error);
    ::close(plain);
}

TEST(UdpEndpoint, SharesThePortWithSoftwareThatAlsoReusesIt)
{
    // Like a DMX daemon bound to all addresses while we bind one.
    TUdpEndpoint all(0);
    TUdpEndpoint one(all.LocalPort(), "127.0.0.1");
    EXPECT_EQ(one.LocalPort(), all.LocalPort());
}

TEST(UdpEndpoint, BindAddressMustBelongToThisMachine)
{
    EXPECT_THROW((TUdpEndpoint{0, "192.0.2.1"}), std::runtime_error);
}

TEST(UdpEndpoint, KnowsItsOwnAddresses)
{
    TUdpEndpoint endpoint(0, "127.0.0.1");
    EXPECT_TRUE(endpoint.IsLocalAddress(kLoopback2));
    EXPECT_FALSE(endpoint.IsLocalAddress(0xC0000201)); // 192.0.2.1, a documentation address
    EXPECT_EQ(TUdpEndpoint::AddressText(0xC0000201), "192.0.2.1");
}

} // namespace
