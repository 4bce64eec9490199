#include "editor/EditorRules.h"

#include "core/DateTimeText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

QString EditorCaption(const QString& title, const QString& fileName)
{
    QString caption = title;
    if (!fileName.isEmpty())
        caption += QStringLiteral(" <") + fileName + QLatin1Char('>');
    return caption.isEmpty() ? QCoreApplication::translate("EditorRules", "<nowy scenariusz>")
                             : caption;
}

QString DerivePreviewFileName(const TScenario& scenario, const TFileExists& exists)
{
    if (!scenario.PreviewFileName.isEmpty() && exists(scenario.PreviewFileName))
        return scenario.PreviewFileName;
    const QString video =
        scenario.LeftFileName.isEmpty() ? scenario.RightFileName : scenario.LeftFileName;
    if (video.isEmpty())
        return scenario.PreviewFileName;
    const QString file = QFileInfo(video).fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? video : video.left(video.size() - (file.size() - dot));
    const QString preview = stem + QStringLiteral("_prev.avi");
    return exists(preview) ? preview : video;
}

QString ResolveScenarioFile(const QString& name, const QString& dataFolder,
                            const TFileExists& exists)
{
    if (!name.isEmpty() && exists(name))
        return name;
    if (name.isEmpty())
        return QString();
    const QString demo = dataFolder + QStringLiteral("Demo/") + QFileInfo(name).fileName();
    return exists(demo) ? demo : QString();
}

QString SaveDialogFolder(const QString& fileName, const QString& dataFolder,
                         const QString& lastFolder, const TFileExists& isFolder)
{
    const QString own = fileName.isEmpty() ? QString() : QFileInfo(fileName).path();
    for (const QString& folder : {own, dataFolder, lastFolder}) {
        if (!folder.isEmpty() && isFolder(folder))
            return folder;
    }
    return QString();
}

TTimeLineSection NewSectionAt(int64_t time)
{
    TTimeLineSection section;
    section.StartPosition = time;
    section.OriginalLength = 10000;
    section.EndPosition = time + 10000;
    section.StretchMode = smStretch;
    section.OutputType = 0;
    section.DmxChannel = 1;
    section.DmxChannelWidth = 1;
    section.MinValue = 0;
    section.MaxValue = 255;
    return section;
}

QString TimeDisplayText(int64_t filmTime)
{
    return FormatFilmTime(QStringLiteral("hh : nn : ss . zzz"), filmTime);
}

QString DurationText(int64_t filmTime)
{
    return FormatFilmTime(QStringLiteral("hh:nn:ss.zzz"), filmTime);
}

QString NoDurationText()
{
    return QLocale().toString(0.0, 'f', 2);
}

int64_t RoundedFilmTime(int64_t position)
{
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(position) / 10000.0));
}
