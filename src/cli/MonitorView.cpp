#include "cli/MonitorView.h"

#include "cli/CliSupport.h"

#include <cstdio>

namespace {

constexpr auto kRedrawPeriod = std::chrono::milliseconds(50);
constexpr int kTableColumns = 16;
constexpr int kRecentTriggers = 8;

uint8_t channelValue(std::span<const uint8_t> data, int channel)
{
    return static_cast<size_t>(channel) <= data.size() ? data[channel - 1] : 0;
}

} // namespace

std::vector<int> TMonitorView::shownChannels(size_t received) const
{
    if (!m_options.Channels.empty())
        return m_options.Channels;
    std::vector<int> all(received);
    for (size_t i = 0; i < received; ++i)
        all[i] = static_cast<int>(i) + 1;
    return all;
}

QString TMonitorView::JsonLine(const QString& source, const TArtDmxPacket& packet,
                               const std::vector<int>& channels)
{
    QStringList values;
    for (const int channel : channels)
        values << QString::number(channelValue(packet.Data, channel));
    return QStringLiteral("{\"src\":\"%1\",\"universe\":%2,\"length\":%3,\"sequence\":%4,"
                          "\"channels\":[%5]}")
        .arg(source)
        .arg(packet.Universe)
        .arg(packet.Length)
        .arg(packet.Sequence)
        .arg(values.join(QLatin1Char(',')));
}

QString TMonitorView::textLine(const QString& source, const TArtDmxPacket& packet) const
{
    QStringList values;
    for (const int channel : shownChannels(packet.Data.size()))
        values << QString::number(channelValue(packet.Data, channel));
    return QStringLiteral("%1 universe %2 length %3 sequence %4: %5")
        .arg(source)
        .arg(packet.Universe)
        .arg(packet.Length)
        .arg(packet.Sequence)
        .arg(values.join(QLatin1Char(' ')));
}

void TMonitorView::Show(const QString& source, const TArtDmxPacket& packet)
{
    if (m_options.Json)
        PrintLine(JsonLine(source, packet, shownChannels(packet.Data.size())));
    else if (!m_options.Live)
        PrintLine(textLine(source, packet));

    if (m_options.Triggers) {
        for (const int channel : m_detector.Feed(packet.Universe, packet.Data)) {
            if (m_options.Json)
                PrintLine(QStringLiteral("{\"src\":\"%1\",\"universe\":%2,\"trigger\":%3}")
                              .arg(source)
                              .arg(packet.Universe)
                              .arg(channel));
            else if (!m_options.Live)
                PrintLine(QStringLiteral("trigger %1 / %2").arg(packet.Universe).arg(channel));
            m_recentTriggers << QStringLiteral("%1 / %2").arg(packet.Universe).arg(channel);
            if (m_recentTriggers.size() > kRecentTriggers)
                m_recentTriggers.removeFirst();
        }
    }
    if (!m_options.Live)
        return;
    TUniverseState& state = m_universes[packet.Universe];
    state.source = source;
    state.length = packet.Length;
    state.sequence = packet.Sequence;
    state.data.assign(packet.Data.begin(), packet.Data.end());
    ++state.frames;
    m_dirty = true;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastRedraw >= kRedrawPeriod) {
        m_lastRedraw = now;
        redraw();
    }
}

void TMonitorView::Finish()
{
    if (m_options.Live && m_dirty)
        redraw();
}

void TMonitorView::redraw()
{
    m_dirty = false;
    QString screen = QStringLiteral("\x1b[H\x1b[2J");
    for (const auto& [universe, state] : m_universes) {
        screen += QStringLiteral("universe %1  from %2  length %3  sequence %4  frames %5\n")
                      .arg(universe)
                      .arg(state.source)
                      .arg(state.length)
                      .arg(state.sequence)
                      .arg(state.frames);
        const std::vector<int> channels = shownChannels(state.data.size());
        for (size_t i = 0; i < channels.size(); ++i) {
            screen += QStringLiteral("%1:%2 ")
                          .arg(channels[i], 3, 10, QLatin1Char('0'))
                          .arg(channelValue(state.data, channels[i]), 3);
            if ((i + 1) % kTableColumns == 0 || i + 1 == channels.size())
                screen += QLatin1Char('\n');
        }
        screen += QLatin1Char('\n');
    }
    if (m_options.Triggers)
        screen += QStringLiteral("triggers: %1\n").arg(m_recentTriggers.join(QStringLiteral(", ")));
    PrintText(screen);
    std::fflush(stdout);
}
