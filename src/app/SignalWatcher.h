#pragma once
// The signals the desktop program answers. SIGTERM, SIGINT and SIGHUP (a shutdown, a service
// stop, Ctrl+C, a closed terminal) close the program in order; SIGUSR1 is a second start
// asking for the running window. The handlers only write the signal's number into a pipe; the
// main thread reads it in its event loop, so everything they cause runs there as usual.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Installs the handlers; first thing in main, before the single-instance lock is taken, so a
// second start can never end this process by its SIGUSR1. A signal that comes before the
// watcher exists waits in the pipe.
void InstallSignalHandlers();

class TSignalWatcher
{
public:
    // Needs the application object.
    TSignalWatcher();
    ~TSignalWatcher();

    std::function<void(int signal)> OnShutdown;
    std::function<void()> OnBringToFront;

private:
    void readSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
