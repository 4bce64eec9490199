#pragma once
// The ruler's scale: which film time lies at which pixel, the zoom ladder and the tick labels.
// One labelled interval spans TickSpacing * (SubTicks + 1) pixels and TickInterval ms.

#include <QString>
#include <cstdint>
#include <vector>

enum class TTickFormat
{
    MinSec,       // "nn:ss"
    HourMin,      // "hh:nn"
    MinSecMillis, // "nn:ss.zzz"
};

struct TTick
{
    int64_t x;
    int64_t time;
    bool labelled;
};

class TTimeScale
{
public:
    static constexpr int64_t kInitialInterval = 10000;
    static constexpr int kMinSpacing = 10;
    static constexpr int kMaxSpacing = 60;
    // Zooming out stops at one hour per labelled tick: a screen then shows about a day.
    static constexpr int64_t kLargestInterval = 3600000;

    int64_t TimeFrom() const { return m_timeFrom; }
    void SetTimeFrom(int64_t t) { m_timeFrom = t < 0 ? 0 : t; }
    int64_t TickInterval() const { return m_tickInterval; }
    int TickSpacing() const { return m_tickSpacing; }
    int SubTicks() const { return m_subTicks; }
    TTickFormat TimeFormat() const { return m_format; }
    // Sets interval and spacing together (restoring a saved view, tests).
    void SetScale(int64_t tickInterval, int tickSpacing);

    // Pixels of one labelled interval.
    int64_t IntervalPixels() const { return int64_t(m_tickSpacing) * (m_subTicks + 1); }
    int64_t TimeToX(int64_t t) const;
    int64_t XToTime(int64_t x) const;

    // Both return false when the scale is already at its limit.
    bool ZoomIn();
    bool ZoomOut();

    // The ticks from the left edge to width, in drawing order (see the painter).
    std::vector<TTick> Ticks(int64_t width) const;

private:
    void derive();

    int64_t m_timeFrom = 0;
    int64_t m_tickInterval = kInitialInterval;
    int m_tickSpacing = kMinSpacing;
    int m_subTicks = 9;
    TTickFormat m_format = TTickFormat::MinSec;
};

// The label of a tick: the film time as a time of day (hours wrap after 24).
QString FormatTickLabel(int64_t time, TTickFormat format);
