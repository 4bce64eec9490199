#include "artnet/FilmTimeSmoother.h"

#include <algorithm>

void TFilmTimeSmoother::Report(int64_t filmTime, TTimePoint now)
{
    const int64_t step = filmTime - m_reported;
    if (step > 0 && step <= kMaxFrameMs)
        m_frameMs = step;
    if (filmTime <= m_given - kSeekMs)
        m_given = filmTime; // a seek backwards: the output follows the film
    m_reported = filmTime;
    m_reportedAt = now;
    m_anyReport = true;
}

void TFilmTimeSmoother::Reset()
{
    *this = TFilmTimeSmoother();
}

int64_t TFilmTimeSmoother::Estimate(TTimePoint now)
{
    if (!m_anyReport)
        return m_given;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - m_reportedAt).count();
    m_given = std::max(m_given, m_reported + std::clamp<int64_t>(elapsed, 0, m_frameMs));
    return m_given;
}
