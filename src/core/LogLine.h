#pragma once
// One line of the program's logs, for a message written after the log's owner is gone (the
// settings saved at exit).

#include <QString>

// "dd-mm-yyyy hh:nn:ss.zzz", three blanks, the text.
QString LogLine(const QString& text);
// Appends LogLine(text) and CR LF to the file; false when it cannot.
bool AppendLogLine(const QString& fileName, const QString& text);
