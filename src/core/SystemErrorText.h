#pragma once
// Why the system refused, in the operator's words: every file error an operator reads names
// its reason through this, so the same failure reads the same everywhere.

#include <QString>

// The Polish reason for an errno value: the common ones by name, the rest by number.
QString PolishSystemError(int code);

// "Nie można zapisać pliku <name>: <reason>", the name escaped for the dialogs' markup.
QString CannotSaveText(const QString& fileName, int code);
