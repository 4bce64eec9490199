#pragma once
// A QCoreApplication for tests without widgets that need an event loop (timers, processes):
// made once, at the first call, and kept for the rest of the run.

#include <QCoreApplication>

inline void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
