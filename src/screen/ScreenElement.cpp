#include "screen/ScreenElement.h"

#include <QFileInfo>

namespace {

struct TKindInfo
{
    TScreenElementKind kind;
    const char* name;
    const char* label;
    int32_t width;
    int32_t height;
};

// The sizes of a new element are those of the screen editor's samples (a clock takes the
// text sample's size, as one dropped from the editor does).
constexpr TKindInfo kKinds[] = {
    {TScreenElementKind::Button, "TAdvGlowButton", "Przycisk", 129, 33},
    {TScreenElementKind::Image, "TImage", "Grafika", 128, 104},
    {TScreenElementKind::Text, "TLabel", "Tekst", 111, 55},
    {TScreenElementKind::Clock, "TDateLabel", "Data i godzina", 111, 55},
};

const TKindInfo& info(TScreenElementKind kind)
{
    return kKinds[static_cast<int>(kind)];
}

} // namespace

const char* ScreenElementKindName(TScreenElementKind kind)
{
    return info(kind).name;
}

bool ScreenElementKindFromName(const QString& name, TScreenElementKind& kind)
{
    for (const TKindInfo& k : kKinds) {
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

TScreenElement NewScreenElement(TScreenElementKind kind)
{
    TScreenElement element;
    element.Kind = kind;
    element.Width = info(kind).width;
    element.Height = info(kind).height;
    element.Font.Name = QStringLiteral("DejaVu Sans");
    element.Font.Size = 10;
    element.Font.Color = clWindowText;
    if (kind == TScreenElementKind::Clock)
        element.DateTimeFormat = QStringLiteral("hh:nn");
    return element;
}

QString ElementAccessibleName(const TScreenElement& element)
{
    const bool captioned =
        element.Kind == TScreenElementKind::Button || element.Kind == TScreenElementKind::Text;
    if (captioned && !element.Caption.trimmed().isEmpty())
        return element.Caption.trimmed();
    if (HasAction(element.Kind)) {
        for (const QString& file : {element.FileName, element.PictureFileName}) {
            QString base = QFileInfo(file.trimmed()).completeBaseName();
            if (!base.isEmpty())
                return base;
        }
    }
    return QString::fromUtf8(info(element.Kind).label);
}
