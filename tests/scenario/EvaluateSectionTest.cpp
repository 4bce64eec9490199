#include "SectionBuilder.h"
#include "scenario/DmxFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

const TSectionPointList kExamplePoints{{0, 0}, {500, 200}, {1000, 100}};

struct TCase
{
    const char* name;
    TTimeLineSection section;
    int64_t t;
    int64_t expected;
};

void PrintTo(const TCase& c, std::ostream* os)
{
    *os << c.name << " t=" << c.t;
}

class EvaluateSectionTable : public testing::TestWithParam<TCase>
{
};

TEST_P(EvaluateSectionTable, GivesTheCurveValue)
{
    const TCase& c = GetParam();
    EXPECT_EQ(EvaluateSection(c.section, c.t), c.expected) << c.name;
}

const TTimeLineSection kStretch = MakeSection(1000, 3000, 1000, kExamplePoints, smStretch);
const TTimeLineSection kCopy = MakeSection(1000, 3000, 1000, kExamplePoints, smCopy);
// E - S = 2.5 * L: two whole runs, then only the points up to 0.5 * L.
const TTimeLineSection kCopyPartial =
    MakeSection(0, 2500, 1000, {{0, 10}, {400, 50}, {600, 90}, {1000, 10}}, smCopy);

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EvaluateSectionTable,
    testing::Values(
        TCase{"stretch rising", kStretch, 1500, 100}, TCase{"stretch falling", kStretch, 2500, 150},
        TCase{"stretch end on a point", kStretch, 3000, 100},
        TCase{"stretch start", kStretch, 1000, 0}, TCase{"stretch before", kStretch, 999, 0},
        TCase{"stretch after", kStretch, 3001, 0}, TCase{"copy", kCopy, 1750, 150},
        TCase{"copy later point wins", kCopy, 2000, 0}, TCase{"copy second run", kCopy, 2250, 100},
        TCase{"copy end", kCopy, 3000, 0},
        TCase{"tie to even", MakeSection(1000, 2000, 1000, {{1000, 101}}), 1500, 50},
        TCase{"tie to even upward", MakeSection(1000, 2000, 1000, {{1000, 103}}), 1500, 52}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, EvaluateSectionTable,
    testing::Values(
        TCase{"no points", MakeSection(0, 1000, 1000, {}), 500, 0},
        TCase{"single point at start", MakeSection(0, 1000, 1000, {{0, 200}}), 0, 200},
        TCase{"single point falls to zero", MakeSection(0, 1000, 1000, {{0, 200}}), 250, 150},
        TCase{"single point reaches zero", MakeSection(0, 1000, 1000, {{0, 200}}), 1000, 0},
        TCase{"point on the end", MakeSection(0, 1000, 1000, {{1000, 77}}), 1000, 77},
        TCase{"zero length", MakeSection(0, 1000, 0, {{0, 200}}), 0, 0},
        TCase{"negative length", MakeSection(0, 1000, -5, {{0, 200}}), 0, 0},
        TCase{"stretch doubles offsets", MakeSection(0, 2000, 1000, {{500, 100}}), 1000, 100},
        TCase{"stretch offset tie to even", MakeSection(0, 1001, 1000, {{500, 1000}}), 500, 1000},
        TCase{"stretch position beyond length", MakeSection(0, 1000, 500, {{1000, 100}}), 1000, 50},
        TCase{"copy partial first run", kCopyPartial, 400, 50},
        TCase{"copy partial third run", kCopyPartial, 2400, 50},
        TCase{"copy partial falls to end", kCopyPartial, 2500, 0},
        TCase{"copy partial between", kCopyPartial, 2450, 25},
        TCase{"no clamping", MakeSection(0, 100, 100, {{50, 100000}}), 50, 100000},
        TCase{"negative values", MakeSection(0, 100, 100, {{50, -100}}), 25, -50},
        TCase{"missing value", MakeSection(0, 100, 100, {{0, -1}, {100, -1}}), 50, -1}));

// Copy mode with a short pattern over a long span must not scan from the first repetition:
// the value at the end of a day-long section comes from the last repetition.
TEST(EvaluateSection, CopyModeJumpsToTheRepetitionOfT)
{
    const int64_t day = 24LL * 3600 * 1000;
    const TTimeLineSection s = MakeSection(0, day, 2, {{0, 0}, {1, 40}, {2, 0}}, smCopy);
    EXPECT_EQ(EvaluateSection(s, day - 1), 40);
    EXPECT_EQ(EvaluateSection(s, day), 0);
    EXPECT_EQ(EvaluateSection(s, day / 2 + 1), 40);
}

// Points out of order and beyond the pattern in copy mode follow the scan rule literally:
// the first point later than t stops the scan.
TEST(EvaluateSection, UnsortedPointsFollowTheScan)
{
    const TTimeLineSection s = MakeSection(0, 300, 100, {{80, 10}, {20, 90}}, smCopy);
    // Scan: 80, 20, 180, 120, 280, 220. At t = 150 the point at 180 stops the scan after
    // 120 was never reached, so the previous point is (20, 90) of the first run.
    EXPECT_EQ(EvaluateSection(s, 150), 25);
}

TEST(EvaluateSection, ExtremeValuesDoNotOverflow)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
    const TTimeLineSection whole = MakeSection(kMin, kMax, 1, {{kBig, kBig}}, smStretch);
    EXPECT_EQ(EvaluateSection(whole, 0), 0);
    // The stretched point lands beyond the 64-bit range and saturates at its end.
    const TTimeLineSection wide = MakeSection(0, kMax, 1, {{kBig, kBig}}, smStretch);
    EXPECT_EQ(EvaluateSection(wide, kMax / 2), 1073741824);
    // 2^63 repetitions of a one-millisecond pattern: the last one decides.
    const TTimeLineSection copy = MakeSection(0, kMax, 1, {{kBig, 7}, {-kBig, 9}}, smCopy);
    EXPECT_EQ(EvaluateSection(copy, kMax), 0);
    EXPECT_EQ(EvaluateSection(copy, kMax - kBig), 7);
    // The second repetition's point lies exactly on the end: zero span, its value.
    EXPECT_EQ(EvaluateSection(MakeSection(0, kMax, kMax, {{0, 5}}, smCopy), kMax), 5);
}

// The scan exactly as written, repetition by repetition; usable for short sections only.
int64_t LiteralScan(const TTimeLineSection& s, int64_t t)
{
    const int64_t S = s.StartPosition, E = s.EndPosition, L = s.OriginalLength;
    if (t < S || t > E || L <= 0)
        return 0;
    int64_t pt = S, pv = 0, nt = E, nv = 0;
    const bool copy = s.StretchMode != smStretch;
    const int64_t reps = copy ? (E - S) / L + 1 : 1;
    for (int64_t k = 0; k < reps; ++k) {
        for (const TSectionPoint& p : s.PointList) {
            int64_t offset = k * L + p.Position;
            if (copy && offset > E - S)
                continue;
            if (!copy)
                offset = int64_t(std::nearbyint(double(int64_t(p.Position) * (E - S)) / double(L)));
            if (S + offset > t) {
                nt = S + offset;
                nv = p.Value;
                k = reps;
                break;
            }
            pt = S + offset;
            pv = p.Value;
        }
    }
    if (pv == nv || nt == pt)
        return pv;
    return pv + int64_t(std::nearbyint(double(t - pt) / double(nt - pt) * double(nv - pv)));
}

// Random short sections, points in any order, positions beyond the pattern and negative.
TEST(EvaluateSection, MatchesTheLiteralScan)
{
    std::mt19937 rng(20240611);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 3000; ++round) {
        TTimeLineSection s = MakeSection(uniform(0, 50), 0, uniform(-1, 40), {}, uniform(0, 1));
        s.EndPosition = s.StartPosition + uniform(0, 200);
        const int count = uniform(0, 6);
        for (int i = 0; i < count; ++i)
            s.PointList.push_back({uniform(-20, 60), uniform(-300, 300)});
        if (uniform(0, 1))
            std::sort(s.PointList.begin(), s.PointList.end(),
                      [](auto& a, auto& b) { return a.Position < b.Position; });
        for (int64_t t = s.StartPosition - 1; t <= s.EndPosition + 1; ++t)
            ASSERT_EQ(EvaluateSection(s, t), LiteralScan(s, t)) << "round " << round << " t " << t;
    }
}

} // namespace
