#pragma once
// Runs the Qt event loop until a condition holds or the time is up; true when it held.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// A bound is what a quiet machine needs. A condition that holds ends the wait at once, so the
// bound is given four times over: a machine with every core busy still meets it.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(qint64(timeoutMs) * 4);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for the time given, stretched as the bounds are: what a quiet machine
// does in that time, a busy one does in the stretched one.
inline void RunEventsFor(int ms)
{
    WaitFor([] { return false; }, ms);
}
