#pragma once
// The web panel's link for a tablet, with the key in the fragment ("#key="), which a browser
// never sends: the panel takes the key from it, keeps it and clears the address bar. As a QR
// code, its dark modules row by row.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// A server bound to every address is reached at this computer's first address that is not
// loopback (of those given: LocalIpv4Addresses), else at the address it is bound to.
QString RemotePanelLink(const QString& bindAddress, int port, const QString& key,
                        const QList<QHostAddress>& localAddresses);
QList<QHostAddress> LocalIpv4Addresses();

struct TQrCode
{
    int Width = 0;          // modules a side, without the quiet zone
    std::vector<bool> Dark; // Width * Width
    bool IsDark(int x, int y) const { return Dark[size_t(y) * size_t(Width) + size_t(x)]; }
};

// Error correction M; none for a text too long for any QR code.
std::optional<TQrCode> EncodeQrCode(const QByteArray& text);
