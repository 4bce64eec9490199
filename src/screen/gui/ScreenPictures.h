#pragma once
// Pictures of the screen elements. SetButtonIcon and SetImagePicture load the element's file
// when it exists; a file that cannot be decoded is reported ("Błąd wczytywania pliku
// ikonki" / "Błąd wczytywania pliku obrazka") and a missing one leaves the current picture.

#include <QPixmap>
#include <QString>

class TScreenButton;
class TScreenImage;
struct TScreenElement;

// Without report, a file that cannot be decoded is passed over in silence (the property
// dialog that named it has told the operator already).
void SetButtonIcon(TScreenButton& button, const QString& fileName, bool report = true);
void SetImagePicture(TScreenImage& image, const QString& fileName, bool report = true);
// The same report for an element whose icon (button) or picture (image) file name was just
// changed, before any widget shows it: a file that exists but cannot be decoded gives the
// notice, with the element's present caption in a button's title.
void ReportUnreadablePicture(const TScreenElement& element);

// The picture of an image without a usable file: a framed landscape sketch.
QPixmap ImagePlaceholder();
