// The property editor's content: categories on first use, items in order, lookups by caption
// and type without regard to case, the values of missing items, modified marks, and the file
// dialog filters in Qt's form.
#include "screen/PropertySheet.h"
#include "screen/FileDialogFilter.h"

#include <gtest/gtest.h>

namespace {

QStringList layoutOf(const TPropertySheet& sheet)
{
    QStringList rows;
    for (const TPropertyCategory& c : sheet.Categories()) {
        for (const TPropertyItem& i : c.Items)
            rows << c.Caption + '|' + i.Caption;
    }
    return rows;
}

TEST(PropertySheet, CategoriesComeInOrderOfFirstUseAndItemsInOrderAdded)
{
    TPropertySheet sheet;
    sheet.AddTextItem("Wygląd", "Napis", "Start");
    sheet.AddIntegerItem("Pozycja, wymiary", "Lewa", 10);
    sheet.AddBooleanItem("WYGLĄD", "Pokaż napis", true); // the same category
    sheet.AddIntegerItem("Pozycja, wymiary", "Góra", 20);

    EXPECT_EQ(layoutOf(sheet), QStringList({"Wygląd|Napis", "Wygląd|Pokaż napis",
                                            "Pozycja, wymiary|Lewa", "Pozycja, wymiary|Góra"}));
    sheet.ClearItems();
    EXPECT_TRUE(sheet.Categories().empty());
    EXPECT_EQ(sheet.GetIntegerItem("Pozycja, wymiary", "Lewa"), 0);
}

TEST(PropertySheet, LookupIgnoresCaseAndTakesTheFirstItemOfThatCaptionAndType)
{
    TPropertySheet sheet;
    sheet.AddTextItem("Obrazek", "Plik", "tekst");
    sheet.AddFileItem("Obrazek", "Plik", "/a/pierwszy.png", "*.png|*.png");
    sheet.AddFileItem("Obrazek", "Plik", "/a/drugi.png", "*.png|*.png");
    sheet.AddIntegerItem("Zaczepienie", "Lewa", 7);
    sheet.AddBooleanItem("Zaczepienie", "Lewa", true);
    sheet.AddFontItem("Wygląd", "Czcionka", TScreenFont{"Tahoma", 21, 7485192, {true, true}});
    sheet.AddValuesItem("Wygląd", "Format", "dd-mm-yyyy", {"hh:nn", "dd-mm-yyyy"});
    sheet.AddListItem("Wygląd", "Układ", "Ikona na dole", {"Ikona z lewej", "Ikona na dole"});

    EXPECT_EQ(sheet.GetTextItem("obrazek", "PLIK"), "tekst");
    EXPECT_EQ(sheet.GetFileItem("OBRAZEK", "plik"), "/a/pierwszy.png");
    EXPECT_EQ(sheet.GetIntegerItem("zaczepienie", "lewa"), 7);
    EXPECT_TRUE(sheet.GetBooleanItem("ZACZEPIENIE", "LEWA"));
    EXPECT_EQ(sheet.GetFontItem("wygląd", "czcionka"),
              (TScreenFont{"Tahoma", 21, 7485192, {true, true}}));
    EXPECT_EQ(sheet.GetValuesItem("Wygląd", "format"), "dd-mm-yyyy");
    EXPECT_EQ(sheet.GetListIndex("Wygląd", "układ"), 1);
    // An item of that caption but of another type is not the one asked for.
    EXPECT_EQ(sheet.GetValuesItem("Obrazek", "Plik"), QString());
    EXPECT_EQ(sheet.GetListIndex("Zaczepienie", "Lewa"), -1);
}

TEST(PropertySheet, MissingItemsReadAsEmptyZeroOrFalse)
{
    TPropertySheet sheet;
    sheet.AddTextItem("Wygląd", "Napis", "Start");

    EXPECT_EQ(sheet.GetTextItem("Wygląd", "Tekst"), QString());
    EXPECT_EQ(sheet.GetTextItem("Inne", "Napis"), QString());
    EXPECT_EQ(sheet.GetFileItem("Wygląd", "Ikonka"), QString());
    EXPECT_EQ(sheet.GetIntegerItem("Wygląd", "Napis"), 0);
    EXPECT_FALSE(sheet.GetBooleanItem("Wygląd", "Napis"));
    EXPECT_EQ(sheet.GetFontItem("Wygląd", "Czcionka"), TScreenFont{});
    EXPECT_EQ(sheet.GetValuesItem("Wygląd", "Format"), QString());
    EXPECT_EQ(sheet.GetListIndex("Wygląd", "Układ"), -1);
}

TEST(PropertySheet, AListTextOutsideItsChoicesHasNoIndex)
{
    TPropertySheet sheet;
    sheet.AddListItem("Naciśnięcie przycisku", "Zdarzenie", "Coś innego",
                      {"Uruchomienie scenariusza", "Edycja scenariusza"});
    EXPECT_EQ(sheet.GetListIndex("Naciśnięcie przycisku", "Zdarzenie"), -1);
}

TEST(PropertySheet, AnItemIsModifiedWhileItsValueDiffersFromTheOneAdded)
{
    TPropertySheet sheet;
    sheet.AddIntegerItem("Pozycja, wymiary", "Lewa", 10);
    TPropertyItem& left = sheet.Item(0, 0);
    EXPECT_FALSE(left.Modified());
    left.Value.Integer = 11;
    EXPECT_TRUE(left.Modified());
    EXPECT_EQ(sheet.GetIntegerItem("Pozycja, wymiary", "Lewa"), 11);
    left.Value.Integer = 10;
    EXPECT_FALSE(left.Modified());
}

struct FilterCase
{
    const char* filter;
    const char* expected;
};

class QtFilter : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(QtFilter, PairsBecomeQtFilters)
{
    EXPECT_EQ(QtFileDialogFilter(QString::fromUtf8(GetParam().filter)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QtFilter,
    ::testing::Values(FilterCase{"*.scr|*.scr", "*.scr (*.scr)"},
                      FilterCase{"Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff",
                                 "Pliki graficzne (*.jpg *.jpeg *.gif *.bmp *.png *.tiff)"},
                      FilterCase{"Scenariusze|*.scr|Wszystkie|*.*",
                                 "Scenariusze (*.scr);;Wszystkie (*.*)"},
                      FilterCase{"Obrazy| *.png ; ;*.ico", "Obrazy (*.png *.ico)"},
                      FilterCase{"|*.png", "*.png (*.png)"}, FilterCase{"Bez wzorca", ""},
                      FilterCase{"Pusty|", ""}, FilterCase{"", ""}));

} // namespace
