#pragma once
// The picture-file dialog behind the section editor's "Grafika:" field.

#include <QString>

#include <optional>

class QWidget;

// Opens in the folder of the current picture (the program's Icons/ folder when there is
// none); the chosen file's full path, or nothing when the operator cancelled.
std::optional<QString> AskPictureFile(QWidget* parent, const QString& current);
