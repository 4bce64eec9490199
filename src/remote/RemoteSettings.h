#pragma once
// The remote control's settings, section "Remote" of the settings store. Off by default, and
// bound to 127.0.0.1: only this computer reaches it until the operator says otherwise.

#include <QString>

class TMemRegistry;

struct TRemoteSettings
{
    bool Enabled = false;                              // "Enabled"
    QString BindAddress = QStringLiteral("127.0.0.1"); // "BindAddress"
    int HttpPort = 8470;                               // "HttpPort"
    int OscPort = 8471;                                // "OscPort"; 0: no OSC
    QString OscAllowed = QStringLiteral("127.0.0.1");  // "OscAllowed"
    QString KeyHash;                                   // "AccessKeyHash": the key, hashed
    friend bool operator==(const TRemoteSettings&, const TRemoteSettings&) = default;
};

TRemoteSettings ReadRemoteSettings(TMemRegistry& store);
void WriteRemoteSettings(TMemRegistry& store, const TRemoteSettings& settings);
