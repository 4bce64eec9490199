// The property sheet of each element kind: its rows with their types and the element's
// values, the write-back of every field in its order, and the rules of the write-back
// (actions by list index, cleared anchors, sizes of at least 1, missing items).
#include "screen/ElementProperties.h"

#include <gtest/gtest.h>

namespace {

QString typeName(TPropertyType type)
{
    switch (type) {
    case TPropertyType::Text:
        return "text";
    case TPropertyType::File:
        return "file";
    case TPropertyType::Integer:
        return "integer";
    case TPropertyType::Boolean:
        return "boolean";
    case TPropertyType::Font:
        return "font";
    case TPropertyType::Values:
        return "values";
    case TPropertyType::List:
        return "list";
    }
    return {};
}

// "category|item|type|value[|filter or choices]" per row.
QStringList rowsOf(const TPropertySheet& sheet)
{
    QStringList rows;
    for (const TPropertyCategory& c : sheet.Categories()) {
        for (const TPropertyItem& i : c.Items) {
            QString value;
            switch (i.Type) {
            case TPropertyType::Integer:
                value = QString::number(i.Value.Integer);
                break;
            case TPropertyType::Boolean:
                value = i.Value.Boolean ? "1" : "0";
                break;
            case TPropertyType::Font:
                value = QString("%1 %2 %3 %4")
                            .arg(i.Value.Font.Name)
                            .arg(i.Value.Font.Size)
                            .arg(i.Value.Font.Color)
                            .arg(FontStyleToText(i.Value.Font.Style));
                break;
            default:
                value = i.Value.Text;
            }
            QString row = c.Caption + '|' + i.Caption + '|' + typeName(i.Type) + '|' + value;
            if (i.Type == TPropertyType::File)
                row += '|' + i.Filter;
            if (i.Type == TPropertyType::Values || i.Type == TPropertyType::List)
                row += '|' + i.Choices.join(',');
            rows << row;
        }
    }
    return rows;
}

// Every field differs from a new element's.
TScreenElement sample(TScreenElementKind kind)
{
    TScreenElement e = NewScreenElement(kind);
    e.Left = -15, e.Top = 40, e.Width = 200, e.Height = 60;
    e.Anchors = {false, true, true, true};
    e.Font = TScreenFont{"Tahoma", 21, 7485192, {true, true, false, false}};
    e.Caption = "Start";
    e.ShowCaption = false;
    e.IconLayout = ilBottomEdge;
    e.PictureFileName = "/ikony/start.png";
    e.Stretch = true, e.Proportional = true, e.Center = true, e.Transparent = true;
    e.DateTimeFormat = "dd-mm-yyyy";
    e.Action = 1;
    e.FileName = "/pokazy/Rejs.scr";
    e.ArtnetUniverse = 3;
    e.ArtnetChannel = 17;
    return e;
}

const QString kActions = "Uruchomienie scenariusza,Edycja scenariusza";
const QString kLayouts = "Ikona z lewej,Ikona na górze,Ikona z prawej,Ikona na dole,"
                         "Ikona z lewej dociągnięte,Ikona z prawej dociągnięte,"
                         "Ikona na górze dociągnięte,Ikona na dole dociągnięte";
const QString kFont = "Tahoma 21 7485192 BoldItalic";
const QStringList kPlaceAndAnchors = {"Pozycja, wymiary|Lewa|integer|-15",
                                      "Pozycja, wymiary|Góra|integer|40",
                                      "Pozycja, wymiary|Szerokość|integer|200",
                                      "Pozycja, wymiary|Wysokość|integer|60",
                                      "Zaczepienie|Lewa|boolean|0",
                                      "Zaczepienie|Góra|boolean|1",
                                      "Zaczepienie|Prawa|boolean|1",
                                      "Zaczepienie|Dół|boolean|1"};
const QStringList kTrigger = {"Uruchamianie przez Art-Net|Univers|integer|3",
                              "Uruchamianie przez Art-Net|Kanał|integer|17"};

struct SheetCase
{
    TScreenElementKind kind;
    QString caption;
    QStringList rows;
};

class KindSheet : public ::testing::TestWithParam<SheetCase>
{
};

TEST_P(KindSheet, RowsTypesAndInitialValues)
{
    const SheetCase& c = GetParam();
    TPropertySheet sheet;
    sheet.AddTextItem("Stare", "Wiersz", "z poprzedniego elementu");
    FillElementProperties(sheet, sample(c.kind));
    EXPECT_EQ(ElementPropertiesCaption(c.kind), c.caption);
    EXPECT_EQ(rowsOf(sheet).join('\n').toStdString(), c.rows.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindSheet,
    ::testing::Values(
        SheetCase{TScreenElementKind::Button, "Przycisk",
                  QStringList{"Naciśnięcie przycisku|Zdarzenie|list|Edycja scenariusza|" + kActions,
                              "Naciśnięcie przycisku|Plik|file|/pokazy/Rejs.scr|*.scr|*.scr",
                              "Wygląd|Napis|text|Start", "Wygląd|Pokaż napis|boolean|0",
                              "Wygląd|Czcionka|font|" + kFont,
                              "Wygląd|Ikonka|file|/ikony/start.png|Pliki graficzne|*.jpg;*.jpeg;"
                              "*.gif;*.bmp;*.png;*.tiff",
                              "Wygląd|Układ|list|Ikona na dole dociągnięte|" + kLayouts} +
                      kPlaceAndAnchors + kTrigger},
        SheetCase{TScreenElementKind::Image, "Grafika",
                  QStringList{"Naciśnięcie przycisku|Zdarzenie|list|Edycja scenariusza|" + kActions,
                              "Naciśnięcie przycisku|Plik|file|/pokazy/Rejs.scr|*.scr|*.scr",
                              "Obrazek|Plik|file|/ikony/start.png|Pliki graficzne|*.jpg;*.jpeg;"
                              "*.gif;*.bmp;*.png;*.ico",
                              "Obrazek|Dopasuj|boolean|1", "Obrazek|Proporcjonalnie|boolean|1",
                              "Obrazek|Centruj|boolean|1", "Obrazek|Przeźroczysty|boolean|1"} +
                      kPlaceAndAnchors + kTrigger},
        SheetCase{TScreenElementKind::Text, "Tekst",
                  QStringList{"Wygląd|Tekst|text|Start", "Wygląd|Czcionka|font|" + kFont} +
                      kPlaceAndAnchors},
        SheetCase{TScreenElementKind::Clock, "Data i godzina",
                  QStringList{"Wygląd|Format|values|dd-mm-yyyy|hh:nn,dd-mm-yyyy,d mmmm yyyy,"
                              "dddd, d mmmm yyyy",
                              "Wygląd|Czcionka|font|" + kFont} +
                      kPlaceAndAnchors}));

TEST(ElementProperties, AnActionOtherThanEditShowsAsRun)
{
    for (int action : {0, 2, -1}) {
        TScreenElement e = NewScreenElement(TScreenElementKind::Image);
        e.Action = action;
        TPropertySheet sheet;
        FillElementProperties(sheet, e);
        EXPECT_EQ(sheet.GetListIndex("Naciśnięcie przycisku", "Zdarzenie"), 0) << action;
    }
}

// The fields each kind's sheet carries; the others must stay as they were.
void copyKindFields(const TScreenElement& from, TScreenElement& to)
{
    to.Left = from.Left, to.Top = from.Top, to.Width = from.Width, to.Height = from.Height;
    to.Anchors = from.Anchors;
    switch (from.Kind) {
    case TScreenElementKind::Button:
        to.Caption = from.Caption, to.ShowCaption = from.ShowCaption, to.Font = from.Font;
        to.PictureFileName = from.PictureFileName, to.IconLayout = from.IconLayout;
        break;
    case TScreenElementKind::Image:
        to.PictureFileName = from.PictureFileName, to.Stretch = from.Stretch;
        to.Proportional = from.Proportional, to.Center = from.Center;
        to.Transparent = from.Transparent;
        break;
    case TScreenElementKind::Text:
        to.Caption = from.Caption, to.Font = from.Font;
        break;
    case TScreenElementKind::Clock:
        to.DateTimeFormat = from.DateTimeFormat, to.Font = from.Font;
        break;
    }
    if (HasAction(from.Kind)) {
        to.Action = from.Action, to.FileName = from.FileName;
        to.ArtnetUniverse = from.ArtnetUniverse, to.ArtnetChannel = from.ArtnetChannel;
    }
}

class KindApply : public ::testing::TestWithParam<TScreenElementKind>
{
};

TEST_P(KindApply, EveryItemIsWrittenToItsFieldAndNothingElse)
{
    const TScreenElement edited = sample(GetParam());
    TPropertySheet sheet;
    FillElementProperties(sheet, edited);

    TScreenElement element = NewScreenElement(GetParam());
    element.Caption = "przed"; // a clock or an image has no caption to change
    TScreenElement expected = element;
    copyKindFields(edited, expected);
    ApplyElementProperties(sheet, element);
    EXPECT_EQ(element, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindApply,
                         ::testing::Values(TScreenElementKind::Button, TScreenElementKind::Image,
                                           TScreenElementKind::Text, TScreenElementKind::Clock));

// The picture is loaded with the caption already written (the notice names the button) and
// before the fields that follow it.
TEST(ElementProperties, ThePictureStepComesAfterTheCaptionAndBeforeTheLaterFields)
{
    TPropertySheet sheet;
    FillElementProperties(sheet, sample(TScreenElementKind::Button));
    TScreenElement button = NewScreenElement(TScreenElementKind::Button);
    QStringList seen;
    ApplyElementProperties(sheet, button, [&](const TScreenElement& e) {
        seen << e.Caption << e.PictureFileName << QString::number(e.IconLayout)
             << QString::number(e.ArtnetChannel) << QString::number(e.Left);
    });
    EXPECT_EQ(seen, QStringList({"Start", "/ikony/start.png", "0", "-1", "-15"}));

    FillElementProperties(sheet, sample(TScreenElementKind::Image));
    TScreenElement image = NewScreenElement(TScreenElementKind::Image);
    seen.clear();
    ApplyElementProperties(sheet, image, [&](const TScreenElement& e) {
        seen << e.FileName << e.PictureFileName << QString::number(e.Stretch);
    });
    EXPECT_EQ(seen, QStringList({"/pokazy/Rejs.scr", "/ikony/start.png", "0"}));

    // Texts and clocks have no picture.
    FillElementProperties(sheet, sample(TScreenElementKind::Text));
    TScreenElement text = NewScreenElement(TScreenElementKind::Text);
    ApplyElementProperties(sheet, text, [&](const TScreenElement&) { seen << "text"; });
    EXPECT_FALSE(seen.contains("text"));
}

TEST(ElementProperties, ChoosingTheEventSetsTheActionByItsIndex)
{
    TScreenElement button = NewScreenElement(TScreenElementKind::Button);
    TPropertySheet sheet;
    FillElementProperties(sheet, button);
    sheet.Item(0, 0).Value.Text = "Edycja scenariusza";
    ApplyElementProperties(sheet, button);
    EXPECT_EQ(button.Action, 1);
    sheet.Item(0, 0).Value.Text = "Uruchomienie scenariusza";
    ApplyElementProperties(sheet, button);
    EXPECT_EQ(button.Action, 0);
}

TEST(ElementProperties, ClearingEveryAnchorLeavesNone)
{
    for (TScreenElementKind kind : {TScreenElementKind::Button, TScreenElementKind::Image,
                                    TScreenElementKind::Text, TScreenElementKind::Clock}) {
        TScreenElement e = NewScreenElement(kind);
        e.Anchors = {true, true, true, true};
        TPropertySheet sheet;
        FillElementProperties(sheet, e);
        for (size_t c = 0; c < sheet.Categories().size(); ++c) {
            if (sheet.Categories()[c].Caption != "Zaczepienie")
                continue;
            for (size_t i = 0; i < sheet.Categories()[c].Items.size(); ++i)
                sheet.Item(int(c), int(i)).Value.Boolean = false;
        }
        ApplyElementProperties(sheet, e);
        EXPECT_EQ(e.Anchors, (TScreenAnchors{false, false, false, false}))
            << ScreenElementKindName(kind);
    }
}

struct SizeCase
{
    int32_t left, top, width, height;
    int32_t expectedWidth, expectedHeight;
};

class SizeRule : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(SizeRule, WidthAndHeightAreAtLeastOneAndThePositionIsAnyInteger)
{
    const SizeCase c = GetParam();
    TPropertySheet sheet;
    sheet.AddIntegerItem("Pozycja, wymiary", "Lewa", c.left);
    sheet.AddIntegerItem("Pozycja, wymiary", "Góra", c.top);
    sheet.AddIntegerItem("Pozycja, wymiary", "Szerokość", c.width);
    sheet.AddIntegerItem("Pozycja, wymiary", "Wysokość", c.height);
    TScreenElement e = NewScreenElement(TScreenElementKind::Text);
    ApplyElementProperties(sheet, e);
    EXPECT_EQ(e.Left, c.left);
    EXPECT_EQ(e.Top, c.top);
    EXPECT_EQ(e.Width, c.expectedWidth);
    EXPECT_EQ(e.Height, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SizeRule,
    ::testing::Values(SizeCase{0, 0, 0, 0, 1, 1}, SizeCase{-30, -2000, -5, 1, 1, 1},
                      SizeCase{5000, 7, 1, -1, 1, 1}, SizeCase{10, 20, 111, 55, 111, 55},
                      SizeCase{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, 1, INT32_MAX}));

// A sheet that lacks items: texts empty, numbers 0 (sizes 1), flags off, an empty font, and
// a missing list leaves its field.
TEST(ElementProperties, ASheetMissingItemsGivesTheDefaults)
{
    TScreenElement button = sample(TScreenElementKind::Button);
    TPropertySheet empty;
    ApplyElementProperties(empty, button);

    TScreenElement expected = sample(TScreenElementKind::Button);
    expected.Left = 0, expected.Top = 0, expected.Width = 1, expected.Height = 1;
    expected.FileName.clear();
    expected.Caption.clear();
    expected.ShowCaption = false;
    expected.Font = TScreenFont{};
    expected.PictureFileName.clear();
    expected.Anchors = {false, false, false, false};
    expected.ArtnetUniverse = 0, expected.ArtnetChannel = 0;
    // Action and IconLayout come from lists: kept.
    EXPECT_EQ(button, expected);
}

} // namespace
