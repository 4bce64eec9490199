#pragma once
// The scenario file (.scr): an XML document with the root "Scenario". Every value is a
// child element holding text; times are stored as 32-bit decimal numbers.

#include "core/XmlTextWriter.h"
#include "scenario/TimeLineTypes.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// What a read found beside the scenario itself, for the tools that check files.
struct TScenarioReadReport
{
    QString RootName;    // the document's root element ("Scenario" in a scenario file)
    QStringList Dropped; // one line per item left out ("track 1, section 3 left out: ...")
};

// Fills the scenario from the file; true when it was read to the end. A missing file gives
// false silently; an unreadable or malformed one shows "Błąd odczytu pliku". Any root name
// is read; the report, when given, names it and the items left out.
bool ReadScenario(const QString& fileName, TScenario& scenario,
                  TScenarioReadReport* report = nullptr);

// Replaces the file atomically; true when written, with the notice "Scenariusz został
// zapisany.". On failure shows "Błąd zapisu pliku" and leaves the old file as it was. A time
// outside the 32-bit range of the format is such a failure: nothing is written.
bool WriteScenario(const QString& fileName, const TScenario& scenario);

// The same in memory: the scenario of a "Scenario" element (video names relative to
// fileName), and the whole text of a scenario's file (throws std::out_of_range for a time
// beyond 32 bits).
void ReadScenarioDocument(pugi::xml_node root, const QString& fileName, TScenario& scenario,
                          QStringList* dropped = nullptr);
std::string ScenarioDocumentText(const QString& fileName, const TScenario& scenario);

// The file's title, or defaultTitle when it has none or cannot be read; never shows anything.
QString ReadScenarioTitle(const QString& fileName, const QString& defaultTitle);

// The element readers apply the defaults of the format and drop what has a negative time:
// sections of a track, points of a section (the caller drops indicators).
// With dropped given, each item left out adds a line that starts with where.
TTimeLinePanelData ReadTrackData(pugi::xml_node node, QStringList* dropped = nullptr,
                                 const QString& where = QString());
TTimeLineSection ReadSection(pugi::xml_node node, QStringList* dropped = nullptr,
                             const QString& where = QString());
TIndicator ReadIndicator(pugi::xml_node node);

// The element writers write the values of the element the writer has open. A time that
// does not fit 32 bits throws std::out_of_range rather than being stored wrapped.
void WriteTrackData(TXmlTextWriter& writer, const TTimeLinePanelData& track);
void WriteSection(TXmlTextWriter& writer, const TTimeLineSection& section);
void WriteIndicator(TXmlTextWriter& writer, const TIndicator& indicator);
