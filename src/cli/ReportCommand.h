#pragma once

#include <QStringList>

// kinetra-cli report [--since DATE] [--until DATE] [--json|--csv]: the show journal.
int runReport(const QStringList& args);
