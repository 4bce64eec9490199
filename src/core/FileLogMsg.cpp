#include "core/FileLogMsg.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TFileLogMsg::TFileLogMsg(const QString& fileName, uint16_t maxLines)
    : m_fileName(fileName), m_maxLines(maxLines)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile::remove(fileName);
}

void TFileLogMsg::Log(const QString& text)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz"));
    m_lines.append(stamp + QLatin1String("   ") + text);
    while (m_lines.size() > m_maxLines)
        m_lines.removeFirst();
    writeFile();
}

// The whole list replaces the file at once, so a crash mid-write never leaves half a log.
// Failures are dropped: the lines stay in memory and the next message tries again.
void TFileLogMsg::writeFile()
{
    QByteArray content;
    for (const QString& line : std::as_const(m_lines)) {
        content += line.toUtf8();
        content += "\r\n";
    }
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}
