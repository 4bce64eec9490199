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

const QString kScenarioFilter = QStringLiteral("*.scr|*.scr");
const char* const kIconFilter =
    QT_TRANSLATE_NOOP("ElementProperties", "Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("ElementProperties", "Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico");

void addPosition(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                         QCoreApplication::translate("ElementProperties", kLeft), e.Left);
    sheet.AddIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                         QCoreApplication::translate("ElementProperties", kTop), e.Top);
    sheet.AddIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                         QCoreApplication::translate("ElementProperties", kWidth), e.Width);
    sheet.AddIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                         QCoreApplication::translate("ElementProperties", kHeight), e.Height);
}

void addAnchors(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                         QCoreApplication::translate("ElementProperties", kLeft), e.Anchors.Left);
    sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                         QCoreApplication::translate("ElementProperties", kTop), e.Anchors.Top);
    sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                         QCoreApplication::translate("ElementProperties", kRight), e.Anchors.Right);
    sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                         QCoreApplication::translate("ElementProperties", kBottom),
                         e.Anchors.Bottom);
}

void addPress(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddListItem(QCoreApplication::translate("ElementProperties", kPress),
                      QCoreApplication::translate("ElementProperties", kEvent),
                      ActionTexts()[e.Action == 1 ? 1 : 0], ActionTexts());
    sheet.AddFileItem(QCoreApplication::translate("ElementProperties", kPress),
                      QCoreApplication::translate("ElementProperties", kFile), e.FileName,
                      kScenarioFilter);
}

void addTrigger(TPropertySheet& sheet, const TScreenElement& e)
{
    sheet.AddIntegerItem(QCoreApplication::translate("ElementProperties", kArtNet),
                         QCoreApplication::translate("ElementProperties", kUniverse),
                         e.ArtnetUniverse);
    sheet.AddIntegerItem(QCoreApplication::translate("ElementProperties", kArtNet),
                         QCoreApplication::translate("ElementProperties", kChannel),
                         e.ArtnetChannel);
}

void applyPosition(const TPropertySheet& sheet, TScreenElement& e)
{
    e.Left = sheet.GetIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                                  QCoreApplication::translate("ElementProperties", kLeft));
    e.Top = sheet.GetIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                                 QCoreApplication::translate("ElementProperties", kTop));
    e.Width =
        std::max(1, sheet.GetIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                                         QCoreApplication::translate("ElementProperties", kWidth)));
    e.Height = std::max(
        1, sheet.GetIntegerItem(QCoreApplication::translate("ElementProperties", kPlace),
                                QCoreApplication::translate("ElementProperties", kHeight)));
}

void applyAnchors(const TPropertySheet& sheet, TScreenElement& e)
{
    e.Anchors = TScreenAnchors{false, false, false, false};
    e.Anchors.Left = sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                                          QCoreApplication::translate("ElementProperties", kLeft));
    e.Anchors.Top = sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                                         QCoreApplication::translate("ElementProperties", kTop));
    e.Anchors.Right =
        sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                             QCoreApplication::translate("ElementProperties", kRight));
    e.Anchors.Bottom =
        sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kAnchor),
                             QCoreApplication::translate("ElementProperties", kBottom));
}

void applyPress(const TPropertySheet& sheet, TScreenElement& e)
{
    const int action = sheet.GetListIndex(QCoreApplication::translate("ElementProperties", kPress),
                                          QCoreApplication::translate("ElementProperties", kEvent));
    if (action >= 0)
        e.Action = action;
    e.FileName = sheet.GetFileItem(QCoreApplication::translate("ElementProperties", kPress),
                                   QCoreApplication::translate("ElementProperties", kFile));
}

void applyTrigger(const TPropertySheet& sheet, TScreenElement& e)
{
    e.ArtnetUniverse =
        sheet.GetIntegerItem(QCoreApplication::translate("ElementProperties", kArtNet),
                             QCoreApplication::translate("ElementProperties", kUniverse));
    e.ArtnetChannel =
        sheet.GetIntegerItem(QCoreApplication::translate("ElementProperties", kArtNet),
                             QCoreApplication::translate("ElementProperties", kChannel));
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

const QStringList& IconLayoutTexts()
{
    static const QStringList texts = {
        QCoreApplication::translate("ElementProperties", "Ikona z lewej"),
        QCoreApplication::translate("ElementProperties", "Ikona na górze"),
        QCoreApplication::translate("ElementProperties", "Ikona z prawej"),
        QCoreApplication::translate("ElementProperties", "Ikona na dole"),
        QCoreApplication::translate("ElementProperties", "Ikona z lewej dociągnięte"),
        QCoreApplication::translate("ElementProperties", "Ikona z prawej dociągnięte"),
        QCoreApplication::translate("ElementProperties", "Ikona na górze dociągnięte"),
        QCoreApplication::translate("ElementProperties", "Ikona na dole dociągnięte"),
    };
    return texts;
}

const QStringList& ActionTexts()
{
    static const QStringList texts = {
        QCoreApplication::translate("ElementProperties", "Uruchomienie scenariusza"),
        QCoreApplication::translate("ElementProperties", "Edycja scenariusza")};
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
        sheet.AddTextItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", "Napis"), e.Caption);
        sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kLook),
                             QCoreApplication::translate("ElementProperties", "Pokaż napis"),
                             e.ShowCaption);
        sheet.AddFontItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", kFont), e.Font);
        sheet.AddFileItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", "Ikonka"),
                          e.PictureFileName,
                          QCoreApplication::translate("ElementProperties", kIconFilter));
        const int layout = e.IconLayout >= 0 && e.IconLayout < ilCount ? e.IconLayout : ilLeft;
        sheet.AddListItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", "Układ"),
                          IconLayoutTexts()[layout], IconLayoutTexts());
        break;
    }
    case TScreenElementKind::Image:
        addPress(sheet, e);
        sheet.AddFileItem(QCoreApplication::translate("ElementProperties", kPicture),
                          QCoreApplication::translate("ElementProperties", kFile),
                          e.PictureFileName,
                          QCoreApplication::translate("ElementProperties", kPictureFilter));
        sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                             QCoreApplication::translate("ElementProperties", "Dopasuj"),
                             e.Stretch);
        sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                             QCoreApplication::translate("ElementProperties", "Proporcjonalnie"),
                             e.Proportional);
        sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                             QCoreApplication::translate("ElementProperties", "Centruj"), e.Center);
        sheet.AddBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                             QCoreApplication::translate("ElementProperties", "Przeźroczysty"),
                             e.Transparent);
        break;
    case TScreenElementKind::Text:
        sheet.AddTextItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", "Tekst"), e.Caption);
        sheet.AddFontItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", kFont), e.Font);
        break;
    case TScreenElementKind::Clock:
        sheet.AddValuesItem(QCoreApplication::translate("ElementProperties", kLook),
                            QCoreApplication::translate("ElementProperties", "Format"),
                            e.DateTimeFormat, ClockFormatSuggestions());
        sheet.AddFontItem(QCoreApplication::translate("ElementProperties", kLook),
                          QCoreApplication::translate("ElementProperties", kFont), e.Font);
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
        e.Caption = sheet.GetTextItem(QCoreApplication::translate("ElementProperties", kLook),
                                      QCoreApplication::translate("ElementProperties", "Napis"));
        e.ShowCaption =
            sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kLook),
                                 QCoreApplication::translate("ElementProperties", "Pokaż napis"));
        e.Font = sheet.GetFontItem(QCoreApplication::translate("ElementProperties", kLook),
                                   QCoreApplication::translate("ElementProperties", kFont));
        e.PictureFileName =
            sheet.GetFileItem(QCoreApplication::translate("ElementProperties", kLook),
                              QCoreApplication::translate("ElementProperties", "Ikonka"));
        pictureStored(pictureStep, e);
        const int layout =
            sheet.GetListIndex(QCoreApplication::translate("ElementProperties", kLook),
                               QCoreApplication::translate("ElementProperties", "Układ"));
        if (layout >= 0)
            e.IconLayout = layout;
        break;
    }
    case TScreenElementKind::Image:
        applyPress(sheet, e);
        e.PictureFileName =
            sheet.GetFileItem(QCoreApplication::translate("ElementProperties", kPicture),
                              QCoreApplication::translate("ElementProperties", kFile));
        pictureStored(pictureStep, e);
        e.Stretch =
            sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                                 QCoreApplication::translate("ElementProperties", "Dopasuj"));
        e.Proportional = sheet.GetBooleanItem(
            QCoreApplication::translate("ElementProperties", kPicture),
            QCoreApplication::translate("ElementProperties", "Proporcjonalnie"));
        e.Center =
            sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                                 QCoreApplication::translate("ElementProperties", "Centruj"));
        e.Transparent =
            sheet.GetBooleanItem(QCoreApplication::translate("ElementProperties", kPicture),
                                 QCoreApplication::translate("ElementProperties", "Przeźroczysty"));
        break;
    case TScreenElementKind::Text:
        e.Caption = sheet.GetTextItem(QCoreApplication::translate("ElementProperties", kLook),
                                      QCoreApplication::translate("ElementProperties", "Tekst"));
        e.Font = sheet.GetFontItem(QCoreApplication::translate("ElementProperties", kLook),
                                   QCoreApplication::translate("ElementProperties", kFont));
        break;
    case TScreenElementKind::Clock:
        e.DateTimeFormat =
            sheet.GetValuesItem(QCoreApplication::translate("ElementProperties", kLook),
                                QCoreApplication::translate("ElementProperties", "Format"));
        e.Font = sheet.GetFontItem(QCoreApplication::translate("ElementProperties", kLook),
                                   QCoreApplication::translate("ElementProperties", kFont));
        break;
    }
    applyAnchors(sheet, e);
    if (HasAction(e.Kind))
        applyTrigger(sheet, e);
}
