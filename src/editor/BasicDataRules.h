#pragma once
// What the basic data dialog offers: the video files its two file fields accept, and the
// codec names of its combo box.

#include <QString>
#include <QStringList>

// The patterns of the file fields' filter. Besides the classic list it takes "*.webm" films,
// and every pattern matches regardless of letter case.
QStringList VideoFilePatterns();
// The filter as a file dialog takes it: "Pliki wideo (*.mp* *.vro …)".
QString VideoFileFilter();
bool IsVideoFileName(const QString& fileName);

// The combo box's list: the decoder names, sorted, each once, blanks removed.
QStringList CodecChoices(const QStringList& decoders);

// The four texts of the dialog, as it returns them: trimmed.
struct TBasicDataTexts
{
    QString Title;
    QString LeftFileName;
    QString RightFileName;
    QString CodecName;
    friend bool operator==(const TBasicDataTexts&, const TBasicDataTexts&) = default;
};
TBasicDataTexts Trimmed(const TBasicDataTexts& texts);
