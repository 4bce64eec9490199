// The indexed composer against the plain pass on random section lists.

#include "SectionBuilder.h"
#include "scenario/ChannelFrameRules.h"
#include "scenario/DmxFrame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class TRandomShow
{
public:
    explicit TRandomShow(uint32_t seed) : m_rng(seed) {}

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // Few channels so that sections overlap a lot, some out of range, widths 1-2 (rarely
    // wider), both modes, empty and zero-length sections, equal start and end times.
    TSectionList Sections(int count, int filmLength)
    {
        TSectionList list;
        for (int i = 0; i < count; ++i) {
            const int start = Uniform(0, 4) == 0 ? Uniform(0, 5) * 100 : Uniform(0, filmLength);
            const int length = Uniform(0, 3) == 0 ? 0 : Uniform(0, filmLength / 10);
            TTimeLineSection s = MakeSection(start, start + length, Uniform(-1, 400), {},
                                             Uniform(0, 1), Uniform(-1, 12), Uniform(1, 2));
            if (Uniform(0, 20) == 0)
                s.DmxChannel = Uniform(505, 513), s.DmxChannelWidth = Uniform(0, 9);
            const int points = Uniform(0, 5);
            for (int p = 0; p < points; ++p)
                s.PointList.push_back({Uniform(0, 450), Uniform(-70000, 70000)});
            list.push_back(std::move(s));
        }
        return list;
    }

private:
    std::mt19937 m_rng;
};

TEST(DmxComposer, MatchesThePlainPass)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        TRandomShow show(seed);
        const int count = show.Uniform(0, 300);
        const int filmLength = show.Uniform(1, 20000);
        const TSectionList sections = show.Sections(count, filmLength);
        const TDmxComposer composer(sections);
        std::vector<int64_t> times{-1, 0, filmLength, filmLength + 1};
        for (const TTimeLineSection& s : sections)
            times.insert(times.end(),
                         {s.StartPosition - 1, s.StartPosition, s.EndPosition, s.EndPosition + 1});
        for (int i = 0; i < 200; ++i)
            times.push_back(show.Uniform(0, filmLength));
        TDmxFrame plain, indexed;
        for (int64_t t : times) {
            ComposeDmxFrame(sections, t, plain);
            indexed.fill(0x55);
            composer.Compose(t, indexed);
            ASSERT_EQ(indexed, plain) << "seed " << seed << " t " << t;
        }
    }
}

// Lead times move every span, rests fill the gaps and limits cut values: the index must still
// pick the winners the plain pass picks.
TEST(DmxComposer, MatchesThePlainPassUnderAChannelMap)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        TRandomShow show(seed);
        const int filmLength = show.Uniform(1, 20000);
        const TSectionList sections = show.Sections(show.Uniform(0, 300), filmLength);
        TChannelMap map;
        for (int c = 1; c <= 14; ++c) {
            if (show.Uniform(0, 3) > 0)
                map.push_back(
                    MakeChannel(c, QString(), show.Uniform(0, 255), show.Uniform(0, 255),
                                show.Uniform(0, 2) * show.Uniform(0, kMaxChannelLeadTime)));
        }
        const TChannelFrameRules rules(map);
        const TDmxComposer composer(sections, &rules);
        std::vector<int64_t> times{-kMaxChannelLeadTime - 1, -1, 0, filmLength};
        for (const TTimeLineSection& s : sections) {
            const int64_t lead = s.DmxChannel >= 1 && s.DmxChannel <= kDmxChannelCount
                                     ? rules.LeadTime(s.DmxChannel - 1)
                                     : 0;
            for (const int64_t edge : {s.StartPosition, s.EndPosition})
                times.insert(times.end(), {edge - lead - 1, edge - lead, edge - lead + 1});
        }
        for (int i = 0; i < 200; ++i)
            times.push_back(show.Uniform(-kMaxChannelLeadTime, filmLength));
        TDmxFrame plain, indexed;
        for (int64_t t : times) {
            ComposeDmxFrame(sections, t, plain, rules);
            indexed.fill(0x55);
            composer.Compose(t, indexed);
            ASSERT_EQ(indexed, plain) << "seed " << seed << " t " << t;
        }
    }
}

TEST(DmxComposer, KeepsItsOwnCopy)
{
    TSectionList sections{MakeSection(0, 100, 100, {{0, 40}, {100, 40}}, smStretch, 3)};
    const TDmxComposer composer(sections);
    sections[0].PointList[0].Value = 90;
    TDmxFrame frame;
    composer.Compose(50, frame);
    EXPECT_EQ(frame[2], 40);
    EXPECT_EQ(composer.Sections().size(), 1u);
}

TEST(DmxComposer, EmptyListGivesZeros)
{
    const TDmxComposer composer({});
    TDmxFrame frame;
    frame.fill(9);
    composer.Compose(0, frame);
    EXPECT_EQ(frame, TDmxFrame{});
}

} // namespace
