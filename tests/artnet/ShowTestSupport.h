#pragma once
// What the engine tests share: the Qt application the hand-overs need, an event pump with a
// bound, a temporary log folder and a trigger receiver that records.

#include "artnet/ArtNetTriggerReceiver.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

inline QCoreApplication& TestApp()
{
    static int argc = 1;
    static char name[] = "test_show";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Processes events until done() holds or timeout has passed; tells whether done() held.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    TestApp();
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class TRecordingReceiver : public IArtNetTriggerReceiver
{
public:
    void OnArtNetCommand(int universe, int channel) override
    {
        Triggers.emplace_back(universe, channel);
    }
    std::vector<std::pair<int, int>> Triggers;
};
