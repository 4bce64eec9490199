// The HTTP API without a network: each request of the table against a fake program, with
// the answer's status, its error code and what reached the program.
#include "RemoteFakes.h"

#include "core/PasswordHash.h"
#include "remote/RemoteRouter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Calls TRemoteRouter::Handle directly and follows a request through the key check and
// TRemoteActions to the fake control. The show state set on the fake beforehand decides whether a
// command is performed or refused, and the fake's call list tells which of the two happened. The
// log lines of the router and the actions end up in one list, in order. The key here fits the hash
// below, so a request fails on its key only where a test wants that.
const QString kKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Hashes the key on first use and keeps the result for the tests that follow.
const QString& keyHash()
{
    static const QString hash = HashPassword(kKey);
    return hash;
}

// One request, the show state it meets and the outcome expected. The method, path and body go to
// the router, the state to the fake.
struct RouteCase
{
    const char* name;
    const char* method;
    const char* path;
    QByteArray body;
    TRemoteShowState state;
    int status;
    const char* error; // "" when ok
    const char* calls; // what reached the program, joined by '|'
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RouteCase;
// failures then show the row's name.
void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

// Members are built in the order they are declared: control and lines come before the actions that
// use them, and the router last, as it takes both actions and keys. GoogleTest makes a new fixture
// for each test, so neither calls nor wrong keys carry over.
class RouterTest : public ::testing::Test
{
protected:
    TFakeRemoteControl control;
    QStringList lines;
    TRemoteActions actions{control, [this](const QString& line) { lines << line; }};
    TRemoteKeyCheck keys{keyHash()};
    TRemoteRouter router{actions, keys, "<html>panel</html>",
                         [this](const QString& line) { lines << line; }};
};

// Adds the table's row as a parameter to the same fixture, so the plain tests can go on using
// RouterTest without one.
class RouterCases : public RouterTest, public ::testing::WithParamInterface<RouteCase>
{
};

TEST_P(RouterCases, StatusErrorAndCalls)
{
    const RouteCase c = GetParam();
    // Must be set before Handle, which judges the command by the state at that moment.
    control.state.Show = c.state;
    const TRemoteHttpReply reply =
        router.Handle({c.method, QString::fromLatin1(c.path), c.body, kKey, "10.0.0.7"}, 0);
    EXPECT_EQ(reply.Status, c.status);
    const QJsonObject answer = QJsonDocument::fromJson(reply.Body).object();
    // An empty error text in the row means success: its first character is then the terminating
    // zero.
    EXPECT_EQ(answer.value("ok").toBool(), *c.error == 0);
    EXPECT_EQ(answer.value("error").toString(), QString::fromLatin1(c.error));
    if (*c.error) {
        EXPECT_FALSE(answer.value("message").toString().isEmpty());
    }
    // No calls join to an empty text, so a refused row also proves that nothing reached the
    // program.
    EXPECT_EQ(control.calls.join('|'), QString::fromUtf8(c.calls));
}

using S = TRemoteShowState;

// Shows are counted from 1: number 2 is the fake's second show, /p/lodz.scr, while 0 and 4 lie
// outside its three and give no-such-show. A number that does not parse, as in /api/shows/x/start,
// is an unknown path instead. In a body the number must be a JSON number; the text "1" names no
// show. The size limit is inclusive: 16384 bytes pass and 16385 do not, and a body of spaces alone
// counts as no body rather than malformed JSON.
INSTANTIATE_TEST_SUITE_P(
    Api, RouterCases,
    ::testing::Values(
        RouteCase{"state", "GET", "/api/state", {}, S::Idle, 200, "", ""},
        RouteCase{"shows", "GET", "/api/shows", {}, S::Idle, 200, "", ""},
        RouteCase{"start by number",
                  "POST",
                  "/api/shows/2/start",
                  {},
                  S::Idle,
                  200,
                  "",
                  "start /p/lodz.scr"},
        RouteCase{"start past the list",
                  "POST",
                  "/api/shows/4/start",
                  {},
                  S::Idle,
                  404,
                  "no-such-show",
                  ""},
        RouteCase{
            "start number 0", "POST", "/api/shows/0/start", {}, S::Idle, 404, "no-such-show", ""},
        RouteCase{"start by caption, any case", "POST", "/api/shows/start",
                  R"({"caption":"łÓdź PODWODNA"})", S::Idle, 200, "", "start /p/lodz.scr"},
        RouteCase{"start by number in the body", "POST", "/api/shows/start", R"({"number":1})",
                  S::Idle, 200, "", "start /p/rejs.scr"},
        RouteCase{"start naming nothing", "POST", "/api/shows/start", R"({"number":"1"})", S::Idle,
                  400, "no-show-named", ""},
        RouteCase{"malformed JSON", "POST", "/api/shows/start", R"({"number":)", S::Idle, 400,
                  "malformed-json", ""},
        RouteCase{"JSON that is no object", "POST", "/api/pause", "[1]", S::Playing, 400,
                  "malformed-json", ""},
        RouteCase{"body over 16 kB", "POST", "/api/pause", QByteArray(16 * 1024 + 1, ' '),
                  S::Playing, 413, "body-too-large", ""},
        RouteCase{"body of 16 kB", "POST", "/api/pause", QByteArray(16 * 1024, ' '), S::Playing,
                  200, "", "pause"},
        RouteCase{"pause while playing", "POST", "/api/pause", {}, S::Playing, 200, "", "pause"},
        RouteCase{
            "pause while paused", "POST", "/api/pause", {}, S::Paused, 409, "not-playing", ""},
        RouteCase{"resume while paused", "POST", "/api/resume", {}, S::Paused, 200, "", "resume"},
        RouteCase{"resume a film waiting for Start",
                  "POST",
                  "/api/resume",
                  {},
                  S::Loaded,
                  200,
                  "",
                  "resume"},
        RouteCase{
            "resume while playing", "POST", "/api/resume", {}, S::Playing, 409, "not-paused", ""},
        RouteCase{"abort", "POST", "/api/abort", {}, S::Playing, 200, "", "abort"},
        RouteCase{
            "abort an ended show closes it", "POST", "/api/abort", {}, S::Ended, 200, "", "abort"},
        RouteCase{"abort without a show", "POST", "/api/abort", {}, S::Idle, 409, "no-show", ""},
        RouteCase{"abort after an emergency stop",
                  "POST",
                  "/api/abort",
                  {},
                  S::EmergencyStopped,
                  409,
                  "no-show",
                  ""},
        RouteCase{"emergency stop while playing",
                  "POST",
                  "/api/stop",
                  {},
                  S::Playing,
                  200,
                  "",
                  "stop zdalne sterowanie HTTP 10.0.0.7"},
        RouteCase{"emergency stop without a show still rests the output",
                  "POST",
                  "/api/stop",
                  {},
                  S::Idle,
                  200,
                  "",
                  "stop zdalne sterowanie HTTP 10.0.0.7"},
        RouteCase{"GET of the emergency stop",
                  "GET",
                  "/api/stop",
                  {},
                  S::Playing,
                  405,
                  "method-not-allowed",
                  ""},
        RouteCase{
            "GET of a command", "GET", "/api/abort", {}, S::Playing, 405, "method-not-allowed", ""},
        RouteCase{
            "POST of the state", "POST", "/api/state", {}, S::Idle, 405, "method-not-allowed", ""},
        RouteCase{"unknown api path", "GET", "/api/nothing", {}, S::Idle, 404, "not-found", ""},
        RouteCase{
            "start of no number", "POST", "/api/shows/x/start", {}, S::Idle, 404, "not-found", ""},
        RouteCase{"unknown path", "GET", "/etc/passwd", {}, S::Idle, 404, "not-found", ""}));

// The starter's refusals, as the remote operator reads them.
TEST_F(RouterTest, TheStartersRefusalsAreConflicts)
{
    // The fake returns this from StartShow whatever the show, so the refusal comes from the
    // program and not from the router's own checks.
    control.startAnswer = TShowStartAnswer::MainWindowDisabled;
    TRemoteHttpReply reply = router.Handle({"POST", "/api/shows/1/start", {}, kKey, "10.0.0.7"}, 0);
    EXPECT_EQ(reply.Status, 409);
    EXPECT_EQ(QJsonDocument::fromJson(reply.Body).object().value("error").toString(),
              QStringLiteral("main-window-disabled"));
    control.startAnswer = TShowStartAnswer::NoFile;
    reply = router.Handle({"POST", "/api/shows/3/start", {}, kKey, "10.0.0.7"}, 0);
    EXPECT_EQ(reply.Status, 409);
    // Both starts reached the program, the second with an empty file name, because the third show
    // has none.
    EXPECT_EQ(control.calls, QStringList({"start /p/rejs.scr", "start "}));
    EXPECT_EQ(lines, QStringList({"Remote HTTP 10.0.0.7: start 1: main-window-disabled",
                                  "Remote HTTP 10.0.0.7: start 3: no-file"}));
}

TEST_F(RouterTest, WithoutTheKeyOnlyThePanelIsServed)
{
    // The panel's page needs no key, and fetching it without one is not counted as a wrong key:
    // five more follow below before the address is limited.
    const TRemoteHttpReply panel = router.Handle({"GET", "/", {}, QString(), "10.0.0.8"}, 0);
    EXPECT_EQ(panel.Status, 200);
    EXPECT_EQ(panel.Body, "<html>panel</html>");
    EXPECT_TRUE(panel.ContentType.startsWith("text/html"));

    // The key is checked before the path and the method: /api/nothing gives 401 and not 404, and a
    // POST of /api/state 401 and not 405.
    for (const char* path :
         {"/api/state", "/api/shows", "/api/abort", "/api/stop", "/api/nothing"}) {
        const TRemoteHttpReply reply = router.Handle({"POST", path, {}, "WRONG", "10.0.0.8"}, 0);
        EXPECT_EQ(reply.Status, 401) << path;
    }
    const TRemoteHttpReply limited = router.Handle({"GET", "/api/state", {}, kKey, "10.0.0.8"}, 0);
    EXPECT_EQ(limited.Status, 429) << "the fifth wrong key holds back even the right one";
    EXPECT_TRUE(control.calls.isEmpty());
    // One line for each of the five wrong keys; neither the panel nor the limited request adds
    // any.
    EXPECT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.first(), QStringLiteral("Remote HTTP 10.0.0.8: wrong access key"));
}

TEST(RemoteRouter, TheStateAndTheShowsAsJson)
{
    TFakeRemoteControl control;
    // Filled by position, so a new or moved field in TRemoteState changes what these values mean.
    control.state = {S::Playing, "Rejs", "rejs.mp4", 12.5, 60, true, "DMX: wysyłanie"};
    TRemoteActions actions{control, [](const QString&) {}};
    TRemoteKeyCheck keys{keyHash()};
    TRemoteRouter router{actions, keys, {}, [](const QString&) {}};
    const QJsonObject state =
        QJsonDocument::fromJson(router.Handle({"GET", "/api/state", {}, kKey, "127.0.0.1"}, 0).Body)
            .object();
    // QJsonObject keeps its keys sorted, so the expected text lists them alphabetically, whatever
    // order the router wrote them in.
    EXPECT_EQ(QJsonDocument(state).toJson(QJsonDocument::Compact),
              R"({"ok":true,"state":{"film":"rejs.mp4","length":60,)"
              R"("output":{"armed":true,"status":"DMX: wysyłanie"},)"
              R"("scenario":"Rejs","state":"playing","time":12.5}})");
    const QJsonObject shows =
        QJsonDocument::fromJson(router.Handle({"GET", "/api/shows", {}, kKey, "127.0.0.1"}, 0).Body)
            .object();
    // The number is the position in the list plus one, the same that the start path takes. A show
    // without a file is still listed, with hasFile false, so the numbers after it would not shift.
    EXPECT_EQ(
        QJsonDocument(shows).toJson(QJsonDocument::Compact),
        QString::fromUtf8(R"({"ok":true,"shows":[{"caption":"Rejs","hasFile":true,"number":1},)"
                          R"({"caption":"Łódź podwodna","hasFile":true,"number":2},)"
                          R"({"caption":"Pusty","hasFile":false,"number":3}]})")
            .toUtf8());
}

TEST(RemoteRouter, BearerKeys)
{
    EXPECT_EQ(BearerKey("Bearer ABC"), QStringLiteral("ABC"));
    // Spaces around the header and between the scheme and the key are dropped.
    EXPECT_EQ(BearerKey("  Bearer   ABC  "), QStringLiteral("ABC"));
    // Another scheme gives an empty key, just like a missing header, and an empty key is never
    // accepted.
    EXPECT_EQ(BearerKey("Basic ABC"), QString());
    EXPECT_EQ(BearerKey(""), QString());
}

} // namespace
