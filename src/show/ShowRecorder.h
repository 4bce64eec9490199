#pragma once
// A show's line in the show journal as the show goes: begun when it opens, given the film time
// as it moves, ended once with how it ended. The output's counts are read at both ends, so
// the line holds what this show sent, whatever the output sent before it. Main thread.

#include "show/ShowJournal.h"
#include "show/ShowProjection.h"

#include <functional>
#include <optional>

// What the output has sent since it started.
struct TShowOutputCounts
{
    uint64_t Sent = 0;
    uint64_t Failed = 0;
    QStringList Failures; // distinct, in the order first met
};

class TShowRecorder
{
public:
    // Unset: no counts (all zero).
    std::function<TShowOutputCounts()> Counts;
    // Given every ended show's line; unset: the lines go nowhere.
    std::function<void(const TShowRecord& record)> Append;

    // A show begun before and not ended is ended first, as aborted.
    void Begin(const QString& scenarioFile, const QString& title, const QString& film,
               const TShowOrigin& origin);
    bool IsOpen() const { return m_record.has_value(); }
    void SetFilmTime(int64_t filmTime);
    // Nothing when no show is open.
    void End(TShowEnding ending, const QString& reason = QString());

private:
    TShowOutputCounts counts() const;

    std::optional<TShowRecord> m_record;
    TShowOutputCounts m_atStart;
};
