#include "support/FreePort.h"

#include <arpa/inet.h>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Binds a UDP socket to address:port (0 = any free port); the bound port, or 0.
uint16_t bindUdp(const char* address, uint16_t port, int& fd)
{
    fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &at.sin_addr);
    socklen_t length = sizeof(at);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof(at)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length) != 0)
        return 0;
    return ntohs(at.sin_port);
}

} // namespace

uint16_t FreeUdpPort()
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int first = -1;
        int second = -1;
        const uint16_t port = bindUdp("127.0.0.1", 0, first);
        const bool bothFree = port != 0 && bindUdp("127.0.0.2", port, second) == port;
        ::close(first);
        if (second >= 0)
            ::close(second);
        if (bothFree)
            return port;
    }
    return 0;
}

bool AwaitUdpListener(const char* address, uint16_t port, int timeoutMs)
{
    // Read from the kernel's table of UDP sockets: a probing bind could make the listener's
    // own bind fail. The table names an address as the hex of its bytes read as one number.
    in_addr at{};
    ::inet_pton(AF_INET, address, &at);
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, " %08X:%04X ", at.s_addr, port);
    for (int waited = 0; waited <= timeoutMs; waited += 5) {
        std::ifstream table("/proc/net/udp");
        for (std::string line; std::getline(table, line);)
            if (line.find(wanted) != std::string::npos)
                return true;
        ::usleep(5000);
    }
    return false;
}
