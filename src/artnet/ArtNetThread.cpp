#include "artnet/ArtNetThread.h"

#include "artnet/ArtNetEchoFilter.h"
#include "artnet/ArtNetHandOver.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtNetSink.h"
#include "artnet/ArtPollResponder.h"
#include "artnet/UdpEndpoint.h"
#include "core/FileLogMsg.h"
#include "core/Paths.h"

#include <algorithm>
#include <utility>

namespace {

QString DefaultedDestination(const QString& destination)
{
    const QString trimmed = destination.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("255.255.255.255") : trimmed;
}

TArtNetOptions MakeOptions(uint16_t port, bool enabled, uint8_t universe, uint16_t interval,
                           const QString& destination, IArtNetTriggerReceiver* receiver)
{
    TArtNetOptions options;
    options.Port = port;
    options.Enabled = enabled;
    options.Universe = universe;
    options.Interval = interval;
    options.Destination = destination;
    options.Receiver = receiver;
    return options;
}

std::vector<TDmxSinkMaker> DefaultedSinks(std::vector<TDmxSinkMaker> sinks)
{
    if (sinks.empty())
        sinks.push_back([](TDmxSinkLink& link) {
            return std::make_unique<TArtNetSink>(link, TArtNetSinkOptions{});
        });
    return sinks;
}

TArtNetSocketFactory WrappedSocketFactory(TArtNetSocketFactory factory,
                                          TArtNetSocketWrapper wrapper)
{
    if (!factory)
        factory = [](uint16_t port, const QString& bindAddress) {
            return std::unique_ptr<IArtNetSocket>(new TUdpEndpoint(port, bindAddress));
        };
    if (!wrapper)
        return factory;
    return [factory = std::move(factory),
            wrapper = std::move(wrapper)](uint16_t port, const QString& bindAddress) {
        return wrapper(factory(port, bindAddress));
    };
}

} // namespace

TArtNetThread::TArtNetThread(uint16_t port, bool enabled, uint8_t universe, uint16_t interval,
                             const QString& destination, IArtNetTriggerReceiver* receiver)
    : TArtNetThread(MakeOptions(port, enabled, universe, interval, destination, receiver))
{
}

TArtNetThread::TArtNetThread(TArtNetOptions options)
    : m_port(options.Port), m_bindAddress(options.BindAddress),
      m_realSocket(!options.SocketFactory),
      m_socketFactory(
          WrappedSocketFactory(std::move(options.SocketFactory), std::move(options.SocketWrapper))),
      m_clock(options.Clock ? std::move(options.Clock) : std::make_shared<TSteadyArtNetClock>()),
      m_logFileName(options.LogFileName.isEmpty() ? GetLogFolder() + "ArtNet_log.txt"
                                                  : options.LogFileName),
      m_discovery(options.Discovery), m_otherPackets(std::move(options.OtherPackets)),
      m_enabled(options.Enabled), m_universe(options.Universe),
      m_interval(std::max<uint16_t>(options.Interval, 1)),
      m_destination(DefaultedDestination(options.Destination)),
      m_smoothFilmTime(options.SmoothFilmTime), m_rules(std::move(options.ChannelRules)),
      m_responder(std::make_unique<TArtPollResponder>()),
      m_nodes(std::make_unique<TArtNetNodeList>()), m_echo(std::make_unique<TArtNetEchoFilter>()),
      m_handOver(options.Receiver ? std::make_unique<TArtNetHandOver>(options.Receiver,
                                                                      options.TriggerQueueCapacity)
                                  : nullptr)
{
    m_link.Port = m_port;
    m_link.OpenOwnSocket = [this] { return m_socketFactory(0, m_bindAddress); };
    m_link.Nodes = m_discovery ? m_nodes.get() : nullptr;
    m_link.Echo = m_echo.get();
    for (const TDmxSinkMaker& make : DefaultedSinks(std::move(options.Sinks))) {
        m_sinks.push_back(make(m_link));
        m_sendsArtNet = m_sendsArtNet || m_sinks.back()->Protocol() == TDmxProtocol::ArtNet;
    }
    m_builder = std::thread(&TArtNetThread::buildComposers, this);
    m_worker = std::thread(&TArtNetThread::execute, this);
}

TArtNetThread::~TArtNetThread()
{
    Stop();
}

void TArtNetThread::Stop()
{
    if (m_handOver)
        m_handOver->Cancel();
    {
        std::lock_guard guard(m_lock);
        m_terminated = true;
    }
    m_wake.notify_all();
    m_buildWake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    if (m_builder.joinable())
        m_builder.join();
}

void TArtNetThread::SetSections(TSectionList sections)
{
    std::optional<TSectionList> replaced(std::move(sections));
    {
        std::lock_guard guard(m_lock);
        m_pendingSections.swap(replaced);
        ++m_sectionsGeneration;
    }
    m_buildWake.notify_all();
    // A list that was still waiting is freed here, outside the lock.
}

bool TArtNetThread::SectionsReady() const
{
    std::lock_guard guard(m_lock);
    return !m_pendingSections && !m_building;
}

std::shared_ptr<const TDmxComposer> TArtNetThread::Composer() const
{
    std::lock_guard guard(m_lock);
    return m_composer;
}

void TArtNetThread::SetChannelRules(std::shared_ptr<const TChannelFrameRules> rules)
{
    std::shared_ptr<const TChannelFrameRules> old;
    std::lock_guard guard(m_lock);
    old.swap(m_rules);
    m_rules = std::move(rules);
}

void TArtNetThread::SetPaused(bool paused)
{
    std::lock_guard guard(m_lock);
    m_paused = paused;
}

void TArtNetThread::ResetOutput()
{
    std::shared_ptr<const TDmxComposer> old;
    std::optional<TSectionList> waiting;
    std::lock_guard guard(m_lock);
    m_filmTime = 0;
    m_smoother.Reset();
    old.swap(m_composer);
    waiting.swap(m_pendingSections);
    ++m_sectionsGeneration; // a list being indexed now is not used either
}

void TArtNetThread::SetPlaying(bool playing)
{
    std::lock_guard guard(m_lock);
    m_playing = playing;
}

bool TArtNetThread::IsPlaying() const
{
    std::lock_guard guard(m_lock);
    return m_playing;
}

void TArtNetThread::SetEnabled(bool enabled)
{
    {
        std::lock_guard guard(m_lock);
        m_enabled = enabled;
    }
    m_wake.notify_all(); // ends a disabled wait at once
}

void TArtNetThread::SetUniverse(uint8_t universe)
{
    std::lock_guard guard(m_lock);
    m_universe = universe;
}

void TArtNetThread::SetInterval(uint16_t interval)
{
    std::lock_guard guard(m_lock);
    m_interval = std::max<uint16_t>(interval, 1);
}

void TArtNetThread::SetDestination(const QString& destination)
{
    const QString defaulted = DefaultedDestination(destination);
    std::lock_guard guard(m_lock);
    m_destination = defaulted;
}

void TArtNetThread::SetRunSettings(const TArtNetRunSettings& settings)
{
    const QString destination = DefaultedDestination(settings.Destination);
    {
        std::lock_guard guard(m_lock);
        m_enabled = settings.Enabled;
        m_universe = settings.Universe;
        m_interval = std::max<uint16_t>(settings.Interval, 1);
        m_destination = destination;
        m_smoothFilmTime = settings.SmoothFilmTime;
    }
    m_wake.notify_all(); // ends a disabled wait at once
}

void TArtNetThread::SetTriggerUniverses(std::vector<uint16_t> universes)
{
    std::lock_guard guard(m_lock);
    m_triggerUniverses.swap(universes);
}

void TArtNetThread::SetFilmTime(int64_t filmTime)
{
    const auto now = m_clock->Now();
    std::lock_guard guard(m_lock);
    m_filmTime = filmTime;
    m_smoother.Report(filmTime, now);
}

void TArtNetThread::SetSmoothFilmTime(bool smooth)
{
    std::lock_guard guard(m_lock);
    m_smoothFilmTime = smooth;
}

int64_t TArtNetThread::GetFilmTime() const
{
    std::lock_guard guard(m_lock);
    return m_filmTime;
}

uint64_t TArtNetThread::FailedSends() const
{
    uint64_t failed = 0;
    for (const auto& sink : m_sinks)
        failed += sink->Failures().Count;
    return failed;
}

QString TArtNetThread::LastSendFailure() const
{
    IDmxSink::TFailures latest;
    for (const auto& sink : m_sinks) {
        const IDmxSink::TFailures failures = sink->Failures();
        if (failures.Order > latest.Order)
            latest = failures;
    }
    return latest.Last;
}

const IDmxSink* TArtNetThread::failingSink(std::optional<TDmxProtocol> protocol) const
{
    for (const auto& sink : m_sinks) {
        if ((!protocol || sink->Protocol() == *protocol) && sink->Failures().Now)
            return sink.get();
    }
    return nullptr;
}

TDmxOutputState TArtNetThread::OutputState() const
{
    TDmxOutputState state;
    {
        std::lock_guard guard(m_lock);
        state.Enabled = m_enabled;
        state.Armed = m_playing;
    }
    if (const IDmxSink* failing = failingSink()) {
        state.Failing = true;
        state.Reason = failing->Failures().Last;
    }
    return state;
}

uint64_t TArtNetThread::LostTriggers() const
{
    return m_handOver ? m_handOver->LostTotal() : 0;
}

void TArtNetThread::Flush()
{
    std::unique_lock lock(m_lock);
    // The cycle running now may have read the settings before the call; the next has not.
    const uint64_t ran = m_cyclesRun + 2;
    m_cycleRun.wait_for(lock, 2 * std::chrono::milliseconds(m_interval) + std::chrono::seconds(5),
                        [&] { return m_cyclesRun >= ran || m_terminated || !m_enabled; });
}
