#include "widgets/TextInputDialog.h"
#include "support/QtTestApp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TAnswerCase
{
    const char* how; // a button's object name, or "Escape"
    std::optional<QString> expected;
};

void PrintTo(const TAnswerCase& c, std::ostream* os)
{
    *os << c.how;
}

class TextInputAnswers : public testing::TestWithParam<TAnswerCase>
{
};

TEST_P(TextInputAnswers, OnlyOkGivesTheText)
{
    QString title, label, preset, accessible;
    WhenModalShown([&](QWidget* dialog) {
        title = dialog->windowTitle();
        label = dialog->findChild<QLabel*>(QStringLiteral("lblText"))->text();
        auto* input = dialog->findChild<QLineEdit*>(QStringLiteral("edText"));
        preset = input->text();
        accessible = input->accessibleName();
        input->setText(QStringLiteral("Wejście bohatera"));
        const QString how = QString::fromLatin1(GetParam().how);
        if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(input, Qt::Key_Return);
        else
            dialog->findChild<QAbstractButton*>(how)->click();
    });
    const std::optional<QString> text =
        AskText(nullptr, QStringLiteral("Znacznik"), QStringLiteral("Opis znacznika"),
                QStringLiteral("Opis:"), QStringLiteral("stary"));
    EXPECT_EQ(title, QStringLiteral("Znacznik"));
    EXPECT_EQ(label, QStringLiteral("Opis:"));
    EXPECT_EQ(preset, QStringLiteral("stary"));
    EXPECT_EQ(accessible, QStringLiteral("Opis:"));
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, TextInputAnswers,
                         testing::Values(TAnswerCase{"btnOk", QStringLiteral("Wejście bohatera")},
                                         TAnswerCase{"Enter", QStringLiteral("Wejście bohatera")},
                                         TAnswerCase{"btnCancel", std::nullopt},
                                         TAnswerCase{"Escape", std::nullopt},
                                         TAnswerCase{"captionClose", std::nullopt}));

} // namespace
