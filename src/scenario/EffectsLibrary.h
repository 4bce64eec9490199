#pragma once
// The effects library "effects.xml": the operator's ready-made effects, each a section
// element named "Effect" under the document element "Effects".

#include "scenario/TimeLineTypes.h"

#include <QString>

// The library of the application data folder. A missing file is an empty library; a
// malformed one shows "Błąd wczytywania efektów" and gives what was read before the fault,
// and sets *readFailed, so a caller can keep from writing that part over the whole.
TSectionList LoadEffects(bool* readFailed = nullptr);
TSectionList LoadEffects(const QString& fileName, bool* readFailed = nullptr);

// Replaces the library file atomically; a failure shows "Błąd zapisu efektów".
void SaveEffects(const TSectionList& effects);
bool SaveEffects(const QString& fileName, const TSectionList& effects);

// The second column of the library list: "DMX kanał: 12 (2)".
QString EffectListInfo(const TTimeLineSection& effect);
