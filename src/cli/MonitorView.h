#pragma once
// What `kinetra-cli monitor` shows of the received ArtDmx frames: one JSON line per frame, a
// live table per universe redrawn in a terminal, or one text line per frame when the output
// is not a terminal; with triggers on, also the rising channels the engine would report.

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetTriggerDetector.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <map>
#include <vector>

struct TMonitorOptions
{
    std::vector<int> Channels; // 1-based, in the order shown; empty: every channel received
    bool Json = false;
    bool Triggers = false;
    bool Live = false; // redraw a table in a terminal
};

class TMonitorView
{
public:
    explicit TMonitorView(TMonitorOptions options) : m_options(std::move(options)) {}

    // source: "address:port" of the sender.
    void Show(const QString& source, const TArtDmxPacket& packet);
    // The last table, whatever the redraw rate skipped.
    void Finish();

    static QString JsonLine(const QString& source, const TArtDmxPacket& packet,
                            const std::vector<int>& channels);

private:
    struct TUniverseState
    {
        QString source;
        uint16_t length = 0;
        uint8_t sequence = 0;
        std::vector<uint8_t> data;
        long frames = 0;
    };

    std::vector<int> shownChannels(size_t received) const;
    QString textLine(const QString& source, const TArtDmxPacket& packet) const;
    void redraw();

    TMonitorOptions m_options;
    TArtNetTriggerDetector m_detector;
    std::map<int, TUniverseState> m_universes;
    QStringList m_recentTriggers;
    std::chrono::steady_clock::time_point m_lastRedraw{};
    bool m_dirty = false;
};
