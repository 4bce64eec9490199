/*
 * Stores a film's audio peaks in a small binary file and reads them back only while they still
 * belong to that film. The file is a 44-byte little-endian header followed by two bytes per peak,
 * its Min and Max. The header carries the film's size and modification time, which decoding
 * compares with the stamp the caller expects, normally taken by StampOfFilm. The path functions at
 * the end name the file, either next to the film or in a cache folder.
 */
#include "media/PeakFile.h"

#include "core/SafeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'K', 'N', 'P', 'E', 'A', 'K', 'S', '\n'};
// A change of layout needs a new number, or files in the old layout would be decoded as the new
// one.
constexpr uint32_t kVersion = 1;
// magic, version, sample rate, samples per peak, film size, film time, peak count
constexpr int kHeaderSize = 8 + 4 + 4 + 4 + 8 + 8 + 8;

template <typename T> void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(T));
}

// Moves at past the value without checking bounds, so the caller must have checked the length
// first. The copy is needed because fields may be unaligned: the film size starts at byte 20.
template <typename T> T Take(const char*& at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return qFromLittleEndian(value);
}

} // namespace

// Gives nothing for a missing path or a folder.
std::optional<TFilmStamp> StampOfFilm(const QString& film)
{
    const QFileInfo info(film);
    if (!info.isFile())
        return std::nullopt;
    return TFilmStamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QByteArray EncodePeakFile(const TAudioPeaks& peaks, const TFilmStamp& stamp)
{
    const std::vector<TPeak>& base = peaks.Base();
    QByteArray out;
    out.reserve(kHeaderSize + static_cast<qsizetype>(base.size() * 2));
    out.append(kMagic, sizeof(kMagic));
    Put<uint32_t>(out, kVersion);
    Put<uint32_t>(out, static_cast<uint32_t>(peaks.SampleRate()));
    Put<uint32_t>(out, static_cast<uint32_t>(peaks.SamplesPerPeak()));
    Put<int64_t>(out, stamp.Size);
    Put<int64_t>(out, stamp.ModifiedMs);
    Put<int64_t>(out, static_cast<int64_t>(base.size()));
    for (const TPeak& peak : base) {
        out.append(static_cast<char>(peak.Min));
        out.append(static_cast<char>(peak.Max));
    }
    return out;
}

TPeakFileRead DecodePeakFile(const QByteArray& bytes, const TFilmStamp& expected)
{
    TPeakFileRead read;
    read.State = TPeakFileState::Damaged;
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, sizeof(kMagic)) != 0)
        return read;
    const char* at = bytes.constData() + sizeof(kMagic);
    // Checked before the other fields, as another version may lay them out differently.
    if (Take<uint32_t>(at) != kVersion) {
        read.State = TPeakFileState::OtherVersion;
        return read;
    }
    const auto rate = Take<uint32_t>(at);
    const auto perPeak = Take<uint32_t>(at);
    TFilmStamp stamp;
    stamp.Size = Take<int64_t>(at);
    stamp.ModifiedMs = Take<int64_t>(at);
    const auto count = Take<int64_t>(at);
    // The count must match the file's length before it sizes the vector below, so a damaged count
    // cannot ask for a huge allocation. 2044 bytes hold (2044 - 44) / 2 = 1000 peaks; 2045 would
    // divide to 1000 too, and the remainder test rejects it. The limit on rate also makes both
    // values fit an int.
    if (rate == 0 || rate > 1'000'000 || perPeak == 0 || perPeak > rate || count <= 0 ||
        count != (bytes.size() - kHeaderSize) / 2 || (bytes.size() - kHeaderSize) % 2 != 0)
        return read;
    if (stamp != expected) {
        read.State = TPeakFileState::Stale;
        return read;
    }
    std::vector<TPeak> base(static_cast<size_t>(count));
    for (TPeak& peak : base) {
        peak.Min = static_cast<int8_t>(*at++);
        peak.Max = static_cast<int8_t>(*at++);
    }
    read.State = TPeakFileState::Ok;
    read.Peaks = TAudioPeaks(static_cast<int>(rate), static_cast<int>(perPeak), std::move(base));
    return read;
}

TPeakFileRead ReadPeakFile(const QString& fileName, const TFilmStamp& expected)
{
    QFile file;
    if (!OpenRegularFile(file, fileName, nullptr))
        return {};
    // A read cut short fails the length checks and comes back as Damaged.
    return DecodePeakFile(file.readAll(), expected);
}

bool WritePeakFile(const QString& fileName, const TAudioPeaks& peaks, const TFilmStamp& stamp)
{
    const QByteArray bytes = EncodePeakFile(peaks, stamp);
    TAtomicFile file(fileName);
    // Commit is reached only once every byte has been written.
    return file.Open(nullptr) &&
           WriteWhole(file.Device(), bytes.constData(), bytes.size(), nullptr) &&
           file.Commit(nullptr);
}

QString PeakFileBeside(const QString& film)
{
    return film + QStringLiteral(".peaks");
}

QString PeakFileInCache(const QString& film, const QString& cacheFolder)
{
    // The hash of the absolute path keeps films of the same name in different folders apart; a
    // moved film gets another file name.
    const QString path = QFileInfo(film).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(cacheFolder)
        .filePath(QFileInfo(film).fileName() + QLatin1Char('.') + QString::fromLatin1(hash) +
                  QStringLiteral(".peaks"));
}

QString DefaultPeakCacheFolder()
{
    // Only builds the path; the folder is not created here.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("peaks"));
}
