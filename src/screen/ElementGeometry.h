#pragma once
// Where the parts of an element go inside its own rectangle: the picture of an image (as the
// framework's picture control places it), and the icon and caption of a button for each of
// the eight icon layouts.

#include <QRect>
#include <QSize>

// Stretch fills the box; Proportional keeps the picture's shape, shrinking one that does not
// fit (with Stretch also growing it); Center centres the result, else it sits top-left.
QRect ImagePictureRect(QSize picture, QSize box, bool center, bool proportional, bool stretch);

struct TButtonContent
{
    QRect Icon;    // empty without an icon
    QRect Caption; // empty without a caption
};

// icon or caption may be empty (absent). Layouts 0–3 place the icon left of, above, right of
// or below the caption, the pair centred; 4–7 put the icon at the left, right, top or bottom
// edge and centre the caption in the rest. Other values are taken as 0.
TButtonContent ButtonContentRects(int layout, const QRect& box, QSize icon, QSize caption,
                                  int margin, int gap);
