#include "screen/ScreenSamples.h"

#include <QCoreApplication>

namespace {

// Font heights of the samples are given in pixels; elements keep points (at 96 pixels per
// inch, rounded as the framework converts them).
constexpr int32_t pointsOfPixels(int32_t pixels)
{
    return (pixels * 72 + 48) / 96;
}

} // namespace

TScreenElement SampleElement(TScreenElementKind kind)
{
    TScreenElement sample = NewScreenElement(kind);
    switch (kind) {
    case TScreenElementKind::Button:
        sample.Caption = QCoreApplication::translate("ScreenSamples", "Przycisk");
        sample.Width = 129;
        sample.Height = 33;
        break;
    case TScreenElementKind::Image:
        sample.Width = 128;
        sample.Height = 104;
        break;
    case TScreenElementKind::Text:
        sample.Caption = QCoreApplication::translate("ScreenSamples", "Tekst");
        sample.Width = 111;
        sample.Height = 55;
        sample.Font = {QStringLiteral("Times New Roman"), pointsOfPixels(48), clWindowText,
                       TFontStyles{true, false, false, false}};
        break;
    case TScreenElementKind::Clock:
        sample.DateTimeFormat = QStringLiteral("hh:nn");
        sample.Width = 129;
        sample.Height = 25;
        sample.Font = {QStringLiteral("Tahoma"), pointsOfPixels(21), kClockSampleColor,
                       TFontStyles{true, true, false, false}};
        break;
    }
    return sample;
}

TScreenElement DroppedElement(TScreenElementKind kind, QPoint at)
{
    const TScreenElement sample = SampleElement(kind);
    TScreenElement element = NewScreenElement(kind);
    switch (kind) {
    case TScreenElementKind::Button:
        element.Caption = sample.Caption;
        break;
    case TScreenElementKind::Image:
        element.Width = sample.Width;
        element.Height = sample.Height;
        break;
    case TScreenElementKind::Text:
        element.Width = sample.Width;
        element.Height = sample.Height;
        element.Caption = sample.Caption;
        element.Font = sample.Font;
        break;
    case TScreenElementKind::Clock: {
        const TScreenElement text = SampleElement(TScreenElementKind::Text);
        element.Width = text.Width;
        element.Height = text.Height;
        element.DateTimeFormat = sample.DateTimeFormat;
        element.Font = sample.Font;
        element.Font.Color = kClockColor;
        break;
    }
    }
    if (HasAction(kind)) {
        element.Action = 0;
        element.FileName.clear();
        element.ArtnetUniverse = 0;
        element.ArtnetChannel = 0;
    }
    element.Left = at.x();
    element.Top = at.y();
    return element;
}
