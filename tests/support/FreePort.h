#pragma once
// A UDP port the tests may use on loopback.

#include <cstdint>

// A port that is free on 127.0.0.1 and 127.0.0.2 at this moment.
uint16_t FreeUdpPort();

// Waits until another process listens on address:port; false when none did in the time.
bool AwaitUdpListener(const char* address, uint16_t port, int timeoutMs);
