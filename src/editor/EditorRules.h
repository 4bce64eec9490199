#pragma once
// The small rules of the scenario editor: its caption, the preview film it shows, where a
// scenario named for editing is found, where the save dialog opens, the section a track's
// "Dodaj efekt" starts from, and its time texts.

#include "scenario/TimeLineTypes.h"

#include <QString>
#include <cstdint>
#include <functional>

using TFileExists = std::function<bool(const QString& fileName)>;

// The title, then " <file name>" when there is one; "<nowy scenariusz>" when both are empty.
QString EditorCaption(const QString& title, const QString& fileName);

// The preview file of a scenario: its PreviewFileName while that file exists; otherwise the
// left video (the right one when there is no left one) with "_prev.avi" in place of its
// extension when such a file exists, else that video itself; empty without any video.
QString DerivePreviewFileName(const TScenario& scenario, const TFileExists& exists);

// The file EditScenarioFile opens: the name itself when it exists, else the file of that
// name in the "Demo" folder of the data folder when that exists; empty when neither does.
QString ResolveScenarioFile(const QString& name, const QString& dataFolder,
                            const TFileExists& exists);

// The folder the save dialog opens in: the scenario file's own, else the data folder, else
// the folder the dialog was last left in; each only when it is a folder (isFolder), never
// the program's working folder. Empty when none is.
QString SaveDialogFolder(const QString& fileName, const QString& dataFolder,
                         const QString& lastFolder, const TFileExists& isFolder);

// The section a track's "Dodaj efekt" offers the section editor: 10 s from the time, DMX
// channel 1, one channel wide, values 0 to 255, stretched, no points.
TTimeLineSection NewSectionAt(int64_t time);

// The time display: "hh : nn : ss . zzz" of a film time.
QString TimeDisplayText(int64_t filmTime);
// The film's duration: "hh:nn:ss.zzz".
QString DurationText(int64_t filmTime);
// The duration label before any film is open: 0 with two decimals.
QString NoDurationText();

// Film time of a player position (100 ns units): truncated for the output, rounded (half to
// even) for the ruler and the duration.
int64_t RoundedFilmTime(int64_t position);
