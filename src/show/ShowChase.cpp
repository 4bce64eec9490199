#include "show/ShowChase.h"

#include <algorithm>

TShowChase::TShowChase(const TChaseSettings& settings, ITimecodeSource& source, IChasedShow& show,
                       TClock clock)
    : m_settings(settings), m_source(source), m_show(show), m_clock(std::move(clock))
{
    m_show.ChaseRest();
}

void TShowChase::Start(int64_t filmLengthMs)
{
    m_settings.FilmLengthMs = filmLengthMs;
    m_chase.emplace(m_settings);
    // What came while the film was opening is stale; the chase locks on what comes next.
    m_source.TakeTimecode();
    log(QStringLiteral("Chasing %1: film of %2 ms, timecode start %3 ms")
            .arg(m_source.Description())
            .arg(filmLengthMs)
            .arg(m_settings.TimecodeStartMs));
}

void TShowChase::SetFilmTime(int64_t filmTime)
{
    m_filmTime = filmTime;
    m_filmTimeAt = m_clock();
}

void TShowChase::Poll()
{
    if (!m_chase)
        return;
    const TTimePoint now = m_clock();
    for (const TTimedTimecode& value : m_source.TakeTimecode()) {
        m_received = value.Arrival.Timecode;
        const int64_t late =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - value.At).count();
        apply(m_chase->Step(value.At, value.Arrival, filmTimeAt(value.At)),
              std::max<int64_t>(late, 0));
    }
    if (const uint64_t lost = m_source.TakeLost())
        log(QStringLiteral("Timecode: %1 values lost, the show did not take them in time")
                .arg(lost));
    apply(m_chase->Step(now, std::nullopt), 0);
}

TShowChaseStatus TShowChase::Status() const
{
    TShowChaseStatus status;
    status.Source = m_source.Description();
    status.Timecode = m_received;
    if (!m_chase)
        return status;
    status.State = m_chase->State();
    const TTimePoint now = m_clock();
    const std::optional<int64_t> timecode = m_chase->TimecodeFilmTime(now);
    const std::optional<int64_t> film = filmTimeAt(now);
    if (timecode && film &&
        (status.State == TChaseState::Locked || status.State == TChaseState::Freewheel))
        status.Offset = *film - *timecode;
    return status;
}

void TShowChase::apply(const TChaseStep& step, int64_t late)
{
    for (const QString& line : step.Log)
        log(line);
    for (const TChaseAction& action : step.Actions) {
        switch (action.Kind) {
        case TChaseActionKind::Seek:
            // The frame was stepped late by the time the show took it: the timecode has
            // moved on as far since.
            m_show.ChaseSeek(action.FilmTime + late);
            // Until the player reports the frame it lands on, that frame is the film's time.
            m_filmTime = action.FilmTime + late;
            m_filmTimeAt = m_clock();
            break;
        case TChaseActionKind::Play:
            m_show.ChasePlay();
            m_playing = true;
            break;
        case TChaseActionKind::Pause:
            m_show.ChasePause();
            m_playing = false;
            break;
        case TChaseActionKind::Rest:
            m_show.ChaseRest();
            m_playing = false;
            break;
        }
    }
}

std::optional<int64_t> TShowChase::filmTimeAt(TTimePoint at) const
{
    if (!m_filmTime)
        return std::nullopt;
    if (!m_playing)
        return m_filmTime;
    // Back too: a value stepped late began before the film's last report.
    return *m_filmTime +
           std::chrono::duration_cast<std::chrono::milliseconds>(at - m_filmTimeAt).count();
}

void TShowChase::log(const QString& line) const
{
    if (OnLog)
        OnLog(line);
}
