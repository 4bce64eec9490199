// The effect icons over the preview: which slot a picture takes, when it shows and how
// opaque, and that the slots start afresh after an edit moved the sections they name.

#include "editor/EffectIcons.h"

#include <QHash>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A section from 0 to 10 s with a constant value and a picture.
TTimeLineSection pictured(const QString& file, int32_t value = 200)
{
    TTimeLineSection s;
    s.StartPosition = 0;
    s.EndPosition = 10000;
    s.OriginalLength = 10000;
    s.ImageFileName = file;
    s.PointList = {{0, value}, {10000, value}};
    return s;
}

class EffectIconsTest : public ::testing::Test
{
protected:
    // The picture of a file: one pixel whose colour tells which file it was.
    TIconPicture pictureOf(const QString& file)
    {
        return [this, file] {
            ++pictureCalls;
            return TOverlayPicture{1, 1, {uint32_t(qHash(file.toLower()))}};
        };
    }

    void update(int track, int index, const QString& file, int32_t value)
    {
        icons.Update(track, index, pictured(file), value, pictureOf(file));
    }

    // "file:track:section:on" per slot, "-" for a slot that never had a picture.
    std::vector<std::string> shownSlots() const
    {
        std::vector<std::string> out;
        for (int n = 0; n < TEffectIcons::kSlotCount; ++n) {
            const TEffectIconSlot& s = icons.Slot(n);
            EXPECT_EQ(s.Active, overlays.Slot(n).Enabled) << "slot " << n;
            out.push_back(s.FileName.isEmpty()
                              ? std::string("-")
                              : s.FileName.toStdString() + ':' + std::to_string(s.Track) + ':' +
                                    std::to_string(s.Section) + (s.Active ? ":on" : ":off"));
        }
        while (!out.empty() && out.back() == "-")
            out.pop_back();
        return out;
    }

    TImageOverlays overlays;
    TEffectIcons icons{overlays};
    int pictureCalls = 0;
};

TEST_F(EffectIconsTest, ANewPictureTakesTheNextSlotAtItsPlace)
{
    update(0, 0, QStringLiteral("wind.png"), 255);
    update(1, 2, QStringLiteral("seat.png"), 255);
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"wind.png:0:0:on", "seat.png:1:2:on"}));
    for (int n : {0, 1}) {
        const TImageOverlay& o = overlays.Slot(n);
        EXPECT_EQ(o.Picture.Pixels, std::vector<uint32_t>{uint32_t(
                                        qHash(QString(n == 0 ? "wind.png" : "seat.png")))});
        EXPECT_TRUE(o.Transparent);
        EXPECT_TRUE(o.AlphaBlend);
        EXPECT_EQ(o.AlphaBlendValue, 255);
        EXPECT_EQ(o.Width, 64);
        EXPECT_EQ(o.Height, 64);
        EXPECT_EQ(o.LeftLocation, n * 64 + 10);
        EXPECT_EQ(o.TopLocation, 10);
    }
}

TEST_F(EffectIconsTest, SlotRules)
{
    struct TUpdate
    {
        int track;
        int section;
        const char* file;
        int32_t value;
    };
    struct TCase
    {
        const char* name;
        std::vector<TUpdate> updates;
        std::vector<std::string> expected;
        int pictures; // how often a picture was set
    };
    const std::vector<TCase> cases = {
        {"the same file in other letter case reuses its slot",
         {{0, 0, "Wind.png", 100}, {1, 0, "WIND.PNG", 100}},
         {"Wind.png:1:0:on"},
         1},
        {"a value of 0 hides the icon and keeps its file",
         {{0, 0, "wind.png", 100}, {0, 0, "wind.png", 0}},
         {"wind.png:0:0:off"},
         1},
        {"the hidden icon comes back in its slot without a new picture",
         {{0, 0, "wind.png", 100}, {0, 0, "wind.png", 0}, {0, 0, "wind.png", 50}},
         {"wind.png:0:0:on"},
         1},
        {"a value of 0 of another section leaves the icon on",
         {{0, 0, "wind.png", 100}, {0, 1, "wind.png", 0}, {1, 0, "wind.png", 0}},
         {"wind.png:0:0:on"},
         1},
        {"the first empty slot before the first inactive one",
         {{0, 0, "a.png", 9}, {0, 0, "a.png", 0}, {0, 1, "b.png", 9}},
         {"a.png:0:0:off", "b.png:0:1:on"},
         2},
        {"a shared picture follows the last change, whose 0 alone hides it",
         {{0, 0, "wind.png", 100}, {0, 1, "wind.png", 200}, {0, 0, "wind.png", 0}},
         {"wind.png:0:1:on"},
         1},
        {"no picture: nothing", {{0, 0, "", 100}}, {}, 0},
        {"a track not in the list: nothing", {{-1, 0, "wind.png", 100}}, {}, 0},
        {"a negative value hides as 0 does",
         {{0, 0, "wind.png", 100}, {0, 0, "wind.png", -5}},
         {"wind.png:0:0:off"},
         1},
    };
    for (const TCase& c : cases) {
        TImageOverlays fresh;
        TEffectIcons each(fresh);
        int calls = 0;
        for (const TUpdate& u : c.updates) {
            const QString file = QString::fromUtf8(u.file);
            TIconPicture picture;
            if (!file.isEmpty())
                picture = [&calls] {
                    ++calls;
                    return TOverlayPicture{1, 1, {1}};
                };
            each.Update(u.track, u.section, pictured(file), u.value, picture);
        }
        std::vector<std::string> got;
        for (int n = 0; n < TEffectIcons::kSlotCount; ++n) {
            const TEffectIconSlot& s = each.Slot(n);
            EXPECT_EQ(s.Active, fresh.Slot(n).Enabled) << c.name << ", slot " << n;
            if (!s.FileName.isEmpty())
                got.push_back(s.FileName.toStdString() + ':' + std::to_string(s.Track) + ':' +
                              std::to_string(s.Section) + (s.Active ? ":on" : ":off"));
        }
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(calls, c.pictures) << c.name;
    }
}

TEST_F(EffectIconsTest, AnEleventhPictureIsNotShownUntilASlotIsFree)
{
    for (int i = 0; i < 10; ++i)
        update(0, i, QStringLiteral("%1.png").arg(i), 100);
    update(0, 10, QStringLiteral("10.png"), 100);
    ASSERT_EQ(shownSlots().size(), 10u);
    EXPECT_EQ(shownSlots()[9], "9.png:0:9:on");
    EXPECT_EQ(pictureCalls, 10);

    update(0, 3, QStringLiteral("3.png"), 0);
    update(0, 10, QStringLiteral("10.png"), 100);
    EXPECT_EQ(shownSlots()[3], "10.png:0:10:on") << "the first inactive slot";
    EXPECT_EQ(overlays.Slot(3).LeftLocation, 3 * 64 + 10);
    EXPECT_EQ(pictureCalls, 11);
}

TEST_F(EffectIconsTest, ResetSwitchesEveryIconOffAndForgetsTheFiles)
{
    update(0, 0, QStringLiteral("wind.png"), 100);
    update(0, 1, QStringLiteral("seat.png"), 0);
    icons.Reset();
    EXPECT_EQ(shownSlots(), std::vector<std::string>{});
    EXPECT_FALSE(overlays.AnyEnabled());
}

// Track 0's icon at slot 0, track 1's at slot 1; then track 0 is deleted. Without the rebuild,
// slot 1 would stay bound to track 1, which no longer exists, and its icon would never go off
// (and slot 0's would go off with a value of the former track 1).
TEST_F(EffectIconsTest, RebuildBindsTheSlotsAfreshFromTheTracksAtTheTime)
{
    TTimeLinePanelData first;
    first.Sections = {pictured(QStringLiteral("wind.png"))};
    TTimeLinePanelData second;
    TTimeLineSection later = pictured(QStringLiteral("seat.png"));
    later.StartPosition = 20000;
    later.EndPosition = 30000;
    second.Sections = {pictured(QStringLiteral("none.png"), 0), later,
                       pictured(QStringLiteral("seat.png"), 180)};
    TTimeLinePanelData muted;
    muted.Mute = true;
    muted.Sections = {pictured(QStringLiteral("muted.png"))};
    update(0, 0, QStringLiteral("wind.png"), 200);
    update(1, 2, QStringLiteral("seat.png"), 180);

    const auto source = [this](const TTimeLinePanelDataList& tracks) {
        return [this, &tracks](int track, int index) {
            return pictureOf(tracks[size_t(track)].Sections[size_t(index)].ImageFileName);
        };
    };
    const TTimeLinePanelDataList afterDelete = {second, muted};
    icons.Rebuild(afterDelete, 5000, source(afterDelete));
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"wind.png:-1:-1:off", "seat.png:0:2:on"}))
        << "a value 0, a section not at the time and a muted track show nothing; the seat "
           "stays in its place";
    EXPECT_EQ(overlays.Slot(1).AlphaBlendValue, EffectIconAlpha(second.Sections[2], 180));
    EXPECT_EQ(pictureCalls, 2) << "no picture set again";

    const TTimeLinePanelDataList nothingAtTheTime = {second};
    icons.Rebuild(nothingAtTheTime, 15000, source(nothingAtTheTime));
    EXPECT_EQ(shownSlots(), (std::vector<std::string>{"wind.png:-1:-1:off", "seat.png:-1:-1:off"}));
    EXPECT_FALSE(overlays.AnyEnabled());
    update(0, 0, QStringLiteral("seat.png"), 0);
    update(1, 2, QStringLiteral("wind.png"), 0);
    EXPECT_FALSE(overlays.AnyEnabled()) << "nothing bound to the old indexes";
}

TEST(EffectIconAlphaTest, MoreOpaqueTheHigherTheValue)
{
    struct TCase
    {
        int32_t min;
        int32_t max;
        int32_t value;
        int alpha;
    };
    const std::vector<TCase> cases = {
        {0, 255, 255, 255},   {0, 255, 1, 65}, // 64 + 0.75: the faintest still shows
        {0, 255, 128, 160},   {0, 65535, 65535, 255},
        {0, 65535, 1, 64},    {100, 200, 150, 160}, // 64 + 95.5 rounds to the even 160
        {100, 200, 50, 64},                         // below the range: the faintest
        {0, 255, 400, 255},                         // above it: opaque
        {7, 7, 7, 255},                             // no span: opaque
        {200, 100, 150, 255},                       // a reversed range has no span either
    };
    for (const TCase& c : cases) {
        TTimeLineSection s;
        s.MinValue = c.min;
        s.MaxValue = c.max;
        EXPECT_EQ(EffectIconAlpha(s, c.value), c.alpha)
            << c.min << ".." << c.max << " value " << c.value;
    }
    TTimeLineSection s;
    for (int32_t v = 2; v <= 255; ++v)
        EXPECT_GE(EffectIconAlpha(s, v), EffectIconAlpha(s, v - 1)) << v;
}

} // namespace
