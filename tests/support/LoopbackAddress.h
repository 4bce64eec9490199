#pragma once
// A loopback address of its own for a test process that must receive on a fixed port (the
// Art-Net port a program sends to): 127.0.0.10 to 127.0.0.249, none held by another test
// process on this machine, from this suite or another one running beside it. Held until the
// process ends; a holder that died leaves its address free again.

#include <QByteArray>

const QByteArray& OwnLoopbackAddress();
