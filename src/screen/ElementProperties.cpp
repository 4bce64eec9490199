#include "screen/ElementProperties.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const char* const kPress = QT_TRANSLATE_NOOP("ElementProperties", "Naciśnięcie przycisku");
const char* const kLook = QT_TRANSLATE_NOOP("ElementProperties", "Wygląd");
const char* const kPicture = QT_TRANSLATE_NOOP("ElementProperties", "Obrazek");
const char* const kPlace = QT_TRANSLATE_NOOP("ElementProperties", "Pozycja, wymiary");
const char* const kAnchor = QT_TRANSLATE_NOOP("ElementProperties", "Zaczepienie");
const char* const kArtNet = QT_TRANSLATE_NOOP("ElementProperties", "Uruchamianie przez Art-Net");

const char* const kEvent = QT_TRANSLATE_NOOP("ElementProperties", "Zdarzenie");
const char* const kFile = QT_TRANSLATE_NOOP("ElementProperties", "Plik");
const char* const kFont = QT_TRANSLATE_NOOP("ElementProperties", "Czcionka");
const char* const kLeft = QT_TRANSLATE_NOOP("ElementProperties", "Lewa");
const char* const kTop = QT_TRANSLATE_NOOP("ElementProperties", "Góra");
const char* const kRight = QT_TRANSLATE_NOOP("ElementProperties", "Prawa");
const char* const kBottom = QT_TRANSLATE_NOOP("ElementProperties", "Dół");
const char* const kWidth = QT_TRANSLATE_NOOP("ElementProperties", "Szerokość");
const char* const kHeight = QT_TRANSLATE_NOOP("ElementProperties", "Wysokość");
const char* const kUniverse = QT_TRANSLATE_NOOP("ElementProperties", "Univers");
const char* const kChannel = QT_TRANSLATE_NOOP("ElementProperties", "Kanał");
const char* const kCaption = QT_TRANSLATE_NOOP("ElementProperties", "Napis");
const char* const kShowCaption = QT_TRANSLATE_NOOP("ElementProperties", "Pokaż napis");
const char* const kIcon = QT_TRANSLATE_NOOP("ElementProperties", "Ikonka");
const char* const kLayout = QT_TRANSLATE_NOOP("ElementProperties", "Układ");
const char* const kStretch = QT_TRANSLATE_NOOP("ElementProperties", "Dopasuj");
const char* const kProportional = QT_TRANSLATE_NOOP("ElementProperties", "Proporcjonalnie");
const char* const kCenter = QT_TRANSLATE_NOOP("ElementProperties", "Centruj");
const char* const kTransparent = QT_TRANSLATE_NOOP("ElementProperties", "Przeźroczysty");
const char* const kText = QT_TRANSLATE_NOOP("ElementProperties", "Tekst");
const char* const kFormat = QT_TRANSLATE_NOOP("ElementProperties", "Format");

const QString kScenarioFilter = QStringLiteral("*.scr|*.scr");
const char* const kIconFilter =
    QT_TRANSLATE_NOOP("ElementProperties", "Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("ElementProperties", "Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico");

// The item and group names above as the operator reads them.
QString shown(const char* name)
{
    return QCoreApplication::translate("ElementProperties", name);
}

void addPosition(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddIntegerItem(shown(kPlace), shown(kLeft), e.Left);
    sheet.AddIntegerItem(shown(kPlace), shown(kTop), e.Top);
    sheet.AddIntegerItem(shown(kPlace), shown(kWidth), e.Width);
    sheet.AddIntegerItem(shown(kPlace), shown(kHeight), e.Height);
}

void addAnchors(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddBooleanItem(shown(kAnchor), shown(kLeft), e.Anchors.Left);
    sheet.AddBooleanItem(shown(kAnchor), shown(kTop), e.Anchors.Top);
    sheet.AddBooleanItem(shown(kAnchor), shown(kRight), e.Anchors.Right);
    sheet.AddBooleanItem(shown(kAnchor), shown(kBottom), e.Anchors.Bottom);
}

void addPress(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddListItem(shown(kPress), shown(kEvent), ActionTexts()[e.Action == 1 ? 1 : 0],
                      ActionTexts());
    sheet.AddFileItem(shown(kPress), shown(kFile), e.FileName, kScenarioFilter);
}

void addTrigger(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddIntegerItem(shown(kArtNet), shown(kUniverse), e.ArtnetUniverse);
    sheet.AddIntegerItem(shown(kArtNet), shown(kChannel), e.ArtnetChannel);
}

void applyPosition(const TPropertySheet& sheet, TScreenElement& e)
{
    e.Left = sheet.GetIntegerItem(shown(kPlace), shown(kLeft));
    e.Top = sheet.GetIntegerItem(shown(kPlace), shown(kTop));
    e.Width = std::max(1, sheet.GetIntegerItem(shown(kPlace), shown(kWidth)));
    e.Height = std::max(1, sheet.GetIntegerItem(shown(kPlace), shown(kHeight)));
}

void applyAnchors(const TPropertySheet& sheet, TScreenElement& e)
{
    e.Anchors = TScreenAnchors{false, false, false, false};
    e.Anchors.Left = sheet.GetBooleanItem(shown(kAnchor), shown(kLeft));
    e.Anchors.Top = sheet.GetBooleanItem(shown(kAnchor), shown(kTop));
    e.Anchors.Right = sheet.GetBooleanItem(shown(kAnchor), shown(kRight));
    e.Anchors.Bottom = sheet.GetBooleanItem(shown(kAnchor), shown(kBottom));
}

void applyPress(const TPropertySheet& sheet, TScreenElement& e)
{
    const int action = sheet.GetListIndex(shown(kPress), shown(kEvent));
    if (action >= 0)
        e.Action = action;
    e.FileName = sheet.GetFileItem(shown(kPress), shown(kFile));
}

void applyTrigger(const TPropertySheet& sheet, TScreenElement& e)
{
    e.ArtnetUniverse = sheet.GetIntegerItem(shown(kArtNet), shown(kUniverse));
    e.ArtnetChannel = sheet.GetIntegerItem(shown(kArtNet), shown(kChannel));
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
        return QCoreApplication::translate("ElementProperties", "Przycisk");
    case TScreenElementKind::Image:
        return QCoreApplication::translate("ElementProperties", "Grafika");
    case TScreenElementKind::Text:
        return QCoreApplication::translate("ElementProperties", "Tekst");
    case TScreenElementKind::Clock:
        return QCoreApplication::translate("ElementProperties", "Data i godzina");
    }
    return {};
}

QStringList IconLayoutTexts()
{
    return {
        QCoreApplication::translate("ElementProperties", "Ikona z lewej"),
        QCoreApplication::translate("ElementProperties", "Ikona na górze"),
        QCoreApplication::translate("ElementProperties", "Ikona z prawej"),
        QCoreApplication::translate("ElementProperties", "Ikona na dole"),
        QCoreApplication::translate("ElementProperties", "Ikona z lewej dociągnięte"),
        QCoreApplication::translate("ElementProperties", "Ikona z prawej dociągnięte"),
        QCoreApplication::translate("ElementProperties", "Ikona na górze dociągnięte"),
        QCoreApplication::translate("ElementProperties", "Ikona na dole dociągnięte"),
    };
}

QStringList ActionTexts()
{
    return {QCoreApplication::translate("ElementProperties", "Uruchomienie scenariusza"),
            QCoreApplication::translate("ElementProperties", "Edycja scenariusza")};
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
        sheet.AddTextItem(shown(kLook), shown(kCaption), e.Caption);
        sheet.AddBooleanItem(shown(kLook), shown(kShowCaption), e.ShowCaption);
        sheet.AddFontItem(shown(kLook), shown(kFont), e.Font);
        sheet.AddFileItem(shown(kLook), shown(kIcon), e.PictureFileName, shown(kIconFilter));
        const int layout = e.IconLayout >= 0 && e.IconLayout < ilCount ? e.IconLayout : ilLeft;
        sheet.AddListItem(shown(kLook), shown(kLayout), IconLayoutTexts()[layout],
                          IconLayoutTexts());
        break;
    }
    case TScreenElementKind::Image:
        addPress(sheet, e);
        sheet.AddFileItem(shown(kPicture), shown(kFile), e.PictureFileName, shown(kPictureFilter));
        sheet.AddBooleanItem(shown(kPicture), shown(kStretch), e.Stretch);
        sheet.AddBooleanItem(shown(kPicture), shown(kProportional), e.Proportional);
        sheet.AddBooleanItem(shown(kPicture), shown(kCenter), e.Center);
        sheet.AddBooleanItem(shown(kPicture), shown(kTransparent), e.Transparent);
        break;
    case TScreenElementKind::Text:
        sheet.AddTextItem(shown(kLook), shown(kText), e.Caption);
        sheet.AddFontItem(shown(kLook), shown(kFont), e.Font);
        break;
    case TScreenElementKind::Clock:
        sheet.AddValuesItem(shown(kLook), shown(kFormat), e.DateTimeFormat,
                            ClockFormatSuggestions());
        sheet.AddFontItem(shown(kLook), shown(kFont), e.Font);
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
        e.Caption = sheet.GetTextItem(shown(kLook), shown(kCaption));
        e.ShowCaption = sheet.GetBooleanItem(shown(kLook), shown(kShowCaption));
        e.Font = sheet.GetFontItem(shown(kLook), shown(kFont));
        e.PictureFileName = sheet.GetFileItem(shown(kLook), shown(kIcon));
        pictureStored(pictureStep, e);
        const int layout = sheet.GetListIndex(shown(kLook), shown(kLayout));
        if (layout >= 0)
            e.IconLayout = layout;
        break;
    }
    case TScreenElementKind::Image:
        applyPress(sheet, e);
        e.PictureFileName = sheet.GetFileItem(shown(kPicture), shown(kFile));
        pictureStored(pictureStep, e);
        e.Stretch = sheet.GetBooleanItem(shown(kPicture), shown(kStretch));
        e.Proportional = sheet.GetBooleanItem(shown(kPicture), shown(kProportional));
        e.Center = sheet.GetBooleanItem(shown(kPicture), shown(kCenter));
        e.Transparent = sheet.GetBooleanItem(shown(kPicture), shown(kTransparent));
        break;
    case TScreenElementKind::Text:
        e.Caption = sheet.GetTextItem(shown(kLook), shown(kText));
        e.Font = sheet.GetFontItem(shown(kLook), shown(kFont));
        break;
    case TScreenElementKind::Clock:
        e.DateTimeFormat = sheet.GetValuesItem(shown(kLook), shown(kFormat));
        e.Font = sheet.GetFontItem(shown(kLook), shown(kFont));
        break;
    }
    applyAnchors(sheet, e);
    if (HasAction(e.Kind))
        applyTrigger(sheet, e);
}
