#include "core/LogLine.h"

#include <QDateTime>
#include <QFile>

QString LogLine(const QString& text)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz")) +
           QLatin1String("   ") + text;
}

bool AppendLogLine(const QString& fileName, const QString& text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = LogLine(text).toUtf8() + "\r\n";
    return file.write(line) == line.size();
}
