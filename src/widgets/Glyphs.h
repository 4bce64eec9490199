#pragma once
// Every small picture of the program's frame and dialogs, drawn at run time so that no
// binary image lives in the repository.

#include <QPixmap>

enum class TGlyph
{
    AppButton,    // the circular application button
    CaptionClose, // caption buttons of the title bar
    CaptionMinimize,
    CaptionMaximize,
    CaptionRestore,
    ClosePicture, // the close picture in the corner of the work screen
    RecentFile,   // picture 0 of the recent sub-lists
    Error,        // dialog icons
    Question,
    Warning,
    Information,
    Shield,
};

QPixmap DrawGlyph(TGlyph glyph, int size);
