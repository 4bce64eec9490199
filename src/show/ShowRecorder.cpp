/*
 * Fills one journal record while a show runs and hands it to Append at its end. Begin notes the
 * output's counts and End subtracts them from the counts read then. A value in m_record is what
 * marks a show as open, so SetFilmTime and End do nothing without one.
 */
#include "show/ShowRecorder.h"

void TShowRecorder::Begin(const QString& scenarioFile, const QString& title, const QString& film,
                          const TShowOrigin& origin)
{
    // Must come before m_atStart is overwritten below: the earlier show's figures are still
    // measured from its own start.
    End(TShowEnding::Abort);
    TShowRecord record;
    record.Scenario = scenarioFile;
    record.Title = title;
    record.Film = film;
    record.StartedBy = origin.StartedBy;
    if (origin.StartedBy == TShowStart::Trigger) {
        record.TriggerUniverse = origin.TriggerUniverse;
        record.TriggerChannel = origin.TriggerChannel;
    }
    record.Start = QDateTime::currentDateTime();
    m_atStart = counts();
    m_record = std::move(record);
}

void TShowRecorder::SetFilmTime(int64_t filmTime)
{
    if (m_record)
        m_record->FilmTime = filmTime;
}

void TShowRecorder::End(TShowEnding ending, const QString& reason)
{
    if (!m_record)
        return;
    // Moving from an optional leaves it engaged, so the reset is needed. It comes before Append,
    // so a callback that asks IsOpen or calls End finds no show open.
    TShowRecord record = std::move(*m_record);
    m_record.reset();
    record.End = QDateTime::currentDateTime();
    record.Ending = ending;
    record.Reason = reason;
    // With 500 sent at the start, 740 now gives 240 for this show, while 30 now gives 30.
    const TShowOutputCounts now = counts();
    // An output that was replaced meanwhile counts from zero again.
    record.FramesSent = now.Sent >= m_atStart.Sent ? now.Sent - m_atStart.Sent : now.Sent;
    record.FramesFailed =
        now.Failed >= m_atStart.Failed ? now.Failed - m_atStart.Failed : now.Failed;
    for (const QString& failure : now.Failures)
        if (!m_atStart.Failures.contains(failure))
            record.OutputFailures << failure;
    // A reason first met in an earlier show counts again when this show's sends failed too.
    if (record.FramesFailed > 0 && record.OutputFailures.isEmpty() && !now.Failures.isEmpty())
        record.OutputFailures << now.Failures.last();
    if (Append)
        Append(record);
}

TShowOutputCounts TShowRecorder::counts() const
{
    return Counts ? Counts() : TShowOutputCounts{};
}
