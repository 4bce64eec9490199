#pragma once
// Loading and saving the work screen's "layout.xml": read once at start-up, written once at
// close. The file is read from the data folder, else from the program folder; it is always
// written into the data folder, atomically. Failures reach the operator through
// ShowErrorDialog.
//
// A data-folder file that cannot be read is moved aside to "layout.xml.bad" (replacing an
// older one) before anything can write over it, and the error dialog says where it went.
// Should that move fail, this run does not save the layout at all, so the damaged file is
// kept for the operator either way.

#include "screen/ScreenLayoutXml.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class QObject;

class TScreenLayoutFile
{
    Q_DECLARE_TR_FUNCTIONS(TScreenLayoutFile)

public:
    TScreenLayoutFile(QString dataFolder, QString programFolder);

    // No file: an empty read, silently.
    TScreenLayoutRead Load(QSize panel, QObject* owner);
    // True when the file was written.
    bool Save(const std::vector<TScreenElement>& elements, QSize panel, QObject* owner);

    QString FileName() const { return m_dataFolder + QLatin1String("layout.xml"); }

private:
    QString m_dataFolder;
    QString m_programFolder;
    bool m_keepDamagedFile = false;
};
