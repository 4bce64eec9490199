// Timecode chase measured on kinetra-cli play --headless --interval 20, the film time carried
// on the DMX channels received on loopback (channels 1-2 the milliseconds within the minute,
// channel 3 the minute), against the timecode's own time:
// - ArtTimeCode sent from here at 25 fps, each frame on its own deadline, to the chasing
//   show's engine port: lock time (from the first frame sent to the first DMX frame within
//   a frame and an interval of the timecode) and the steady chase, p50 / p99 / max of
//   |DMX film time - timecode time|, from a second after the lock to the timecode's end.
// - LTC from a WAV file (--chase ltc-file:): the same figures, the timecode's time reckoned
//   from the moment the show says it opened the file (its reader starts there); the lock
//   then includes the film's opening, which the file does not wait for.
// - Two machines: a master show with --timecode-out and a second show chasing it, two
//   processes on loopback (separate addresses and sockets, one kernel), p99 of the
//   difference between the film times their DMX carries.
// Goals printed beside: lock <= 500 ms, p99 <= one timecode frame + one interval (60 ms).
// KINETRA_BENCH_CHASE_SECONDS sets how long the timecode runs (20 s by default; the report
// runs 600).

#include "e2e/ArtDmxCapture.h"
#include "support/LtcSignal.h"
#include "timecode/ArtTimeCodePacket.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kIntervalMs = 20;
constexpr double kFrameMs = 40;
constexpr double kGoalLockMs = 500;
constexpr double kGoalP99Ms = kFrameMs + kIntervalMs;
constexpr int kTimecodeFromMs = 2000; // the film time the timecode starts at
constexpr int kMinuteMs = 60'000;

int chaseSeconds()
{
    const QByteArray value = qgetenv("KINETRA_BENCH_CHASE_SECONDS");
    return value.isEmpty() ? 20 : std::max(5, value.toInt());
}

// The film and its scenario, the film a few seconds longer than the timecode runs.
struct TMedia
{
    QTemporaryDir dir;
    std::string film;
    std::string scenario;
    int lengthMs = 0;
};

QString section(int startMs, int channel, int width, int maxValue, int from, int to)
{
    return QStringLiteral("<Section><StartPosition>%1</StartPosition><EndPosition>%2"
                          "</EndPosition><DmxChannel>%3</DmxChannel><DmxChannelWidth>%4"
                          "</DmxChannelWidth><MaxValue>%5</MaxValue><OriginalLength>%6"
                          "</OriginalLength><PointList><Point><Position>0</Position><Value>%7"
                          "</Value></Point><Point><Position>%6</Position><Value>%8</Value>"
                          "</Point></PointList></Section>")
        .arg(startMs)
        .arg(startMs + kMinuteMs)
        .arg(channel)
        .arg(width)
        .arg(maxValue)
        .arg(kMinuteMs)
        .arg(from)
        .arg(to);
}

// Skips the benchmark, saying so, when they cannot be made.
bool makeMedia(TMedia& media, int seconds, benchmark::State& state)
{
    const int filmSeconds = seconds + kTimecodeFromMs / 1000 + 6;
    media.lengthMs = filmSeconds * 1000;
    media.film = media.dir.filePath("film.mp4").toStdString();
    const std::string command = std::string("bash ") + KINETRA_MEDIA_SCRIPT + " " + media.film +
                                " " + std::to_string(filmSeconds) + " 160x90 25 >/dev/null";
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("the film could not be made");
        return false;
    }
    QString ms, minutes;
    for (int start = 0; start < media.lengthMs; start += kMinuteMs) {
        ms += section(start, 1, 2, 65535, 0, kMinuteMs);
        minutes += section(start, 3, 1, 255, start / kMinuteMs, start / kMinuteMs);
    }
    media.scenario = media.dir.filePath("chase.scr").toStdString();
    QFile file(QString::fromStdString(media.scenario));
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the scenario could not be written");
        return false;
    }
    file.write(QStringLiteral("<?xml version=\"1.0\"?><Scenario><Title>Chase</Title>"
                              "<LeftFileName>%1</LeftFileName>"
                              "<TimecodeStart>36000000</TimecodeStart><TimeLinePanels>"
                              "<TimeLinePanel><Sections>%2</Sections></TimeLinePanel>"
                              "<TimeLinePanel><Sections>%3</Sections></TimeLinePanel>"
                              "</TimeLinePanels></Scenario>")
                   .arg(QString::fromStdString(media.film), ms, minutes)
                   .toUtf8());
    return true;
}

int filmTimeOf(const TCapturedFrame& frame)
{
    return frame.data[2] * kMinuteMs + frame.wide(1);
}

// A kinetra-cli run with its standard error read as it comes.
class TCli
{
public:
    explicit TCli(const std::vector<std::string>& args)
    {
        std::vector<char*> argv{const_cast<char*>(KINETRA_CLI)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        m_errors = pipeFds[0];
        fcntl(m_errors, F_SETFL, O_NONBLOCK);
    }
    ~TCli()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGINT);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_errors >= 0)
            close(m_errors);
    }
    int ErrorsFd() const { return m_errors; }
    // What standard error held so far; the run has ended when ended.
    const std::string& Read()
    {
        char buffer[4096];
        for (ssize_t n; (n = read(m_errors, buffer, sizeof buffer)) > 0;)
            m_text.append(buffer, size_t(n));
        if (!m_ended && m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_ended = true;
        return m_text;
    }
    bool Ended() const { return m_ended || m_pid <= 0; }

private:
    pid_t m_pid = 0;
    int m_errors = -1;
    bool m_ended = false;
    std::string m_text;
};

// Polls the captures and the shows' standard error until until() holds or limitMs passed.
template <typename TUntil>
void pump(std::vector<TArtDmxCapture*> captures, std::vector<TCli*> shows, double limitMs,
          TUntil until)
{
    for (const double start = SteadyMs(); SteadyMs() - start < limitMs && !until();) {
        std::vector<pollfd> fds;
        for (TArtDmxCapture* c : captures)
            fds.push_back({c->Socket(), POLLIN, 0});
        ::poll(fds.data(), fds.size(), 5);
        for (size_t i = 0; i < captures.size(); ++i)
            if (fds[i].revents & POLLIN)
                captures[i]->Poll();
        for (TCli* show : shows)
            show->Read();
    }
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1))];
}

// ArtTimeCode from film time kTimecodeFromMs on, one frame each 40 ms on the clock.
class TTimecodeSender
{
public:
    TTimecodeSender(uint16_t port, const char* to, int frames) : m_to(to), m_port(port)
    {
        m_thread = std::thread([this, frames] { run(frames); });
    }
    ~TTimecodeSender()
    {
        m_stop = true;
        m_thread.join();
    }
    // When the first frame left (0 before).
    double FirstMs() const { return m_first; }

private:
    void run(int frames)
    {
        const int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(m_port);
        inet_pton(AF_INET, m_to, &at.sin_addr);
        TTimecode timecode =
            *TimecodeFromMilliseconds(36'000'000 + kTimecodeFromMs, TTimecodeType::Ebu);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames && !m_stop; ++i) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(40 * i));
            const TArtTimeCodeBytes bytes = BuildArtTimeCode(timecode);
            sendto(socketFd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&at),
                   sizeof at);
            if (i == 0)
                m_first = SteadyMs();
            timecode = NextTimecodeFrame(timecode);
        }
        close(socketFd);
    }

    const char* m_to;
    uint16_t m_port;
    std::atomic<bool> m_stop = false;
    std::atomic<double> m_first = 0;
    std::thread m_thread;
};

struct TChaseFigures
{
    double lockMs = -1;
    std::vector<double> errors;
};

// The frames against the timecode's film time, kTimecodeFromMs at t0 and running for
// seconds.
TChaseFigures judge(const std::vector<TCapturedFrame>& frames, double t0, int seconds)
{
    TChaseFigures figures;
    const double end = t0 + seconds * 1000.0 - 500;
    for (const TCapturedFrame& f : frames) {
        if (f.ms < t0 || f.ms > end || f.wide(1) == 0)
            continue;
        const double error = filmTimeOf(f) - (kTimecodeFromMs + (f.ms - t0));
        if (figures.lockMs < 0) {
            if (std::abs(error) <= kGoalP99Ms)
                figures.lockMs = f.ms - t0;
            continue;
        }
        if (f.ms >= t0 + figures.lockMs + 1000)
            figures.errors.push_back(std::abs(error));
    }
    return figures;
}

void report(benchmark::State& state, const TChaseFigures& figures)
{
    state.counters["lock_ms"] = figures.lockMs;
    state.counters["lock_goal_ms"] = kGoalLockMs;
    state.counters["err_p50_ms"] = percentile(figures.errors, 0.5);
    state.counters["err_p99_ms"] = percentile(figures.errors, 0.99);
    state.counters["err_max_ms"] = percentile(figures.errors, 1.0);
    state.counters["err_goal_ms"] = kGoalP99Ms;
    state.counters["frames"] = double(figures.errors.size());
}

uint16_t benchPort(int offset)
{
    return uint16_t(43000 + (getpid() * 7 + offset) % 20000);
}

std::vector<std::string> chasingShow(const TMedia& media, uint16_t port, const char* bind,
                                     const char* dest, const std::string& chase)
{
    return {"play",       media.scenario,
            "--dest",     dest,
            "--bind",     bind,
            "--port",     std::to_string(port),
            "--interval", std::to_string(kIntervalMs),
            "--headless", "--chase",
            chase,        "--force"};
}

void BM_ChaseArtTimeCode(benchmark::State& state)
{
    const int seconds = chaseSeconds();
    TMedia media;
    if (!makeMedia(media, seconds, state))
        return;
    TChaseFigures figures;
    for (auto _ : state) {
        const uint16_t port = benchPort(1);
        TArtDmxCapture capture("127.0.0.2", port);
        TCli show(chasingShow(media, port, "127.0.0.3", "127.0.0.2", "artnet"));
        pump({&capture}, {&show}, 30'000,
             [&] { return show.Ended() || show.Read().find("Chasing ") != std::string::npos; });
        std::optional<TTimecodeSender> sender;
        sender.emplace(port, "127.0.0.3", seconds * 25);
        pump({&capture}, {&show}, seconds * 1000.0 + 1000, [&] { return show.Ended(); });
        const double t0 = sender->FirstMs();
        sender.reset();
        figures = judge(capture.Frames, t0, seconds);
    }
    report(state, figures);
}
BENCHMARK(BM_ChaseArtTimeCode)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChaseLtcFile(benchmark::State& state)
{
    const int seconds = chaseSeconds();
    TMedia media;
    if (!makeMedia(media, seconds, state))
        return;
    const QString wav = media.dir.filePath("ltc.wav");
    QFile file(wav);
    const TTimecode first =
        *TimecodeFromMilliseconds(36'000'000 + kTimecodeFromMs, TTimecodeType::Ebu);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(WavBytes(
            {}, InterleavedSamples({EncodeLtc(first, seconds * 25, 48000).Samples}))) <= 0) {
        state.SkipWithError("the LTC file could not be written");
        return;
    }
    file.close();
    TChaseFigures figures;
    for (auto _ : state) {
        const uint16_t port = benchPort(2);
        TArtDmxCapture capture("127.0.0.2", port);
        TCli show(
            chasingShow(media, port, "127.0.0.3", "127.0.0.2", "ltc-file:" + wav.toStdString()));
        pump({&capture}, {&show}, 30'000, [&] {
            return show.Ended() || show.Read().find("chasing ltc-file") != std::string::npos;
        });
        const double t0 = SteadyMs(); // the reader started just before the show said so
        pump({&capture}, {&show}, seconds * 1000.0 + 1000, [&] { return show.Ended(); });
        figures = judge(capture.Frames, t0, seconds);
    }
    report(state, figures);
}
BENCHMARK(BM_ChaseLtcFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// The master's film time at t: its last frame before t carried on by the time since.
std::optional<double> filmTimeAt(const std::vector<TCapturedFrame>& frames, double t)
{
    const auto after =
        std::upper_bound(frames.begin(), frames.end(), t,
                         [](double at, const TCapturedFrame& f) { return at < f.ms; });
    if (after == frames.begin())
        return std::nullopt;
    const TCapturedFrame& last = *(after - 1);
    if (last.wide(1) == 0)
        return std::nullopt;
    return filmTimeOf(last) + (t - last.ms);
}

void BM_MasterAndChaser(benchmark::State& state)
{
    const int seconds = chaseSeconds();
    TMedia media;
    if (!makeMedia(media, seconds, state))
        return;
    std::vector<double> differences;
    for (auto _ : state) {
        const uint16_t port = benchPort(3);
        TArtDmxCapture master("127.0.0.2", port);
        TArtDmxCapture chaser("127.0.0.4", port);
        TCli follower(chasingShow(media, port, "127.0.0.3", "127.0.0.4", "artnet"));
        pump({&master, &chaser}, {&follower}, 30'000, [&] {
            return follower.Ended() || follower.Read().find("Chasing ") != std::string::npos;
        });
        TCli leader({"play", media.scenario, "--dest", "127.0.0.2,127.0.0.3", "--bind", "127.0.0.1",
                     "--port", std::to_string(port), "--interval", std::to_string(kIntervalMs),
                     "--headless", "--timecode-out", "--force"});
        pump({&master, &chaser}, {&follower, &leader}, seconds * 1000.0,
             [&] { return leader.Ended(); });
        std::vector<TCapturedFrame> led;
        for (const TCapturedFrame& f : master.Frames)
            if (!f.allZero())
                led.push_back(f);
        bool locked = false;
        double lockedAt = 0;
        for (const TCapturedFrame& f : chaser.Frames) {
            const std::optional<double> at = filmTimeAt(led, f.ms);
            if (!at || f.wide(1) == 0)
                continue;
            const double difference = std::abs(filmTimeOf(f) - *at);
            if (!locked && difference <= kGoalP99Ms) {
                locked = true;
                lockedAt = f.ms;
            }
            if (locked && f.ms >= lockedAt + 1000)
                differences.push_back(difference);
        }
    }
    state.counters["diff_p50_ms"] = percentile(differences, 0.5);
    state.counters["diff_p99_ms"] = percentile(differences, 0.99);
    state.counters["diff_max_ms"] = percentile(differences, 1.0);
    state.counters["diff_goal_ms"] = kGoalP99Ms;
    state.counters["frames"] = double(differences.size());
}
BENCHMARK(BM_MasterAndChaser)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
