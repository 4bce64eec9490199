// What OSC senders hear unasked, on a fake clock: the state on change, the film time paced
// while playing, and the senders kept, bounded and forgotten.
#include "remote/OscPushes.h"

#include <gtest/gtest.h>
#include <lo/lo.h>

namespace {

QString pathOf(QByteArray datagram)
{
    return QString::fromLatin1(lo_get_path(datagram.data(), datagram.size()));
}

QStringList pathsOf(const QList<QByteArray>& datagrams)
{
    QStringList paths;
    for (const QByteArray& datagram : datagrams)
        paths << pathOf(datagram);
    return paths;
}

TEST(OscPushes, TheStateOnChangeAndTheTimePacedWhilePlaying)
{
    TOscPushes pushes;
    TRemoteState state;
    EXPECT_EQ(pathsOf(pushes.Tick(state, 0)), QStringList({"/kinetra/state", "/kinetra/time"}));
    EXPECT_TRUE(pushes.Tick(state, 100).isEmpty()) << "nothing changed";

    state.Show = TRemoteShowState::Playing;
    EXPECT_EQ(pathsOf(pushes.Tick(state, 200)), QStringList({"/kinetra/state", "/kinetra/time"}));
    // A second of ticks with the time moving every tick: five times, never the state.
    int times = 0;
    for (int64_t now = 300; now <= 1200; now += TOscPushes::kTickMs) {
        state.FilmTime = double(now) / 1000.0;
        const QStringList paths = pathsOf(pushes.Tick(state, now));
        EXPECT_FALSE(paths.contains("/kinetra/state")) << now;
        times += int(paths.count("/kinetra/time"));
    }
    EXPECT_EQ(times, 5);

    state.Show = TRemoteShowState::Paused;
    EXPECT_EQ(pathsOf(pushes.Tick(state, 1250)), QStringList({"/kinetra/state", "/kinetra/time"}));
    state.FilmTime = 30; // sought while paused: at once
    EXPECT_EQ(pathsOf(pushes.Tick(state, 1300)), QStringList({"/kinetra/time"}));
    EXPECT_TRUE(pushes.Tick(state, 1400).isEmpty());
}

TEST(OscPushes, SendersAreKeptBoundedAndForgotten)
{
    TOscPushes pushes;
    const QHostAddress booth(QStringLiteral("127.0.0.1"));
    pushes.Heard(booth, 9000, 0);
    pushes.Heard(booth, 9000, 10); // the same sender again: once
    pushes.Heard(booth, 9001, 20);
    ASSERT_EQ(pushes.Peers(20).size(), 2);
    EXPECT_EQ(pushes.Peers(20).last().Port, 9001);

    // Heard again, a sender stays; the other is forgotten once its time is up.
    pushes.Heard(booth, 9000, TOscPushes::kExpiryMs);
    ASSERT_EQ(pushes.Peers(TOscPushes::kExpiryMs + 20).size(), 1);
    EXPECT_EQ(pushes.Peers(TOscPushes::kExpiryMs + 20).first().Port, 9000);

    for (quint16 port = 10000; port < 10000 + TOscPushes::kPeersKept; ++port)
        pushes.Heard(booth, port, TOscPushes::kExpiryMs + 30);
    const QList<TOscPeer>& kept = pushes.Peers(TOscPushes::kExpiryMs + 30);
    ASSERT_EQ(kept.size(), TOscPushes::kPeersKept);
    EXPECT_EQ(kept.first().Port, 10000) << "the one heard longest ago made room";
    EXPECT_TRUE(pushes.Peers(2 * TOscPushes::kExpiryMs + 30).isEmpty());
}

} // namespace
