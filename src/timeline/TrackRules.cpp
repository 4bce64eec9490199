#include "timeline/TrackRules.h"

bool TTrackRules::Allows(TTrackEdit edit) const
{
    switch (edit) {
    case TTrackEdit::AddSection:
        return true;
    case TTrackEdit::MoveSection:
    case TTrackEdit::EditSection:
    case TTrackEdit::DeleteSection:
    case TTrackEdit::DuplicateSection:
        return !m_track.Lock;
    }
    return false;
}

bool TTrackRules::Fits(int index, int64_t start, int64_t end, int64_t timeMax) const
{
    if (start < 0 || end < start || (timeMax > 0 && end > timeMax))
        return false;
    const TSectionList& sections = m_track.Sections;
    for (size_t i = 0; i < sections.size(); ++i) {
        const TTimeLineSection& other = sections[i];
        if (int(i) != index && other.StartPosition <= end && other.EndPosition >= start)
            return false;
    }
    return true;
}
