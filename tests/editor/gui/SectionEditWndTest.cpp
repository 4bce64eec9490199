// The section editor dialog's wiring, offscreen: fill and write-back, the field checks, the
// drawing's mouse and keyboard, the width handler, the name rule and the window placement.
#include "editor/gui/SectionEditWnd.h"
#include "core/Messages.h"
#include "editor/gui/SectionCurveView.h"
#include "support/BlankStore.h"
#include "support/QtTestApp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A factory-like width-2 effect: its own MaxValue 65535, a point at the very top.
TTimeLineSection SeatEffect()
{
    TTimeLineSection s;
    s.StartPosition = 0;
    s.EndPosition = 12000;
    s.OriginalLength = 4000;
    s.StretchMode = smCopy;
    s.EfectName = QStringLiteral("Fotel - kołysanie");
    s.ImageFileName = QStringLiteral("seat.png");
    s.DmxChannel = 3;
    s.DmxChannelWidth = 2;
    s.MaxValue = 65535;
    s.PointList = {{0, 32768}, {1000, 65535}, {2001, 32768}, {4000, 0}};
    return s;
}

TTimeLineSection SmallEffect(TSectionPointList points = {{2000, 100}, {5001, 201}, {8000, 50}})
{
    TTimeLineSection s;
    s.EndPosition = 10000;
    s.OriginalLength = 10000;
    s.EfectName = QStringLiteral("Dym");
    s.PointList = std::move(points);
    return s;
}

// Records the notices; every other message function answers as the built-in one would.
class TNoticeRecorder : public IMessagePresenter
{
public:
    TNoticeRecorder() { m_previous = SetMessagePresenter(this); }
    ~TNoticeRecorder() override { SetMessagePresenter(m_previous); }
    QStringList notices;

    void ShowNotice(const QString& title, const QString& text) override
    {
        notices << title + '|' + text;
    }
    void ShowMessageDialog(const QString&, const QString&) override {}
    bool AskYesNo(const QString&, const QString&) override { return false; }
    int ShowErrorDialog(QObject*, const QString&, const QString&, const QString&) override
    {
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString&, const QString&, int) override { return drOk; }

private:
    IMessagePresenter* m_previous = nullptr;
};

template <typename T> T* child(QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class SectionEditWndTest : public testing::Test
{
protected:
    void open(const TTimeLineSection& section, TSectionEditMode mode)
    {
        dialog = std::make_unique<TwndSectionEdit>(section, mode);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        view = child<TSectionCurveView>(*dialog, "PaintBox1");
    }
    void press(const char* button) { child<QAbstractButton>(*dialog, button)->click(); }
    bool accepted() const { return dialog->result() == QDialog::Accepted; }
    const TSectionPointList& points() const { return dialog->State().Points().Points(); }
    void selectPoint(int index)
    {
        QTest::mouseClick(view, Qt::LeftButton, {}, view->PointPixel(index));
        ASSERT_EQ(dialog->State().Points().Selected(), index);
    }

    std::unique_ptr<TwndSectionEdit> dialog;
    TSectionCurveView* view = nullptr;
};

TEST_F(SectionEditWndTest, OkWithoutChangesGivesTheStoredSectionBack)
{
    // Filling must not run the width handler (it would rescale 65535 to 65025) nor drop
    // points; a point past the length and one above the range are kept too.
    TTimeLineSection stored = SeatEffect();
    stored.PointList.push_back({9000, 70000});
    for (const TSectionEditMode mode : {TSectionEditMode::Edit, TSectionEditMode::New}) {
        open(stored, mode);
        press("Button1");
        ASSERT_TRUE(accepted());
        EXPECT_EQ(dialog->Result(), stored);
    }
}

TEST_F(SectionEditWndTest, ShowsTheSectionInItsFields)
{
    open(SeatEffect(), TSectionEditMode::New);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edycja efektu"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "edName")->text(), QStringLiteral("Fotel - kołysanie"));
    EXPECT_EQ(child<QComboBox>(*dialog, "cbStretch")->currentText(), QStringLiteral("Kopiuj"));
    EXPECT_EQ(child<QSpinBox>(*dialog, "seChannel")->value(), 3);
    EXPECT_EQ(child<QSpinBox>(*dialog, "seChannel")->maximum(), 511);
    EXPECT_EQ(child<QLineEdit>(*dialog, "edTime")->text(), QStringLiteral("4.000"));
    EXPECT_TRUE(child<QLineEdit>(*dialog, "edTime")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(*dialog, "edPosition")->isEnabled());

    open(SeatEffect(), TSectionEditMode::Edit);
    EXPECT_FALSE(child<QLineEdit>(*dialog, "edTime")->isVisible());
}

// The channel map's name of the chosen channel shows under it and follows it; a channel the
// map does not name, or no map, shows none.
TEST_F(SectionEditWndTest, TheMapsNameOfTheChannelFollowsIt)
{
    const TChannelMap map{{3, QStringLiteral("Fotele"), 0, 255, 0, TPauseRule::Hold}};
    open(SeatEffect(), TSectionEditMode::Edit);
    auto* label = child<QLabel>(*dialog, "lblChannelName");
    auto* channel = child<QSpinBox>(*dialog, "seChannel");
    EXPECT_FALSE(label->isVisible()) << "no map";
    dialog->SetChannelMap(&map);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Fotele"));
    EXPECT_EQ(channel->accessibleDescription(), QStringLiteral("Fotele"));
    channel->setValue(4);
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(channel->accessibleDescription().isEmpty());
}

TEST_F(SectionEditWndTest, EveryControlHasItsNameAndAnAccessibleName)
{
    open(SmallEffect(), TSectionEditMode::New);
    for (const char* name :
         {"edName", "edImageFileName", "edStart", "edTime", "cbStretch", "cbType", "seChannel",
          "seChannelWidth", "edPosition", "edValue", "Button3", "Button1", "Button2", "PaintBox1",
          "pnlPaint", "AdvScrollBox1"})
        EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        const bool operable = qobject_cast<QLineEdit*>(widget) ||
                              qobject_cast<QComboBox*>(widget) ||
                              qobject_cast<QAbstractSpinBox*>(widget) ||
                              qobject_cast<QAbstractButton*>(widget) || widget == view;
        // A spin box's inner line edit is reached through the spin box.
        if (operable && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) {
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

TEST_F(SectionEditWndTest, TypedPositionAndValueAreStoredExactly)
{
    open(SmallEffect(), TSectionEditMode::Edit);
    selectPoint(1);
    EXPECT_EQ(child<QLineEdit>(*dialog, "edPosition")->text(), QStringLiteral("5.001"));
    child<QLineEdit>(*dialog, "edPosition")->setText(QStringLiteral("4,3217"));
    child<QLineEdit>(*dialog, "edValue")->setText(QStringLiteral("203"));
    press("Button1");
    ASSERT_TRUE(accepted());
    EXPECT_EQ(dialog->Result().PointList[1], (TSectionPoint{4321, 203}));
}

TEST_F(SectionEditWndTest, AFieldOutsideThePointsLimitsIsReset)
{
    open(SmallEffect(), TSectionEditMode::Edit);
    selectPoint(1);
    auto* position = child<QLineEdit>(*dialog, "edPosition");
    auto* value = child<QLineEdit>(*dialog, "edValue");
    position->setText(QStringLiteral("1,5")); // before the previous point at 2 s
    value->setText(QStringLiteral("abc"));
    press("Button1");
    EXPECT_EQ(position->text(), QStringLiteral("5.001"));
    EXPECT_EQ(value->text(), QStringLiteral("201"));
    EXPECT_EQ(dialog->Result().PointList[1], (TSectionPoint{5001, 201}));
}

TEST_F(SectionEditWndTest, APlainClickSelectsWithoutMovingAndADragMoves)
{
    open(SmallEffect(), TSectionEditMode::Edit);
    const QPoint at = view->PointPixel(1) + QPoint(1, 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    EXPECT_EQ(points()[1], (TSectionPoint{5001, 201}));
    EXPECT_EQ(dialog->State().Points().Selected(), 1);

    QTest::mousePress(view, Qt::LeftButton, {}, at);
    QTest::mouseMove(view, at - QPoint(2000, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at - QPoint(2000, 0));
    EXPECT_EQ(points()[1], (TSectionPoint{2000, 201})); // stopped at its predecessor
    EXPECT_EQ(child<QLineEdit>(*dialog, "edPosition")->text(), QStringLiteral("2.000"));
}

TEST_F(SectionEditWndTest, DoubleClickAddsAPointAndSelectsIt)
{
    open(SmallEffect({}), TSectionEditMode::Edit);
    const TSectionCurveScale scale = view->Scale();
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(scale.TimeToX(5000), scale.ValueToY(0)));
    ASSERT_EQ(points().size(), 1u);
    EXPECT_EQ(points()[0], (TSectionPoint{5000, 0}));
    EXPECT_TRUE(child<QLineEdit>(*dialog, "edValue")->isEnabled());
}

TEST_F(SectionEditWndTest, DeleteRemovesAPointOnlyFromTheDrawing)
{
    open(SmallEffect(), TSectionEditMode::Edit);
    selectPoint(1);
    QTest::keyClick(child<QLineEdit>(*dialog, "edName"), Qt::Key_Delete);
    EXPECT_EQ(points().size(), 3u);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(points(), (TSectionPointList{{2000, 100}, {8000, 50}}));
    EXPECT_FALSE(child<QLineEdit>(*dialog, "edPosition")->isEnabled());

    selectPoint(0);
    press("Button3");
    EXPECT_EQ(points(), (TSectionPointList{{8000, 50}}));
}

TEST_F(SectionEditWndTest, WidthChangeRescalesAndLimitsTheChannel)
{
    open(SmallEffect({{0, 255}, {10, 128}}), TSectionEditMode::Edit);
    child<QSpinBox>(*dialog, "seChannel")->setValue(512);
    child<QSpinBox>(*dialog, "seChannelWidth")->setValue(2);
    EXPECT_EQ(child<QSpinBox>(*dialog, "seChannel")->value(), 511);
    press("Button1");
    const TTimeLineSection result = dialog->Result();
    EXPECT_EQ(result.DmxChannelWidth, 2);
    EXPECT_EQ(result.DmxChannel, 511);
    EXPECT_EQ(result.MaxValue, 65025);
    EXPECT_EQ(result.PointList, (TSectionPointList{{0, 65025}, {10, 32640}}));
}

TEST_F(SectionEditWndTest, NewModeDurationSetsTheEndOnlyWhenChanged)
{
    open(SeatEffect(), TSectionEditMode::New);
    child<QLineEdit>(*dialog, "edName")->setText(QStringLiteral("Fotel"));
    press("Button1");
    EXPECT_FALSE(dialog->DurationTouched());
    EXPECT_EQ(dialog->Result().EndPosition, 12000); // three copy patterns stay
    EXPECT_EQ(dialog->Result().OriginalLength, 4000);

    open(SeatEffect(), TSectionEditMode::New);
    child<QLineEdit>(*dialog, "edTime")->setText(QStringLiteral("2"));
    press("Button1");
    EXPECT_TRUE(dialog->DurationTouched());
    EXPECT_EQ(dialog->Result().OriginalLength, 2000);
    EXPECT_EQ(dialog->Result().EndPosition, 2000);
    EXPECT_EQ(dialog->Result().PointList[1].Position, 500);
}

// The start is shown and typed in either mode; the section keeps its length.
TEST_F(SectionEditWndTest, TheStartIsTypedAsATimeOrInSeconds)
{
    TTimeLineSection section = SmallEffect();
    section.StartPosition = 3723456;
    section.EndPosition = 3733456;
    struct Case
    {
        const char* typed;
        int64_t start;
        const char* shown;
    };
    const Case cases[] = {
        {"00:01:15.5", 75500, "00:01:15.500"},
        {"12,25", 12250, "00:00:12.250"},
        {"1:99", 3723456, "01:02:03.456"}, // malformed: the start as it was
    };
    for (const Case& c : cases) {
        open(section, TSectionEditMode::Edit);
        auto* start = child<QLineEdit>(*dialog, "edStart");
        EXPECT_EQ(start->text(), QStringLiteral("01:02:03.456"));
        EXPECT_EQ(start->accessibleName(), QStringLiteral("Początek"));
        start->setText(QString::fromLatin1(c.typed));
        press("Button1");
        ASSERT_TRUE(accepted()) << c.typed;
        EXPECT_EQ(start->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(dialog->Result().StartPosition, c.start) << c.typed;
        EXPECT_EQ(dialog->Result().EndPosition, c.start + 10000) << c.typed;
    }
}

TEST_F(SectionEditWndTest, ADurationThatDoesNotFit32BitsIsRefused)
{
    open(SmallEffect(), TSectionEditMode::New);
    auto* time = child<QLineEdit>(*dialog, "edTime");
    time->setText(QStringLiteral("2147484"));
    press("Button1");
    EXPECT_EQ(time->text(), QStringLiteral("10.000"));
    EXPECT_EQ(dialog->Result().OriginalLength, 10000);
}

TEST_F(SectionEditWndTest, PictureButtonTakesThePickedFile)
{
    open(SmallEffect(), TSectionEditMode::Edit);
    QString offered;
    dialog->SetPicturePicker([&](QWidget*, const QString& current) -> std::optional<QString> {
        offered = current;
        return QStringLiteral("/obrazki/dym.png");
    });
    child<QLineEdit>(*dialog, "edImageFileName")->setText(QStringLiteral("stary.png"));
    press("btImageFileName");
    EXPECT_EQ(offered, QStringLiteral("stary.png"));
    press("Button1");
    EXPECT_EQ(dialog->Result().ImageFileName, QStringLiteral("/obrazki/dym.png"));
}

TEST_F(SectionEditWndTest, NewModeNeedsANameEditModeDoesNot)
{
    TNoticeRecorder presenter;
    TTimeLineSection unnamed = SmallEffect();
    unnamed.EfectName = QStringLiteral("   ");
    open(unnamed, TSectionEditMode::New);
    press("Button1");
    EXPECT_FALSE(accepted());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(presenter.notices, QStringList{QStringLiteral("Informacja|Wprowadź nazwę efektu")});
    EXPECT_EQ(child<QLineEdit>(*dialog, "edName")->text(), QString());

    open(unnamed, TSectionEditMode::Edit);
    press("Button1");
    ASSERT_TRUE(accepted());
    EXPECT_EQ(dialog->Result().EfectName, QString());
}

TEST(EditSection, OkOverwritesTheSectionCancelLeavesIt)
{
    TTimeLineSection section = SmallEffect();
    const TTimeLineSection original = section;
    WhenModalShown([](QWidget* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("seChannel"))->setValue(9);
        dialog->findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
    });
    EXPECT_FALSE(EditSection(section, TSectionEditMode::Edit));
    EXPECT_EQ(section, original);

    WhenModalShown([](QWidget* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("seChannel"))->setValue(9);
        dialog->findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
    });
    EXPECT_TRUE(EditSection(section, TSectionEditMode::Edit));
    EXPECT_EQ(section.DmxChannel, 9);
}

TEST_F(SectionEditWndTest, EnterMovesOnAndRunsTheFieldsCheck)
{
    open(SmallEffect(), TSectionEditMode::New);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* time = child<QLineEdit>(*dialog, "edTime");
    time->setFocus();
    time->setText(QStringLiteral("5"));
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_FALSE(time->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(time->text(), QStringLiteral("5.000"));
    EXPECT_EQ(points()[1].Position, 2500);
}

TEST_F(SectionEditWndTest, ThePlacementIsKeptInTheSettings)
{
    const auto store = MakeBlankStore();
    TMemRegistry* previous = GetMemRegistry();
    SetMemRegistry(store.get());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    open(SmallEffect(), TSectionEditMode::Edit);
    // Nothing stored yet: the design size, as far as the screen holds it.
    EXPECT_EQ(dialog->size(), QSize(914, 551).boundedTo(screen.size()));
    EXPECT_EQ(dialog->minimumSize(), QSize(444, 444));
    dialog->move(screen.topLeft() + QPoint(30, 40));
    dialog->resize(700, 500);
    press("Button2");
    const QString section = QStringLiteral("View\\wndSectionEditwndSectionEdit");
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Left"), -1, section), screen.left() + 30);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Top"), -1, section), screen.top() + 40);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Width"), -1, section), 700);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Height"), -1, section), 500);

    open(SmallEffect(), TSectionEditMode::Edit);
    EXPECT_EQ(dialog->pos(), screen.topLeft() + QPoint(30, 40));
    EXPECT_EQ(dialog->size(), QSize(700, 500));
    dialog.reset();
    SetMemRegistry(previous);
}

} // namespace
