#pragma once
// The video decoders libmpv offers ("decoder-list"), by the names its "vd" option takes:
// what a scenario's forced codec may name.

#include <QStringList>

// In libmpv's order; empty when libmpv cannot be set up.
QStringList MpvDecoderNames();
