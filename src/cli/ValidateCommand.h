#pragma once

#include <QStringList>

// kinetra-cli validate FILE.scr: what the program reads from the file, and warnings.
int runValidate(const QStringList& args);
