// Requests to libmpv against stand-ins for its asynchronous calls, which record what they
// were sent and refuse what a case tells them to.

#include "media/MpvRequests.h"
#include "media/MpvApi.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TSent
{
    uint64_t tag;
    std::string text; // "seek 5 absolute", "pause=1", "vd=h264"
};

// What the stand-ins see; one test at a time.
std::vector<TSent> sent;
int refuseNext = 0; // the error the next call returns instead of taking the request

int take(uint64_t tag, std::string text)
{
    if (refuseNext < 0) {
        const int error = refuseNext;
        refuseNext = 0;
        return error;
    }
    sent.push_back({tag, std::move(text)});
    return 0;
}

int commandAsync(mpv_handle*, uint64_t tag, const char** words)
{
    std::string text;
    for (; *words; ++words)
        text += (text.empty() ? "" : " ") + std::string(*words);
    return take(tag, text);
}

int setPropertyAsync(mpv_handle*, uint64_t tag, const char* name, mpv_format format, void* data)
{
    const std::string value = format == MPV_FORMAT_FLAG
                                  ? std::to_string(*static_cast<int*>(data))
                                  : std::string(*static_cast<const char* const*>(data));
    return take(tag, std::string(name) + "=" + value);
}

class MpvRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sent.clear();
        refuseNext = 0;
        api.command_async = commandAsync;
        api.set_property_async = setPropertyAsync;
    }

    std::vector<std::string> sentTexts() const
    {
        std::vector<std::string> texts;
        for (const TSent& s : sent)
            texts.push_back(s.text);
        return texts;
    }

    TMpvApi api{};
    std::vector<std::pair<uint64_t, int>> done;
    TMpvRequests requests{api, nullptr,
                          [this](uint64_t tag, int error) { done.emplace_back(tag, error); }};
};

TEST_F(MpvRequestsTest, OneIsOutAtATimeAndTheNextGoesAtItsReply)
{
    requests.SetString(1, "vd", "h264");
    requests.SetFlag(2, "pause", true);
    requests.Command(3, {"loadfile", "/films/a.mp4", "replace"});
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"vd=h264"});
    EXPECT_EQ(requests.Pending(), 3u);

    EXPECT_TRUE(requests.Replied(1, 0));
    EXPECT_EQ(sentTexts(), (std::vector<std::string>{"vd=h264", "pause=1"}));
    EXPECT_TRUE(requests.Replied(2, 0));
    EXPECT_TRUE(requests.Replied(3, MPV_ERROR_LOADING_FAILED));
    EXPECT_EQ(sentTexts(),
              (std::vector<std::string>{"vd=h264", "pause=1", "loadfile /films/a.mp4 replace"}));
    EXPECT_EQ(done, (std::vector<std::pair<uint64_t, int>>{
                        {1, 0}, {2, 0}, {3, MPV_ERROR_LOADING_FAILED}}));
    EXPECT_EQ(requests.Pending(), 0u);
}

// Only the reply to the request that is out moves the line on.
TEST_F(MpvRequestsTest, RepliesToOthersAreNotTaken)
{
    EXPECT_FALSE(requests.Replied(7, 0)); // nothing out
    requests.Command(1, {"stop"});
    requests.Command(2, {"seek", "1.0", "absolute+exact"});
    EXPECT_FALSE(requests.Replied(2, 0)); // waiting, not out
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(requests.Replied(1, 0));
    EXPECT_EQ(sent.size(), 2u);
}

// A waiting seek or pause is replaced by a later one of the same tag; the one out and
// requests of other tags in between keep their place.
TEST_F(MpvRequestsTest, ALaterRequestSupersedesOnlyAWaitingOneOfItsTag)
{
    const auto seek = [this](const char* to) {
        requests.Command(5, {"seek", to}, TMpvRequests::wt_Supersede);
    };
    seek("1");
    seek("2");
    seek("3");
    requests.SetFlag(6, "pause", true, TMpvRequests::wt_Supersede);
    seek("4");
    requests.SetFlag(6, "pause", false, TMpvRequests::wt_Supersede);
    requests.SetFlag(6, "pause", true, TMpvRequests::wt_Supersede);
    requests.Command(5, {"seek", "5"}); // kept: each of these is sent
    for (int i = 0; i < 10 && requests.Pending() > 0; ++i)
        requests.Replied(sent.back().tag, 0);
    EXPECT_EQ(sentTexts(), (std::vector<std::string>{"seek 1", "seek 3", "pause=1", "seek 4",
                                                     "pause=1", "seek 5"}));
}

// Whether a request of a tag is still to be answered, as its done callback sees it: the one
// answered no longer counts, one waiting or out does.
TEST_F(MpvRequestsTest, PendingByTagLeavesOutTheOneAnswered)
{
    std::vector<bool> seekPending;
    std::unique_ptr<TMpvRequests> asking;
    asking = std::make_unique<TMpvRequests>(
        api, nullptr, [&](uint64_t, int) { seekPending.push_back(asking->Pending(5)); });
    asking->Command(5, {"seek", "1"}, TMpvRequests::wt_Supersede);
    asking->SetFlag(6, "pause", true);
    asking->Command(5, {"seek", "2"}, TMpvRequests::wt_Supersede);
    EXPECT_TRUE(asking->Pending(6));
    EXPECT_FALSE(asking->Pending(7));
    EXPECT_TRUE(asking->Replied(5, 0)); // seek 2 still waits
    EXPECT_TRUE(asking->Replied(6, 0)); // seek 2 is out
    EXPECT_TRUE(asking->Replied(5, 0));
    EXPECT_EQ(seekPending, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(asking->Pending(5));
}

// A request libmpv will not take gets no reply: it is done with the error when it is sent,
// in its turn, and the next one goes; the outcomes come in the order of the requests.
TEST_F(MpvRequestsTest, ARefusedRequestIsDoneAtOnceAndTheLineMovesOn)
{
    requests.Command(1, {"stop"});
    requests.Command(2, {"loadfile", ""});
    requests.Command(3, {"seek", "0"});
    refuseNext = MPV_ERROR_INVALID_PARAMETER;
    EXPECT_TRUE(requests.Replied(1, 0));
    EXPECT_EQ(done,
              (std::vector<std::pair<uint64_t, int>>{{1, 0}, {2, MPV_ERROR_INVALID_PARAMETER}}));
    EXPECT_EQ(sentTexts(), (std::vector<std::string>{"stop", "seek 0"}));

    // Refused when nothing is out: inside the call that made it.
    EXPECT_TRUE(requests.Replied(3, 0));
    done.clear();
    refuseNext = MPV_ERROR_INVALID_PARAMETER;
    requests.Command(4, {"loadfile", ""});
    EXPECT_EQ(done, (std::vector<std::pair<uint64_t, int>>{{4, MPV_ERROR_INVALID_PARAMETER}}));
    EXPECT_EQ(requests.Pending(), 0u);
}

// The player answers a failed opening by closing the film: a request made from the done
// callback of a refused one is sent.
TEST_F(MpvRequestsTest, ARequestMadeWhileARefusalIsReportedIsSent)
{
    std::unique_ptr<TMpvRequests> reacting;
    reacting = std::make_unique<TMpvRequests>(api, nullptr, [&](uint64_t tag, int error) {
        done.emplace_back(tag, error);
        if (error < 0)
            reacting->Command(9, {"stop"});
    });
    refuseNext = MPV_ERROR_INVALID_PARAMETER;
    reacting->Command(1, {"loadfile", ""});
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"stop"});
    EXPECT_EQ(reacting->Pending(), 1u);
    EXPECT_TRUE(reacting->Replied(9, 0));
    EXPECT_EQ(done,
              (std::vector<std::pair<uint64_t, int>>{{1, MPV_ERROR_INVALID_PARAMETER}, {9, 0}}));
}

} // namespace
