#pragma once
// The peak file kept beside a film ("<film file name>.peaks") or in the user's cache folder:
// a header naming the format, its version and the film it was made from (size and change
// time), then the base level of the peak table, two signed bytes (min, max) per peak. A file
// that is short, long, of another version or of another state of the film is not used; the
// caller makes it anew.

#include "media/AudioPeaks.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What the film was when its peaks were made.
struct TFilmStamp
{
    int64_t Size = 0;
    int64_t ModifiedMs = 0; // since the epoch

    friend bool operator==(const TFilmStamp&, const TFilmStamp&) = default;
};

std::optional<TFilmStamp> StampOfFilm(const QString& film);

enum class TPeakFileState
{
    Ok,
    Missing,
    Damaged, // not a peak file, or cut short or run long
    OtherVersion,
    Stale, // made from another state of the film
};

struct TPeakFileRead
{
    TPeakFileState State = TPeakFileState::Missing;
    TAudioPeaks Peaks;
};

QByteArray EncodePeakFile(const TAudioPeaks& peaks, const TFilmStamp& stamp);
TPeakFileRead DecodePeakFile(const QByteArray& bytes, const TFilmStamp& expected);

TPeakFileRead ReadPeakFile(const QString& fileName, const TFilmStamp& expected);
// Atomically; false when the folder takes no files.
bool WritePeakFile(const QString& fileName, const TAudioPeaks& peaks, const TFilmStamp& stamp);

// "<film file name>.peaks" beside the film.
QString PeakFileBeside(const QString& film);
// In cacheFolder, named by the film's file name and a hash of its full path so that two
// films of one name in different folders keep apart.
QString PeakFileInCache(const QString& film, const QString& cacheFolder);
// "peaks" in the user's cache folder.
QString DefaultPeakCacheFolder();
