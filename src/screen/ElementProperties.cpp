#include "screen/ElementProperties.h"

#include <algorithm>

namespace {

const QString kPress = QStringLiteral("Naciśnięcie przycisku");
const QString kLook = QStringLiteral("Wygląd");
const QString kPicture = QStringLiteral("Obrazek");
const QString kPlace = QStringLiteral("Pozycja, wymiary");
const QString kAnchor = QStringLiteral("Zaczepienie");
const QString kArtNet = QStringLiteral("Uruchamianie przez Art-Net");

const QString kEvent = QStringLiteral("Zdarzenie");
const QString kFile = QStringLiteral("Plik");
const QString kFont = QStringLiteral("Czcionka");
const QString kLeft = QStringLiteral("Lewa");
const QString kTop = QStringLiteral("Góra");
const QString kRight = QStringLiteral("Prawa");
const QString kBottom = QStringLiteral("Dół");
const QString kWidth = QStringLiteral("Szerokość");
const QString kHeight = QStringLiteral("Wysokość");
const QString kUniverse = QStringLiteral("Univers");
const QString kChannel = QStringLiteral("Kanał");

const QString kScenarioFilter = QStringLiteral("*.scr|*.scr");
const QString kIconFilter = QStringLiteral("Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
const QString kPictureFilter =
    QStringLiteral("Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico");

void addPosition(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddIntegerItem(kPlace, kLeft, e.Left);
    sheet.AddIntegerItem(kPlace, kTop, e.Top);
    sheet.AddIntegerItem(kPlace, kWidth, e.Width);
    sheet.AddIntegerItem(kPlace, kHeight, e.Height);
}

void addAnchors(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddBooleanItem(kAnchor, kLeft, e.Anchors.Left);
    sheet.AddBooleanItem(kAnchor, kTop, e.Anchors.Top);
    sheet.AddBooleanItem(kAnchor, kRight, e.Anchors.Right);
    sheet.AddBooleanItem(kAnchor, kBottom, e.Anchors.Bottom);
}

void addPress(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddListItem(kPress, kEvent, ActionTexts()[e.Action == 1 ? 1 : 0], ActionTexts());
    sheet.AddFileItem(kPress, kFile, e.FileName, kScenarioFilter);
}

void addTrigger(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddIntegerItem(kArtNet, kUniverse, e.ArtnetUniverse);
    sheet.AddIntegerItem(kArtNet, kChannel, e.ArtnetChannel);
}

void applyPosition(const TPropertySheet& sheet, TScreenElement& e)
{
    e.Left = sheet.GetIntegerItem(kPlace, kLeft);
    e.Top = sheet.GetIntegerItem(kPlace, kTop);
    e.Width = std::max(1, sheet.GetIntegerItem(kPlace, kWidth));
    e.Height = std::max(1, sheet.GetIntegerItem(kPlace, kHeight));
}

void applyAnchors(const TPropertySheet& sheet, TScreenElement& e)
{
    e.Anchors = TScreenAnchors{false, false, false, false};
    e.Anchors.Left = sheet.GetBooleanItem(kAnchor, kLeft);
    e.Anchors.Top = sheet.GetBooleanItem(kAnchor, kTop);
    e.Anchors.Right = sheet.GetBooleanItem(kAnchor, kRight);
    e.Anchors.Bottom = sheet.GetBooleanItem(kAnchor, kBottom);
}

void applyPress(const TPropertySheet& sheet, TScreenElement& e)
{
    const int action = sheet.GetListIndex(kPress, kEvent);
    if (action >= 0)
        e.Action = action;
    e.FileName = sheet.GetFileItem(kPress, kFile);
}

void applyTrigger(const TPropertySheet& sheet, TScreenElement& e)
{
    e.ArtnetUniverse = sheet.GetIntegerItem(kArtNet, kUniverse);
    e.ArtnetChannel = sheet.GetIntegerItem(kArtNet, kChannel);
}

void pictureStored(const TPictureStep& step, const TScreenElement& e)
{
    if (step)
        step(e);
}

} // namespace

QString ElementPropertiesCaption(TScreenElementKind kind)
{
    switch (kind) {
    case TScreenElementKind::Button:
        return QStringLiteral("Przycisk");
    case TScreenElementKind::Image:
        return QStringLiteral("Grafika");
    case TScreenElementKind::Text:
        return QStringLiteral("Tekst");
    case TScreenElementKind::Clock:
        return QStringLiteral("Data i godzina");
    }
    return {};
}

const QStringList& IconLayoutTexts()
{
    static const QStringList texts = {
        QStringLiteral("Ikona z lewej"),
        QStringLiteral("Ikona na górze"),
        QStringLiteral("Ikona z prawej"),
        QStringLiteral("Ikona na dole"),
        QStringLiteral("Ikona z lewej dociągnięte"),
        QStringLiteral("Ikona z prawej dociągnięte"),
        QStringLiteral("Ikona na górze dociągnięte"),
        QStringLiteral("Ikona na dole dociągnięte"),
    };
    return texts;
}

const QStringList& ActionTexts()
{
    static const QStringList texts = {QStringLiteral("Uruchomienie scenariusza"),
                                      QStringLiteral("Edycja scenariusza")};
    return texts;
}

const QStringList& ClockFormatSuggestions()
{
    static const QStringList formats = {QStringLiteral("hh:nn"), QStringLiteral("dd-mm-yyyy"),
                                        QStringLiteral("d mmmm yyyy"),
                                        QStringLiteral("dddd, d mmmm yyyy")};
    return formats;
}

void FillElementProperties(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.ClearItems();
    switch (e.Kind) {
    case TScreenElementKind::Button: {
        addPress(sheet, e);
        sheet.AddTextItem(kLook, QStringLiteral("Napis"), e.Caption);
        sheet.AddBooleanItem(kLook, QStringLiteral("Pokaż napis"), e.ShowCaption);
        sheet.AddFontItem(kLook, kFont, e.Font);
        sheet.AddFileItem(kLook, QStringLiteral("Ikonka"), e.PictureFileName, kIconFilter);
        const int layout = e.IconLayout >= 0 && e.IconLayout < ilCount ? e.IconLayout : ilLeft;
        sheet.AddListItem(kLook, QStringLiteral("Układ"), IconLayoutTexts()[layout],
                          IconLayoutTexts());
        break;
    }
    case TScreenElementKind::Image:
        addPress(sheet, e);
        sheet.AddFileItem(kPicture, kFile, e.PictureFileName, kPictureFilter);
        sheet.AddBooleanItem(kPicture, QStringLiteral("Dopasuj"), e.Stretch);
        sheet.AddBooleanItem(kPicture, QStringLiteral("Proporcjonalnie"), e.Proportional);
        sheet.AddBooleanItem(kPicture, QStringLiteral("Centruj"), e.Center);
        sheet.AddBooleanItem(kPicture, QStringLiteral("Przeźroczysty"), e.Transparent);
        break;
    case TScreenElementKind::Text:
        sheet.AddTextItem(kLook, QStringLiteral("Tekst"), e.Caption);
        sheet.AddFontItem(kLook, kFont, e.Font);
        break;
    case TScreenElementKind::Clock:
        sheet.AddValuesItem(kLook, QStringLiteral("Format"), e.DateTimeFormat,
                            ClockFormatSuggestions());
        sheet.AddFontItem(kLook, kFont, e.Font);
        break;
    }
    addPosition(sheet, e);
    addAnchors(sheet, e);
    if (HasAction(e.Kind))
        addTrigger(sheet, e);
}

void ApplyElementProperties(const TPropertySheet& sheet, TScreenElement& e,
                            const TPictureStep& pictureStep)
{
    applyPosition(sheet, e);
    switch (e.Kind) {
    case TScreenElementKind::Button: {
        applyPress(sheet, e);
        e.Caption = sheet.GetTextItem(kLook, QStringLiteral("Napis"));
        e.ShowCaption = sheet.GetBooleanItem(kLook, QStringLiteral("Pokaż napis"));
        e.Font = sheet.GetFontItem(kLook, kFont);
        e.PictureFileName = sheet.GetFileItem(kLook, QStringLiteral("Ikonka"));
        pictureStored(pictureStep, e);
        const int layout = sheet.GetListIndex(kLook, QStringLiteral("Układ"));
        if (layout >= 0)
            e.IconLayout = layout;
        break;
    }
    case TScreenElementKind::Image:
        applyPress(sheet, e);
        e.PictureFileName = sheet.GetFileItem(kPicture, kFile);
        pictureStored(pictureStep, e);
        e.Stretch = sheet.GetBooleanItem(kPicture, QStringLiteral("Dopasuj"));
        e.Proportional = sheet.GetBooleanItem(kPicture, QStringLiteral("Proporcjonalnie"));
        e.Center = sheet.GetBooleanItem(kPicture, QStringLiteral("Centruj"));
        e.Transparent = sheet.GetBooleanItem(kPicture, QStringLiteral("Przeźroczysty"));
        break;
    case TScreenElementKind::Text:
        e.Caption = sheet.GetTextItem(kLook, QStringLiteral("Tekst"));
        e.Font = sheet.GetFontItem(kLook, kFont);
        break;
    case TScreenElementKind::Clock:
        e.DateTimeFormat = sheet.GetValuesItem(kLook, QStringLiteral("Format"));
        e.Font = sheet.GetFontItem(kLook, kFont);
        break;
    }
    applyAnchors(sheet, e);
    if (HasAction(e.Kind))
        applyTrigger(sheet, e);
}
