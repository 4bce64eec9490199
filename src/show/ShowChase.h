#pragma once
// A show following timecode: takes what the source handed over, steps the chase rules and
// turns their actions into calls on the show. Main thread; Poll is called often (a 10 ms
// timer), and SetFilmTime with every frame the player reports. Each value is stepped at the
// time its frame began, and the film time judged against it is the player's last one carried
// on to that time while the film plays, so that a frame reported just before does not count
// as drift.
//
// Until Start the show is armed and waiting: nothing is stepped, the devices rest. Start
// comes once the film's length is known (the player opened it).

#include "show/ChasedShow.h"
#include "timecode/TimecodeSource.h"

#include <QString>
#include <functional>
#include <optional>

struct TShowChaseStatus
{
    QString Source;                    // the source chosen ("artnet", "ltc-file:NAME")
    std::optional<TTimecode> Timecode; // the last value received
    TChaseState State = TChaseState::Waiting;
    std::optional<int64_t> Offset; // film time less the timecode's, ms, while both run
};

class TShowChase
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;
    using TClock = std::function<TTimePoint()>;

    // settings.FilmLengthMs is taken from Start. The show rests from here on.
    TShowChase(const TChaseSettings& settings, ITimecodeSource& source, IChasedShow& show,
               TClock clock = &std::chrono::steady_clock::now);

    void Start(int64_t filmLengthMs);
    bool Started() const { return m_chase.has_value(); }
    void SetFilmTime(int64_t filmTime);
    void Poll();

    TShowChaseStatus Status() const;
    // English lines for the program's log.
    std::function<void(const QString& line)> OnLog;

private:
    void apply(const TChaseStep& step, int64_t late);
    std::optional<int64_t> filmTimeAt(TTimePoint at) const;
    void log(const QString& line) const;

    TChaseSettings m_settings;
    ITimecodeSource& m_source;
    IChasedShow& m_show;
    TClock m_clock;
    std::optional<TTimecodeChase> m_chase;
    std::optional<TTimecode> m_received;
    std::optional<int64_t> m_filmTime;
    TTimePoint m_filmTimeAt{};
    bool m_playing = false;
};
