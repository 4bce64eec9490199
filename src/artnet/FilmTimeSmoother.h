#pragma once
// Film time between reported frames. The player reports the time of each frame it shows; at
// 25 fps that value is up to 40 ms old when a cycle reads it. While the film plays, the
// estimate is the last report advanced by the monotonic time since it came, never more than
// one frame past it (the frame length being the step between the last two reports) and never
// below an estimate already given, so the output never runs backwards. A report a second or
// more behind the last estimate is a jump in the film (a seek) and is taken as it is.
// Paused or stalled (no report for a frame's time) the estimate holds.

#include <chrono>
#include <cstdint>

class TFilmTimeSmoother
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    void Report(int64_t filmTime, TTimePoint now);
    // Film time 0, nothing reported.
    void Reset();
    int64_t Estimate(TTimePoint now);

private:
    static constexpr int64_t kDefaultFrameMs = 40; // until two reports tell the frame length
    static constexpr int64_t kMaxFrameMs = 200;    // a longer step is a jump, not a frame
    static constexpr int64_t kSeekMs = 1000;       // this far back is a seek, not a late frame

    int64_t m_reported = 0;
    TTimePoint m_reportedAt{};
    int64_t m_frameMs = kDefaultFrameMs;
    int64_t m_given = 0; // the last estimate, the floor of the next
    bool m_anyReport = false;
};
