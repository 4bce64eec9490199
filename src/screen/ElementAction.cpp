#include "screen/ElementAction.h"

#include "core/Messages.h"

void RunElementAction(const TScreenElement& element, bool startAtOnce,
                      const TElementActionHooks& hooks)
{
    if (!HasAction(element.Kind) || (hooks.IsScreenEditing && hooks.IsScreenEditing()))
        return;
    const QString file = element.FileName.trimmed();
    if (file.isEmpty()) {
        if (element.Kind == TScreenElementKind::Button)
            ShowNotice(QStringLiteral("Przypisz plik"),
                       QStringLiteral("Nie przypisałeś pliku do tego przycisku."));
        return;
    }
    switch (element.Action) {
    case 0:
        if (hooks.OpenProjection)
            hooks.OpenProjection(file, startAtOnce);
        break;
    case 1:
        if (hooks.EditScenarioFile) {
            const QString edited = hooks.EditScenarioFile(file);
            if (hooks.AddRecentFile)
                hooks.AddRecentFile(edited);
        }
        break;
    default:
        break;
    }
}
