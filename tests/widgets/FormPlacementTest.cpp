#include "widgets/FormPlacement.h"
#include "support/BlankStore.h"
#include "support/QtTestApp.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

// Found by argument lookup for QRect, so it lives in the global namespace.
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

struct TFitCase
{
    const char* name;
    QRect placement;
    QSize minimum;
    QRect expected;
};

void PrintTo(const TFitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The primary monitor and a smaller one to its right.
const QList<QRect> kScreens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)};

class FitOnScreensTable : public testing::TestWithParam<TFitCase>
{
};

TEST_P(FitOnScreensTable, KeepsTheWindowOnAScreenThatExists)
{
    const TFitCase& c = GetParam();
    EXPECT_EQ(FitOnScreens(c.placement, kScreens, c.minimum), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, FitOnScreensTable,
    testing::Values(
        TFitCase{"inside stays", {100, 100, 500, 400}, {}, {100, 100, 500, 400}},
        TFitCase{"on the second screen stays", {1400, 50, 500, 400}, {}, {1400, 50, 500, 400}},
        TFitCase{"partly off the right edge", {2200, 100, 500, 400}, {}, {1804, 100, 500, 400}},
        TFitCase{"above the top", {100, -50, 500, 400}, {}, {100, 0, 500, 400}},
        TFitCase{"on a monitor gone: centred on the primary",
                 {3000, 100, 500, 400},
                 {},
                 {390, 200, 500, 400}},
        TFitCase{"larger than its screen", {-10, 0, 2000, 1000}, {}, {0, 0, 1280, 800}},
        TFitCase{"below the minimum size", {100, 100, 50, 50}, {444, 444}, {100, 100, 444, 444}}));

TEST(FitOnScreens, WithoutScreensLeavesThePlacement)
{
    EXPECT_EQ(FitOnScreens(QRect(5000, 5000, 10, 10), {}, QSize()), QRect(5000, 5000, 10, 10));
}

TEST(FormPlacement, StoresAndRestoresThroughTheSettings)
{
    const auto store = MakeBlankStore();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.move(screen.topLeft() + QPoint(40, 30));
    window.resize(300, 200);
    StoreFormPlacement(window, QStringLiteral("wndProba"), *store, QStringLiteral("wndProba"));
    const QString section = QStringLiteral("View\\wndProbawndProba");
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Left"), -1, section), screen.left() + 40);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Width"), -1, section), 300);

    QWidget again;
    again.resize(100, 100);
    RestoreFormPlacement(again, QStringLiteral("wndProba"), *store, QStringLiteral("wndProba"));
    EXPECT_EQ(again.pos(), screen.topLeft() + QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(300, 200));

    // A placement on a monitor that is no longer there comes back onto the screen.
    store->WriteInteger(QStringLiteral("Left"), screen.right() + 5000, section);
    RestoreFormPlacement(again, QStringLiteral("wndProba"), *store, QStringLiteral("wndProba"));
    EXPECT_TRUE(screen.contains(QRect(again.pos(), again.size()))) << again.x();
}

TEST(FormPlacement, AFreshStoreKeepsTheWindowsOwnPlacement)
{
    const auto store = MakeBlankStore();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.move(screen.topLeft() + QPoint(10, 20));
    window.resize(320, 240);
    RestoreFormPlacement(window, QStringLiteral("wndNowy"), *store, QString());
    EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(10, 20));
    EXPECT_EQ(window.size(), QSize(320, 240));
}

} // namespace
