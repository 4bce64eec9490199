#pragma once
// The chase rules: how a show follows a timecode source, as a plain state machine. Each step
// is fed the time now, the timecode that arrived now (or none) and the film time the player
// reports now (none while it is unknown); it answers with what the show does and what to log.
// A receiver that knows when a frame really began (LTC, from its sample position) steps at
// that time.
//
// - The timecode's film time is its milliseconds less TimecodeStart's, negative before the
//   start; one more than 12 hours before it is taken as past the next midnight, so that a
//   film may run across midnight.
// - Timecode runs when a frame later than the last one arrives. Running inside the film's span
//   from any state but Locked: seek to it and play (Locked). Outside the span: rest.
// - Locked, a frame further than the jump threshold from where timecode was heading re-seeks
//   at once. Drift is corrected by a re-seek too: when the film's time and the timecode's
//   differ by more than one frame on two frames in a row, judged from half a second after the
//   last seek, so that the player has landed.
// - Timecode stops when no frame has moved on for five frames: the film plays on (Freewheel)
//   until the freewheel time has passed since the last frame, then pauses; what comes after
//   a pause is taken as the first frames were.
// - Refused, each cause logged the first time only: impossible timecode; a frame earlier than
//   the last (UDP may reorder packets), unless the next frame follows it, which shows the
//   source really went back (then it is a jump); frames of a second source while the first
//   is heard, which it is until it has been silent for the freewheel time.

#include "timecode/Timecode.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

enum class TChaseState
{
    Waiting,   // no timecode yet: armed, devices at rest
    Locked,    // the film plays following the timecode
    Freewheel, // timecode stopped; the film plays on for the freewheel time
    Paused,    // timecode stopped for longer: the film paused
    OutOfSpan, // timecode runs outside the film: devices at rest
};

struct TChaseSettings
{
    int64_t TimecodeStartMs = 0; // the timecode at which film time is 0, as its milliseconds
    int64_t FreewheelMs = 2000;
    int64_t JumpThresholdMs = 1000;
    int64_t FilmLengthMs = 0; // the span is 0 up to (not including) this
};

struct TTimecodeArrival
{
    TTimecode Timecode;
    QString Source; // who sent it, e.g. "192.0.2.5:6454 stream 0" or "ltc"
};

enum class TChaseActionKind
{
    Seek,  // to FilmTime
    Play,  // the film plays, the devices follow it (ending a rest)
    Pause, // the film pauses, the devices keep the channel map's pause rules
    Rest,  // the film is held and the devices go to rest
};

enum class TChaseSeekReason
{
    None,
    Lock,
    Jump,
    Drift,
};

struct TChaseAction
{
    TChaseActionKind Kind = TChaseActionKind::Play;
    int64_t FilmTime = 0;
    TChaseSeekReason Reason = TChaseSeekReason::None;

    bool operator==(const TChaseAction&) const = default;
};

struct TChaseStep
{
    std::vector<TChaseAction> Actions;
    QStringList Log; // English lines for the program's log
};

enum class TChaseRefusal
{
    Impossible,
    Backwards,
    SecondSource,
};

class TTimecodeChase
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    explicit TTimecodeChase(const TChaseSettings& settings) : m_settings(settings) {}

    TChaseStep Step(TTimePoint now, const std::optional<TTimecodeArrival>& arrival,
                    std::optional<int64_t> filmTime = std::nullopt);

    TChaseState State() const { return m_state; }
    // The source followed; empty before the first frame.
    const QString& Source() const { return m_source; }
    // The film time the timecode points at now, carried on from its last frame while it runs.
    std::optional<int64_t> TimecodeFilmTime(TTimePoint now) const;
    int64_t Refused(TChaseRefusal cause) const { return m_refused[int(cause)]; }

private:
    struct TFrame
    {
        int64_t FilmTime;
        TTimePoint At;
    };

    void arrive(TTimePoint now, const TTimecodeArrival& arrival, std::optional<int64_t> filmTime,
                TChaseStep& step);
    bool takeSource(TTimePoint now, const TTimecodeArrival& arrival, TChaseStep& step);
    void follow(TTimePoint now, int64_t at, bool jumped, std::optional<int64_t> filmTime,
                TChaseStep& step);
    void judgeDrift(TTimePoint now, int64_t at, std::optional<int64_t> filmTime, TChaseStep& step);
    void watchSilence(TTimePoint now, TChaseStep& step);
    void seek(TTimePoint now, int64_t at, TChaseSeekReason reason, TChaseStep& step);
    void refuse(TChaseRefusal cause, const QString& what, TChaseStep& step);
    int64_t filmTimeOf(const TTimecode& timecode) const;

    TChaseSettings m_settings;
    TChaseState m_state = TChaseState::Waiting;
    QString m_source;
    TTimePoint m_sourceHeard{};
    std::optional<TFrame> m_last;       // the last frame taken
    bool m_running = false;             // timecode moves on from m_last
    std::optional<int64_t> m_backwards; // a frame behind m_last, waiting for the next
    double m_frameMs = 40;
    int m_drifting = 0; // frames in a row beyond one frame of the film
    std::optional<TTimePoint> m_seekAt;
    std::array<int64_t, 3> m_refused{};
};
