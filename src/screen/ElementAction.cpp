#include "screen/ElementAction.h"

std::optional<TElementPress> ElementPress(const TScreenElement& element)
{
    if (!HasAction(element.Kind))
        return std::nullopt;
    const QString file = element.FileName.trimmed();
    if (file.isEmpty()) {
        if (element.Kind == TScreenElementKind::Button)
            return TElementPress{element.Action == 1, QString()};
        return std::nullopt;
    }
    if (element.Action != 0 && element.Action != 1)
        return std::nullopt;
    return TElementPress{element.Action == 1, file};
}
