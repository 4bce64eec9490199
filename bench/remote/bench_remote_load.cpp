// The show's output cadence while the remote control is busy: the engine's send lateness p99
// (as bench_artnet_cadence measures it, 10 ms interval, 1,000 cycles a run) with 100 WebSocket
// clients receiving the state of a playing show and 200 HTTP requests a second on the main
// thread's event loop, against the same run with the remote control idle. Bounded: a few runs
// per case, every client and request on loopback.

#include "artnet/CadenceRun.h"
#include "core/PasswordHash.h"
#include "remote/RemoteFakes.h"
#include "remote/RemoteService.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr int kCycles = 1000;
constexpr int kClients = 100;
constexpr int kRequestsPerSecond = 200;
const QString kKey = QStringLiteral("BENCHKEYBENCHKEYBENCHKEYBE");

double pooledP99(const std::vector<TCadenceResult>& results)
{
    std::vector<double> all;
    for (const TCadenceResult& r : results)
        all.insert(all.end(), r.engineLateUs.begin(), r.engineLateUs.end());
    std::sort(all.begin(), all.end());
    return all.empty() ? 0.0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
}

// The remote control with its clients, on the main thread while it lives.
class TRemoteLoad
{
public:
    TRemoteLoad()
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
        const QByteArray request = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                   "Authorization: Bearer " +
                                   kKey.toLatin1() + "\r\n\r\n";
        for (int i = 0; i < 4; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QObject::connect(socket.get(), &QTcpSocket::readyRead, [this, s = socket.get()] {
                answered += s->readAll().count("HTTP/1.1 200");
            });
            socket->connectToHost(QHostAddress::LocalHost, service.HttpPort());
            requesters.push_back(std::move(socket));
        }
        // 4 connections, one request each every 20 ms: 200 a second; the film time moves.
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
    }

    TFakeRemoteControl control;
    TRemoteService service{control, [](const QString&) {}};
    std::vector<std::unique_ptr<QWebSocket>> clients;
    std::vector<std::unique_ptr<QTcpSocket>> requesters;
    QTimer ticker;
    long pushed = 0;
    long asked = 0;
    long answered = 0;
};

double s_idleP99 = 0;

void Cadence(benchmark::State& state, bool loaded)
{
    std::vector<TCadenceResult> results;
    long pushed = 0, asked = 0, answered = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            std::unique_ptr<TRemoteLoad> load = loaded ? std::make_unique<TRemoteLoad>() : nullptr;
            results.push_back(
                RunCadence(std::chrono::milliseconds(10), kCycles, TCadenceLoad::Idle));
            if (load) {
                pushed += load->pushed;
                asked += load->asked;
                answered += load->answered;
            }
        }
    }
    const double p99 = pooledP99(results);
    state.counters["p99_all_us"] = p99;
    if (!loaded) {
        s_idleP99 = p99;
        std::printf("remote idle: cadence p99 over %d runs %.0f us\n", kRuns, p99);
        return;
    }
    const double ratio = p99 / std::max(1.0, s_idleP99);
    state.counters["p99_loaded/idle"] = ratio;
    state.counters["ws_messages"] = double(pushed);
    state.counters["http_requests"] = double(asked);
    state.counters["http_answered"] = double(answered);
    std::printf("remote loaded (%d WebSocket clients, %d requests/s): cadence p99 %.0f us, "
                "idle %.0f us, ratio %.2f (%s 1.10); %ld WebSocket messages, %ld of %ld "
                "requests answered\n",
                kClients, kRequestsPerSecond, p99, s_idleP99, ratio,
                ratio <= 1.10 ? "within" : "beyond", pushed, answered, asked);
}

BENCHMARK_CAPTURE(Cadence, remote_idle, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cadence, remote_loaded, true)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
