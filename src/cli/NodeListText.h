#pragma once
// The lines `kinetra-cli nodes` prints for the nodes that answered: a table, or one JSON
// object per node.

#include "artnet/ArtNetNodeList.h"

#include <QString>
#include <vector>

// "node", "controller", "media", "route", "backup", "config", "visual", or the number.
QString ArtNetStyleText(uint8_t style);

// One row per node; an input switched off shows as "disabled", a node without ports as "-".
QString FormatNodeTable(const std::vector<TArtNetNode>& nodes);
// {"address":"10.0.0.7","bind_index":1,"disabled_inputs":0,"inputs":[],"long_name":"...",
//  "node_report":"...","outputs":[0,1],"short_name":"...","style":"node"} (keys in
// alphabetical order). An input switched off is counted, not listed. The node's texts are
// escaped as EscapedPeerText does.
QString FormatNodeJson(const TArtNetNode& node);
