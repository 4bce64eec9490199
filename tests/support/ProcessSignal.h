#pragma once
// Signals a started child process and nothing else: a QProcess that has ended reports the id
// 0, and kill(0, …) would signal the whole process group — the test runner and the build too.

#include <QProcess>
#include <csignal>

inline bool SignalProcess(const QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}
