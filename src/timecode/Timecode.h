#pragma once
// Timecode values: hours, minutes, seconds and frames of one of the four rates Art-Net and
// LTC carry. A value is only ever made through the checks below, so code that receives one
// may take its fields as possible. Drop-frame (29.97 fps) labels run at 30 a second but skip
// frames 0 and 1 at the start of every minute that is not a multiple of ten, so its labels
// stay within 3.6 ms an hour of the clock; its frames last 1001/30 ms.

#include <QString>
#include <cstdint>
#include <optional>

// Art-Net's type codes.
enum class TTimecodeType : uint8_t
{
    Film = 0,      // 24 fps
    Ebu = 1,       // 25 fps
    DropFrame = 2, // 29.97 fps, drop-frame labels
    Smpte = 3,     // 30 fps
};

struct TTimecode
{
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Frames = 0;
    TTimecodeType Type = TTimecodeType::Ebu;

    bool operator==(const TTimecode&) const = default;
};

// The type of an Art-Net code 0..3; nothing for any other.
std::optional<TTimecodeType> TimecodeTypeFromCode(int code);
// Frame labels in a second: 24, 25, 30, 30.
int TimecodeFramesPerSecond(TTimecodeType type);
// How long one frame lasts on the clock, in ms (1001/30 for drop-frame).
double TimecodeFrameMs(TTimecodeType type);
// "24", "25", "29.97", "30": the rate as an operator types it.
QString TimecodeTypeName(TTimecodeType type);
std::optional<TTimecodeType> ParseTimecodeType(const QString& text);

// The type a film of this frame rate sends: 24, 25, 29.97 (drop-frame) and 30 fps within
// 0.01 fps; EBU 25 for any other rate (23.976, 50, unknown as 0...).
TTimecodeType TimecodeTypeOfFrameRate(double framesPerSecond);

// Hours 0..23, minutes and seconds 0..59, frames below the rate, and for drop-frame none of
// the skipped labels.
bool IsValidTimecode(const TTimecode& timecode);
std::optional<TTimecode> MakeTimecode(int hours, int minutes, int seconds, int frames,
                                      TTimecodeType type);

// Frames since 00:00:00:00 of a valid timecode, and back; a frame number outside the day
// gives nothing.
int64_t TimecodeFrameNumber(const TTimecode& timecode);
std::optional<TTimecode> TimecodeFromFrameNumber(int64_t frame, TTimecodeType type);
int64_t TimecodeFramesPerDay(TTimecodeType type);

// The first whole millisecond of a valid timecode's frame, so that reading it back gives the
// same frame; back, the frame that holds the millisecond (nothing before 0 or past the day).
int64_t TimecodeToMilliseconds(const TTimecode& timecode);
std::optional<TTimecode> TimecodeFromMilliseconds(int64_t ms, TTimecodeType type);
// The length of a timecode day on the clock, in ms (a drop-frame day is 86.4 ms short).
int64_t TimecodeDayMs(TTimecodeType type);

// The frame after a valid timecode; after the last frame of the day comes 00:00:00:00.
TTimecode NextTimecodeFrame(const TTimecode& timecode);

// "HH:MM:SS:FF".
QString FormatTimecode(const TTimecode& timecode);
// "H:M:S:F" with one or two digits each (";" or "." also before the frames, as drop-frame is
// often written), checked against the type's rate; blanks around it allowed.
std::optional<TTimecode> ParseTimecode(const QString& text, TTimecodeType type);
