// When the WebSocket pushes the state: a sequence of ticks, each with the state read then.
#include "remote/RemoteEvents.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using S = TRemoteShowState;

// Feeds one TRemoteEvents a table of states with made-up clock times and compares whether a
// message comes back. The states are built here with a fixed film length, so two ticks differ only
// in what the table names: show, film time or scenario. Since an answer depends on what was sent
// before, the rows form one story and cannot be reordered or run alone.
TRemoteState at(S show, double time, const char* scenario = "Rejs")
{
    TRemoteState state;
    state.Show = show;
    state.Scenario = QString::fromUtf8(scenario);
    state.FilmTime = time;
    state.FilmLength = 60;
    return state;
}

TEST(RemoteEvents, EveryChangeAtOnceAPlayingFilmsTimeFiveTimesASecond)
{
    struct Tick
    {
        int64_t nowMs;
        TRemoteState state;
        bool sent;
        const char* why;
    };
    // A change of the film time alone, while playing, waits until 200 ms after the last message:
    // sent at 300, held at 400, sent at 500. Any message restarts that wait, so after the one at
    // 850 the tick at 900 is held and the one at 1100 goes out.
    const Tick ticks[] = {
        {0, at(S::Idle, 0, ""), true, "the first look"},
        {100, at(S::Idle, 0, ""), false, "nothing changed"},
        {200, at(S::Loaded, 0), true, "a show opened"},
        {300, at(S::Playing, 0.04), true, "it plays"},
        {400, at(S::Playing, 0.12), false, "only the time, too soon"},
        {500, at(S::Playing, 0.2), true, "only the time, due"},
        {600, at(S::Paused, 0.3), true, "paused at once"},
        {700, at(S::Paused, 0.3), false, "paused, nothing changed"},
        {750, at(S::Paused, 5.0), true, "a paused film's time moved"},
        {800, at(S::Playing, 5.04), true, "resumed at once"},
        {850, at(S::Playing, 5.08, "Inny"), true, "another field changed while playing"},
        {900, at(S::Playing, 5.12, "Inny"), false, "only the time again, too soon"},
        {1100, at(S::Playing, 5.12, "Inny"), true, "the time held back, once due"},
        {1400, at(S::Playing, 5.12, "Inny"), false, "the film stalls: no change to send"},
        {1200, at(S::Ended, 60), true, "ended"},
    };
    // One object for the whole table, as it has to remember the last state sent.
    TRemoteEvents events;
    for (const Tick& tick : ticks) {
        const std::optional<QByteArray> message = events.Tick(tick.state, tick.nowMs);
        EXPECT_EQ(message.has_value(), tick.sent) << tick.why;
        if (message) {
            const QJsonObject sent = QJsonDocument::fromJson(*message).object();
            EXPECT_EQ(sent.value("type").toString(), QStringLiteral("state")) << tick.why;
            // The show's name is compared with RemoteStateName, so this checks that both agree,
            // not the spelling.
            EXPECT_EQ(sent.value("state").toString(), RemoteStateName(tick.state.Show));
            EXPECT_EQ(sent.value("time").toDouble(), tick.state.FilmTime) << tick.why;
        }
    }
}

} // namespace
