// The OSC rules on datagrams made with liblo, the replies read back with it, and the list of
// allowed senders.
#include "remote/RemoteOsc.h"

#include <gtest/gtest.h>
#include <lo/lo.h>

namespace {

// A message of the given types: 'i' takes ints[i], 's' texts[i], 'f' 1.5.
QByteArray osc(const char* path, const char* types, int number = 0, const char* text = "")
{
    lo_message message = lo_message_new();
    // The type string decides the number and order of the arguments. There is one number and one
    // text per call, so a repeated 'i' or 's' would carry the same value again.
    for (const char* t = types; *t; ++t) {
        if (*t == 'i')
            lo_message_add_int32(message, number);
        else if (*t == 's')
            lo_message_add_string(message, text);
        else if (*t == 'f')
            lo_message_add_float(message, 1.5f);
    }
    size_t size = 0;
    // Given no buffer, liblo allocates one and reports its size; the caller owns it. The
    // QByteArray takes a copy, so the buffer can be freed right after.
    void* bytes = lo_message_serialise(message, path, nullptr, &size);
    const QByteArray datagram(static_cast<const char*>(bytes), qsizetype(size));
    free(bytes);
    lo_message_free(message);
    return datagram;
}

// One datagram and the decision expected for it. The action and number are compared only when
// accepted is true; in the other rows they are fillers.
struct OscCase
{
    const char* name;
    QByteArray datagram;
    bool accepted;
    TRemoteAction action;
    int number;
    const char* caption; // or, when dropped, the cause
};

TEST(RemoteOsc, TheListedAddressesWithTheirTypesAndNothingElse)
{
    using A = TRemoteAction;
    // The byte counts matter in two rows. The bundle holds zero bytes, so its length of 16 is
    // given explicitly: 8 for the padded "#bundle" and 8 for the time tag. The start message is 28
    // bytes long, 20 for the padded address, 4 for the types and 4 for the number, so cutting it
    // at 22 ends it inside the types.
    const OscCase cases[] = {
        {"start by number", osc("/kinetra/show/start", "i", 2), true, A::Start, 2, ""},
        {"start by caption", osc("/kinetra/show/start", "s", 0, "Rejs"), true, A::Start, 0, "Rejs"},
        {"pause", osc("/kinetra/pause", ""), true, A::Pause, 0, ""},
        {"resume", osc("/kinetra/resume", ""), true, A::Resume, 0, ""},
        {"abort", osc("/kinetra/abort", ""), true, A::Abort, 0, ""},
        {"emergency stop", osc("/kinetra/stop", ""), true, A::EmergencyStop, 0, ""},
        {"the state asked for", osc("/kinetra/state", ""), false, A::Abort, 0, ""},
        {"emergency stop with an argument", osc("/kinetra/stop", "i", 1), false, A::EmergencyStop,
         0, "wrong types for /kinetra/stop: ,i"},
        {"start with a float", osc("/kinetra/show/start", "f"), false, A::Start, 0,
         "wrong types for /kinetra/show/start: ,f"},
        {"start with nothing", osc("/kinetra/show/start", ""), false, A::Start, 0,
         "wrong types for /kinetra/show/start: ,"},
        {"start with two", osc("/kinetra/show/start", "is", 1, "x"), false, A::Start, 0,
         "wrong types for /kinetra/show/start: ,is"},
        {"pause with an argument", osc("/kinetra/pause", "i", 1), false, A::Pause, 0,
         "wrong types for /kinetra/pause: ,i"},
        {"another address", osc("/kinetra/shutdown", ""), false, A::Abort, 0,
         "unknown address /kinetra/shutdown"},
        {"a pattern", osc("/kinetra/*", ""), false, A::Abort, 0, "unknown address /kinetra/*"},
        {"a bundle", QByteArray("#bundle\0\0\0\0\0\0\0\0\1", 16), false, A::Abort, 0, "bundle"},
        {"no OSC", QByteArray("GET / HTTP/1.1\r\n"), false, A::Abort, 0, "not an OSC message"},
        {"cut short", osc("/kinetra/show/start", "i", 2).left(22), false, A::Abort, 0,
         "not an OSC message"},
        {"empty", QByteArray(), false, A::Abort, 0, "not an OSC message"},
    };
    for (const OscCase& c : cases) {
        const TOscDecision decision = DecideOsc(c.datagram);
        // An assertion that stops the test, because the lines below dereference Command.
        ASSERT_EQ(decision.Command.has_value(), c.accepted) << c.name;
        // The row that asks for the state is recognised by its name, so renaming it breaks this
        // check. It carries no command, and its cause is empty, unlike the causes of the dropped
        // datagrams.
        EXPECT_EQ(decision.Query, QByteArray(c.name).startsWith("the state")) << c.name;
        if (c.accepted) {
            EXPECT_EQ(decision.Command->Action, c.action) << c.name;
            EXPECT_EQ(decision.Command->Number, c.number) << c.name;
            EXPECT_EQ(decision.Command->Caption, QString::fromUtf8(c.caption)) << c.name;
        } else {
            EXPECT_EQ(decision.Cause, QString::fromUtf8(c.caption)) << c.name;
        }
    }
}

TEST(RemoteOsc, RepliesCarryTheStateAndTheFilmTime)
{
    TRemoteState state;
    state.Show = TRemoteShowState::Paused;
    state.FilmTime = 42.5;
    // Not const, since liblo's functions take a pointer to mutable bytes.
    QByteArray reply = OscStateMessage(state);
    int result = 0;
    lo_message message = lo_message_deserialise(reply.data(), size_t(reply.size()), &result);
    ASSERT_NE(message, nullptr);
    // The path is read from the raw bytes, as a deserialised message does not hold it.
    EXPECT_STREQ(lo_get_path(reply.data(), reply.size()), "/kinetra/state");
    EXPECT_STREQ(lo_message_get_types(message), "s");
    // The argument may be read as a string only because the types were just compared; it points
    // into the message, so it is used before the free.
    EXPECT_STREQ(&lo_message_get_argv(message)[0]->s, "paused");
    lo_message_free(message);

    reply = OscTimeMessage(state);
    message = lo_message_deserialise(reply.data(), size_t(reply.size()), &result);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(lo_get_path(reply.data(), reply.size()), "/kinetra/time");
    EXPECT_STREQ(lo_message_get_types(message), "f");
    // The film time is a double but travels as a 32-bit float; 42.5 is exact in both.
    EXPECT_FLOAT_EQ(lo_message_get_argv(message)[0]->f, 42.5f);
    lo_message_free(message);
}

TEST(RemoteOsc, AllowedSenders)
{
    EXPECT_EQ(ParseOscAllowList("127.0.0.1"), QList<QHostAddress>{QHostAddress("127.0.0.1")});
    // Commas and spaces both separate, and those at the ends add no empty entries.
    EXPECT_EQ(ParseOscAllowList(" 10.0.0.2, 10.0.0.3 192.168.1.4 ")->size(), 3);
    // An empty text is a valid list without entries, which differs from the failure below, where
    // no list comes back.
    EXPECT_EQ(ParseOscAllowList("")->size(), 0);
    // One bad entry fails the whole list, even beside a good one; host names are not looked up.
    EXPECT_FALSE(ParseOscAllowList("10.0.0.2, pc-booth"));
    EXPECT_FALSE(ParseOscAllowList("10.0.0.256"));
    // A leading zero is refused, since some parsers read 010 as octal, which is 8.
    EXPECT_FALSE(ParseOscAllowList("010.0.0.1"));
}

} // namespace
