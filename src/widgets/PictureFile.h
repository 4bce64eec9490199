#pragma once
// Pictures read from files by the names the program holds (core/FileName.h). Qt's image
// reader re-encodes a file name and misses a file whose name, or whose folder's name, is not
// UTF-8; this reads the bytes itself and lets the reader decode them.

#include <QImage>
#include <QString>

// The picture in the file, the format told by its content (the suffix as a first guess);
// a null image when the file is not a readable regular file or not a picture.
QImage ReadPictureFile(const QString& fileName, bool autoTransform = false);
