#pragma once
// What every subcommand of kinetra-cli shares: exit codes, output, reading a scenario.

#include "TimeLineTypes.h"

#include <QString>

inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadable = 1; // the input could not be read
inline constexpr int kExitUsage = 2;      // bad arguments

// A line on standard output, UTF-8.
void PrintLine(const QString& line);
// Raw text on standard output, for long generated output.
void PrintText(const QString& text);

// "kinetra-cli: <message>" and the usage on standard error; returns kExitUsage.
int UsageError(const QString& message, const QString& usage);

// The usage on standard output for --help; returns kExitOk.
int ShowHelp(const QString& usage);

// Reads the scenario as the program does. On failure says why on standard error (the read
// error itself comes through the message functions) and returns false.
bool LoadScenario(const QString& fileName, TScenario& scenario);
