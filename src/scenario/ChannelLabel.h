#pragma once
// How the editor and the player name a DMX channel: "DMX 5", or with the channel map's name
// for it "DMX 5 — Wiatr", so that an author sees the device and not only its address.

#include "scenario/ChannelMap.h"

#include <QString>

// map may be nullptr (no map): the plain "DMX n".
QString ChannelLabel(const TChannelMap* map, int channel);
// What follows "DMX ": "5", or "5 — Wiatr" with the map's name.
QString ChannelNumberText(const TChannelMap* map, int channel);
// The map's name of the channel, empty when it has none.
QString ChannelName(const TChannelMap* map, int channel);
