/*
 * Turns arriving timecode into seek, play, pause and rest actions. Step first lets watchSilence
 * age the last frame, then arrive filters the new one by validity, source and direction, and a
 * frame that moves on goes to follow, which acts on the state and the film's span. The last
 * frame's film time and moment are the shared reference for jumps and silence, so steps must come
 * in time order. There is no timer: a stop is noticed when Step is called, so it has to be called
 * without an arrival too.
 */
#include "timecode/TimecodeChase.h"

#include <cmath>

namespace {

constexpr int kStopFrames = 5;     // no frame moving on for this long: timecode stopped
constexpr int kDriftFrames = 2;    // frames in a row beyond one frame before a re-seek
constexpr int64_t kSettleMs = 500; // after a seek the player's time is not judged

int64_t msBetween(std::chrono::steady_clock::time_point from,
                  std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

const char* reasonText(TChaseSeekReason reason)
{
    switch (reason) {
    case TChaseSeekReason::Lock:
        return "locked";
    case TChaseSeekReason::Jump:
        return "jumped";
    case TChaseSeekReason::Drift:
        return "drift beyond one frame";
    case TChaseSeekReason::None:
        break;
    }
    return "";
}

} // namespace

TChaseStep TTimecodeChase::Step(TTimePoint now, const std::optional<TTimecodeArrival>& arrival,
                                std::optional<int64_t> filmTime)
{
    TChaseStep step;
    // Silence first: a frame that ends a long silence comes after the pause it caused.
    watchSilence(now, step);
    if (arrival)
        arrive(now, *arrival, filmTime, step);
    return step;
}

std::optional<int64_t> TTimecodeChase::TimecodeFilmTime(TTimePoint now) const
{
    if (!m_last)
        return std::nullopt;
    return m_last->FilmTime + (m_running ? msBetween(m_last->At, now) : 0);
}

void TTimecodeChase::arrive(TTimePoint now, const TTimecodeArrival& arrival,
                            std::optional<int64_t> filmTime, TChaseStep& step)
{
    if (!IsValidTimecode(arrival.Timecode)) {
        refuse(TChaseRefusal::Impossible,
               QStringLiteral("impossible timecode %1 of type %2 from %3")
                   .arg(FormatTimecode(arrival.Timecode))
                   .arg(int(arrival.Timecode.Type))
                   .arg(arrival.Source),
               step);
        return;
    }
    if (!takeSource(now, arrival, step))
        return;
    m_frameMs = TimecodeFrameMs(arrival.Timecode.Type);
    const int64_t at = filmTimeOf(arrival.Timecode);
    // One frame shows a position but not that timecode runs, so it is stored and nothing is done
    // until a later one comes.
    if (!m_last) {
        m_last = TFrame{at, now};
        return;
    }
    bool jumped = false;
    if (at < m_last->FilmTime) {
        // With the last frame at 10000, a frame at 5000 is refused and remembered. If 5040 comes
        // next, it lies just after that one and is taken as a jump; if 10040 comes next, 5000 is
        // forgotten as a stray.
        const bool followsBackwards =
            m_backwards && at > *m_backwards && at - *m_backwards <= m_settings.JumpThresholdMs;
        if (!followsBackwards) {
            m_backwards = at;
            refuse(TChaseRefusal::Backwards,
                   QStringLiteral("timecode %1 from %2 goes backwards")
                       .arg(FormatTimecode(arrival.Timecode))
                       .arg(arrival.Source),
                   step);
            return;
        }
        jumped = true;
    }
    m_backwards.reset();
    // The stored moment is not renewed, so a source repeating one frame still runs into the
    // silence limits.
    if (at == m_last->FilmTime)
        return; // the same frame again: timecode does not run
    // Taken before m_last is replaced: where timecode would be by now. After 500 ms of lost
    // frames, a frame 500 ms further on is therefore no jump.
    const std::optional<int64_t> heading = TimecodeFilmTime(now);
    jumped = jumped || std::llabs(at - *heading) > m_settings.JumpThresholdMs;
    m_last = TFrame{at, now};
    m_running = true;
    follow(now, at, jumped, filmTime, step);
}

// A valid frame of the followed source renews m_sourceHeard even if it is repeated or goes
// backwards, so a source standing still keeps its hold. Frames refused here do not renew it.
bool TTimecodeChase::takeSource(TTimePoint now, const TTimecodeArrival& arrival, TChaseStep& step)
{
    if (!m_source.isEmpty() && arrival.Source != m_source) {
        if (msBetween(m_sourceHeard, now) < m_settings.FreewheelMs) {
            refuse(TChaseRefusal::SecondSource,
                   QStringLiteral("timecode from %1 while %2 is followed")
                       .arg(arrival.Source, m_source),
                   step);
            return false;
        }
        step.Log
            << QStringLiteral("Timecode: %1 silent, following %2").arg(m_source, arrival.Source);
        // Positions of two sources cannot be compared, so the new one starts with a first frame of
        // its own.
        m_last.reset();
        m_backwards.reset();
        m_running = false;
    }
    m_source = arrival.Source;
    m_sourceHeard = now;
    return true;
}

void TTimecodeChase::follow(TTimePoint now, int64_t at, bool jumped,
                            std::optional<int64_t> filmTime, TChaseStep& step)
{
    if (at < 0 || at >= m_settings.FilmLengthMs) {
        if (m_state != TChaseState::OutOfSpan) {
            m_state = TChaseState::OutOfSpan;
            step.Actions.push_back({TChaseActionKind::Rest});
            step.Log
                << QStringLiteral("Timecode outside the film (film time %1 ms): at rest").arg(at);
        }
        return;
    }
    if (m_state != TChaseState::Locked && m_state != TChaseState::Freewheel) {
        seek(now, at, TChaseSeekReason::Lock, step);
        step.Actions.push_back({TChaseActionKind::Play});
        m_state = TChaseState::Locked;
        return;
    }
    // The film kept playing meanwhile, so no seek is needed unless the frame jumped; drift is
    // judged as usual.
    if (m_state == TChaseState::Freewheel) {
        m_state = TChaseState::Locked;
        step.Log << QStringLiteral("Timecode back at film time %1 ms").arg(at);
    }
    if (jumped)
        seek(now, at, TChaseSeekReason::Jump, step);
    else
        judgeDrift(now, at, filmTime, step);
}

void TTimecodeChase::judgeDrift(TTimePoint now, int64_t at, std::optional<int64_t> filmTime,
                                TChaseStep& step)
{
    // A frame within range, or one that cannot be judged, starts the count anew. At 25 fps, a film
    // 100 ms off counts 1 on the first frame and seeks on the second.
    if (!filmTime || (m_seekAt && msBetween(*m_seekAt, now) < kSettleMs) ||
        std::abs(double(*filmTime - at)) <= m_frameMs) {
        m_drifting = 0;
        return;
    }
    if (++m_drifting < kDriftFrames)
        return;
    step.Log << QStringLiteral("Timecode: the film is %1 ms off").arg(*filmTime - at);
    seek(now, at, TChaseSeekReason::Drift, step);
}

void TTimecodeChase::watchSilence(TTimePoint now, TChaseStep& step)
{
    if (!m_running)
        return;
    // At 25 fps freewheeling starts after 200 ms. The two tests are not exclusive: a late step can
    // pass through Freewheel to Paused at once. OutOfSpan matches neither and stays.
    const int64_t silent = msBetween(m_last->At, now);
    if (m_state == TChaseState::Locked && silent >= kStopFrames * m_frameMs) {
        m_state = TChaseState::Freewheel;
        step.Log << QStringLiteral("Timecode stopped: freewheeling");
    }
    if (m_state == TChaseState::Freewheel && silent >= m_settings.FreewheelMs) {
        // What comes next starts anew, as the first frames did.
        m_state = TChaseState::Paused;
        m_last.reset();
        m_backwards.reset();
        m_running = false;
        step.Actions.push_back({TChaseActionKind::Pause});
        step.Log << QStringLiteral("Timecode stopped for %1 ms: paused").arg(silent);
    }
}

void TTimecodeChase::seek(TTimePoint now, int64_t at, TChaseSeekReason reason, TChaseStep& step)
{
    step.Actions.push_back({TChaseActionKind::Seek, at, reason});
    step.Log << QStringLiteral("Timecode %1: seek to film time %2 ms")
                    .arg(QLatin1String(reasonText(reason)))
                    .arg(at);
    m_seekAt = now;
    m_drifting = 0;
}

void TTimecodeChase::refuse(TChaseRefusal cause, const QString& what, TChaseStep& step)
{
    if (m_refused[int(cause)]++ == 0)
        step.Log << QStringLiteral("Timecode refused (logged once): ") + what;
}

int64_t TTimecodeChase::filmTimeOf(const TTimecode& timecode) const
{
    const int64_t day = TimecodeDayMs(timecode.Type);
    // With the start at 23:59:00:00 and 25 fps, 00:00:10:00 gives 10000 - 86340000 = -86330000,
    // below minus half a day, so a day is added: film time 70000.
    const int64_t at = TimecodeToMilliseconds(timecode) - m_settings.TimecodeStartMs;
    return at < -day / 2 ? at + day : at;
}
