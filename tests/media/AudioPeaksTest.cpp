// The peak table (gathering, joining stretches, the levels, spans at any width) and the peak
// file (its round trip and every way a file is refused).
#include "media/AudioPeaks.h"
#include "media/PeakFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Packs two plain ints into a peak, lowest value first. The casts are needed because braces refuse
// an int that may not fit; they also hide a value outside -128..127, which would come out as a
// different number, so keep the expected values in that range.
TPeak P(int lo, int hi)
{
    return {static_cast<int8_t>(lo), static_cast<int8_t>(hi)};
}

// 4 samples a peak, 1000 samples a second: one peak is 4 ms.
TAudioPeaks Table(std::vector<TPeak> base)
{
    return TAudioPeaks(1000, 4, std::move(base));
}

} // namespace

// Seven samples in two calls fill peak 2 (samples 8..11) and part of peak 3 (12..14). The first
// call stops at sample 10, so peak 2 is only complete if the accumulator carries it over to the
// next call.
TEST(PeakAccumulator, SamplesFallIntoTheirPeaksAcrossCalls)
{
    // The second argument is a sample number, not a peak number: 8 / 4 gives the first peak, 2.
    TPeakAccumulator acc(4, 8); // starts at peak 2
    const float first[] = {0.5f, -0.5f, 1.0f};
    const float second[] = {-1.0f, 0.25f, 2.0f, -3.0f}; // beyond 1 is clipped
    acc.Add(8, first, 3);
    // Starts at 11 because the call before gave samples 8, 9 and 10; its first value, -1.0, still
    // belongs to peak 2.
    acc.Add(11, second, 4);
    EXPECT_EQ(acc.FirstPeak(), 2);
    // The second peak has only three of its four samples and is counted all the same.
    ASSERT_EQ(acc.Peaks().size(), 2u);
    // Full scale is 127 both ways: 1.0 gives 127 and -1.0 gives -127, not -128.
    EXPECT_EQ(acc.Peaks()[0], P(-127, 127)); // samples 8..11
    EXPECT_EQ(acc.Peaks()[1], P(-127, 127)); // 12..14: 0.25, 2 (clipped), -3 (clipped)
}

// Values are scaled by 127 and rounded to the nearest: 0.1 is 12.7 and becomes 13, 0.5 is 63.5 and
// becomes 64, -0.25 is -31.75 and becomes -32.
TEST(PeakAccumulator, StretchesJoinInAnyOrderAndMergeWhereTheyMeet)
{
    TPeakAccumulator late(4, 8), early(4, 0);
    const float loud[] = {0.5f, 0.5f, 0.5f, 0.5f, -0.25f};
    const float quiet[] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    // Samples 8..12: four fill peak 2 and the fifth opens peak 3.
    late.Add(8, loud, 5);
    early.Add(0, quiet, 9); // sample 8 is in both
    // The later stretch is handed over first, so the join has to place each one by its first peak
    // and not by its position in the list.
    const std::vector<TPeak> base = JoinPeaks({late, early});
    ASSERT_EQ(base.size(), 4u);
    EXPECT_EQ(base[0], P(13, 13));
    // Peak 2 has 13 from the early stretch and 64 from the late one; merging takes the lowest and
    // the highest of both, where keeping either stretch alone would give equal ends.
    EXPECT_EQ(base[2], P(13, 64));
    EXPECT_EQ(base[3], P(-32, -32));
}

// Five entries shrink to 3, 2 and 1, which makes four levels with the base. Each entry takes the
// lowest minimum and highest maximum of its pair: (0, 9) and (-3, 3) give (-3, 9). With an odd
// count the last entry has no partner and goes up unchanged, as (-2, 2) does twice.
TEST(AudioPeaks, EveryLevelHalvesTheOneBelowDownToOneEntry)
{
    const TAudioPeaks peaks = Table({P(-1, 1), P(-5, 2), P(0, 9), P(-3, 3), P(-2, 2)});
    ASSERT_EQ(peaks.LevelCount(), 4);
    EXPECT_EQ(peaks.Level(1), (std::vector<TPeak>{P(-5, 2), P(-3, 9), P(-2, 2)}));
    EXPECT_EQ(peaks.Level(2), (std::vector<TPeak>{P(-5, 9), P(-2, 2)}));
    EXPECT_EQ(peaks.Level(3), (std::vector<TPeak>{P(-5, 9)}));
    // Five peaks of 4 ms each.
    EXPECT_EQ(peaks.DurationMs(), 20);
}

TEST(AudioPeaks, ASpanGivesThePeaksItTouchesAtEveryWidth)
{
    // 1000 peaks of 4 ms make a film of 4000 ms, quiet but for one loud peak at 500 * 4 = 2000 ms.
    std::vector<TPeak> base(1000, P(-1, 1));
    base[500] = P(-100, 120); // at 2000..2004 ms
    const TAudioPeaks peaks = Table(base);
    struct TCase
    {
        double from, to;
        TPeak expected;
    };
    // A span includes its start and leaves out its end: 1996..2000 does not touch the loud peak,
    // and 4000 is already past the film. However short a span is, it gives the whole peak it lies
    // in; however wide, the coarse level used for it must still show the single loud peak. The
    // quiet 3000..3500 also checks that a coarse entry does not bring in sound from far outside
    // the span.
    const TCase cases[] = {
        {2000, 2004, P(-100, 120)},                          // the base peak itself
        {2001, 2001.5, P(-100, 120)},                        // a sliver inside it (deep zoom)
        {1996, 2000, P(-1, 1)},                              // the one before
        {1000, 3000, P(-100, 120)},                          // wide: a coarse level
        {0, 1e9, P(-100, 120)},                              // the whole film and beyond
        {3000, 3500, P(-1, 1)},       {4000, 5000, TPeak{}}, // after the end
        {-50, -10, TPeak{}},                                 // before the start
        {2100, 2100, TPeak{}},                               // empty span
    };
    for (const TCase& c : cases)
        EXPECT_EQ(peaks.Over(c.from, c.to), c.expected) << c.from << ".." << c.to;
}

TEST(AudioPeaks, AnEmptyTableAnswersEmpty)
{
    // Made without a sample rate or peak size, so spans and duration have to be answered without
    // relying on either.
    const TAudioPeaks none;
    EXPECT_TRUE(none.Base().empty());
    EXPECT_TRUE(none.Over(0, 1000).Empty());
    EXPECT_EQ(none.DurationMs(), 0);
}

TEST(PeakFile, RoundTripsTheBaseAndRebuildsTheLevels)
{
    const TAudioPeaks peaks(48000, 240, {P(-3, 4), P(-127, 127), P(0, 0)});
    // The second number needs more than 32 bits; if the file stored it any narrower, the stamps
    // would differ and the read would not be Ok.
    const TFilmStamp stamp{123456789, 1700000000123};
    const TPeakFileRead read = DecodePeakFile(EncodePeakFile(peaks, stamp), stamp);
    ASSERT_EQ(read.State, TPeakFileState::Ok);
    EXPECT_EQ(read.Peaks.SampleRate(), 48000);
    EXPECT_EQ(read.Peaks.SamplesPerPeak(), 240);
    EXPECT_EQ(read.Peaks.Base(), peaks.Base());
    // Three base entries give levels of 3, 2 and 1.
    EXPECT_EQ(read.Peaks.LevelCount(), peaks.LevelCount());
}

// Each bad file is a copy of one good file with a single thing changed, so the state it gets can
// only come from that change.
TEST(PeakFile, RefusesDamagedOtherVersionAndStaleFiles)
{
    const TAudioPeaks peaks(44100, 220, std::vector<TPeak>(100, P(-9, 9)));
    const TFilmStamp stamp{1000, 2000};
    const QByteArray good = EncodePeakFile(peaks, stamp);
    QByteArray otherVersion = good;
    // Byte 8 belongs to the version. The value must differ from the one the encoder writes: should
    // the format itself move to 2, this case needs another number.
    otherVersion[8] = 2;
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray zeroRate = good;
    // All four bytes of the rate are cleared, so the result does not depend on byte order.
    zeroRate[12] = zeroRate[13] = zeroRate[14] = zeroRate[15] = 0;
    struct TCase
    {
        const char* name;
        QByteArray bytes;
        TFilmStamp expected;
        TPeakFileState state;
    };
    // The length has to match exactly. The two extra bytes are as many as one more peak's pair of
    // values, so checking only for whole peaks would let them through. The stale cases change one
    // half of the stamp by 1 each, so both halves must be compared, and for equality.
    const TCase cases[] = {
        {"truncated in the peaks", good.left(good.size() - 3), stamp, TPeakFileState::Damaged},
        {"cut by one byte", good.chopped(1), stamp, TPeakFileState::Damaged},
        {"truncated in the header", good.left(20), stamp, TPeakFileState::Damaged},
        {"empty", QByteArray(), stamp, TPeakFileState::Damaged},
        {"running long", good + QByteArray(2, '\0'), stamp, TPeakFileState::Damaged},
        {"not a peak file", badMagic, stamp, TPeakFileState::Damaged},
        {"no sample rate", zeroRate, stamp, TPeakFileState::Damaged},
        {"another version", otherVersion, stamp, TPeakFileState::OtherVersion},
        {"film resized", good, TFilmStamp{1001, 2000}, TPeakFileState::Stale},
        {"film touched", good, TFilmStamp{1000, 2001}, TPeakFileState::Stale},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DecodePeakFile(c.bytes, c.expected).State, c.state) << c.name;
}

TEST(PeakFile, NamesBesideTheFilmAndInTheCache)
{
    // The ending is added to the full name, so film.mp4 and film.mkv in one folder keep separate
    // peak files.
    EXPECT_EQ(PeakFileBeside(QStringLiteral("/films/Rejs.mp4")),
              QStringLiteral("/films/Rejs.mp4.peaks"));
    // Same film name, different folders: the part between the name and the ending must depend on
    // the folder, or the two films would share one cache file.
    const QString a = PeakFileInCache(QStringLiteral("/a/Rejs.mp4"), QStringLiteral("/cache"));
    const QString b = PeakFileInCache(QStringLiteral("/b/Rejs.mp4"), QStringLiteral("/cache"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("/cache/Rejs.mp4.")));
    EXPECT_TRUE(a.endsWith(QStringLiteral(".peaks")));
    EXPECT_NE(a, b);
}

TEST(PeakFile, WrittenFileReadsBackAndAMissingOneIsMissing)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("f.peaks"));
    const TAudioPeaks peaks(8000, 40, {P(-1, 2), P(-3, 4)});
    const TFilmStamp stamp{5, 6};
    // Asked before anything is written: a file that is not there is told apart from a damaged one.
    EXPECT_EQ(ReadPeakFile(name, stamp).State, TPeakFileState::Missing);
    ASSERT_TRUE(WritePeakFile(name, peaks, stamp));
    EXPECT_EQ(ReadPeakFile(name, stamp).Peaks.Base(), peaks.Base());
}
