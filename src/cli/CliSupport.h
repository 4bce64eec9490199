#pragma once
// What every subcommand of kinetra-cli shares: exit codes, output, reading a scenario.

#include "cli/CliArguments.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TimeLineTypes.h"

#include <QString>
#include <optional>

inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadable = 1; // the input could not be read
inline constexpr int kExitUsage = 2;      // bad arguments

// Flushes standard output at the end of a command: a write that failed on the way (a full
// disk, a closed pipe) turns the command's exit code into kExitUnreadable, with the reason
// on standard error.
int EndOutput(int exitCode);

// A standard stream that is closed when the program starts gets /dev/null in its place, opened
// for reading only for the output streams: writes to it fail as to a closed stream, and no
// file the program opens later (its log, a socket) takes the stream's number.
void KeepStandardStreamsTaken();

// Bytes on standard output as they are (a status line with its terminal controls), flushed;
// false when they could not be written, the reason kept for EndOutput.
bool WriteOutput(const QByteArray& bytes);

// A line on standard output, UTF-8.
void PrintLine(const QString& line);
// Raw text on standard output, for long generated output.
void PrintText(const QString& text);

// "kinetra-cli: <message>" on standard error and, on a second line, "Try 'kinetra-cli CMD
// --help'" for the command whose usage is given (its first line names it); returns
// kExitUsage.
int UsageError(const QString& message, const QString& usage);

// "kinetra-cli: <message>" on standard error.
void PrintError(const QString& message);

// Whether standard output is a terminal that understands cursor movement (not TERM=dumb).
bool TerminalCanMoveCursor();

// The usage on standard output for --help; returns kExitOk.
int ShowHelp(const QString& usage);

// What every subcommand checks first: --help (usage printed), a faulty command line or
// positional arguments it does not take (usage error printed). Gives the exit code to end
// with then, or nothing when the command goes on. With scenarioCommand set, the command takes
// exactly one scenario file and is named so in the error; otherwise it takes none.
std::optional<int> EndEarly(const TCliArguments& arguments, const QString& usage,
                            const QString& scenarioCommand = QString());

// Reads the scenario as the program does. On failure says why on standard error (the read
// error itself comes through the message functions) and returns false. The report, when
// given, receives the reader's findings.
bool LoadScenario(const QString& fileName, TScenario& scenario,
                  TScenarioReadReport* report = nullptr);
