#include "screen/ScreenLayoutFile.h"

#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/XmlFile.h"
#include <QCoreApplication>

namespace {

const char* const kReadFailed =
    QT_TRANSLATE_NOOP("TScreenLayoutFile", "Błąd odczytu elementów ekranu");
const char* const kWriteFailed =
    QT_TRANSLATE_NOOP("TScreenLayoutFile", "Błąd zapisu elementów ekranu");

} // namespace

TScreenLayoutFile::TScreenLayoutFile(QString dataFolder, QString programFolder)
    : m_dataFolder(std::move(dataFolder)), m_programFolder(std::move(programFolder))
{
}

TScreenLayoutRead TScreenLayoutFile::Load(QSize panel, QObject* owner)
{
    QString path = FileName();
    const bool inDataFolder = FileExists(path);
    if (!inDataFolder)
        path = m_programFolder + QLatin1String("layout.xml");
    if (!FileExists(path))
        return {};

    pugi::xml_document doc;
    TFileError failure;
    if (LoadXmlDocument(doc, path, failure))
        return ReadScreenLayout(doc, panel);
    QString error = failure.operatorText;

    // The factory copy is never written over; only the data folder's file needs keeping.
    if (inDataFolder) {
        const QString aside = path + QLatin1String(".bad");
        RemoveFile(aside);
        if (RenameFile(path, aside)) {
            error += tr("\n\nUszkodzony plik odłożono jako: %1").arg(EscapedText(aside));
        } else {
            m_keepDamagedFile = true;
            error += tr("\n\nNie udało się odłożyć uszkodzonego pliku. Układ ekranu "
                        "nie zostanie zapisany przy zamknięciu, aby go nie "
                        "nadpisać.");
        }
    }
    ShowErrorDialog(owner, QCoreApplication::translate("TScreenLayoutFile", kReadFailed), error);
    return {};
}

bool TScreenLayoutFile::Save(const std::vector<TScreenElement>& elements, QSize panel,
                             QObject* owner)
{
    if (m_keepDamagedFile) {
        ShowErrorDialog(owner, QCoreApplication::translate("TScreenLayoutFile", kWriteFailed),
                        tr("Plik %1 nie dał się odczytać ani odłożyć, więc nie "
                           "został nadpisany.")
                            .arg(EscapedText(FileName())));
        return false;
    }
    pugi::xml_document doc;
    WriteScreenLayout(doc, elements, panel);
    TFileError error;
    if (SaveXmlDocument(doc, FileName(), error))
        return true;
    ShowErrorDialog(owner, QCoreApplication::translate("TScreenLayoutFile", kWriteFailed),
                    error.operatorText);
    return false;
}
