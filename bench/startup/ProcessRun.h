#pragma once
// A program started as a whole process for timing: its environment given in full, its output
// thrown away, every wait bounded.

#include <string>
#include <sys/types.h>
#include <vector>

double SteadyMs();

// This process's environment with each change applied: "NAME=value" sets, "NAME" removes.
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes);

// -1 when it could not be started.
pid_t StartProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env);
// True while the process runs (a process that ended is reaped).
bool IsRunning(pid_t pid);
// Waits at most timeoutMs for the end, then kills; true when it ended by itself with 0.
bool WaitForExit(pid_t pid, double timeoutMs);
// SIGTERM, and SIGKILL when it has not ended after graceMs; always reaps.
void StopProcess(pid_t pid, double graceMs);

// How many shared objects the process has mapped.
int SharedObjectCount(pid_t pid);

double Median(std::vector<double> values);
