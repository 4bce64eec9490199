#pragma once
// A scenario file read in one pass over its text, the scenario built while scanning: no
// document tree. It takes what this program's writer and its earlier versions write (the XML
// declaration, elements without attributes, text with the predefined entities and numeric
// character references, comments, UTF-8 with or without its byte order mark, CRLF lines) and
// gives up on anything else (CDATA, a document type, processing instructions, attributes,
// another encoding, malformed XML); the caller then parses the document in full, so a file
// the scan takes reads exactly as the full parse reads it, and a bad file fails as before.

#include "scenario/ScenarioFile.h"

#include <string_view>

// True when the scan took the whole text: scenario (and report, when given) are then what
// ReadScenarioDocument reads from the parsed document. False when it gave up; both are then
// left half-filled.
bool ScanScenarioText(std::string_view text, const QString& fileName, TScenario& scenario,
                      TScenarioReadReport* report);
