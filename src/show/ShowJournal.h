#pragma once
// The show journal "shows.log" in the data folder: one JSON object per line (JSON Lines),
// one line per show, appended when the show has ended and never rewritten. Each line goes to
// the file in one write to a descriptor opened with O_APPEND, so lines of two programs never
// interleave and a program killed at any moment leaves every earlier line whole.
//
// A line: {"scenario":FILE,"title":...,"film":FILE,"startedBy":"button"|"trigger"|
// "commandLine"|"remote",["trigger":{"universe":U,"channel":C},]"start":ISO,"end":ISO,
// "filmTime":MS,"ending":"end"|"abort"|"emergencyStop"|"signal"|"error",["reason":TEXT,]
// "framesSent":N,"framesFailed":N,"outputFailures":[TEXT...]}, times in ISO 8601 with
// milliseconds and the local offset ("2025-03-07T20:15:00.120+01:00").

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

enum class TShowStart
{
    Button,      // "button": a screen button, the menu or a recent file
    Trigger,     // "trigger": a received Art-Net channel rising
    CommandLine, // "commandLine": kinetra-cli play, or a scenario given to the program
    Remote,      // "remote": the remote control
};

enum class TShowEnding
{
    End,           // "end": the film reached its end
    Abort,         // "abort": the operator aborted (Ctrl+C on the command line)
    EmergencyStop, // "emergencyStop": reason says what caused it
    Signal,        // "signal": reason names the signal
    Error,         // "error": reason holds the error's text
};

struct TShowRecord
{
    QString Scenario; // the scenario file
    QString Title;
    QString Film;
    TShowStart StartedBy = TShowStart::Button;
    int TriggerUniverse = -1; // with TShowStart::Trigger
    int TriggerChannel = -1;
    QDateTime Start; // wall clock
    QDateTime End;
    int64_t FilmTime = 0; // the film time reached, ms
    TShowEnding Ending = TShowEnding::End;
    QString Reason;
    uint64_t FramesSent = 0;
    uint64_t FramesFailed = 0;  // frames the output meant to send but could not
    QStringList OutputFailures; // each distinct reason once, in the order first met
    friend bool operator==(const TShowRecord&, const TShowRecord&) = default;
};

QString ShowStartText(TShowStart start);    // "button", "trigger", "commandLine", "remote"
QString ShowEndingText(TShowEnding ending); // "end", "abort", "emergencyStop", ...

QJsonObject ShowRecordToJson(const TShowRecord& record);
// The record of a line's object, or nothing with error saying what is wrong (a field
// missing or of the wrong kind, an unknown value).
std::optional<TShowRecord> ShowRecordFromJson(const QJsonObject& object, QString& error);

// "shows.log" in the application data folder.
QString DefaultShowJournalFile();

// Appends the record as one line; false with the system's reason in error. The data folder
// is made when it is missing.
bool AppendShowRecord(const QString& fileName, const TShowRecord& record, QString* error);

struct TShowJournalRead
{
    std::vector<TShowRecord> Records; // in the file's order
    QStringList Skipped;              // one line per line left out ("line 3: ...")
    QString Error;                    // set when the file exists but cannot be read
};

// Every record of the journal; a missing file has none. A line that is not a record (cut
// short, not JSON, a field missing) is left out and named in Skipped; blank lines are
// ignored.
TShowJournalRead ReadShowJournal(const QString& fileName);
