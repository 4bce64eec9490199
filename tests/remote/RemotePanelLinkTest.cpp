// The panel's link for a tablet and its QR code's modules.
#include "remote/RemotePanelLink.h"

#include <gtest/gtest.h>

namespace {

// Checks which address goes into the panel's link for a given bind address, then encodes such a
// link as a QR code and looks at its modules. The local addresses are passed in, so the result
// does not depend on the machine's network. The key follows the '#', a part of the URL that
// browsers do not send to the server.
const QString kLinkKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

TEST(RemotePanelLink, TheAddressATabletReaches)
{
    const QList<QHostAddress> local{QHostAddress("127.0.0.1"), QHostAddress("::1"),
                                    QHostAddress("192.168.1.20"), QHostAddress("10.0.0.3")};
    const struct
    {
        const char* bind;
        QList<QHostAddress> local;
        const char* link;
    } cases[] = {
        {"127.0.0.1", local, "http://127.0.0.1:8470/#key=ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"10.0.0.3", local, "http://10.0.0.3:8470/#key=ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"0.0.0.0", local, "http://192.168.1.20:8470/#key=ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"0.0.0.0",
         {QHostAddress("127.0.0.1")},
         "http://0.0.0.0:8470/#key=ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemotePanelLink(c.bind, 8470, kLinkKey, c.local), QString::fromLatin1(c.link))
            << c.bind;
}

// The three finder patterns: a dark ring of 7 modules, a light ring, a dark 3 x 3 core.
bool finderAt(const TQrCode& qr, int left, int top)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            // The distance from the centre module: 3 is the outer ring, 2 the light one, 0 and 1
            // the core. Module (1, 3) has max(2, 0) = 2 and must be light.
            const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
            if (qr.IsDark(left + x, top + y) != (ring != 2))
                return false;
        }
    return true;
}

TEST(RemotePanelLink, TheQrCodeHasItsFindersAndAVersionsSize)
{
    const std::optional<TQrCode> qr =
        EncodeQrCode(RemotePanelLink("192.168.1.20", 8470, kLinkKey, {}).toUtf8());
    ASSERT_TRUE(qr);
    // A QR code of version v is 17 + 4v modules wide, so the smallest is 21.
    EXPECT_EQ((qr->Width - 17) % 4, 0);
    EXPECT_GE(qr->Width, 21);
    EXPECT_TRUE(finderAt(*qr, 0, 0));
    EXPECT_TRUE(finderAt(*qr, qr->Width - 7, 0));
    EXPECT_TRUE(finderAt(*qr, 0, qr->Width - 7));
    EXPECT_FALSE(finderAt(*qr, qr->Width - 7, qr->Width - 7)) << "no finder at the fourth corner";

    EXPECT_FALSE(EncodeQrCode(QByteArray(4000, 'a'))) << "beyond the largest QR code";
}

} // namespace
