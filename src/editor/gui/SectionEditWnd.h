#pragma once
// The section editor dialog "Edycja efektu" (wndSectionEdit): one section's name, picture,
// stretch mode, output, channel and width, its duration (new mode) and its point curve.

#include "editor/SectionEditMode.h"
#include "scenario/TimeLineTypes.h"

// Creates the dialog, fills it from the section, runs it modally and releases it. True when
// the operator confirmed: the section then holds the result. False leaves it as it was.
// In new mode, EndPosition and OriginalLength change only when the duration was changed.
bool EditSection(TTimeLineSection& section, TSectionEditMode mode);
