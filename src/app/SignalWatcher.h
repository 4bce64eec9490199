#pragma once
// The signals the desktop program answers. SIGTERM, SIGINT and SIGHUP (a shutdown, a service
// stop, Ctrl+C, a closed terminal) close the program in order. The handlers only write the
// signal's number into a pipe; the main thread reads it in its event loop, so everything they
// cause runs there as usual. SIGPIPE is ignored: a closed pipe is an ordinary write error.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Installs the handlers; first thing in main. A signal that comes before the watcher exists
// waits in the pipe.
void InstallSignalHandlers();

class TSignalWatcher
{
public:
    // Needs the application object.
    TSignalWatcher();
    ~TSignalWatcher();

    std::function<void(int signal)> OnShutdown;

private:
    void readSignals();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
