#include "screen/gui/ScreenElementStyle.h"

#include "widgets/Theme.h"

#include <QApplication>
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

QFont ScreenFont(const TScreenFont& font)
{
    QFont result = QApplication::font();
    if (!font.Name.isEmpty())
        result.setFamily(font.Name);
    if (font.Size > 0)
        result.setPointSize(std::min(font.Size, 1000));
    result.setBold(font.Style.Bold);
    result.setItalic(font.Style.Italic);
    result.setUnderline(font.Style.Underline);
    result.setStrikeOut(font.Style.StrikeOut);
    return result;
}
