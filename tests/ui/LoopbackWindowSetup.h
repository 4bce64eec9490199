#pragma once
// The main window's setup for tests: its log and the engine's log in a folder of the test's,
// the factory data from the test's program folder, and an engine bound to loopback on the
// test's port (0: a port of the system's choosing, nothing listens).

#include "app/MainWnd.h"
#include "artnet/ArtNetThread.h"

#include <memory>

struct TLoopbackEngine
{
    uint16_t port = 0;
    bool keepEnabled = false;       // else the output is off whatever the settings say
    TArtNetOptions* seen = nullptr; // receives the options the window asked for
};

inline TMainWindowSetup LoopbackWindowSetup(const QString& logFolder, const QString& programFolder,
                                            TLoopbackEngine engine = {})
{
    TMainWindowSetup setup;
    setup.logFileName = logFolder + "/kinetra_log.txt";
    setup.programFolder = programFolder + "/";
    setup.createEngine = [logFolder, engine](TArtNetOptions options) {
        if (engine.seen)
            *engine.seen = options;
        options.Port = engine.port;
        options.BindAddress = QStringLiteral("127.0.0.1");
        if (!engine.keepEnabled)
            options.Enabled = false;
        options.LogFileName = logFolder + "/ArtNet_log.txt";
        return std::make_unique<TArtNetThread>(std::move(options));
    };
    return setup;
}
