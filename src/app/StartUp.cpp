#include "app/StartUp.h"

#include <QFileInfo>

QString InitialRootKey(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    return QStringLiteral("Software\\Brevon\\") + name.left(1) + name.mid(1).toLower();
}

bool SkipSplashPause(const QStringList& arguments, const QString& noSplashVariable)
{
    return arguments.contains(QStringLiteral("--no-splash")) ||
           noSplashVariable == QStringLiteral("1");
}
