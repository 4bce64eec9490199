#pragma once
// The file-dialog filters of the property editor are written as description and pattern
// pairs separated by bars, patterns by semicolons ("Pliki graficzne|*.jpg;*.png"). Qt's file
// dialog wants "Pliki graficzne (*.jpg *.png)", one filter per ";;".

#include <QString>

// Each pair becomes one Qt filter; a description without patterns is left out, and an empty
// filter gives an empty text (every file).
QString QtFileDialogFilter(const QString& filter);
