#include "support/AccessibleTree.h"
#include "support/QtTestApp.h"

#include "app/PasswordDialog.h"
#include "widgets/FileDialog.h"
#include "widgets/NoticeBox.h"
#include "widgets/QtMessagePresenter.h"
#include "widgets/StandardDialogs.h"
#include "widgets/TextInputDialog.h"
#include "widgets/TitleBar.h"

#include "core/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

void press(QWidget* dialog, const char* objectName)
{
    auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(objectName));
    ASSERT_NE(button, nullptr) << objectName;
    button->click();
}

// Ends the dialog the way a test case names: a button, Escape or the caption's close button.
void answer(QWidget* dialog, const char* how)
{
    if (QString::fromLatin1(how) == QLatin1String("Escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        press(dialog, how);
}

class PresenterTest : public ::testing::Test
{
protected:
    void SetUp() override { m_previous = SetMessagePresenter(&m_presenter); }
    void TearDown() override { SetMessagePresenter(m_previous); }

    TQtMessagePresenter m_presenter;
    IMessagePresenter* m_previous = nullptr;
};

struct YesNoCase
{
    const char* how;
    bool expected;
};

class AskYesNoTest : public PresenterTest, public ::testing::WithParamInterface<YesNoCase>
{
};

TEST_P(AskYesNoTest, OnlyTakGivesTrue)
{
    QString title, text;
    WhenModalShown([&](QWidget* dialog) {
        title = dialog->windowTitle();
        text = static_cast<TMessageDialog*>(dialog)->Text();
        answer(dialog, GetParam().how);
    });
    EXPECT_EQ(AskYesNo(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno?")),
              GetParam().expected);
    EXPECT_EQ(title, QStringLiteral("Pytanie"));
    EXPECT_EQ(text, QStringLiteral("<FONT size=\"10\">Czy na pewno?</FONT>"));
}

INSTANTIATE_TEST_SUITE_P(Answers, AskYesNoTest,
                         ::testing::Values(YesNoCase{"btnYes", true}, YesNoCase{"btnNo", false},
                                           YesNoCase{"Escape", false},
                                           YesNoCase{"captionClose", false}));

TEST(YesNoDialog, CaptionsArePolish)
{
    auto dialog = CreateYesNoDialog(nullptr, QStringLiteral("Pytanie"), QStringLiteral("x"));
    EXPECT_EQ(dialog->findChild<QAbstractButton*>("btnYes")->text(), QStringLiteral("Tak"));
    EXPECT_EQ(dialog->findChild<QAbstractButton*>("btnNo")->text(), QStringLiteral("Nie"));
    auto message = CreateMessageDialog(nullptr, QStringLiteral("Info"), QStringLiteral("x"));
    EXPECT_EQ(message->findChild<QAbstractButton*>("btnOk")->text(), QStringLiteral("Ok"));
}

TEST(ErrorDialog, ExpanderTogglesTheDetails)
{
    auto dialog = CreateErrorDialog(nullptr, QStringLiteral("Nie można otworzyć pliku"),
                                    QStringLiteral("Brak dostępu"), QStringLiteral("ścieżka"));
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Błąd"));
    EXPECT_NE(dialog->findChild<QLabel*>("icon"), nullptr);
    auto* expander = dialog->findChild<QAbstractButton*>("expander");
    ASSERT_NE(expander, nullptr);
    EXPECT_EQ(expander->text(), QStringLiteral("Pokaż szczegóły"));
    EXPECT_FALSE(dialog->DetailsExpanded());
    expander->click();
    EXPECT_EQ(expander->text(), QStringLiteral("Ukryj szczegóły"));
    EXPECT_TRUE(dialog->DetailsExpanded());
    expander->click();
    EXPECT_FALSE(dialog->DetailsExpanded());
}

TEST(ErrorDialog, NoExpanderWithoutDetails)
{
    auto dialog = CreateErrorDialog(nullptr, QStringLiteral("Błąd zapisu"),
                                    QStringLiteral("Dysk pełny"), QString());
    EXPECT_EQ(dialog->findChild<QAbstractButton*>("expander"), nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("details"), nullptr);
}

// What a label shows a reader: its rich text as plain text, line breaks as "\n".
QString shownText(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A line break shows as one in every kind of message, and a name from a file as typed.
TEST(MessageTexts, LineBreaksShowAndNamesAreNotMarkup)
{
    const QString name = EscapedText(QStringLiteral("/pokazy/<b>x.scr"));
    const QString shown = QStringLiteral("Nie znaleziono pliku:\n/pokazy/<b>x.scr");
    for (const QString& lineBreak :
         {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n")}) {
        const QString text = QStringLiteral("Nie znaleziono pliku:") + lineBreak + name;
        auto message = CreateMessageDialog(nullptr, QStringLiteral("Błąd!"), text);
        EXPECT_EQ(shownText(message->findChild<QLabel*>("text")), shown);
        auto question = CreateYesNoDialog(nullptr, QStringLiteral("Pytanie"), text);
        EXPECT_EQ(shownText(question->findChild<QLabel*>("text")), shown);
        auto error = CreateErrorDialog(nullptr, text, text, text);
        for (const char* part : {"instruction", "content", "details"})
            EXPECT_EQ(shownText(error->findChild<QLabel*>(part)), shown) << part;
        TNoticeToast notice(NoticeMarkup(QStringLiteral("Błąd"), text), 1000);
        EXPECT_TRUE(shownText(notice.findChild<QLabel*>("noticeText")).contains(shown));
    }
}

struct CheckBoxCase
{
    bool tick;
    const char* how;
    int result;
};

class AskWithCheckBoxTest : public PresenterTest, public ::testing::WithParamInterface<CheckBoxCase>
{
};

TEST_P(AskWithCheckBoxTest, ReportsTheTickWhicheverButtonClosedIt)
{
    WhenModalShown([](QWidget* dialog) {
        auto* box = dialog->findChild<QCheckBox*>("checkBox");
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        box->setChecked(GetParam().tick);
        answer(dialog, GetParam().how);
    });
    bool ticked = !GetParam().tick;
    const int result = AskWithCheckBox(
        nullptr, QStringLiteral("Pytanie"), QStringLiteral("Edytor ekranu roboczego"),
        QStringLiteral("Czy chcesz?"), QString(),
        QStringLiteral("Nie pokazuj więcej tej wiadomości"), QString(), ticked);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(ticked, GetParam().tick);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskWithCheckBoxTest,
                         ::testing::Values(CheckBoxCase{true, "btnNo", drNo},
                                           CheckBoxCase{false, "btnYes", drYes},
                                           CheckBoxCase{true, "btnYes", drYes},
                                           CheckBoxCase{true, "Escape", drNo}));

struct MessageBoxCase
{
    int flags;
    const char* how;
    int result;
};

class MessageBoxTest : public PresenterTest, public ::testing::WithParamInterface<MessageBoxCase>
{
};

TEST_P(MessageBoxTest, CaptionIsTheTitleAndButtonsGiveTheirResults)
{
    QString caption;
    WhenModalShown([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        answer(dialog, GetParam().how);
    });
    EXPECT_EQ(ShowMessageBox(QStringLiteral("Treść"), GetParam().flags), GetParam().result);
    EXPECT_EQ(caption, QStringLiteral("Kinetra"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(MessageBoxCase{mbOk | mbIconInformation, "btnOk", drOk},
                      MessageBoxCase{mbOkCancel | mbIconWarning, "btnCancel", drCancel},
                      MessageBoxCase{mbOkCancel, "Escape", drCancel},
                      MessageBoxCase{mbYesNo | mbIconQuestion, "btnYes", drYes},
                      MessageBoxCase{mbYesNo | mbIconError, "captionClose", drNo},
                      MessageBoxCase{mbYesNoCancel | mbIconQuestion, "btnYes", drYes},
                      MessageBoxCase{mbYesNoCancel | mbIconQuestion, "btnNo", drNo},
                      MessageBoxCase{mbYesNoCancel | mbIconQuestion, "btnCancel", drCancel},
                      MessageBoxCase{mbYesNoCancel, "Escape", drCancel}));

TEST_F(PresenterTest, AskYesNoBoxOffersYesAndNo)
{
    WhenModalShown([](QWidget* dialog) { press(dialog, "btnNo"); });
    EXPECT_EQ(AskYesNoBox(QStringLiteral("Usunąć?")), drNo);
}

// A shutdown signal closes the windows while a dialog they own runs: the dialog goes with its
// owner, and the question ends as unanswered instead of deleting it a second time.
TEST_F(PresenterTest, ADialogWhoseOwnerIsDestroyedEndsWithoutAnAnswer)
{
    auto* owner = new QWidget;
    owner->show();
    WhenModalShown([owner](QWidget*) { delete owner; });
    EXPECT_EQ(ShowErrorDialog(owner, QStringLiteral("Błąd"), QStringLiteral("treść")), 0);
    bool ticked = true;
    auto* second = new QWidget;
    second->show();
    WhenModalShown([second](QWidget*) { delete second; });
    EXPECT_EQ(AskWithCheckBox(second, QStringLiteral("Pytanie"), QStringLiteral("Usunąć?"),
                              QString(), QString(), QStringLiteral("Nie pytaj"), QString(), ticked),
              0);
    EXPECT_FALSE(ticked);
}

TEST_F(PresenterTest, NoticesStackAtTheScreenCentre)
{
    ShowNotice(QStringLiteral("Bez treści"), QString());
    ASSERT_EQ(m_presenter.NoticeBox(), nullptr); // an empty text shows nothing at all

    ShowNotice(QStringLiteral("Nieprawidłowe hasło"),
               QStringLiteral("Wprowadzone hasło jest niepoprawne."));
    ShowNotice(QStringLiteral("Druga"), QStringLiteral("Tekst"));
    ASSERT_NE(m_presenter.NoticeBox(), nullptr);
    const QList<TNoticeToast*> toasts = m_presenter.NoticeBox()->Toasts();
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_EQ(toasts[0]->Markup(),
              QStringLiteral("<FONT size=\"12\"><b>Nieprawidłowe hasło</b></FONT><br /><hr /><br />"
                             "<FONT size=\"10\"><b>Wprowadzone hasło jest niepoprawne.</b>"
                             "</FONT><br />"));
    const QRect first = toasts[0]->geometry(), second = toasts[1]->geometry();
    EXPECT_TRUE(toasts[0]->isVisible() && toasts[1]->isVisible());
    EXPECT_FALSE(first.intersects(second));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(first.center().x(), screen.center().x(), 1);
    EXPECT_NEAR((first.top() + second.bottom()) / 2, screen.center().y(), 2);
}

// Saving twice shows one card, and a window that names where notices go keeps them there.
TEST(NoticeBox, TheSameNoticeIsNotStackedAndAnAnchorPlacesTheCards)
{
    TNoticeBox box(60000);
    box.Show(QStringLiteral("Informacja"), QStringLiteral("Scenariusz został zapisany."));
    box.Show(QStringLiteral("Informacja"), QStringLiteral("Scenariusz został zapisany."));
    ASSERT_EQ(box.Toasts().size(), 1);

    QWidget anchor;
    anchor.setGeometry(100, 50, 600, 300);
    anchor.show();
    SetNoticeAnchor(&anchor);
    box.Show(QStringLiteral("Druga"), QStringLiteral("Tekst"));
    ASSERT_EQ(box.Toasts().size(), 2);
    const QRect area(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    for (TNoticeToast* toast : box.Toasts())
        EXPECT_TRUE(area.contains(toast->geometry().center())) << toast->geometry().y();
    SetNoticeAnchor(nullptr);
}

TEST(NoticeBox, ACardFadesAwayByItself)
{
    TNoticeBox box(30);
    box.Show(QStringLiteral("A"), QStringLiteral("pierwsza"));
    ASSERT_EQ(box.Toasts().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.Toasts().isEmpty(); }, 5000));
}

TEST(NoticeBox, AClickDismissesACardAndTheRestCloseUp)
{
    TNoticeBox box(60000);
    box.Show(QStringLiteral("A"), QStringLiteral("pierwsza"));
    box.Show(QStringLiteral("B"), QStringLiteral("druga"));
    ASSERT_EQ(box.Toasts().size(), 2);
    QTest::mouseClick(box.Toasts()[0], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.Toasts().size() == 1; }, 5000));
    EXPECT_EQ(box.Toasts()[0]->Markup(),
              NoticeMarkup(QStringLiteral("B"), QStringLiteral("druga")));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(box.Toasts()[0]->geometry().center().y(), screen.center().y(), 1);
}

// Raises of a card, seen as the stacking changes Qt tells the widget of.
class TRaiseCount : public QObject
{
public:
    explicit TRaiseCount(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::ZOrderChange;
        return false;
    }
};

// A show that fails on a missing monitor tells it with a card and may then raise its player
// window: the card must stay above it, and above any window shown or raised while it is up.
TEST(NoticeBox, ACardStaysAboveWindowsShownOrRaisedAfterIt)
{
    TNoticeBox box(60000);
    box.Show(QStringLiteral("Błąd monitora lewego"),
             QStringLiteral("Nie znaleziono monitora o numerze: 2"));
    ASSERT_EQ(box.Toasts().size(), 1);
    TRaiseCount raised(box.Toasts()[0]);
    QWidget player;
    QWidget dialog;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"player shown", [&] { player.show(); }},
        {"player raised", [&] { player.raise(); }},
        {"dialog shown", [&] { dialog.show(); }},
        {"player activated", [&] { player.activateWindow(); }},
    };
    for (const auto& [what, step] : steps) {
        raised.Count = 0;
        step();
        EXPECT_TRUE(QTest::qWaitFor([&] { return raised.Count > 0; }, 2000)) << what;
    }
}

TEST(PasswordDialog, MaskedInputAndOnlyOkGivesTheText)
{
    TPasswordDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zabezpieczenie"));
    EXPECT_EQ(dialog.findChild<QLabel*>("instruction")->text(), QStringLiteral("Wprowadź hasło:"));
    EXPECT_EQ(dialog.findChild<QLabel*>("footer")->text(),
              QStringLiteral("Wejście do tej opcji zostało zabezpieczone hasłem"));

    WhenModalShown([&](QWidget*) {
        dialog.Input()->insert(QStringLiteral("Łódź1")); // as typed; QTest types ASCII only
        EXPECT_EQ(dialog.Input()->displayText(), QStringLiteral("*****"));
        press(&dialog, "btnOk");
    });
    EXPECT_EQ(dialog.AskPassword(), std::optional<QString>(QStringLiteral("Łódź1")));

    WhenModalShown([&](QWidget*) {
        EXPECT_TRUE(dialog.Input()->text().isEmpty()); // cleared for every question
        QTest::keyClicks(dialog.Input(), QStringLiteral("abc"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.AskPassword(), std::nullopt);
}

} // namespace

namespace {

// Every dialog kind: no control without a name, and the caption's close button, pressed by
// its accessible action, closes it; the details expander opens by its action too.
TEST(AccessibleDialogs, NamedControlsAndTheCloseButtonWorksByItsAction)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(
        CreateMessageDialog(nullptr, QStringLiteral("Informacja"), QStringLiteral("x")));
    dialogs.push_back(CreateYesNoDialog(nullptr, QStringLiteral("Pytanie"), QStringLiteral("x")));
    dialogs.push_back(CreateErrorDialog(nullptr, QStringLiteral("Błąd zapisu"),
                                        QStringLiteral("Dysk pełny"), QStringLiteral("ścieżka")));
    dialogs.push_back(std::make_unique<TTextInputDialog>(nullptr, QStringLiteral("Znacznik"),
                                                         QStringLiteral("Zmiana opisu"),
                                                         QStringLiteral("Opis:"), QString()));
    dialogs.push_back(std::make_unique<TPasswordDialog>(nullptr));
    dialogs.push_back(
        std::make_unique<TFileDialog>(nullptr, QStringLiteral("Otwórz"), TFileDialogMode::Open));
    const QString press = QAccessibleActionInterface::pressAction();
    for (const auto& dialog : dialogs) {
        dialog->show();
        const std::string name = dialog->windowTitle().toStdString();
        EXPECT_EQ(UnnamedControls(dialog.get()), QStringList()) << name;
        if (auto* expander = dialog->findChild<QAbstractButton*>("expander")) {
            auto* task = static_cast<TTaskDialog*>(dialog.get());
            EXPECT_TRUE(DoAccessibleAction(expander, press));
            EXPECT_TRUE(QTest::qWaitFor([&] { return task->DetailsExpanded(); }, 2000));
        }
        auto* close = dialog->findChild<QAbstractButton*>("captionClose");
        if (!close) // the file dialog keeps the desktop's own frame
            continue;
        EXPECT_EQ(close->accessibleName(), QStringLiteral("Zamknij")) << name;
        EXPECT_TRUE(DoAccessibleAction(close, press)) << name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 2000)) << name;
    }
}

TEST(AccessibleTitleBar, NamedButtonsReportTheirAccessiblePress)
{
    TTitleBar bar(nullptr);
    bar.show();
    EXPECT_EQ(UnnamedControls(&bar), QStringList());
    const std::vector<std::pair<const char*, void (TTitleBar::*)()>> buttons = {
        {"AdvShapeButton1", &TTitleBar::AppButtonClicked},
        {"btnMinimize", &TTitleBar::MinimizeClicked},
        {"btnMaximize", &TTitleBar::MaximizeClicked},
        {"btnClose", &TTitleBar::CloseClicked},
    };
    for (const auto& [name, signal] : buttons) {
        QSignalSpy spy(&bar, signal);
        EXPECT_TRUE(DoAccessibleAction(bar.findChild<QAbstractButton*>(name),
                                       QAccessibleActionInterface::pressAction()))
            << name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2000)) << name;
    }
}

} // namespace
