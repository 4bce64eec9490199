#pragma once
// Contrast as WCAG 2 measures it, between two colours and between what a widget drew and the
// colour behind it, for the checks that text and marks stay readable.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

inline double RelativeLuminance(const QColor& color)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast any pixel of the picture has against the background: the solid core
// of a glyph or a mark, not its anti-aliased rim.
inline double StrongestContrast(const QImage& picture, const QColor& background)
{
    double strongest = 1.0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strongest = std::max(strongest, ContrastRatio(picture.pixelColor(x, y), background));
    return strongest;
}

// The widget as its window painted it: its own background and its parents' show through.
inline QImage RenderedInWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
}
