#pragma once
// A show as the show starter opens it: the projection controller with the windows it drives.

#include <QString>

class IShowProjection
{
public:
    virtual ~IShowProjection() = default;
    // Reports a missing or unreadable scenario itself. With startAtOnce the film runs at once,
    // else it waits for the operator's Start.
    virtual void OpenProjection(const QString& fileName, bool startAtOnce) = 0;
};
