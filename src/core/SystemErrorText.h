#pragma once
// Why the system refused, in the operator's words: every file error an operator reads names
// its reason through this, so the same failure reads the same everywhere.

#include <QString>

// The Polish reason for an errno value: the common ones by name, the rest by number.
QString PolishSystemError(int code);

// "Nie można zapisać pliku <name>: <reason>", the name as it is to be shown (escaped for a
// dialog's markup, or readable for a log).
QString CannotSaveText(const QString& shownName, int code);
