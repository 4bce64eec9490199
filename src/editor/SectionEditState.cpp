#include "editor/SectionEditState.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int64_t kMaxLength = std::numeric_limits<int32_t>::max();

int64_t spanOf(const TTimeLineSection& section)
{
    return static_cast<int64_t>(section.MaxValue) - section.MinValue;
}

} // namespace

TSectionEditState::TSectionEditState(const TTimeLineSection& section, TSectionEditMode mode)
    : m_working(section), m_mode(mode)
{
    if (m_working.OriginalLength <= 0) {
        m_working.OriginalLength = m_working.EndPosition - m_working.StartPosition;
        m_lengthFromSpan = true;
    }
    // The dialog's length is 32-bit: a longer stored length is drawn at the limit and stays
    // in the section unless a duration is typed.
    const int64_t length = std::clamp<int64_t>(m_working.OriginalLength, 0, kMaxLength);
    m_points.Reset(m_working.PointList, length, spanOf(m_working));
}

bool TSectionEditState::SetDuration(int64_t ms)
{
    if (m_mode != TSectionEditMode::New || ms <= 0 || ms > kMaxLength)
        return false;
    if (ms != m_points.Length()) {
        m_points.RescaleLength(ms);
        m_durationTouched = true;
    }
    return true;
}

void TSectionEditState::SetChannelWidth(int width)
{
    width = std::clamp(width, kMinChannelWidth, kMaxChannelWidth);
    int64_t maxValue = 1;
    for (int i = 0; i < width; ++i)
        maxValue *= 255;
    m_working.DmxChannelWidth = width;
    m_working.MinValue = 0;
    m_working.MaxValue = static_cast<int32_t>(maxValue);
    m_points.RescaleSpan(maxValue);
}

bool TSectionEditState::NameAccepted(const QString& name) const
{
    return m_mode != TSectionEditMode::New || !name.trimmed().isEmpty();
}

bool TSectionEditState::SetStart(int64_t ms)
{
    if (ms < 0)
        return false;
    m_working.EndPosition += ms - m_working.StartPosition;
    m_working.StartPosition = ms;
    return true;
}

TTimeLineSection TSectionEditState::Result(const TSectionEditFields& fields) const
{
    TTimeLineSection result = m_working;
    result.EfectName = fields.name.trimmed();
    result.ImageFileName = fields.imageFileName;
    result.StretchMode = fields.stretchMode;
    result.OutputType = fields.outputType;
    result.DmxChannel = std::clamp(fields.channel, 1, MaxChannel(result.DmxChannelWidth));
    if (m_mode == TSectionEditMode::New && (m_durationTouched || m_lengthFromSpan)) {
        result.OriginalLength = m_points.Length();
        result.EndPosition = result.StartPosition + m_points.Length();
    }
    result.PointList = m_points.Points();
    return result;
}
