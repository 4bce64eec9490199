#pragma once
// The symbols on the ruler's and the tracks' buttons, drawn at run time.

#include <QIcon>

enum class TTimeLineGlyph
{
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Record,       // editing allowed
    Pause,        // locked
    Speaker,      // output on
    SpeakerMuted, // output off
};

QIcon TimeLineIcon(TTimeLineGlyph glyph);
