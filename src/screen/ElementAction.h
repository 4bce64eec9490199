#pragma once
// What pressing a button or an image does: action 0 opens its scenario for a show, action 1
// opens it in the scenario editor and puts the file the editor returns on the recent list. A
// button without a file says so ("Przypisz plik"); an image without one does nothing; other
// action values do nothing. While the screen is being edited nothing runs: elements only
// select. Main thread.

#include "screen/ScreenElement.h"

#include <QString>
#include <functional>

struct TElementActionHooks
{
    std::function<void(const QString& fileName, bool startAtOnce)> OpenProjection;
    // Shows the editor modally; the file the scenario was last held under. Empty while the
    // program has no scenario editor: action 1 then does nothing.
    std::function<QString(const QString& fileName)> EditScenarioFile;
    std::function<void(const QString& fileName)> AddRecentFile;
    // True while the screen editor panel is visible.
    std::function<bool()> IsScreenEditing;
};

void RunElementAction(const TScreenElement& element, bool startAtOnce,
                      const TElementActionHooks& hooks);
