#pragma once
// The sections the editor puts on the clipboard: our own MIME type holding an XML text of
// the sections (each written as the scenario file writes one, with the offset of its track
// from the first copied track), times relative to the earliest copied start; and a text form
// for other programs, one line per section. Pasting reads only our own type, so another
// editor window (or another run of the program) gets the sections back exactly.

#include "timeline/SectionPlacement.h"

#include <QString>
#include <optional>

class QMimeData;

inline constexpr const char* kSectionsMimeType = "application/x-kinetra-sections";

// The selected sections of tracks, shifted so that the earliest starts at 0, with track
// numbers counted from the first selected track.
TPlacedSections CopiedSections(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs);

void WriteSectionsMime(QMimeData& mime, const TPlacedSections& sections);
// Empty when the data hold no sections of ours or cannot be read.
std::optional<TPlacedSections> ReadSectionsMime(const QMimeData& mime);
// The text form: "start<TAB>end<TAB>DMX channel<TAB>name" per section.
QString SectionsText(const TPlacedSections& sections);
