#include "support/FreePort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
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
