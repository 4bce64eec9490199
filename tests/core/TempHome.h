#pragma once
// Every test of this executable runs with XDG_CONFIG_HOME and XDG_DATA_HOME inside one
// temporary folder, so nothing reaches the real home folder.

#include <QString>

// The temporary folder that stands in for the home folder during the run.
QString TestHomeFolder();
