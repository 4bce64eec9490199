#pragma once
// Every test executable runs with XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and
// XDG_RUNTIME_DIR inside one temporary folder, so nothing reaches the real home folder. The
// test mains set it up before the first test.

#include <QString>

// Creates the folder and points the environment into it (once per process).
void SetUpTempHome();
// The temporary folder that stands in for the home folder during the run.
QString TestHomeFolder();
