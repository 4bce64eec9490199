#include "cli/PlayPreflight.h"

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

struct TResolution
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::optional<uint32_t> address;
    QString error;
};

// getaddrinfo cannot be cancelled: it runs on a thread of its own that is left behind when
// the wait is over; the shared state outlives whichever side ends last.
std::optional<uint32_t> resolveWithin(const QString& host, std::chrono::milliseconds wait,
                                      QString& error)
{
    auto state = std::make_shared<TResolution>();
    std::thread([state, host] {
        std::optional<uint32_t> address;
        QString failure;
        try {
            address = TUdpEndpoint::ResolveIpv4(host);
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        std::lock_guard guard(state->lock);
        state->address = address;
        state->error = failure;
        state->finished = true;
        state->done.notify_all();
    }).detach();
    std::unique_lock guard(state->lock);
    if (!state->done.wait_for(guard, wait, [&] { return state->finished; })) {
        error = QStringLiteral("cannot resolve \"%1\": no answer from the name server within %2 s")
                    .arg(host)
                    .arg(wait.count() / 1000.0);
        return std::nullopt;
    }
    error = state->error;
    return state->address;
}

// A connected UDP socket finds out whether the system has a route to the destination
// without sending anything.
QString routeProblem(uint32_t address, uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(address);
    QString problem;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return problem;
}

} // namespace

std::unique_ptr<TPlayOutput> PreparePlayOutput(const QString& host, uint16_t port,
                                               const QString& bindAddress, QString& error,
                                               std::chrono::milliseconds resolveWait)
{
    const std::optional<uint32_t> address = resolveWithin(host, resolveWait, error);
    if (!address)
        return nullptr;
    const QString dotted = TUdpEndpoint::AddressText(*address);
    if (const QString problem = routeProblem(*address, port); !problem.isEmpty()) {
        error = QStringLiteral("no way to send to %1 (%2): %3").arg(host, dotted, problem);
        return nullptr;
    }
    auto output = std::make_unique<TPlayOutput>();
    output->Destination = dotted;
    try {
        output->Socket = std::make_unique<TUdpEndpoint>(port, bindAddress);
    } catch (const std::exception& e) {
        error =
            QStringLiteral("cannot open the output port: %1").arg(QString::fromLocal8Bit(e.what()));
        return nullptr;
    }
    return output;
}
