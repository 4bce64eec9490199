#pragma once
// A signal as the logs and the show journal name it: "SIGTERM", else "signal N".

#include <QString>

QString SignalName(int signal);
