/*
 * Converts between timecode labels, frame numbers and milliseconds in integers, so that round
 * trips are exact. The frame number is the hub: labels are turned into it and back with the
 * drop-frame correction, and milliseconds are reached from it through the true rate of rateOf.
 * Parsed and assembled values pass IsValidTimecode; the conversions from a TTimecode rely on that
 * check and do not repeat it.
 */
#include "timecode/Timecode.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace {

// Drop-frame: each ten minutes hold 10 * 1800 labels less 9 * 2 skipped ones.
constexpr int64_t kDropFramesPerMinute = 1798;
constexpr int64_t kDropFramesPerTenMinutes = 17982;

// The rate on the clock as frames per (denominator) seconds.
struct TRate
{
    int64_t frames;
    int64_t seconds;
};

// Differs from TimecodeFramesPerSecond for drop-frame alone: labels count 30 a second, but 30000
// frames take 1001 seconds. Kept as a fraction so that no rounding builds up over a day.
TRate rateOf(TTimecodeType type)
{
    switch (type) {
    case TTimecodeType::Film:
        return {24, 1};
    case TTimecodeType::Ebu:
        return {25, 1};
    case TTimecodeType::DropFrame:
        return {30000, 1001};
    case TTimecodeType::Smpte:
        return {30, 1};
    }
    return {25, 1};
}

bool isSkippedLabel(int minutes, int seconds, int frames)
{
    return seconds == 0 && frames < 2 && minutes % 10 != 0;
}

// Frames counted as if every label of the nominal rate existed.
TTimecode fromNominalFrames(int64_t frame, TTimecodeType type)
{
    // For drop-frame the caller has already added the skipped labels, so plain division by 30
    // holds. Hours are not wrapped; the frame must lie within the day.
    const int64_t fps = TimecodeFramesPerSecond(type);
    TTimecode t;
    t.Type = type;
    t.Frames = static_cast<int>(frame % fps);
    t.Seconds = static_cast<int>(frame / fps % 60);
    t.Minutes = static_cast<int>(frame / (fps * 60) % 60);
    t.Hours = static_cast<int>(frame / (fps * 3600));
    return t;
}

} // namespace

std::optional<TTimecodeType> TimecodeTypeFromCode(int code)
{
    if (code < 0 || code > 3)
        return std::nullopt;
    return static_cast<TTimecodeType>(code);
}

int TimecodeFramesPerSecond(TTimecodeType type)
{
    switch (type) {
    case TTimecodeType::Film:
        return 24;
    case TTimecodeType::Ebu:
        return 25;
    case TTimecodeType::DropFrame:
    case TTimecodeType::Smpte:
        return 30;
    }
    return 25;
}

double TimecodeFrameMs(TTimecodeType type)
{
    const TRate rate = rateOf(type);
    return 1000.0 * double(rate.seconds) / double(rate.frames);
}

QString TimecodeTypeName(TTimecodeType type)
{
    return type == TTimecodeType::DropFrame ? QStringLiteral("29.97")
                                            : QString::number(TimecodeFramesPerSecond(type));
}

std::optional<TTimecodeType> ParseTimecodeType(const QString& text)
{
    for (int code = 0; code <= 3; ++code) {
        const auto type = static_cast<TTimecodeType>(code);
        if (text.trimmed() == TimecodeTypeName(type))
            return type;
    }
    return std::nullopt;
}

TTimecodeType TimecodeTypeOfFrameRate(double framesPerSecond)
{
    // 29.97 and 30 lie 0.03 apart, and 23.976 is 0.024 from 24, so this tolerance cannot confuse
    // them.
    constexpr double kTolerance = 0.01;
    const std::pair<double, TTimecodeType> rates[] = {{24.0, TTimecodeType::Film},
                                                      {25.0, TTimecodeType::Ebu},
                                                      {30000.0 / 1001.0, TTimecodeType::DropFrame},
                                                      {30.0, TTimecodeType::Smpte}};
    for (const auto& [rate, type] : rates) {
        if (std::abs(framesPerSecond - rate) <= kTolerance)
            return type;
    }
    return TTimecodeType::Ebu;
}

bool IsValidTimecode(const TTimecode& t)
{
    // The type goes first: a cast integer can hold a value outside the enum, for which the frame
    // limit below would fall back to 25.
    if (!TimecodeTypeFromCode(static_cast<int>(t.Type)))
        return false;
    if (t.Hours < 0 || t.Hours > 23 || t.Minutes < 0 || t.Minutes > 59 || t.Seconds < 0 ||
        t.Seconds > 59 || t.Frames < 0 || t.Frames >= TimecodeFramesPerSecond(t.Type))
        return false;
    return t.Type != TTimecodeType::DropFrame || !isSkippedLabel(t.Minutes, t.Seconds, t.Frames);
}

std::optional<TTimecode> MakeTimecode(int hours, int minutes, int seconds, int frames,
                                      TTimecodeType type)
{
    const TTimecode t{hours, minutes, seconds, frames, type};
    if (!IsValidTimecode(t))
        return std::nullopt;
    return t;
}

int64_t TimecodeFramesPerDay(TTimecodeType type)
{
    if (type == TTimecodeType::DropFrame)
        return 24 * 6 * kDropFramesPerTenMinutes;
    return int64_t(TimecodeFramesPerSecond(type)) * 86400;
}

int64_t TimecodeFrameNumber(const TTimecode& t)
{
    const int64_t fps = TimecodeFramesPerSecond(t.Type);
    const int64_t nominal = ((t.Hours * 60LL + t.Minutes) * 60 + t.Seconds) * fps + t.Frames;
    if (t.Type != TTimecodeType::DropFrame)
        return nominal;
    const int64_t minutes = t.Hours * 60LL + t.Minutes;
    // Two labels are missing for each minute reached that is not a multiple of ten: 00:01:00:02 is
    // nominally 1802, less 2 gives 1800, right after 00:00:59:29 at 1799.
    return nominal - 2 * (minutes - minutes / 10);
}

std::optional<TTimecode> TimecodeFromFrameNumber(int64_t frame, TTimecodeType type)
{
    if (frame < 0 || frame >= TimecodeFramesPerDay(type) || !TimecodeTypeFromCode(int(type)))
        return std::nullopt;
    if (type != TTimecodeType::DropFrame)
        return fromNominalFrames(frame, type);
    // Put back the labels skipped before this frame: two per minute past each ten's first.
    const int64_t tens = frame / kDropFramesPerTenMinutes;
    const int64_t rest = frame % kDropFramesPerTenMinutes;
    // Ten full minutes skip 18. In the rest, the first minute has 1800 frames and the others 1798,
    // so 2 is taken off before dividing: 1799 gives 1797 / 1798 = 0 and stays 00:00:59:29, while
    // 1800 gives 1 and becomes nominal 1802, 00:01:00:02.
    int64_t skipped = 18 * tens;
    if (rest >= 2)
        skipped += 2 * ((rest - 2) / kDropFramesPerMinute);
    return fromNominalFrames(frame + skipped, type);
}

int64_t TimecodeToMilliseconds(const TTimecode& t)
{
    const TRate rate = rateOf(t.Type);
    // Rounded up, because TimecodeFromMilliseconds rounds down: frame 1 at 30 fps starts at 33.3
    // ms and gives 34, which reads back as 1; 33 would read back as 0.
    const int64_t scaled = TimecodeFrameNumber(t) * 1000 * rate.seconds;
    return (scaled + rate.frames - 1) / rate.frames;
}

std::optional<TTimecode> TimecodeFromMilliseconds(int64_t ms, TTimecodeType type)
{
    if (ms < 0)
        return std::nullopt;
    const TRate rate = rateOf(type);
    return TimecodeFromFrameNumber(ms * rate.frames / (1000 * rate.seconds), type);
}

int64_t TimecodeDayMs(TTimecodeType type)
{
    const TRate rate = rateOf(type);
    // Rounded up likewise: 2589408 drop-frame frames last 86399913.6 ms and give 86399914, so that
    // millisecond 86399913 still reads as the day's last frame.
    return (TimecodeFramesPerDay(type) * 1000 * rate.seconds + rate.frames - 1) / rate.frames;
}

TTimecode NextTimecodeFrame(const TTimecode& t)
{
    // The remainder keeps the number inside the day, so for a valid timecode the result below
    // holds a value.
    const int64_t next = (TimecodeFrameNumber(t) + 1) % TimecodeFramesPerDay(t.Type);
    return *TimecodeFromFrameNumber(next, t.Type);
}

QString FormatTimecode(const TTimecode& t)
{
    return QStringLiteral("%1:%2:%3:%4")
        .arg(t.Hours, 2, 10, QLatin1Char('0'))
        .arg(t.Minutes, 2, 10, QLatin1Char('0'))
        .arg(t.Seconds, 2, 10, QLatin1Char('0'))
        .arg(t.Frames, 2, 10, QLatin1Char('0'));
}

std::optional<TTimecode> ParseTimecode(const QString& text, TTimecodeType type)
{
    // Built once and shared by later calls. With two digits at most, toInt cannot fail or
    // overflow; the ranges are left to MakeTimecode.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2})[:;.]([0-9]{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return MakeTimecode(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                        m.captured(4).toInt(), type);
}
