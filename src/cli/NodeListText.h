#pragma once
// The lines `kinetra-cli nodes` prints for the nodes that answered: a table, or one JSON
// object per node.

#include "artnet/ArtNetNodeList.h"

#include <QString>
#include <vector>

// "node", "controller", "media", "route", "backup", "config", "visual", or the number.
QString ArtNetStyleText(uint8_t style);

QString FormatNodeTable(const std::vector<TArtNetNode>& nodes);
// {"address":"10.0.0.7","bind_index":1,"inputs":[],"long_name":"...","outputs":[0,1],
//  "short_name":"...","style":"node"} (keys in alphabetical order)
QString FormatNodeJson(const TArtNetNode& node);
