// The show's output cadence while the remote control is busy: the engine's send lateness p99
// (as bench_artnet_cadence measures it, 10 ms interval, 500 cycles a run) with the remote
// control idle, then with 100 WebSocket clients receiving the state of a playing show and
// 200 HTTP requests a second on the main thread's event loop, then with that and 1,000
// connections opened at once that never finish their request. The three cases take turns,
// kRounds rounds (the order turning with each round, so a drift of the machine falls on all
// alike), and each case's figure is the median of its runs' p99s: one run's p99 is its 5th
// worst cycle, which a single disturbance of the machine moves. Beside it, the median of each
// round's ratio to the idle run of the same round, neighbours in time, which a machine whose
// load comes and goes (one shared with other work) moves less. Bounded: every client and
// request on loopback, every wait with a time limit.

#include "artnet/CadenceRun.h"
#include "core/PasswordHash.h"
#include "remote/RemoteFakes.h"
#include "remote/RemoteService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kRounds = 12;
constexpr int kCycles = 500;
constexpr int kClients = 100;
constexpr int kRequestsPerSecond = 200;
constexpr int kStalledConnections = 1000;
const QString kKey = QStringLiteral("BENCHKEYBENCHKEYBENCHKEYBE");

enum TCase
{
    Idle,
    Loaded,
    Connections,
    kCases
};
const char* const kCaseNames[kCases] = {"idle", "loaded", "loaded + 1,000 connections"};

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// The remote control with its clients, on the main thread while it lives.
class TRemoteLoad
{
public:
    explicit TRemoteLoad(bool stalled)
    {
        control.state.Show = TRemoteShowState::Playing;
        TRemoteSettings settings;
        settings.Enabled = true;
        settings.HttpPort = 0;
        settings.OscPort = 0;
        settings.KeyHash = HashPassword(kKey);
        service.Start(settings);
        const QUrl events(QStringLiteral("ws://127.0.0.1:%1/api/events?key=%2")
                              .arg(service.HttpPort())
                              .arg(kKey));
        for (int i = 0; i < kClients; ++i) {
            auto client = std::make_unique<QWebSocket>();
            QObject::connect(client.get(), &QWebSocket::textMessageReceived,
                             [this](const QString&) { ++pushed; });
            client->open(events);
            clients.push_back(std::move(client));
        }
        for (int i = 0; i < 4; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QObject::connect(socket.get(), &QTcpSocket::readyRead, [this, s = socket.get()] {
                answered += s->readAll().count("HTTP/1.1 200");
            });
            socket->connectToHost(QHostAddress::LocalHost, service.HttpPort());
            requesters.push_back(std::move(socket));
        }
        // Every client in place before the run: the run measures the load, not its setting up.
        waitFor(
            [this] {
                return std::all_of(clients.begin(), clients.end(),
                                   [](const auto& c) { return c->isValid(); }) &&
                       std::all_of(requesters.begin(), requesters.end(), [](const auto& s) {
                           return s->state() == QAbstractSocket::ConnectedState;
                       });
            },
            10'000);
        // 4 connections, one request each every 20 ms: 200 a second; the film time moves.
        const QByteArray request = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                   "Authorization: Bearer " +
                                   kKey.toLatin1() + "\r\n\r\n";
        ticker.setInterval(1000 * int(requesters.size()) / kRequestsPerSecond);
        QObject::connect(&ticker, &QTimer::timeout, [this, request] {
            control.state.FilmTime += 0.02;
            for (auto& socket : requesters)
                if (socket->state() == QAbstractSocket::ConnectedState) {
                    socket->write(request);
                    ++asked;
                }
        });
        ticker.start();
        // Opened at once as the run starts; each writes the start of a request and no more.
        for (int i = 0; stalled && i < kStalledConnections; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QObject::connect(socket.get(), &QTcpSocket::connected,
                             [s = socket.get()] { s->write("GET /api/sta"); });
            socket->connectToHost(QHostAddress::LocalHost, service.HttpPort());
            this->stalled.push_back(std::move(socket));
        }
    }

    TFakeRemoteControl control;
    TRemoteService service{control, [](const QString&) {}};
    std::vector<std::unique_ptr<QWebSocket>> clients;
    std::vector<std::unique_ptr<QTcpSocket>> requesters;
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    QTimer ticker;
    long pushed = 0;
    long asked = 0;
    long answered = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

QString joined(const std::vector<double>& values)
{
    QStringList texts;
    for (const double v : values)
        texts << QString::number(v, 'f', 0);
    return texts.join(QLatin1Char(' '));
}

void RemoteLoad(benchmark::State& state)
{
    std::array<std::vector<double>, kCases> p99s;
    long pushed = 0, asked = 0, answered = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (int turn = 0; turn < kCases; ++turn) {
                const auto which = TCase((turn + round) % kCases);
                std::unique_ptr<TRemoteLoad> load =
                    which == Idle ? nullptr : std::make_unique<TRemoteLoad>(which == Connections);
                const TCadenceResult run =
                    RunCadence(std::chrono::milliseconds(10), kCycles, TCadenceLoad::Idle);
                p99s[which].push_back(run.engine.p99Us);
                if (load) {
                    pushed += load->pushed;
                    asked += load->asked;
                    answered += load->answered;
                }
            }
        }
    }
    const double idle = median(p99s[Idle]);
    std::printf("remote control: cadence p99, median of %d runs each (every run's p99 in us)\n",
                kRounds);
    std::array<double, kCases> roundRatios{};
    for (int c = 0; c < kCases; ++c) {
        const double p99 = median(p99s[c]);
        const double ratio = p99 / std::max(1.0, idle);
        std::vector<double> ratios;
        for (int round = 0; round < kRounds; ++round)
            ratios.push_back(p99s[c][round] / std::max(1.0, p99s[Idle][round]));
        roundRatios[c] = median(ratios);
        std::printf("  %-28s %6.0f us  ratio %.2f%s, by round %.2f  [%s]\n", kCaseNames[c], p99,
                    ratio, c == Idle ? "" : (ratio <= 1.10 ? " (within 1.10)" : " (beyond 1.10)"),
                    roundRatios[c], qPrintable(joined(p99s[c])));
    }
    std::printf("  load: %ld WebSocket messages, %ld of %ld requests answered\n", pushed, answered,
                asked);
    state.counters["p99_idle_us"] = idle;
    state.counters["p99_loaded/idle"] = median(p99s[Loaded]) / std::max(1.0, idle);
    state.counters["p99_connections/idle"] = median(p99s[Connections]) / std::max(1.0, idle);
    state.counters["round_loaded/idle"] = roundRatios[Loaded];
    state.counters["round_connections/idle"] = roundRatios[Connections];
    state.counters["http_answered"] = double(answered);
}

BENCHMARK(RemoteLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The stalled connections and the server's side of them need the descriptors.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
