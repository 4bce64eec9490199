// The property editor window driven through its real editors, offscreen: a button's values
// changed and taken with "Ok", "Anuluj" changing nothing, the file and font rows with their
// dialogs replaced, an unreadable icon reported while the rest applies, a clock's format,
// collapsing a category, the wheel over unfocused fields, and the window's placement kept
// over the settings backend. Also the picture report and the font conversion behind them.
#include "screen/RecordingPresenter.h"
#include "support/QtTestApp.h"
#include "ui/MemoryBackend.h"

#include "core/MemRegistry.h"
#include "screen/gui/ElementPropertyDialogs.h"
#include "screen/gui/PropertyChoosers.h"
#include "screen/gui/PropertyEditorWnd.h"
#include "screen/gui/PropertyGrid.h"
#include "screen/gui/ScreenElementStyle.h"
#include "screen/gui/ScreenPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

template <class T> T* editorNamed(QWidget* window, const QString& accessibleName)
{
    for (T* widget : window->findChildren<T*>()) {
        if (widget->accessibleName() == accessibleName)
            return widget;
    }
    ADD_FAILURE() << "no editor " << accessibleName.toStdString();
    return nullptr;
}

QLabel* captionOf(QWidget* editor)
{
    for (QLabel* label : editor->window()->findChildren<QLabel*>()) {
        if (label->buddy() == editor)
            return label;
    }
    return nullptr;
}

// Scrolls the widget into the window's view, as the operator would, and clicks it.
void clickCentre(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(parent))
            scroll->ensureWidgetVisible(widget);
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void chooseIndex(QComboBox* combo, int index)
{
    combo->setFocus();
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

class PropertyEditorTest : public ::testing::Test
{
protected:
    // Runs act on the shown editor, then opens the element's dialog; a dialog the action
    // left open is cancelled.
    bool edit(TScreenElement& element, std::function<void(QWidget*)> act)
    {
        WhenModalShown([act](QWidget* window) {
            act(window);
            if (window->isVisible())
                static_cast<QDialog*>(window)->reject();
        });
        return EditElementProperties(m_editor, element, nullptr);
    }

    static TScreenElement button()
    {
        TScreenElement e = NewScreenElement(TScreenElementKind::Button);
        e.Left = 40, e.Top = 30;
        e.Caption = "Przycisk";
        e.ArtnetUniverse = 0, e.ArtnetChannel = 0;
        return e;
    }

    TRecordingPresenter m_presenter;
    std::shared_ptr<TMemoryBackend> m_backend = std::make_shared<TMemoryBackend>();
    TMemRegistry m_store{"Software\\Brevon\\Kinetra", m_backend};
    TwndPropertyEditor m_editor{&m_store};
};

TEST_F(PropertyEditorTest, ButtonValuesChangedInTheRealEditorsAreTakenWithOk)
{
    TScreenElement element = button();
    QString title;
    QStringList names;
    bool boldBefore = true, boldAfter = false;
    const bool ok = edit(element, [&](QWidget* window) {
        title = window->windowTitle();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->accessibleName().contains(": ") && !w->accessibleName().startsWith("Wybierz"))
                names << w->accessibleName();
        }
        auto* caption = editorNamed<QLineEdit>(window, "Wygląd: Napis");
        boldBefore = captionOf(caption)->font().bold();
        typeInto(caption, "Kasa 2");
        boldAfter = captionOf(caption)->font().bold();
        clickCentre(editorNamed<QCheckBox>(window, "Wygląd: Pokaż napis"));
        clickCentre(editorNamed<QCheckBox>(window, "Zaczepienie: Prawa"));
        chooseIndex(editorNamed<QComboBox>(window, "Naciśnięcie przycisku: Zdarzenie"), 1);
        chooseIndex(editorNamed<QComboBox>(window, "Wygląd: Układ"), 2);
        typeInto(editorNamed<QLineEdit>(window, "Naciśnięcie przycisku: Plik"), "/pokazy/a.scr");
        auto* universe = editorNamed<QSpinBox>(window, "Uruchamianie przez Art-Net: Univers");
        universe->selectAll();
        QTest::keyClicks(universe, "4");
        // Typed but not confirmed, and "Ok" pressed without the focus leaving the field (as
        // a screen reader's press does): the typed value is taken over.
        auto* width = editorNamed<QSpinBox>(window, "Pozycja, wymiary: Szerokość");
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, "250");
        window->findChild<QPushButton*>("btOk")->click();
    });

    ASSERT_TRUE(ok);
    EXPECT_EQ(title, "Przycisk");
    EXPECT_EQ(names, QStringList({"Naciśnięcie przycisku: Zdarzenie", "Naciśnięcie przycisku: Plik",
                                  "Wygląd: Napis", "Wygląd: Pokaż napis", "Wygląd: Czcionka",
                                  "Wygląd: Czcionka: kolor", "Wygląd: Ikonka", "Wygląd: Układ",
                                  "Pozycja, wymiary: Lewa", "Pozycja, wymiary: Góra",
                                  "Pozycja, wymiary: Szerokość", "Pozycja, wymiary: Wysokość",
                                  "Zaczepienie: Lewa", "Zaczepienie: Góra", "Zaczepienie: Prawa",
                                  "Zaczepienie: Dół", "Uruchamianie przez Art-Net: Univers",
                                  "Uruchamianie przez Art-Net: Kanał"}));
    EXPECT_FALSE(boldBefore);
    EXPECT_TRUE(boldAfter);

    TScreenElement expected = button();
    expected.Caption = "Kasa 2";
    expected.ShowCaption = false;
    expected.Anchors.Right = true;
    expected.Action = 1;
    expected.IconLayout = ilRight;
    expected.FileName = "/pokazy/a.scr";
    expected.ArtnetUniverse = 4;
    expected.Width = 250;
    EXPECT_EQ(element, expected);
    EXPECT_TRUE(m_presenter.calls.isEmpty()) << m_presenter.calls.join('\n').toStdString();
}

TEST_F(PropertyEditorTest, CancelChangesNothing)
{
    TScreenElement element = button();
    const bool ok = edit(element, [](QWidget* window) {
        typeInto(editorNamed<QLineEdit>(window, "Wygląd: Napis"), "Inny");
        clickCentre(editorNamed<QCheckBox>(window, "Zaczepienie: Lewa"));
        clickCentre(window->findChild<QPushButton*>("btCancel"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(element, button());
}

TEST_F(PropertyEditorTest, FileAndFontRowsOpenTheirDialogsAndAnUnreadableIconIsReported)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath("zepsuta.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("to nie jest obrazek");
    file.close();

    QStringList asked;
    TPropertyChoosers choosers;
    choosers.ChooseFile = [&](QWidget*, const QString& title, const QString& current,
                              const QString& filter) -> std::optional<QString> {
        asked << title + '|' + current + '|' + filter;
        return broken;
    };
    choosers.ChooseFont = [&](QWidget*, const TScreenFont& current) -> std::optional<TScreenFont> {
        asked << "font|" + current.Name;
        return TScreenFont{"Tahoma", 21, current.Color, {true, true}};
    };
    choosers.ChooseColor = [&](QWidget*, int32_t) -> std::optional<int32_t> { return 7485192; };
    m_editor.SetChoosers(choosers);

    TScreenElement element = button();
    element.PictureFileName = "/stara/ikona.png";
    const bool ok = edit(element, [](QWidget* window) {
        typeInto(editorNamed<QLineEdit>(window, "Wygląd: Napis"), "Start");
        clickCentre(editorNamed<QToolButton>(window, "Wybierz plik: Ikonka"));
        clickCentre(editorNamed<QPushButton>(window, "Wygląd: Czcionka"));
        clickCentre(editorNamed<QToolButton>(window, "Wygląd: Czcionka: kolor"));
        auto* top = editorNamed<QSpinBox>(window, "Pozycja, wymiary: Góra");
        top->setFocus();
        top->selectAll();
        QTest::keyClicks(top, "-20");
        QTest::keyClick(top, Qt::Key_Return); // confirms the field and presses "Ok"
    });

    ASSERT_TRUE(ok);
    EXPECT_EQ(asked, QStringList({"Ikonka|/stara/ikona.png|Pliki graficzne (*.jpg *.jpeg *.gif "
                                  "*.bmp *.png *.tiff)",
                                  "font|DejaVu Sans"}));
    EXPECT_EQ(element.PictureFileName, broken);
    EXPECT_EQ(element.Font, (TScreenFont{"Tahoma", 21, 7485192, {true, true}}));
    EXPECT_EQ(element.Caption, "Start");
    EXPECT_EQ(element.Top, -20);
    EXPECT_EQ(m_presenter.calls,
              QStringList({"notice|Przycisk Start|Błąd wczytywania pliku ikonki"}));
}

TEST_F(PropertyEditorTest, TheReusedWindowShowsAClockWithItsFormatSuggestions)
{
    TScreenElement first = button();
    edit(first, [](QWidget*) {});

    TScreenElement clock = NewScreenElement(TScreenElementKind::Clock);
    QString title;
    QStringList suggestions;
    int buttonRows = -1;
    const bool ok = edit(clock, [&](QWidget* window) {
        title = window->windowTitle();
        buttonRows = 0;
        for (QWidget* w : window->findChildren<QWidget*>())
            buttonRows += w->accessibleName() == "Wygląd: Napis";
        auto* format = editorNamed<QComboBox>(window, "Wygląd: Format");
        for (int i = 0; i < format->count(); ++i)
            suggestions << format->itemText(i);
        EXPECT_TRUE(format->isEditable());
        format->lineEdit()->selectAll();
        QTest::keyClicks(format->lineEdit(), "hh:nn:ss");
        clickCentre(m_editor.findChild<QPushButton*>("btOk"));
    });

    ASSERT_TRUE(ok);
    EXPECT_EQ(title, "Data i godzina");
    EXPECT_EQ(buttonRows, 0);
    EXPECT_EQ(suggestions,
              QStringList({"hh:nn", "dd-mm-yyyy", "d mmmm yyyy", "dddd, d mmmm yyyy"}));
    EXPECT_EQ(clock.DateTimeFormat, "hh:nn:ss");
}

TEST_F(PropertyEditorTest, ACategoryHeaderClosesAndOpensItsRows)
{
    TScreenElement element = button();
    edit(element, [this](QWidget* window) {
        QToolButton* header = m_editor.Grid()->Header(2);
        EXPECT_EQ(header->text(), "Pozycja, wymiary");
        auto* left = editorNamed<QSpinBox>(window, "Pozycja, wymiary: Lewa");
        EXPECT_TRUE(left->isVisible());
        EXPECT_EQ(left->parentWidget()->height(), TPropertyGrid::kRowHeight);
        clickCentre(header);
        EXPECT_FALSE(left->isVisible());
        clickCentre(header);
        EXPECT_TRUE(left->isVisible());
    });
}

void turnWheel(QWidget* widget)
{
    QWheelEvent wheel(QPointF(widget->rect().center()),
                      QPointF(widget->mapToGlobal(widget->rect().center())), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST_F(PropertyEditorTest, TheWheelChangesOnlyTheFieldThatHasTheFocus)
{
    TScreenElement element = button();
    edit(element, [](QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* left = editorNamed<QSpinBox>(window, "Pozycja, wymiary: Lewa");
        auto* layout = editorNamed<QComboBox>(window, "Wygląd: Układ");
        editorNamed<QLineEdit>(window, "Wygląd: Napis")->setFocus();
        ASSERT_FALSE(left->hasFocus());
        turnWheel(left);
        turnWheel(layout);
        EXPECT_EQ(left->value(), 40);
        EXPECT_EQ(layout->currentIndex(), 0);
        left->setFocus();
        ASSERT_TRUE(left->hasFocus());
        turnWheel(left);
        EXPECT_EQ(left->value(), 41);
    });
}

TEST(UnreadablePicture, OnlyAFileThatExistsAndCannotBeDecodedIsReported)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath("zepsuty.png"), good = folder.filePath("dobry.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a, ale nie");
    file.close();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(good));

    struct Case
    {
        TScreenElementKind kind;
        QString file;
        QString expected; // "" for no notice
    } cases[] = {
        {TScreenElementKind::Button, broken, "notice|Przycisk Kasa|Błąd wczytywania pliku ikonki"},
        {TScreenElementKind::Image, broken, "notice|Grafika|Błąd wczytywania pliku obrazka"},
        {TScreenElementKind::Button, good, ""},
        {TScreenElementKind::Image, folder.filePath("brak.png"), ""},
        {TScreenElementKind::Button, "", ""},
        {TScreenElementKind::Text, broken, ""},
    };
    for (const Case& c : cases) {
        TRecordingPresenter presenter;
        TScreenElement element = NewScreenElement(c.kind);
        element.Caption = "Kasa";
        element.PictureFileName = c.file;
        ReportUnreadablePicture(element);
        EXPECT_EQ(presenter.calls, c.expected.isEmpty() ? QStringList() : QStringList{c.expected})
            << ScreenElementKindName(c.kind) << ' ' << c.file.toStdString();
    }
}

TEST(ScreenFontConversion, AChosenFontKeepsItsFaceSizeStyleAndTheColourGiven)
{
    const TScreenFont font{"DejaVu Serif", 21, 7485192, {true, true, true, false}};
    EXPECT_EQ(ScreenFontFrom(ScreenFont(font), font.Color), font);
    QFont pixels("DejaVu Sans");
    pixels.setPixelSize(48);
    pixels.setStrikeOut(true);
    const TScreenFont converted = ScreenFontFrom(pixels, clWindowText);
    EXPECT_GT(converted.Size, 0);
    EXPECT_TRUE(converted.Style.StrikeOut);
    EXPECT_EQ(converted.Color, clWindowText);
    for (QColor color : {QColor(255, 0, 0), QColor(8, 56, 114), QColor(0, 0, 0)})
        EXPECT_EQ(ScreenColor(ScreenColorNumber(color)), color);
}

// OK on the font dialog as it opened gives back the font it was opened on: a plain face is
// not turned into its oblique one.
TEST(FontChooser, OkOnTheUntouchedDialogKeepsTheFont)
{
    const TPropertyChoosers choosers = TPropertyChoosers::Standard();
    const TFontStyles styles[] = {{},
                                  {true, false, false, false},
                                  {false, true, false, false},
                                  {true, true, false, false},
                                  {false, false, true, false}};
    for (const TFontStyles& style : styles) {
        const TScreenFont font{"DejaVu Sans", 10, 255, style};
        WhenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        const std::optional<TScreenFont> chosen = choosers.ChooseFont(nullptr, font);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_TRUE(*chosen == font) << FontStyleToText(style).toStdString() << " became "
                                     << FontStyleToText(chosen->Style).toStdString();
    }
}

TEST_F(PropertyEditorTest, PlacementIsKeptBetweenRunsOverTheSameBackend)
{
    const QRect placement(60, 50, 380, 420);
    {
        TMemRegistry store("Software\\Brevon\\Kinetra", m_backend);
        TwndPropertyEditor first(&store);
        TScreenElement element = button();
        WhenModalShown([&](QWidget* window) {
            window->move(placement.topLeft());
            window->resize(placement.size());
            clickCentre(window->findChild<QPushButton*>("btCancel"));
        });
        EditElementProperties(first, element, nullptr);
        ASSERT_TRUE(store.Save());
    }
    TMemRegistry store("Software\\Brevon\\Kinetra", m_backend);
    TwndPropertyEditor second(&store);
    EXPECT_EQ(QRect(second.pos(), second.size()), placement);
}

} // namespace
