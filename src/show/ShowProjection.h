#pragma once
// A show as the show starter opens it: the projection controller with the windows it drives.

#include "show/ShowJournal.h"

#include <QString>

// How a show was started, for its line in the show journal.
struct TShowOrigin
{
    TShowStart StartedBy = TShowStart::Button;
    int TriggerUniverse = -1; // with TShowStart::Trigger
    int TriggerChannel = -1;
};

class IShowProjection
{
public:
    virtual ~IShowProjection() = default;
    // Reports a missing or unreadable scenario itself. With startAtOnce the film runs at once,
    // else it waits for the operator's Start.
    virtual void OpenProjection(const QString& fileName, bool startAtOnce,
                                const TShowOrigin& origin) = 0;
};
