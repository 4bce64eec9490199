/*
 * Builds the link that opens the web panel on another device, and the QR code that can carry it.
 * LocalIpv4Addresses supplies the candidates from which RemotePanelLink picks a reachable host.
 */
#include "remote/RemotePanelLink.h"

#include <QNetworkInterface>
#include <memory>
#include <qrencode.h>

QString RemotePanelLink(const QString& bindAddress, int port, const QString& key,
                        const QList<QHostAddress>& localAddresses)
{
    QString host = bindAddress;
    if (QHostAddress(bindAddress) == QHostAddress::AnyIPv4) {
        for (const QHostAddress& local : localAddresses)
            if (!local.isLoopback() && local.protocol() == QAbstractSocket::IPv4Protocol) {
                host = local.toString();
                break;
            }
    }
    // The key goes in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("http://%1:%2/#key=%3").arg(host).arg(port).arg(key);
}

QList<QHostAddress> LocalIpv4Addresses()
{
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
        // Both flags must be set. Loopback passes too; RemotePanelLink skips it.
        if (!network.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : network.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(entry.ip());
    }
    return addresses;
}

std::optional<TQrCode> EncodeQrCode(const QByteArray& text)
{
    // Version 0 lets libqrencode choose the smallest size that fits. The text is read up to its
    // first zero byte, and the pointer frees the code on either return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return std::nullopt;
    TQrCode qr;
    qr.Width = code->width;
    qr.Dark.resize(size_t(code->width) * size_t(code->width));
    // The lowest bit of each module is its colour; the others say what part it is.
    for (size_t i = 0; i < qr.Dark.size(); ++i)
        qr.Dark[i] = (code->data[i] & 1) != 0;
    return qr;
}
