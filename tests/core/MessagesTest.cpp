#include "core/Messages.h"

#include <gtest/gtest.h>

namespace {

// Records every call and answers as scripted.
class TRecordingPresenter : public IMessagePresenter
{
public:
    void ShowNotice(const QString& title, const QString& text) override
    {
        calls << "notice|" + title + "|" + text;
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        calls << "dialog|" + title + "|" + text;
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        calls << "yesno|" + title + "|" + text;
        return yes;
    }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString& details) override
    {
        calls << "error|" + instruction + "|" + content + "|" + details;
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString& title, const QString&, const QString&,
                        const QString&, const QString& checkBoxText, const QString&,
                        bool& ticked) override
    {
        calls << "check|" + title + "|" + checkBoxText;
        ticked = tick;
        return yes ? drYes : drNo;
    }
    int ShowMessageBox(const QString& caption, const QString& text, int flags) override
    {
        calls << "box|" + caption + "|" + text + "|" + QString::number(flags);
        return yes ? drYes : drNo;
    }

    QStringList calls;
    bool yes = true;
    bool tick = true;
};

class MessagesFixture : public testing::Test
{
protected:
    void SetUp() override { SetMessagePresenter(&m_presenter); }
    void TearDown() override { SetMessagePresenter(nullptr); }
    TRecordingPresenter m_presenter;
};

TEST_F(MessagesFixture, CallsReachThePresenterWithTheirArguments)
{
    ShowNotice("Tytuł", "");
    ShowNotice("", "");
    ShowNotice("Tytuł", "Tekst");
    ShowMessageDialog("T", "x");
    EXPECT_TRUE(AskYesNo("Pytanie", "Czy?"));
    EXPECT_EQ(ShowErrorDialog(nullptr, "Nie można", "powód"), drOk);
    m_presenter.yes = false;
    bool ticked = false;
    EXPECT_EQ(AskWithCheckBox(nullptr, "T", "i", "c", "d", "Nie pytaj", "f", ticked), drNo);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(ShowMessageBox("Uwaga", mbOk + mbIconWarning), drNo);
    EXPECT_EQ(AskYesNoBox("Zamknąć?"), drNo);

    const QStringList expected = {
        "notice|Tytuł|Tekst",      "dialog|T|x",        "yesno|Pytanie|Czy?",
        "error|Nie można|powód|",  "check|T|Nie pytaj", "box|Kinetra|Uwaga|48",
        "box|Kinetra|Zamknąć?|36",
    };
    EXPECT_EQ(m_presenter.calls, expected);
}

TEST_F(MessagesFixture, InstallReturnsThePreviousPresenter)
{
    TRecordingPresenter other;
    EXPECT_EQ(SetMessagePresenter(&other), &m_presenter);
    ShowNotice("a", "b");
    EXPECT_EQ(other.calls.size(), 1);
    EXPECT_TRUE(m_presenter.calls.isEmpty());
    EXPECT_EQ(SetMessagePresenter(nullptr), &other);
    EXPECT_EQ(SetMessagePresenter(&m_presenter), nullptr);
}

TEST(MessagesDefault, BuiltInPresenterWritesAndDeclines)
{
    SetMessagePresenter(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AskYesNo("Pytanie", "Usunąć?"));
    bool ticked = true;
    EXPECT_EQ(AskWithCheckBox(nullptr, "T", "i", "c", "", "x", "f", ticked), drNo);
    EXPECT_FALSE(ticked);
    EXPECT_EQ(AskYesNoBox("Zamknąć?"), drNo);
    EXPECT_EQ(ShowMessageBox("Ok?", mbOkCancel), drCancel);
    EXPECT_EQ(ShowMessageBox("Zapisać?", mbYesNoCancel + mbIconQuestion), drCancel);
    EXPECT_EQ(ShowMessageBox("Info", mbOk + mbIconInformation), drOk);
    EXPECT_EQ(ShowErrorDialog(nullptr, "Nie można", "powód"), drOk);
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Pytanie: Usunąć?\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Kinetra: Zamknąć?\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Błąd: Nie można\npowód\n"), std::string::npos) << out;
}

} // namespace
