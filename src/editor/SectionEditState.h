#pragma once
// The section editor's working copy and its rules, apart from any widget: the length and its
// rescale (new mode), the channel width and its value rescale, the channel limit, the name
// rule and the write-back on OK.
//
// Filling keeps the stored MinValue, MaxValue and every point as they are; only an actual
// width change sets MinValue 0 and MaxValue 255^width and rescales the values.

#include "editor/SectionEditMode.h"
#include "editor/SectionPoints.h"
#include "scenario/TimeLineTypes.h"

#include <QString>

// What the dialog's fields hold when OK is pressed.
struct TSectionEditFields
{
    QString name;
    QString imageFileName;
    int stretchMode = smStretch;
    int outputType = 0;
    int channel = 1;
};

class TSectionEditState
{
public:
    static constexpr int kMinChannelWidth = 1;
    static constexpr int kMaxChannelWidth = 2;

    TSectionEditState(const TTimeLineSection& section, TSectionEditMode mode);

    const TTimeLineSection& Working() const { return m_working; }
    TSectionEditMode Mode() const { return m_mode; }
    int64_t Length() const { return m_points.Length(); }
    TSectionPoints& Points() { return m_points; }
    const TSectionPoints& Points() const { return m_points; }

    // The largest first channel for a width: the value's last byte must still be 512.
    static int MaxChannel(int width) { return 513 - width; }

    // New mode only. Refused (false, nothing changes) unless 0 < ms ≤ the 32-bit length.
    bool SetDuration(int64_t ms);
    // True once an accepted duration changed the length.
    bool DurationTouched() const { return m_durationTouched; }

    // The start as typed; the section keeps its length. Refused (false) before 0.
    bool SetStart(int64_t ms);
    int64_t Start() const { return m_working.StartPosition; }

    // MinValue 0, MaxValue 255^width and every value rescaled from the old span.
    void SetChannelWidth(int width);

    // In new mode the name (trimmed) must not be empty.
    bool NameAccepted(const QString& name) const;
    // The confirmed section: the working copy with the fields, the width, the points and,
    // in new mode when the duration was touched (or the stored OriginalLength was not
    // positive), OriginalLength := length and EndPosition := StartPosition + length.
    TTimeLineSection Result(const TSectionEditFields& fields) const;

private:
    TTimeLineSection m_working;
    TSectionEditMode m_mode;
    TSectionPoints m_points;
    bool m_lengthFromSpan = false;
    bool m_durationTouched = false;
};
