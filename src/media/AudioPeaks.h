#pragma once
// The loudness outline of a film's sound, for drawing it at any zoom: the base level keeps the
// lowest and highest sample of every SamplesPerPeak samples (about 5 ms), each further level
// merges two neighbours of the one below, so any time span is answered from a few entries.

#include <cstdint>
#include <vector>

struct TPeak
{
    // Samples scaled to -127..127; an empty peak has Min > Max.
    int8_t Min = 127;
    int8_t Max = -127;

    bool Empty() const { return Min > Max; }
    void Merge(TPeak other)
    {
        Min = other.Min < Min ? other.Min : Min;
        Max = other.Max > Max ? other.Max : Max;
    }
    friend bool operator==(TPeak, TPeak) = default;
};

// The peaks of consecutive samples from FirstPeak on, as one decoding thread gathers them.
class TPeakAccumulator
{
public:
    TPeakAccumulator(int samplesPerPeak, int64_t firstSample);

    // Mono samples in -1..1 starting at sample index first (>= the accumulator's first).
    void Add(int64_t first, const float* samples, int64_t count);
    int64_t FirstPeak() const { return m_firstPeak; }
    const std::vector<TPeak>& Peaks() const { return m_peaks; }

private:
    int m_samplesPerPeak;
    int64_t m_firstPeak;
    std::vector<TPeak> m_peaks;
};

// A base level put together from accumulators covering parts of the film, in any order;
// where two overlap, their peaks merge.
std::vector<TPeak> JoinPeaks(const std::vector<TPeakAccumulator>& parts);

class TAudioPeaks
{
public:
    TAudioPeaks() = default;
    TAudioPeaks(int sampleRate, int samplesPerPeak, std::vector<TPeak> base);

    // The base level's step for a sample rate: about 5 ms.
    static int SamplesPerPeakFor(int sampleRate);

    int SampleRate() const { return m_sampleRate; }
    int SamplesPerPeak() const { return m_samplesPerPeak; }
    const std::vector<TPeak>& Base() const { return m_levels.empty() ? m_none : m_levels[0]; }
    int LevelCount() const { return static_cast<int>(m_levels.size()); }
    const std::vector<TPeak>& Level(int level) const { return m_levels[level]; }
    int64_t DurationMs() const;

    // The outline of film time [fromMs, toMs): the samples of every base peak that the span
    // touches, gathered from the widest entries of the levels that lie inside it.
    TPeak Over(double fromMs, double toMs) const;
    // Bytes the table holds.
    int64_t Bytes() const;

private:
    int m_sampleRate = 0;
    int m_samplesPerPeak = 0;
    std::vector<std::vector<TPeak>> m_levels;
    std::vector<TPeak> m_none;
};
