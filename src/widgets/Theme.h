#pragma once
// The look of the whole program: a calm dark palette that stays readable on a dim projection
// booth monitor, DejaVu fonts (full Polish coverage) and the style sheet of our own controls.

#include <QColor>
#include <cstdint>

class QApplication;

namespace Theme {

inline const QColor kWindow{0x1d, 0x20, 0x24};
inline const QColor kPanel{0x26, 0x2a, 0x30};
inline const QColor kRaised{0x31, 0x36, 0x3d};
inline const QColor kBorder{0x45, 0x4c, 0x55};
inline const QColor kText{0xe8, 0xea, 0xed};
inline const QColor kMutedText{0x9a, 0xa3, 0xad};
inline const QColor kAccent{0x4a, 0x9f, 0xd8};
inline const QColor kDanger{0xd9, 0x4f, 0x4f};

void Apply(QApplication& app);

} // namespace Theme

// Colours in the program's files and settings are 0x00BBGGRR integers.
QColor ColorFromBgr(int32_t value);
