// The basic data dialog: four texts in, four trimmed texts out on "Ok", nothing on "Anuluj".

#include "EditorGuiSupport.h"

#include "editor/gui/BasicDataWnd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

void typeAndPress(const char* button)
{
    WhenModalShown([button](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("edTitle"))
            ->setText(QStringLiteral("  Rejs  "));
        dialog->findChild<QComboBox*>(QStringLiteral("cbCodec"))
            ->setEditText(QStringLiteral(" kodek spoza listy "));
        dialog->findChild<QPushButton*>(QLatin1String(button))->click();
    });
}

TEST(BasicDataWndTest, OkGivesTheFieldsTrimmedAndAFreeCodecAsTyped)
{
    QString title = QStringLiteral("Stary"), left = QStringLiteral(" /f/a.mp4 "),
            right = QStringLiteral("/f/b.mp4"), codec;
    typeAndPress("AdvGlowButton1");
    ASSERT_TRUE(EditBasicData(nullptr, title, left, right, codec));
    EXPECT_EQ(title, QStringLiteral("Rejs"));
    EXPECT_EQ(left, QStringLiteral("/f/a.mp4"));
    EXPECT_EQ(right, QStringLiteral("/f/b.mp4"));
    EXPECT_EQ(codec, QStringLiteral("kodek spoza listy"));
}

TEST(BasicDataWndTest, CancelLeavesTheTextsAsTheyWere)
{
    QString title = QStringLiteral("Stary"), left, right, codec = QStringLiteral("h264");
    typeAndPress("AdvGlowButton2");
    EXPECT_FALSE(EditBasicData(nullptr, title, left, right, codec));
    EXPECT_EQ(title, QStringLiteral("Stary"));
    EXPECT_EQ(codec, QStringLiteral("h264"));
}

TEST(BasicDataWndTest, TheFieldsCarryTheirNamesAndTheCodecsAreSorted)
{
    TwndDanePodstawowe dialog(nullptr, {"vp9", "h264", "av1"});
    EXPECT_EQ(dialog.Title(), QStringLiteral("Dane podstawowe"));
    for (QLineEdit* field : {dialog.TitleField(), dialog.LeftField(), dialog.RightField()})
        EXPECT_FALSE(field->accessibleName().isEmpty());
    ASSERT_EQ(dialog.CodecField()->count(), 3);
    EXPECT_EQ(dialog.CodecField()->itemText(0), QStringLiteral("av1"));
    EXPECT_TRUE(dialog.CodecField()->isEditable());
}

} // namespace
