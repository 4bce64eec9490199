#pragma once
// The timeline's colours: the program's dark palette applied to the ruler and the tracks,
// with the orange time cursor and the operator's own indicator colours on top.

#include "widgets/Theme.h"

#include <QColor>
#include <cstdint>

namespace TimeLineColors {

inline const QColor kRulerBack{0x22, 0x26, 0x2b};
inline const QColor kRulerScale{0x2a, 0x2f, 0x35};
inline const QColor kTick{0xc5, 0xca, 0xd0};
inline const QColor kTickAfterEnd{0x5a, 0x61, 0x69};
inline const QColor kFilmEnd = Theme::kText;
inline const QColor kCursor{0xff, 0x80, 0x00};
inline const QColor kSnapped{0xff, 0x00, 0x00};
inline const QColor kLabel = Theme::kText;
inline const QColor kBorder = Theme::kBorder;

inline const QColor kHeader = Theme::kRaised;
inline const QColor kHeaderSelected{0x2f, 0x4a, 0x63};
inline const QColor kBody = Theme::kPanel;
inline const QColor kBodySelected{0x2c, 0x32, 0x3a};
inline const QColor kSection{0x3a, 0x41, 0x4a};
inline const QColor kSectionPressed{0x5a, 0x55, 0x33};
inline const QColor kSectionEdge{0x5c, 0x66, 0x71};
inline const QColor kSectionSelected{0x2f, 0x5a, 0x80};
inline const QColor kSelectedEdge{0x7f, 0xc4, 0xf0};
inline const QColor kCurve{0x7f, 0xc4, 0xf0};
inline const QColor kCurveFill{0x4a, 0x9f, 0xd8, 0x48};
inline const QColor kSectionText = Theme::kText;
inline const QColor kChannelText{0xff, 0x8a, 0x80};
inline const QColor kConflict{0xe8, 0x30, 0x30}; // a section that competes for its channel

// The files keep colours as 0x00BBGGRR (ColorFromBgr reads them).
inline int32_t ToBgr(const QColor& c)
{
    return int32_t(uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16);
}

} // namespace TimeLineColors
