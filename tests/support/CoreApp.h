#pragma once
// The process-wide QCoreApplication for tests that need an event loop without widgets; made
// by the first caller, kept to the end of the run.

#include <QCoreApplication>

inline void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "kinetra_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
