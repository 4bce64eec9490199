#include "screen/gui/ScreenElementStyle.h"

#include "widgets/Theme.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>

namespace {

// The classic system colour indexes the program's files use, and the palette role that
// stands for each on this desktop.
QPalette::ColorRole systemRole(int index)
{
    switch (index) {
    case 1:  // desktop background
    case 5:  // window
    case 12: // application workspace
        return QPalette::Window;
    case 2:  // active caption
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 15: // button face
    case 4:  // menu
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    case 16: // button shadow
        return QPalette::Dark;
    case 17: // grey text
        return QPalette::PlaceholderText;
    case 20: // button highlight
        return QPalette::Light;
    case 23: // tooltip text
        return QPalette::ToolTipText;
    case 24: // tooltip background
        return QPalette::ToolTipBase;
    default: // window text, menu text, caption text and the rest
        return QPalette::WindowText;
    }
}

} // namespace

QColor ScreenColor(int32_t number)
{
    if (IsSystemColor(number))
        return QApplication::palette().color(systemRole(int(uint32_t(number) & 0xff)));
    return ColorFromBgr(number);
}

int32_t ScreenColorNumber(const QColor& color)
{
    return int32_t(uint32_t(color.red()) | uint32_t(color.green()) << 8 |
                   uint32_t(color.blue()) << 16);
}

QFont ScreenFont(const TScreenFont& font)
{
    QFont result = QApplication::font();
    if (!font.Name.isEmpty()) {
        result.setFamily(font.Name);
        // The program's sans-serif hint would win over the desktop's stand-in for a face it
        // lacks (a metric twin of a classic serif face, say).
        result.setStyleHint(QFont::AnyStyle);
    }
    if (font.Size > 0)
        result.setPointSize(std::min(font.Size, 1000));
    result.setBold(font.Style.Bold);
    result.setItalic(font.Style.Italic);
    result.setUnderline(font.Style.Underline);
    result.setStrikeOut(font.Style.StrikeOut);
    return result;
}

TScreenFont ScreenFontFrom(const QFont& font, int32_t color)
{
    TScreenFont result;
    result.Name = font.family();
    result.Size = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    result.Color = color;
    result.Style.Bold = font.bold();
    result.Style.Italic = font.italic();
    result.Style.Underline = font.underline();
    result.Style.StrikeOut = font.strikeOut();
    return result;
}
