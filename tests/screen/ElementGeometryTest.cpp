// Where a picture lands in an image, and the icon and caption in a button for each layout.
#include "screen/ElementGeometry.h"

#include "screen/ScreenElement.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase
{
    QSize picture;
    bool center, proportional, stretch;
    QRect expected; // in a 200 × 100 box
};

class Picture : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(Picture, PlacedAsThePictureControlDoes)
{
    const PictureCase c = GetParam();
    EXPECT_EQ(ImagePictureRect(c.picture, QSize(200, 100), c.center, c.proportional, c.stretch),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Picture,
    ::testing::Values(PictureCase{{50, 40}, false, false, false, {0, 0, 50, 40}},
                      PictureCase{{50, 40}, true, false, false, {75, 30, 50, 40}},
                      PictureCase{{50, 40}, false, false, true, {0, 0, 200, 100}},
                      PictureCase{{50, 40}, false, true, false, {0, 0, 50, 40}}, // fits: kept
                      PictureCase{{50, 40}, true, true, true, {37, 0, 125, 100}},
                      PictureCase{{400, 100}, false, true, false, {0, 0, 200, 50}},
                      PictureCase{{400, 100}, true, true, false, {0, 25, 200, 50}},
                      PictureCase{{400, 100}, false, false, false, {0, 0, 400, 100}},
                      PictureCase{{0, 0}, true, true, true, {0, 0, 200, 100}}));

struct ContentCase
{
    int layout;
    QRect icon, caption; // box 0,0 200 × 100, margin 10, gap 4, icon 20 × 20, caption 60 × 10
};

class Content : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(Content, IconAndCaptionFollowTheLayout)
{
    const TButtonContent c = ButtonContentRects(GetParam().layout, QRect(0, 0, 200, 100),
                                                QSize(20, 20), QSize(60, 10), 10, 4);
    EXPECT_EQ(c.Icon, GetParam().icon) << GetParam().layout;
    EXPECT_EQ(c.Caption, GetParam().caption) << GetParam().layout;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Content,
    ::testing::Values(ContentCase{ilLeft, {58, 40, 20, 20}, {82, 45, 60, 10}},
                      ContentCase{ilTop, {90, 33, 20, 20}, {70, 57, 60, 10}},
                      ContentCase{ilRight, {122, 40, 20, 20}, {58, 45, 60, 10}},
                      ContentCase{ilBottom, {90, 47, 20, 20}, {70, 33, 60, 10}},
                      ContentCase{ilLeftEdge, {10, 40, 20, 20}, {82, 45, 60, 10}},
                      ContentCase{ilRightEdge, {170, 40, 20, 20}, {58, 45, 60, 10}},
                      ContentCase{ilTopEdge, {90, 10, 20, 20}, {70, 57, 60, 10}},
                      ContentCase{ilBottomEdge, {90, 70, 20, 20}, {70, 33, 60, 10}},
                      ContentCase{42, {58, 40, 20, 20}, {82, 45, 60, 10}}));

TEST(Content, AloneIconOrCaptionIsCentred)
{
    const QRect box(0, 0, 200, 100);
    EXPECT_EQ(ButtonContentRects(ilRightEdge, box, QSize(20, 20), QSize(), 10, 4).Icon,
              QRect(90, 40, 20, 20));
    const TButtonContent caption = ButtonContentRects(ilTop, box, QSize(), QSize(60, 10), 10, 4);
    EXPECT_EQ(caption.Caption, QRect(70, 45, 60, 10));
    EXPECT_TRUE(caption.Icon.isNull());
}

} // namespace
