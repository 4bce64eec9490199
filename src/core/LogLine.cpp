#include "core/LogLine.h"

#include "core/FileName.h"

#include <QDateTime>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString LogLine(const QString& text)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz")) +
           QLatin1String("   ") + text;
}

bool AppendLogLine(const QString& fileName, const QString& text)
{
    const int fd = ::open(EncodeFileName(fileName).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const QByteArray line = ReadableText(LogLine(text)).toUtf8() + "\r\n";
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t written = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    ::close(fd);
    return done == line.size();
}
