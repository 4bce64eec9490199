#pragma once
// One element of the work screen as data: a button, an image, a text or a clock, with every
// value the layout file keeps. Widgets are built from it and report it back; the layout file,
// the trigger matching and the actions work on it without a display.

#include "core/XmlValue.h"

#include <QString>
#include <cstdint>

enum class TScreenElementKind
{
    Button, // TAdvGlowButton
    Image,  // TImage
    Text,   // TLabel
    Clock,  // TDateLabel
};

// The element's class name, which is also its element name in the layout file.
const char* ScreenElementKindName(TScreenElementKind kind);
// The kind whose name equals name without regard to case; false for any other name.
bool ScreenElementKindFromName(const QString& name, TScreenElementKind& kind);
// Buttons and images carry an action, a scenario file and an Art-Net trigger.
inline bool HasAction(TScreenElementKind kind)
{
    return kind == TScreenElementKind::Button || kind == TScreenElementKind::Image;
}

// Colour numbers: 0x00BBGGRR for an RGB colour; a top byte of 0xFF names a system colour by
// its low byte (written as a negative number).
inline constexpr int32_t clWindowText = int32_t(0xFF000008);
inline bool IsSystemColor(int32_t color)
{
    return (uint32_t(color) >> 24) == 0xFF;
}

struct TScreenFont
{
    QString Name;
    int32_t Size = 0; // points
    int32_t Color = clWindowText;
    TFontStyles Style;
    friend bool operator==(const TScreenFont&, const TScreenFont&) = default;
};

struct TScreenAnchors
{
    bool Left = true;
    bool Top = true;
    bool Right = false;
    bool Bottom = false;
    friend bool operator==(const TScreenAnchors&, const TScreenAnchors&) = default;
};

// The button's icon layouts, in the order of the property editor's list.
enum TIconLayout : int32_t
{
    ilLeft = 0,
    ilTop,
    ilRight,
    ilBottom,
    ilLeftEdge,
    ilRightEdge,
    ilTopEdge,
    ilBottomEdge,
    ilCount
};

struct TScreenElement
{
    TScreenElementKind Kind = TScreenElementKind::Button;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TScreenAnchors Anchors;

    TScreenFont Font;            // button, text, clock
    QString Caption;             // button, text
    bool ShowCaption = true;     // button
    int32_t IconLayout = ilLeft; // button
    QString PictureFileName;     // button: icon, image: picture
    bool Center = false;         // image display flags
    bool Proportional = false;
    bool Stretch = false;
    bool Transparent = false;
    QString DateTimeFormat; // clock

    int32_t Action = 0; // button, image: 0 run the scenario, 1 edit it
    QString FileName;   // the scenario file
    int32_t ArtnetUniverse = -1;
    int32_t ArtnetChannel = -1;

    friend bool operator==(const TScreenElement&, const TScreenElement&) = default;
};

// The values a freshly created element of that kind has before anything is read: the layout
// reader's defaults.
TScreenElement NewScreenElement(TScreenElementKind kind);

// What automation and screen readers call the element: the caption; for an image or a button
// without a caption the base name of its scenario file, else of its picture file, else the
// kind's label ("Przycisk", "Grafika", "Tekst", "Data i godzina").
QString ElementAccessibleName(const TScreenElement& element);
