#include "media/AudioPeaks.h"

#include <algorithm>
#include <cmath>

namespace {

int8_t Scaled(float sample)
{
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<int8_t>(std::lround(clamped * 127.0f));
}

// The lowest and highest of count (> 0) samples, eight lanes at a time so that the compiler
// keeps them in vector registers: this loop is most of the work after decoding.
std::pair<float, float> LowHigh(const float* samples, int64_t count)
{
    constexpr int kLanes = 8;
    float low[kLanes], high[kLanes];
    for (int k = 0; k < kLanes; ++k)
        low[k] = high[k] = samples[0];
    int64_t i = 0;
    for (; i + kLanes <= count; i += kLanes)
        for (int k = 0; k < kLanes; ++k) {
            const float v = samples[i + k];
            low[k] = v < low[k] ? v : low[k];
            high[k] = v > high[k] ? v : high[k];
        }
    for (; i < count; ++i) {
        low[0] = samples[i] < low[0] ? samples[i] : low[0];
        high[0] = samples[i] > high[0] ? samples[i] : high[0];
    }
    for (int k = 1; k < kLanes; ++k) {
        low[0] = low[k] < low[0] ? low[k] : low[0];
        high[0] = high[k] > high[0] ? high[k] : high[0];
    }
    return {low[0], high[0]};
}

} // namespace

TPeakAccumulator::TPeakAccumulator(int samplesPerPeak, int64_t firstSample)
    : m_samplesPerPeak(samplesPerPeak), m_firstPeak(firstSample / samplesPerPeak)
{
}

void TPeakAccumulator::Add(int64_t first, const float* samples, int64_t count)
{
    int64_t i = 0;
    while (i < count) {
        const int64_t sample = first + i;
        const int64_t peak = sample / m_samplesPerPeak;
        const int64_t inPeak = std::min<int64_t>(count - i, (peak + 1) * m_samplesPerPeak - sample);
        const auto [low, high] = LowHigh(samples + i, inPeak);
        const int64_t index = peak - m_firstPeak;
        if (index >= 0) {
            if (index >= static_cast<int64_t>(m_peaks.size()))
                m_peaks.resize(index + 1);
            m_peaks[index].Merge({Scaled(low), Scaled(high)});
        }
        i += inPeak;
    }
}

std::vector<TPeak> JoinPeaks(const std::vector<TPeakAccumulator>& parts)
{
    int64_t end = 0;
    for (const TPeakAccumulator& part : parts)
        end = std::max<int64_t>(end, part.FirstPeak() + part.Peaks().size());
    std::vector<TPeak> base(end);
    for (const TPeakAccumulator& part : parts)
        for (size_t i = 0; i < part.Peaks().size(); ++i)
            base[part.FirstPeak() + i].Merge(part.Peaks()[i]);
    return base;
}

TAudioPeaks::TAudioPeaks(int sampleRate, int samplesPerPeak, std::vector<TPeak> base)
    : m_sampleRate(sampleRate), m_samplesPerPeak(samplesPerPeak)
{
    if (base.empty() || sampleRate <= 0 || samplesPerPeak <= 0)
        return;
    m_levels.push_back(std::move(base));
    while (m_levels.back().size() > 1) {
        const std::vector<TPeak>& below = m_levels.back();
        std::vector<TPeak> level((below.size() + 1) / 2);
        for (size_t i = 0; i < below.size(); ++i)
            level[i / 2].Merge(below[i]);
        m_levels.push_back(std::move(level));
    }
}

int TAudioPeaks::SamplesPerPeakFor(int sampleRate)
{
    return std::max(1, sampleRate / 200);
}

int64_t TAudioPeaks::DurationMs() const
{
    if (m_sampleRate <= 0)
        return 0;
    return static_cast<int64_t>(Base().size()) * m_samplesPerPeak * 1000 / m_sampleRate;
}

TPeak TAudioPeaks::Over(double fromMs, double toMs) const
{
    TPeak result;
    if (m_levels.empty() || toMs <= fromMs)
        return result;
    const double peaksPerMs = m_sampleRate / 1000.0 / m_samplesPerPeak;
    const auto size = static_cast<int64_t>(Base().size());
    int64_t first = static_cast<int64_t>(std::floor(std::max(0.0, fromMs * peaksPerMs)));
    const int64_t last =
        std::min<int64_t>(size, static_cast<int64_t>(std::ceil(toMs * peaksPerMs)));
    // The base peaks [first, last) as the fewest whole entries of the levels: each step takes
    // the widest entry that starts at first and ends within the span.
    while (first < last) {
        int level = 0;
        while (level + 1 < LevelCount() && (first & ((int64_t(2) << level) - 1)) == 0 &&
               first + (int64_t(2) << level) <= last)
            ++level;
        result.Merge(m_levels[level][first >> level]);
        first += int64_t(1) << level;
    }
    return result;
}

int64_t TAudioPeaks::Bytes() const
{
    int64_t bytes = 0;
    for (const std::vector<TPeak>& level : m_levels)
        bytes += static_cast<int64_t>(level.size() * sizeof(TPeak));
    return bytes;
}
