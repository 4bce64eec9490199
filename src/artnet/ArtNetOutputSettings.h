#pragma once
// The output keys of the settings' "ArtNet" section beyond the engine's first four
// ("Enabled", "Universe", "Frequency", "Mask"):
//   "BindAddress"  text, ""        the local address to bind; empty: every address
//   "Protocol"     text, "Art-Net" "Art-Net", "sACN" or "both"; anything else is Art-Net
//   "Discovery"    bool, false     poll for nodes and send to those on our universe
//   "Destinations" text, ""        addresses separated by commas, in place of "Mask"
//   "SacnCid"      text            the sACN source's CID, generated and stored at first use
//   "SacnUniverse" integer, 0      the sACN universe 1..63999; 0: the Art-Net universe + 1
//   "SacnPriority" integer, 100    the sACN priority 0..200

#include "artnet/DmxOutputPlan.h"

class TMemRegistry;

TDmxOutputPlan ReadDmxOutputPlan(TMemRegistry& settings);

// The stored CID, or a fresh one written to the settings when none (or a faulty one) is there.
TSacnCid ReadOrCreateSacnCid(TMemRegistry& settings);
