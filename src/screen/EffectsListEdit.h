#pragma once
// The effects library as the settings window edits it: the list read from "effects.xml" at
// opening, changed by "Dodaj", "Edytuj" and "Usuń", and written back by "OK" only when it
// differs from what was read. A library that failed to load is shown but never written over,
// so a damaged file is not replaced by the part of it that could be read.

#include "scenario/TimeLineTypes.h"

#include <QString>

class TEffectsListEdit
{
public:
    // Reads the library; a failed read has been reported to the operator when this returns.
    explicit TEffectsListEdit(const QString& fileName);

    const TSectionList& Effects() const { return m_effects; }
    // The file failed to load: the list cannot be changed and is never saved.
    bool ReadOnly() const { return m_readOnly; }
    bool Changed() const { return m_effects != m_loaded; }

    void Add(const TTimeLineSection& effect);
    // The section editor's result for the entry at index (see LibraryEditResult).
    void Replace(size_t index, const TTimeLineSection& edited);
    void Remove(size_t index);

    // "OK": writes the file when the list changed. False when writing failed (reported).
    bool Save();

private:
    QString m_fileName;
    TSectionList m_loaded;
    TSectionList m_effects;
    bool m_readOnly = false;
};

// What "Dodaj" hands to the section editor: 10 s on channel 1, width 1, values 0..255.
TTimeLineSection NewLibraryEffect();

// The edited effect, except that End and OriginalLength stay as they were when the duration
// was not changed: an effect whose span holds several copies of its pattern keeps its span.
TTimeLineSection LibraryEditResult(const TTimeLineSection& before, const TTimeLineSection& after);

// "Czy na pewno usunąć efekt: <name>?"
QString DeleteEffectQuestion(const TTimeLineSection& effect);
