// The element widgets on a panel: built in creation order with their names, pictures and
// notices, pressed with the mouse, clocks refreshed in their format, anchors on resize, and
// the elements reported back as they stand.
#include "screen/RecordingPresenter.h"
#include "support/AccessibleTree.h"

#include "screen/ElementProperties.h"
#include "screen/gui/ScreenButton.h"
#include "screen/gui/ScreenElementStyle.h"
#include "screen/gui/ScreenImage.h"
#include "screen/gui/ScreenText.h"
#include "screen/gui/WorkScreen.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WorkScreenTest : public ::testing::Test
{
protected:
    WorkScreenTest()
    {
        m_panel.resize(800, 600);
        m_close = new QLabel(&m_panel);
        m_close->setObjectName("Image1");
        m_close->setGeometry(700, 500, 64, 64);
        m_panel.show();
    }
    QString file(const char* name) const { return m_folder.filePath(QString::fromUtf8(name)); }
    QString picture(const char* name, QColor color) const
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(file(name)));
        return file(name);
    }
    static TScreenElement element(TScreenElementKind kind, QRect where)
    {
        TScreenElement e = NewScreenElement(kind);
        e.Left = where.x(), e.Top = where.y(), e.Width = where.width(), e.Height = where.height();
        return e;
    }

    QTemporaryDir m_folder;
    TRecordingPresenter m_presenter;
    QWidget m_panel;
    QLabel* m_close;
    TWorkScreen m_screen{&m_panel};
};

TEST_F(WorkScreenTest, WidgetsInCreationOrderWithNamesAndTheClosePictureInFront)
{
    TScreenElement button = element(TScreenElementKind::Button, {10, 20, 129, 33});
    button.Caption = "Start";
    TScreenElement bare = element(TScreenElementKind::Button, {10, 60, 40, 40});
    bare.FileName = "/pokazy/Rejs.scr";
    TScreenElement image = element(TScreenElementKind::Image, {690, 490, 100, 100});
    image.PictureFileName = "/nie/ma/logo.png";
    TScreenElement text = element(TScreenElementKind::Text, {300, 10, 200, 50});
    text.Caption = "Witamy w kinie";
    text.Font.Color = 0x0000FF; // red in 0x00BBGGRR
    m_screen.SetElements({button, bare, image, text});

    ASSERT_EQ(m_screen.Count(), 4);
    const QStringList names = {"TAdvGlowButton", "TAdvGlowButton", "TImage", "TLabel"};
    const QStringList accessible = {"Start", "Rejs", "logo", "Witamy w kinie"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_screen.ElementWidget(i)->objectName(), names[i]);
        EXPECT_EQ(m_screen.ElementWidget(i)->accessibleName(), accessible[i]);
        EXPECT_TRUE(m_screen.ElementWidget(i)->isVisible());
    }
    EXPECT_EQ(m_screen.ElementWidget(0)->geometry(), QRect(10, 20, 129, 33));
    auto* label = static_cast<QLabel*>(m_screen.ElementWidget(3));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A missing picture file: the placeholder, no message.
    EXPECT_FALSE(static_cast<TScreenImage*>(m_screen.ElementWidget(2))->Picture().isNull());
    EXPECT_TRUE(m_presenter.calls.isEmpty());
    // The image overlaps the close picture, which stays on top.
    EXPECT_EQ(m_panel.childAt(710, 510), m_close);
    EXPECT_TRUE(m_screen.Elements() == std::vector<TScreenElement>({button, bare, image, text}));
}

TEST_F(WorkScreenTest, PicturesLoadAndUndecodableFilesAreReported)
{
    TScreenElement button = element(TScreenElementKind::Button, {0, 0, 129, 33});
    button.Caption = "Las";
    button.PictureFileName = picture("ikona.png", Qt::green);
    TScreenElement broken = button;
    broken.PictureFileName = file("zepsuta.png");
    QFile junk(broken.PictureFileName);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    TScreenElement image = element(TScreenElementKind::Image, {0, 40, 50, 50});
    image.PictureFileName = broken.PictureFileName;
    TScreenElement shown = image;
    shown.PictureFileName = picture("obraz.bmp", Qt::blue);
    m_screen.SetElements({button, broken, image, shown});

    EXPECT_EQ(static_cast<TScreenButton*>(m_screen.ElementWidget(0))->Icon().size(), QSize(24, 16));
    EXPECT_TRUE(static_cast<TScreenButton*>(m_screen.ElementWidget(1))->Icon().isNull());
    EXPECT_EQ(static_cast<TScreenImage*>(m_screen.ElementWidget(3))->Picture().size(),
              QSize(24, 16));
    EXPECT_EQ(m_presenter.calls, QStringList({"notice|Przycisk Las|Błąd wczytywania pliku ikonki",
                                              "notice|Grafika|Błąd wczytywania pliku obrazka"}));
}

TEST_F(WorkScreenTest, ButtonsAndImagesReportTheirPressWithTheElement)
{
    TScreenElement button = element(TScreenElementKind::Button, {10, 10, 100, 30});
    button.FileName = "a.scr";
    TScreenElement image = element(TScreenElementKind::Image, {10, 100, 100, 80});
    image.FileName = "b.scr";
    TScreenElement text = element(TScreenElementKind::Text, {10, 200, 100, 30});
    m_screen.SetElements({button, image, text});
    QStringList pressed;
    m_screen.OnElementClick = [&](const TScreenElement& e) { pressed << e.FileName; };

    QTest::mouseClick(m_screen.ElementWidget(0), Qt::LeftButton);
    QTest::mouseClick(m_screen.ElementWidget(1), Qt::LeftButton);
    QTest::mouseClick(m_screen.ElementWidget(1), Qt::RightButton);
    QTest::mouseClick(m_screen.ElementWidget(2), Qt::LeftButton);
    QTest::keyClick(m_screen.ElementWidget(1), Qt::Key_Space);
    EXPECT_EQ(pressed, QStringList({"a.scr", "b.scr", "b.scr"}));

    // A screen reader or automation presses both kinds through the accessible action.
    pressed.clear();
    const QString press = QAccessibleActionInterface::pressAction();
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* element =
            QAccessible::queryAccessibleInterface(m_screen.ElementWidget(i));
        EXPECT_EQ(element->role(), QAccessible::Button) << i;
        EXPECT_TRUE(DoAccessibleAction(m_screen.ElementWidget(i), press)) << i;
    }
    // A button's press is an animated click: it reports a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed.size() == 2; }, 5000));
    pressed.sort();
    EXPECT_EQ(pressed, QStringList({"a.scr", "b.scr"}));
}

TEST_F(WorkScreenTest, ClocksShowTheirFormatAndFollowTheTime)
{
    TScreenElement clock = element(TScreenElementKind::Clock, {10, 10, 200, 40});
    TScreenElement dated = clock;
    dated.DateTimeFormat = "dd-mm-yyyy hh:nn:ss";
    m_screen.SetElements({clock, dated});
    m_screen.RefreshClocks(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 42)));
    EXPECT_EQ(static_cast<QLabel*>(m_screen.ElementWidget(0))->text(), QStringLiteral("09:05"));
    EXPECT_EQ(static_cast<QLabel*>(m_screen.ElementWidget(1))->text(),
              QStringLiteral("07-03-2026 09:05:42"));

    // The screen's own timer brings them to the present within a second.
    const QString before = static_cast<QLabel*>(m_screen.ElementWidget(1))->text();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return static_cast<QLabel*>(m_screen.ElementWidget(1))->text() != before; }, 3000));
}

TEST_F(WorkScreenTest, EveryOfferedClockFormatShowsPolishDatesAndNamesTheTimeShown)
{
    // The property editor's suggestions, then a month standing alone. Monday 4 January 2027.
    const std::vector<std::pair<QString, QString>> cases = {
        {"hh:nn", "09:05"},
        {"dd-mm-yyyy", "04-01-2027"},
        {"d mmmm yyyy", "4 stycznia 2027"},
        {"dddd, d mmmm yyyy", "poniedziałek, 4 stycznia 2027"},
        {"mmmm yyyy", "styczeń 2027"},
    };
    QStringList offered;
    std::vector<TScreenElement> clocks;
    for (const auto& [format, text] : cases) {
        TScreenElement clock = element(TScreenElementKind::Clock, {10, 10, 300, 40});
        clock.DateTimeFormat = format;
        clocks.push_back(clock);
        offered << format;
    }
    EXPECT_EQ(ClockFormatSuggestions(), offered.mid(0, 4));
    m_screen.SetElements(clocks);
    m_screen.RefreshClocks(QDateTime(QDate(2027, 1, 4), QTime(9, 5, 42)));
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto* label = static_cast<QLabel*>(m_screen.ElementWidget(int(i)));
        EXPECT_EQ(label->text(), cases[i].second) << cases[i].first.toStdString();
        EXPECT_EQ(label->accessibleName(), "Data i godzina: " + cases[i].second);
    }
}

TEST_F(WorkScreenTest, AnchoredElementsFollowThePanelAndReportTheirNewPlace)
{
    TScreenElement pinned = element(TScreenElementKind::Text, {700, 550, 80, 30});
    pinned.Anchors = {false, false, true, true};
    TScreenElement stretched = element(TScreenElementKind::Button, {10, 10, 780, 30});
    stretched.Anchors = {true, true, true, false};
    TScreenElement plain = element(TScreenElementKind::Text, {100, 100, 80, 30});
    m_screen.SetElements({pinned, stretched, plain});
    m_panel.resize(1000, 700);

    EXPECT_EQ(m_screen.ElementWidget(0)->geometry(), QRect(900, 650, 80, 30));
    EXPECT_EQ(m_screen.ElementWidget(1)->geometry(), QRect(10, 10, 980, 30));
    const std::vector<TScreenElement> now = m_screen.Elements();
    EXPECT_EQ(now[0].Left, 900);
    EXPECT_EQ(now[1].Width, 980);
    EXPECT_TRUE(now[2] == plain);

    m_panel.resize(800, 600); // back: no drift
    EXPECT_EQ(m_screen.ElementWidget(0)->geometry(), QRect(700, 550, 80, 30));
}

TEST(ScreenColor, RgbNumbersAndSystemColoursOfThePalette)
{
    EXPECT_EQ(ScreenColor(3421236), QColor(0x34, 0x34, 0x34));
    EXPECT_EQ(ScreenColor(7485192), QColor(0x08, 0x37, 0x72));
    EXPECT_EQ(ScreenColor(clWindowText), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(ScreenColor(int32_t(0xFF00000F)), QApplication::palette().color(QPalette::Button));
}

} // namespace
